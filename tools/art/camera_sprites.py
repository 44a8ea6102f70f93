"""The camera's controls: the zoom button, which puts the zoom back to 1.

200 x 200 px, as the other icon buttons (build_menu_sprites.py). A magnifier on a blue rounded square, with the
mark "1:1" drawn in strokes inside its lens (no font: the shapes are the same wherever it is baked). The square
face tells it apart from the round cancel and info buttons.
"""
from svgkit import circle, path, OUTLINE, TEAM_BLUE, TEAM_BLUE_DARK, TEAM_BLUE_LIGHT
from build_menu_sprites import button_face, icon_stroke


def zoom_button():
    out = button_face("square", TEAM_BLUE, TEAM_BLUE_DARK, TEAM_BLUE_LIGHT)
    # the handle first, so that the lens's rim covers its end
    out += icon_stroke("M126,126 L158,158", 26)
    out += circle(90, 90, 54, "#f6f8fb", OUTLINE, 9)
    out += circle(90, 90, 44, "none", "#c9d3df", 4)
    # "1:1": two ones with their flags, and the colon between them
    one = "M%d,74 L%d,68 L%d,112"
    mark = (one % (60, 66, 66)) + " " + (one % (108, 114, 114))
    out += path(mark, stroke=OUTLINE, width=9)
    out += circle(90, 80, 5.5, OUTLINE) + circle(90, 102, 5.5, OUTLINE)
    return 200, 200, out


SPRITES = {
    "Textures/UI/ZoomButton": zoom_button,
}

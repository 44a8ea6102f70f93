"""The top panel's buttons and the pause and quit panels: pause (two bars), quit (an open door with an arrow
going out), the speed buttons' plate and the highlight on the chosen speed, the play and OK buttons, and the
two panels' plates.

All at 100 px per world unit; the game fits each button to 1.6 x 1.6 units. The top panel's buttons are dark
steel squares like the strip they sit on, each told apart by its white pictogram; the highlight is a bright
amber square with a heavy rim, so the chosen speed shows by shape (the rim and notches) as well as colour. The
play and OK buttons are green discs with a triangle and a tick, the cancel button's red disc with an X beside
them.
"""
from svgkit import polygon, path, rrect, shadow, OUTLINE, HAZARD
from panel_sprites import PLATE, RIM, RIM_LIGHT
from build_menu_sprites import button_face, icon_stroke, menu_plate

AMBER = HAZARD
AMBER_DARK = "#b98a12"
AMBER_LIGHT = "#ffe389"
GREEN = "#4fb35a"
GREEN_DARK = "#2f7a38"
GREEN_LIGHT = "#9be3a2"


def steel_square():
    """160 x 160: the dark steel square every top panel button stands on."""
    out = shadow(rrect(8, 8, 144, 144, 26, "#000", None), 3, 4)
    out += rrect(8, 8, 144, 144, 26, RIM, OUTLINE, 6)
    out += rrect(18, 18, 124, 124, 18, PLATE, OUTLINE, 2.5)
    out += path("M30,14 L130,14", stroke=RIM_LIGHT, width=3)
    return out


def pause_button():
    """Two upright white bars."""
    out = steel_square()
    for x in (52, 90):
        out += rrect(x, 46, 18, 68, 5, "#ffffff", OUTLINE, 5)
    return 160, 160, out


def quit_button():
    """An open door at the left, an arrow leaving it to the right."""
    out = steel_square()
    out += path("M42,38 L88,38 L88,122 L42,122 Z", "none", OUTLINE, 14)
    out += path("M42,38 L88,38 L88,122 L42,122 Z", "none", "#ffffff", 6)
    out += polygon([(42, 38), (70, 48), (70, 130), (42, 122)], "#c9d2dd", OUTLINE, 5)
    out += icon_stroke("M84,80 L124,80 M108,62 L126,80 L108,98", 10)
    return 160, 160, out


def speed_button():
    """The plain steel square the speed label sits on."""
    return 160, 160, steel_square()


def speed_selected():
    """Bright amber square with a heavy dark rim and notches at the corners: sits on the chosen speed."""
    out = shadow(rrect(4, 4, 152, 152, 28, "#000", None), 3, 4)
    out += rrect(4, 4, 152, 152, 28, AMBER, OUTLINE, 9)
    out += rrect(18, 18, 124, 124, 18, "none", AMBER_DARK, 4)
    out += path("M28,22 L130,22", stroke=AMBER_LIGHT, width=5)
    for x, y, dx, dy in ((10, 10, 1, 1), (150, 10, -1, 1), (10, 150, 1, -1), (150, 150, -1, -1)):
        out += polygon([(x, y), (x + 26 * dx, y), (x, y + 26 * dy)], OUTLINE)
    return 160, 160, out


def clock_plate():
    """360 x 200: a dark translucent plate under the clock and the frame rate, readable on fog and on
    light ground alike."""
    out = rrect(4, 4, 352, 192, 40, "#1f2430", "#0f1218", 4, ' fill-opacity="0.82"')
    out += path("M40,12 L320,12", stroke="#4a5468", width=3)
    return 360, 200, out


def play_button():
    """Green disc with a white triangle pointing right."""
    out = button_face("circle", GREEN, GREEN_DARK, GREEN_LIGHT)
    out += polygon([(78, 56), (144, 100), (78, 144)], "#ffffff", OUTLINE, 8)
    return 200, 200, out


def ok_button():
    """Green rounded square with a white tick (the square tells it from the round play button)."""
    out = button_face("square", GREEN, GREEN_DARK, GREEN_LIGHT)
    out += icon_stroke("M56,102 L88,134 L146,68", 24)
    return 200, 200, out


SPRITES = {
    "Textures/UI/PauseButton": pause_button,
    "Textures/UI/QuitButton": quit_button,
    "Textures/UI/SpeedButton": speed_button,
    "Textures/UI/SpeedButtonSelected": speed_selected,
    "Textures/UI/ClockPlate": clock_plate,
    "Textures/UI/MenuButtonPlay": play_button,
    "Textures/UI/MenuButtonOK": ok_button,
    "Textures/UI/PausePanel": lambda: menu_plate(1000, 760),
    "Textures/UI/QuitToMenuPanel": lambda: menu_plate(1000, 620),
}

"""Buying on the map: the price bubble (normal and greyed), the build menus' and turret panels' plates, their
kind rows and icon buttons, the modal backdrop, and the build-or-repair bar's pieces.

All at 100 px per world unit. The plates share the production panel's dark steel (panel_sprites.py); the kind
rows are light so that the game's tint gives their colour, as on the production panel's buttons. The bar's
track is white where the game tints it blue (building) or red (repairing). The grey bubble differs from the
normal one by shape too: a dashed rim and a padlock badge.
"""
import math

from svgkit import (f, polygon, circle, path, rrect, highlight_arc, shadow, OUTLINE, TEAM_BLUE, TEAM_BLUE_DARK,
                    TEAM_BLUE_LIGHT, METAL_LIGHT, METAL_DARK, HAZARD)
from panel_sprites import PLATE, PLATE_DEEP, RIM, RIM_LIGHT, SCREW, BUTTON, BUTTON_SHADE

BUBBLE = "#f6f8fb"
BUBBLE_SHADE = "#d5dce6"
GREY = "#9ea4ac"
GREY_SHADE = "#7d838b"
GREY_RIM = "#5e646c"


# --- the price bubble (200 x 170) ----------------------------------------------------------------------------

def bubble_outline():
    """Path of the bubble: a rounded body 188 x 124 px with a tail pointing down at its owner."""
    x0, y0, x1, y1, r = 6, 6, 194, 130, 26
    return ("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s L%s,%s L%s,%s L%s,%s Q%s,%s %s,%s "
            "L%s,%s Q%s,%s %s,%s Z"
            % tuple(f(v) for v in (x0 + r, y0, x1 - r, y0, x1, y0, x1, y0 + r, x1, y1 - r, x1, y1, x1 - r, y1,
                                   118, y1, 100, 164, 82, y1, x0 + r, y1, x0, y1, x0, y1 - r,
                                   x0, y0 + r, x0, y0, x0 + r, y0)))


def padlock(cx, cy, s):
    """A small padlock badge (body about 2 s wide) on a dark disc."""
    out = circle(cx, cy, 1.55 * s, OUTLINE)
    out += path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s"
                % (f(cx - 0.55 * s), f(cy), f(cx - 0.55 * s), f(cy - 0.45 * s), f(0.55 * s), f(0.55 * s),
                   f(cx + 0.55 * s), f(cy - 0.45 * s), f(cx + 0.55 * s), f(cy)), stroke=METAL_LIGHT, width=0.3 * s)
    out += rrect(cx - 0.85 * s, cy - 0.1 * s, 1.7 * s, 1.05 * s, 0.2 * s, HAZARD, None)
    out += circle(cx, cy + 0.38 * s, 0.18 * s, OUTLINE)
    return out


def price_bubble(grey):
    d = bubble_outline()
    out = shadow(path(d, "#000"), 4, 5)
    if not grey:
        out += path(d, BUBBLE, OUTLINE, 6)
        # a soft bevel: shade along the lower right, the lit rim at the top left
        out += path("M24,124 L170,124 Q188,124 188,106 L188,34", stroke=BUBBLE_SHADE, width=7)
        out += path("M14,100 L14,36 Q14,14 36,14 L150,14", stroke="#ffffff", width=5)
        # the colony's blue band round the body says "yours to buy"
        out += rrect(12, 12, 176, 112, 20, "none", TEAM_BLUE, 5)
        out += rrect(12, 12, 176, 112, 20, "none", TEAM_BLUE_DARK, 1.5)
    else:
        out += path(d, GREY, GREY_RIM, 6)
        out += path("M24,124 L170,124 Q188,124 188,106 L188,34", stroke=GREY_SHADE, width=7)
        # dashed inner rim and a padlock: greyed out by shape as well as by colour
        out += rrect(13, 13, 174, 110, 20, "none", GREY_RIM, 4, ' stroke-dasharray="12 9"')
        out += path(d, "none", OUTLINE, 3)
        out += padlock(176, 22, 14)
    return 200, 170, out


# --- plates, rows, backdrop ----------------------------------------------------------------------------------

def menu_plate(w, h):
    """A rimmed dark steel plate of any size, screws at the corners, a recessed field: the production panel's
    look."""
    out = shadow(rrect(8, 8, w - 16, h - 16, 40, "#000", None), 6, 8)
    out += rrect(8, 8, w - 16, h - 16, 40, RIM, OUTLINE, 6)
    out += rrect(22, 22, w - 44, h - 44, 30, PLATE, OUTLINE, 3)
    out += path("M46,15 L%s,15" % f(w - 46), stroke=RIM_LIGHT, width=4)
    out += path("M15,46 L15,%s" % f(h - 46), stroke=RIM_LIGHT, width=3)
    out += rrect(44, 44, w - 88, h - 88, 20, PLATE_DEEP, "#1a1f2a", 3)
    out += path("M62,46.5 L%s,46.5" % f(w - 62), stroke="#343c4e", width=2)
    for x, y in ((34, 34), (w - 34, 34), (34, h - 34), (w - 34, h - 34)):
        out += circle(x, y, 7, SCREW, OUTLINE, 2.5)
        out += path("M%s,%s L%s,%s" % (f(x - 3.5), f(y + 3.5), f(x + 3.5), f(y - 3.5)), stroke=OUTLINE, width=2)
    return w, h, out


def kind_row():
    """1240 x 260: a light rounded plate with a soft bevel, for the game's tint; a recessed well at the left
    holds the kind's picture."""
    w, h = 1240, 260
    out = rrect(6, 6, w - 12, h - 12, 40, BUTTON, OUTLINE, 7)
    out += path("M30,228 Q30,242 52,242 L%s,242 Q%s,242 %s,220 L%s,48" % (f(w - 52), f(w - 30), f(w - 30),
                                                                          f(w - 30)), stroke=BUTTON_SHADE, width=10)
    out += path("M24,200 L24,56 Q24,24 56,24 L%s,24" % f(w - 60), stroke="#ffffff", width=7)
    out += circle(120, 130, 104, BUTTON_SHADE, "#b9b9b3", 3)
    out += highlight_arc(120, 130, 100, 6, "#ffffff", 20, 110)
    return w, h, out


def backdrop():
    """100 x 100 of plain black; the game stretches it over the view and gives it its alpha."""
    return 100, 100, rrect(0, 0, 100, 100, 0, "#000000", None)


# --- icon buttons (200 x 200), each with a face and an icon of its own ---------------------------------------

def button_face(shape, fill, dark, light):
    c = 100
    if shape == "circle":
        body = circle(c, c, 88, "#000")
        face = circle(c, c, 88, fill, OUTLINE, 8) + highlight_arc(c, c, 74, 10, dark, 20, 110)
        face += highlight_arc(c, c, 72, 8, light, 200, 255)
    elif shape == "octagon":
        pts8 = [(c + math.cos(math.pi / 8 + i * math.pi / 4) * 92, c + math.sin(math.pi / 8 + i * math.pi / 4) * 92)
                for i in range(8)]
        inner = [(c + (x - c) * 0.82, c + (y - c) * 0.82) for x, y in pts8]
        body = polygon(pts8, "#000")
        face = polygon(pts8, fill, OUTLINE, 8) + polygon(inner, "none", dark, 6)
        face += path("M%s,%s L%s,%s" % (f(inner[4][0]), f(inner[4][1]), f(inner[5][0]), f(inner[5][1])),
                     stroke=light, width=6)
    else:  # rounded square
        body = rrect(14, 14, 172, 172, 36, "#000", None)
        face = rrect(14, 14, 172, 172, 36, fill, OUTLINE, 8)
        face += path("M38,172 L162,172 Q172,172 172,162 L172,38", stroke=dark, width=9)
        face += path("M30,150 L30,50 Q30,30 50,30 L150,30", stroke=light, width=7)
    return shadow(body, 4, 6) + face


def icon_stroke(d, width=26, colour="#ffffff"):
    """A white icon stroke with the dark outline round it."""
    return path(d, stroke=OUTLINE, width=width + 12) + path(d, stroke=colour, width=width)


def cancel_icon_button():
    """Red disc with a white X."""
    out = button_face("circle", "#e5483a", "#a8302a", "#ff9b8c")
    out += icon_stroke("M66,66 L134,134 M134,66 L66,134", 24)
    return 200, 200, out


def destroy_icon_button():
    """Orange octagon with a round bomb and its lit fuse: blows the turret up."""
    out = button_face("octagon", "#ef7d2d", "#b4531a", "#ffb77a")
    out += path("M116,74 Q128,52 146,52", stroke=OUTLINE, width=14) + path("M116,74 Q128,52 146,52",
                                                                             stroke=METAL_LIGHT, width=6)
    out += polygon([(146, 38), (152, 48), (164, 46), (156, 56), (162, 66), (150, 62), (142, 70), (142, 58),
                    (132, 52), (144, 48)], HAZARD, OUTLINE, 3)
    out += rrect(100, 66, 26, 18, 4, METAL_DARK, OUTLINE, 5, ' transform="rotate(35 113 75)"')
    out += circle(92, 118, 44, "#2d3342", OUTLINE, 7)
    out += highlight_arc(92, 118, 32, 8, "#6c778e", 200, 260)
    return 200, 200, out


def upgrade_icon_button():
    """Green rounded square with a thick arrow pointing up and a bar under it."""
    out = button_face("square", "#80a53f", "#5b7a28", "#b7d77a")
    arrow = [(100, 40), (150, 92), (122, 92), (122, 132), (78, 132), (78, 92), (50, 92)]
    out += polygon(arrow, "#ffffff", OUTLINE, 7)
    out += rrect(62, 144, 76, 16, 5, "#ffffff", OUTLINE, 6)
    return 200, 200, out


def info_icon_button():
    """Blue disc with a white lower-case i."""
    out = button_face("circle", TEAM_BLUE, TEAM_BLUE_DARK, TEAM_BLUE_LIGHT)
    out += circle(100, 58, 15, "#ffffff", OUTLINE, 6)
    out += path("M84,86 L106,86 L106,140 M84,142 L124,142", stroke=OUTLINE, width=34)
    out += path("M84,86 L106,86 L106,140 M84,142 L124,142", stroke="#ffffff", width=20)
    return 200, 200, out


# --- the build-or-repair bar -------------------------------------------------------------------------------

def bar_track():
    """230 x 50: a white rim (the game tints it blue or red) round a dark channel of 190 x 30 px, where the
    bar fills in."""
    out = rrect(3, 3, 224, 44, 14, "#ffffff", OUTLINE, 4)
    out += path("M14,9 L216,9", stroke="#ffffff", width=3)
    out += rrect(19, 9, 192, 32, 6, "#262c39", OUTLINE, 2)
    out += path("M22,38 L208,38", stroke="#3a4356", width=2)
    return 230, 50, out


def bar_fill():
    """100 x 100: a light fill with a lit top band and a shaded bottom band (stretched to 190 x 30 px)."""
    out = rrect(0, 0, 100, 100, 0, "#eef3f8", None)
    out += rrect(0, 0, 100, 26, 0, "#ffffff", None)
    out += rrect(0, 76, 100, 24, 0, "#c9d3df", None)
    return 100, 100, out


def bar_label():
    """300 x 50: a dark pill for the "waiting for robots" text, readable on every ground."""
    out = rrect(3, 3, 294, 44, 22, "#1f2430", "#0f1218", 3, ' fill-opacity="0.88"')
    out += path("M24,9 L276,9", stroke="#4a5468", width=2)
    return 300, 50, out


SPRITES = {
    "Textures/UI/BuildBasePopUp": lambda: price_bubble(False),
    "Textures/UI/BuildBasePopUpGrey": lambda: price_bubble(True),
    "Textures/UI/ChooseTurretPanel": lambda: menu_plate(1360, 1760),
    "Textures/UI/ChooseTrapPanel": lambda: menu_plate(1360, 1480),
    "Textures/UI/TurretPanel": lambda: menu_plate(1360, 640),
    "Textures/UI/TurretInfoPanel": lambda: menu_plate(1360, 1200),
    "Textures/UI/BuildMenuRow": kind_row,
    "Textures/UI/MenuBackdrop": backdrop,
    "Textures/UI/MenuButtonCancel": cancel_icon_button,
    "Textures/UI/MenuButtonDestroy": destroy_icon_button,
    "Textures/UI/MenuButtonUpgrade": upgrade_icon_button,
    "Textures/UI/MenuButtonInfo": info_icon_button,
    "Textures/UI/HitPointsBarTrack": bar_track,
    "Textures/UI/HitPointsBarFill": bar_fill,
    "Textures/UI/HitPointsBarLabel": bar_label,
}

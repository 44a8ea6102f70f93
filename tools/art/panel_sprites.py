"""The production panel at the bottom of the screen and the small interface pieces around it.

All at 100 px per world unit, like every sprite. The panel's plate, its pointer to the base and the top
strip of the battle screen share one dark steel look; the kind buttons are light so that the tint the game
multiplies into them gives their final colour.
"""
from svgkit import (f, polygon, circle, path, rrect, highlight_arc, crystal, OUTLINE, ENERGY, ENERGY_CORE)

PLATE = "#2b3242"          # dark steel of the panel (the top strip is #1f2430 at 82 %)
PLATE_DEEP = "#222836"
RIM = "#3a4458"            # the rim, as on the top strip
RIM_LIGHT = "#5d6a86"      # the rim's upper edge, catching the light from the top left
SCREW = "#4c5770"
BUTTON = "#f3f3f0"         # near white: the tint makes the colour
BUTTON_SHADE = "#d9d9d4"
CANCEL = "#e5483a"
CANCEL_DARK = "#a8302a"
CANCEL_LIGHT = "#ff9b8c"
ENERGY_RIM = "#a9c23a"


def production_panel():
    """1640 x 460: a rimmed steel plate with rounded corners, screws at the corners, a recessed field."""
    w, h = 1640, 460
    out = rrect(4, 4, w - 8, h - 8, 38, RIM, OUTLINE, 6)
    out += rrect(18, 18, w - 36, h - 36, 28, PLATE, OUTLINE, 3)
    out += path("M40,11 L%s,11" % f(w - 40), stroke=RIM_LIGHT, width=4)            # lit upper rim
    out += path("M11,40 L11,%s" % f(h - 40), stroke=RIM_LIGHT, width=3)            # lit left rim
    out += rrect(40, 40, w - 80, h - 80, 18, PLATE_DEEP, "#1a1f2a", 3)             # recessed field
    out += path("M58,42.5 L%s,42.5" % f(w - 58), stroke="#343c4e", width=2)
    for x, y in ((30, 30), (w - 30, 30), (30, h - 30), (w - 30, h - 30)):
        out += circle(x, y, 6.5, SCREW, OUTLINE, 2.5)
        out += path("M%s,%s L%s,%s" % (f(x - 3.5), f(y + 3.5), f(x + 3.5), f(y - 3.5)), stroke=OUTLINE, width=2)
    return w, h, out


def pointer_to_base():
    """100 x 60: a triangle pointing up, sitting on the panel's top edge; plate and rim like the panel."""
    tri = [(4, 60), (50, 5), (96, 60)]
    out = polygon(tri, RIM)
    out += polygon([(20, 60), (50, 24), (80, 60)], PLATE)
    out += path("M4,60 L50,5 L96,60", stroke=OUTLINE, width=6)
    out += path("M12,55 L48,12", stroke=RIM_LIGHT, width=3.5)
    return 100, 60, out


def production_button():
    """300 x 300: a light rounded square plate with a soft bevel, for the tint to colour."""
    out = rrect(6, 6, 288, 288, 44, BUTTON, OUTLINE, 7)
    out += path("M30,258 Q30,280 52,280 L252,280 Q280,280 280,252 L280,48", stroke=BUTTON_SHADE, width=12)
    out += path("M26,240 L26,60 Q26,26 60,26 L240,26", stroke="#ffffff", width=8)
    return 300, 300, out


def cancel_button():
    """100 x 100: a round red button with a white X."""
    out = circle(50, 50, 44, CANCEL, OUTLINE, 5)
    out += highlight_arc(50, 50, 37, 6, CANCEL_DARK, 20, 110)
    out += highlight_arc(50, 50, 36, 5, CANCEL_LIGHT, 200, 255)
    x = "M33,33 L67,67 M67,33 L33,67"
    out += path(x, stroke=OUTLINE, width=19) + path(x, stroke="#ffffff", width=10)
    return 100, 100, out


def progress_bar():
    """100 x 100: a plain bright fill with a thin outline (it is stretched to 3.047 x 0.2 units)."""
    return 100, 100, rrect(1.5, 1.5, 97, 97, 0, ENERGY, OUTLINE, 3)


def energy_icon():
    """100 x 100: a lightning bolt in an energy orb."""
    out = circle(50, 50, 43, ENERGY, OUTLINE, 5)
    out += circle(50, 50, 34, "none", ENERGY_RIM, 4)
    out += highlight_arc(50, 50, 36, 6, ENERGY_CORE, 195, 255)
    bolt = [(57, 12), (28, 55), (47, 55), (40, 88), (72, 42), (53, 42)]
    out += polygon(bolt, "#ffffff", OUTLINE, 5)
    return 100, 100, out


def ore_icon():
    """100 x 100: an ore crystal with two smaller ones at its foot."""
    # drawn at half size and doubled, so the crystals' outlines come out as bold as the other icons'
    g = crystal(13, 43, 9, 17, -26) + crystal(37, 43, 9, 15, 24) + crystal(25, 44, 17, 36, 0)
    return 100, 100, '<g transform="translate(0,-6) scale(2)">%s</g>' % g


def base_selection_frame():
    """400 x 400: four glowing white corner brackets framing a base's 300 px footprint with a margin."""
    m, arm = 20, 86
    d = ""
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        x0 = m if sx > 0 else 400 - m
        y0 = m if sy > 0 else 400 - m
        d += "M%s,%s L%s,%s L%s,%s " % (f(x0), f(y0 + sy * arm), f(x0), f(y0), f(x0 + sx * arm), f(y0))
    glow = ('<filter id="frameglow" filterUnits="userSpaceOnUse" x="0" y="0" width="400" height="400">'
            '<feGaussianBlur stdDeviation="5"/></filter>')
    out = '<g filter="url(#frameglow)" opacity="0.7">%s</g>' % path(d, stroke="#ffffff", width=26)
    out += path(d, stroke=OUTLINE, width=20)
    out += path(d, stroke="#ffffff", width=11)
    return 400, 400, out, glow


SPRITES = {
    "Textures/UI/BotProductionPanel": production_panel,
    "Textures/UI/BotProductionButton": production_button,
    "Textures/UI/CancelButton": cancel_button,
    "Textures/UI/ProgressBar": progress_bar,
    "Textures/UI/PointerToBase": pointer_to_base,
    "Textures/UI/EnergyIcon": energy_icon,
    "Textures/UI/OreIcon": ore_icon,
    "Textures/UI/BaseSelectionFrame": base_selection_frame,
}

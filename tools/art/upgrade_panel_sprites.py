"""The upgrade panels: their plate, the rows, the upgrade button the game tints green or grey, the max-level
badge, the two tabs, and the upgrades button of the top panel.

All at 100 px per world unit, in the build menus' dark steel (build_menu_sprites.py). The upgrade button is
near white so the game's tint gives its colour; it carries the same up arrow as the turret panel's upgrade
button. The max-level badge differs from the button by shape (a star in a ring, no arrow) as well as colour.
"""
from svgkit import f, polygon, circle, path, rrect, star_points, OUTLINE, ORE, ORE_LIGHT, ORE_DARK
from panel_sprites import PLATE, PLATE_DEEP, RIM, RIM_LIGHT, BUTTON, BUTTON_SHADE
from build_menu_sprites import menu_plate, button_face


def row(w, h):
    """A raised steel strip a shade lighter than the plate's field, so the rows stand apart."""
    out = rrect(4, 4, w - 8, h - 8, 26, RIM, OUTLINE, 5)
    out += path("M30,10 L%s,10" % f(w - 30), stroke=RIM_LIGHT, width=3)
    out += rrect(14, 14, w - 28, h - 28, 18, PLATE, "#1a1f2a", 2)
    return w, h, out


def buy_button():
    """A near-white rounded square with the up arrow and the bar under it."""
    out = button_face("square", BUTTON, BUTTON_SHADE, "#ffffff")
    arrow = [(100, 40), (150, 92), (122, 92), (122, 132), (78, 132), (78, 92), (50, 92)]
    out += polygon(arrow, "#ffffff", OUTLINE, 7)
    out += rrect(62, 144, 76, 16, 5, "#ffffff", OUTLINE, 6)
    return 200, 200, out


def max_level_badge():
    """A gold five-pointed star in an ore-coloured ring: nothing more to buy."""
    out = circle(100, 100, 86, ORE_DARK, OUTLINE, 8)
    out += circle(100, 100, 68, PLATE_DEEP, OUTLINE, 4)
    out += polygon(star_points(100, 104, 58, 24, 5), ORE_LIGHT, OUTLINE, 6)
    out += path("M46,60 A62,62 0 0 1 100,34", stroke=ORE, width=6)
    return 200, 200, out


def tab(selected):
    """280 x 180: the shown panel's tab is lit with a bar under it; the other is dark and raised."""
    w, h = 280, 180
    if selected:
        out = rrect(6, 6, w - 12, h - 12, 30, "#4c5a78", OUTLINE, 6)
        out += rrect(40, h - 30, w - 80, 12, 6, ORE_LIGHT, OUTLINE, 3)
    else:
        out = rrect(6, 6, w - 12, h - 12, 30, PLATE, OUTLINE, 6)
        out += path("M30,14 L%s,14" % f(w - 30), stroke=RIM_LIGHT, width=4)
    return w, h, out


def upgrades_button():
    """360 x 160: a green-rimmed dark plate for the top panel's upgrades button; the game puts the arrow at its
    left and the label on the right."""
    w, h = 360, 160
    out = rrect(6, 6, w - 12, h - 12, 34, "#5b7a28", OUTLINE, 6)
    out += rrect(18, 18, w - 36, h - 36, 24, "#262c39", OUTLINE, 3)
    out += path("M40,12 L%s,12" % f(w - 40), stroke="#b7d77a", width=4)
    return w, h, out


SPRITES = {
    "Textures/UI/UpgradePanel": lambda: menu_plate(1520, 2160),
    "Textures/UI/UpgradeRow": lambda: row(1460, 240),
    "Textures/UI/UpgradeRowTall": lambda: row(1460, 300),
    "Textures/UI/UpgradeBuyButton": buy_button,
    "Textures/UI/MaxLevelBadge": max_level_badge,
    "Textures/UI/UpgradeTab": lambda: tab(False),
    "Textures/UI/UpgradeTabSelected": lambda: tab(True),
    "Textures/UI/UpgradesButton": upgrades_button,
}

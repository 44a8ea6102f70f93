"""Supply containers: the plain crate and the locked strongbox, closed and open, with their tap highlight,
the padlock of a locked box and its damage bar.

All at 100 px per world unit, seen from above, lit from the top left. The two kinds differ by silhouette:
  plain    a square wooden crate with plank lid, a cross brace and metal corner caps;
  locked   a wider, low armoured strongbox: riveted steel, two heavy bands across and a keyhole plate.
The open pictures keep the body where the closed one stands (the sprite is swapped in place): the crate's
lid lies pushed off to the lower right, the strongbox's lid is swung back above it, and both show what they
held, energy orbs and ore crystals (the strongbox more of them).
"""
from svgkit import (f, polygon, circle, path, shadow, rrect, highlight_arc, crystal, glow_orb, W_MID,
                    OUTLINE, METAL_LIGHT, METAL, METAL_DARK, METAL_DEEP, ENERGY, HAZARD)

W_IN = 2.5
WOOD = "#c58a4a"          # as the crate the robots carry
WOOD_DARK = "#8a5a2b"
WOOD_LIGHT = "#e6b77c"
WOOD_INSIDE = "#5e3c1c"
STRAW = "#d9b45a"
STEEL = "#6f7f93"         # the strongbox: a cooler, darker steel than the colony's grey
STEEL_LIGHT = "#a6b5c6"
STEEL_DARK = "#45505e"
BAND = "#353d49"
LINING = "#3a2f4a"
LOCK_RED = "#d0483a"
LOCK_RED_DARK = "#8e2a22"
LOCK_RED_LIGHT = "#f08a7a"
BAR_PLATE = "#2b3242"
BAR_FILL = "#ff8a3a"
BAR_FILL_LIGHT = "#ffc08a"

S = 120                   # the containers' picture: 1.2 x 1.2 tiles, the body about 0.76 tiles
C = 60


def line(points, col, width):
    return path("M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in points), stroke=col, width=width)


# --- the plain crate ------------------------------------------------------------------------------------

CRATE = 76                # side of the crate, px
X0, Y0 = C - CRATE / 2, C - CRATE / 2


def corner_caps(x0, y0, s, col, light):
    """Metal angle caps on the four corners of a square."""
    out = ""
    a = 15
    for sx, sy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        x = x0 + sx * s
        y = y0 + sy * s
        dx = -1 if sx else 1
        dy = -1 if sy else 1
        cap = [(x, y), (x + dx * a, y), (x + dx * a, y + dy * 6), (x + dx * 6, y + dy * 6),
               (x + dx * 6, y + dy * a), (x, y + dy * a)]
        out += polygon(cap, col, OUTLINE, 2)
        out += circle(x + dx * 3.2, y + dy * 3.2, 1.6, light)
    return out


def crate_lid(x0, y0, s):
    """The plank lid: four planks, a diagonal brace, a frame, the corner caps."""
    out = rrect(x0, y0, s, s, 4, WOOD, OUTLINE, W_MID)
    plank = (s - 12) / 4
    for k in range(1, 4):
        y = y0 + 6 + k * plank
        out += line([(x0 + 6, y), (x0 + s - 6, y)], WOOD_DARK, 2)
    out += rrect(x0 + 6, y0 + 6, s - 12, s - 12, 2, "none", WOOD_DARK, 2.5)
    # the brace runs corner to corner inside the frame, lit along its upper edge
    out += polygon([(x0 + 6, y0 + 14), (x0 + 14, y0 + 6), (x0 + s - 6, y0 + s - 14), (x0 + s - 14, y0 + s - 6)],
                   WOOD_LIGHT, WOOD_DARK, 2)
    out += line([(x0 + 8, y0 + 3), (x0 + s - 16, y0 + 3)], WOOD_LIGHT, 2)
    out += line([(x0 + 3, y0 + 16), (x0 + 3, y0 + s - 16)], WOOD_LIGHT, 1.6)
    out += corner_caps(x0, y0, s, METAL, METAL_LIGHT)
    return out


def crate_closed():
    body = crate_lid(X0, Y0, CRATE)
    # a stencilled supply mark: a plus in a ring, in the middle of the brace
    body += circle(C, C, 11, WOOD_LIGHT, WOOD_DARK, 2.5)
    body += path("M%s,%s L%s,%s M%s,%s L%s,%s" % (f(C - 6), f(C), f(C + 6), f(C), f(C), f(C - 6), f(C), f(C + 6)),
                 stroke=WOOD_DARK, width=3.5)
    return S, S, shadow(body, 4, 5) + body


def contents(cx, cy, w, h, orbs, crystals):
    """What lies in an open container: crystals at the back, orbs in front, all within w x h around cx, cy."""
    out = ""
    for (u, v, s, tilt) in crystals:
        out += crystal(cx + u * w / 2, cy + v * h / 2, 12 * s, 22 * s, tilt)
    for (u, v, r) in orbs:
        out += glow_orb(cx + u * w / 2, cy + v * h / 2, r)
    return out


def crate_open():
    lid_x, lid_y = X0 + 8, Y0 + 10
    lid = ('<g transform="rotate(12 %s %s)">%s</g>'
           % (f(lid_x + CRATE / 2), f(lid_y + CRATE / 2), crate_lid(lid_x, lid_y, CRATE)))
    out = shadow(lid, 3, 4) + lid
    box = rrect(X0, Y0, CRATE, CRATE, 4, WOOD, OUTLINE, W_MID)
    box += rrect(X0 + 7, Y0 + 7, CRATE - 14, CRATE - 14, 2, WOOD_INSIDE, OUTLINE, 2.5)
    # the inner walls: the far (upper, left) ones in shade, straw bedding on the floor
    box += polygon([(X0 + 7, Y0 + 7), (X0 + CRATE - 7, Y0 + 7), (X0 + CRATE - 13, Y0 + 14), (X0 + 13, Y0 + 14)],
                   "#4a2f16")
    box += rrect(X0 + 13, Y0 + 16, CRATE - 26, CRATE - 28, 6, STRAW, None)
    for k in range(6):
        x = X0 + 18 + k * 8
        box += line([(x, Y0 + CRATE - 16), (x + 6, Y0 + CRATE - 22)], "#b8913c", 1.6)
    box += contents(C, C + 2, CRATE - 30, CRATE - 30,
                    [(-0.55, 0.45, 7), (0.1, 0.6, 7.5), (0.6, 0.2, 6.5), (-0.15, 0.05, 6)],
                    [(0.45, -0.25, 0.8, 18), (-0.5, -0.2, 0.7, -16)])
    box += line([(X0 + 8, Y0 + 3), (X0 + CRATE - 16, Y0 + 3)], WOOD_LIGHT, 2)
    box += corner_caps(X0, Y0, CRATE, METAL, METAL_LIGHT)
    return S, S, out + shadow(box, 4, 5) + box


# --- the locked strongbox ---------------------------------------------------------------------------------

BW, BH = 92, 64           # the strongbox is wider than high, and lower than the crate
BX, BY = C - BW / 2, C - BH / 2 + 6


def rivets(points):
    return "".join(circle(x, y, 2.4, STEEL_LIGHT, OUTLINE, 1.4) for x, y in points)


def bands(x0, y0, w, h):
    """Two heavy dark bands across the box, top to bottom, each with two rivets."""
    out = ""
    for u in (0.25, 0.75):
        bx = x0 + w * u - 6
        out += rrect(bx, y0 - 1.5, 12, h + 3, 2, BAND, OUTLINE, 2.5)
        out += line([(bx + 3, y0 + 2), (bx + 3, y0 + h - 2)], STEEL_DARK, 1.6)
        out += rivets([(bx + 6, y0 + 7), (bx + 6, y0 + h - 7)])
    return out


def strongbox_closed():
    body = rrect(BX, BY, BW, BH, 9, STEEL, OUTLINE, W_MID + 1)
    body += rrect(BX + 6, BY + 6, BW - 12, BH - 12, 5, "none", STEEL_DARK, 2.5)
    body += path("M%s,%s L%s,%s" % (f(BX + 12), f(BY + 3.5), f(BX + BW - 14), f(BY + 3.5)), stroke=STEEL_LIGHT, width=2.5)
    body += path("M%s,%s L%s,%s" % (f(BX + 3.5), f(BY + 12), f(BX + 3.5), f(BY + BH - 12)), stroke=STEEL_LIGHT, width=2)
    body += bands(BX, BY, BW, BH)
    # reinforced corners
    for x, y in ((BX + 8, BY + 8), (BX + BW - 8, BY + 8), (BX + 8, BY + BH - 8), (BX + BW - 8, BY + BH - 8)):
        body += circle(x, y, 3, STEEL_LIGHT, OUTLINE, 1.6)
    # the keyhole plate between the bands
    kx, ky = C, BY + BH / 2
    body += rrect(kx - 11, ky - 14, 22, 28, 5, "#c9a13a", OUTLINE, 2.5)
    body += circle(kx, ky - 3, 4.5, OUTLINE) + polygon([(kx - 3, ky), (kx + 3, ky), (kx + 4.5, ky + 9), (kx - 4.5, ky + 9)],
                                                      OUTLINE)
    body += path("M%s,%s L%s,%s" % (f(kx - 8), f(ky - 10), f(kx - 8), f(ky + 8)), stroke="#f1d98a", width=1.8)
    return S, S, shadow(body, 4, 5) + body


def strongbox_open():
    # the lid swung back on its hinges at the far side: a short, foreshortened plate above the box
    lid_h = 22
    ly = BY - lid_h + 2
    lid = rrect(BX + 2, ly, BW - 4, lid_h, 6, STEEL_DARK, OUTLINE, W_MID)
    lid += rrect(BX + 8, ly + 4, BW - 16, lid_h - 8, 3, LINING, OUTLINE, 2)
    for u in (0.25, 0.75):
        lid += rrect(BX + BW * u - 6, ly, 12, lid_h, 2, BAND, OUTLINE, 2)
    out = shadow(lid, 3, 3) + lid
    box = rrect(BX, BY, BW, BH, 9, STEEL, OUTLINE, W_MID + 1)
    # thick walls round a lined well
    box += rrect(BX + 9, BY + 9, BW - 18, BH - 18, 4, LINING, OUTLINE, 2.5)
    box += polygon([(BX + 9, BY + 9), (BX + BW - 9, BY + 9), (BX + BW - 15, BY + 16), (BX + 15, BY + 16)], "#251d31")
    box += path("M%s,%s L%s,%s" % (f(BX + 12), f(BY + 3.5), f(BX + BW - 14), f(BY + 3.5)), stroke=STEEL_LIGHT, width=2.5)
    for u in (0.25, 0.75):
        bx = BX + BW * u - 6
        box += rrect(bx, BY - 1.5, 12, 10, 2, BAND, OUTLINE, 2)
        box += rrect(bx, BY + BH - 8.5, 12, 10, 2, BAND, OUTLINE, 2)
    # a heap of riches: more and bigger than in the crate
    box += contents(C, BY + BH / 2 + 2, BW - 26, BH - 26,
                    [(-0.7, 0.45, 6.5), (-0.3, 0.55, 7), (0.15, 0.5, 7.5), (0.6, 0.5, 6.5), (0.75, -0.1, 6),
                     (-0.05, 0.0, 6)],
                    [(-0.45, -0.15, 0.9, -14), (0.35, -0.2, 0.95, 12), (-0.8, -0.25, 0.65, -24), (0.85, -0.35, 0.6, 22)])
    # the broken lock's hasp hangs open at the front
    box += rrect(C - 8, BY + BH - 6, 16, 10, 3, "#c9a13a", OUTLINE, 2)
    return S, S, out + shadow(box, 4, 5) + box


# --- pieces -----------------------------------------------------------------------------------------------

def brackets():
    """140 x 140: four bright corner brackets around a container's 0.76-tile body with a margin: tap me."""
    m, arm = 12, 30
    d = ""
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        x0 = m if sx > 0 else 140 - m
        y0 = m if sy > 0 else 140 - m
        d += "M%s,%s L%s,%s L%s,%s " % (f(x0), f(y0 + sy * arm), f(x0), f(y0), f(x0 + sx * arm), f(y0))
    out = path(d, stroke=OUTLINE, width=12)
    out += path(d, stroke=ENERGY, width=6)
    return 140, 140, out


def padlock():
    """60 x 70: a heavy red padlock whose shackle is hooked into the box's front."""
    shackle = "M17,34 L17,22 A13,13 0 0 1 43,22 L43,34"
    out = path(shackle, stroke=OUTLINE, width=13) + path(shackle, stroke=METAL_LIGHT, width=6)
    body = rrect(6, 30, 48, 36, 8, LOCK_RED, OUTLINE, W_MID)
    body += highlight_arc(30, 48, 20, 3, LOCK_RED_LIGHT, 195, 240)
    body += path("M12,40 L12,58", stroke=LOCK_RED_LIGHT, width=3)
    body += path("M14,62 L50,62", stroke=LOCK_RED_DARK, width=3)
    body += circle(30, 45, 5.5, OUTLINE) + polygon([(27, 47), (33, 47), (35, 58), (25, 58)], OUTLINE)
    return 60, 70, shadow(out + body, 2, 3) + out + body


def bar_plate():
    """200 x 40: the damage bar's dark plate; the fill runs over its inner 190 x 30."""
    return 200, 40, rrect(2, 2, 196, 36, 6, BAR_PLATE, OUTLINE, 3.5)


def bar_fill():
    """100 x 100: plain orange with a lit top third, no outline (it is stretched to up to 1.9 x 0.3)."""
    return 100, 100, rrect(0, 0, 100, 100, 0, BAR_FILL, None) + rrect(0, 0, 100, 30, 0, BAR_FILL_LIGHT, None)


SPRITES = {
    "Textures/Containers/ContainerClosed": crate_closed,
    "Textures/Containers/ContainerOpened": crate_open,
    "Textures/Containers/ContainerClosed2": strongbox_closed,
    "Textures/Containers/ContainerOpened2": strongbox_open,
    "Textures/Containers/ContainerBrackets": brackets,
    "Textures/Containers/ContainerLock": padlock,
    "Textures/Containers/ContainerBar": bar_plate,
    "Textures/Containers/ContainerBarFill": bar_fill,
}

"""The menus, the game-over screen and the tutorial: the menus' backdrop, the logo and the app icon, the level
cards with a picture of each level, the menu buttons and their icons, switch boxes, the side screens' plate
and the language list, the game-over plate, the tutorial's plate, hand and arrow.

All at 100 px per world unit, like every sprite; the game draws every text on top, so none is drawn here (the
logo's letters are drawn as shapes, not set in a font). The plates share the battle's dark steel
(panel_sprites.py) so light text reads on them; what is chosen is told by shape as well as colour: an amber
bracket frame with a tick that fills a notch of the plate it marks. The level pictures draw the battle's own
sprites (bases, plants, ore, wasps, the ice trap, the strongbox), handed over by make_sprites.py through
use_battle_sprites. Where the game lays out its texts and buttons on a plate: see assets/art/README.md.
"""
import math
import random
import re
import zlib

from svgkit import (f, pts, polygon, circle, ellipse, path, smooth_closed, blob_points, star_points, shadow, rrect,
                    highlight_arc, OUTLINE, TEAM_BLUE, TEAM_BLUE_DARK, TEAM_BLUE_LIGHT, METAL_LIGHT, METAL,
                    METAL_DARK, ENERGY, ENERGY_CORE, HAZARD)
from panel_sprites import PLATE, PLATE_DEEP, RIM, RIM_LIGHT, SCREW
from build_menu_sprites import button_face, icon_stroke
from top_panel_sprites import play_button, AMBER_DARK, AMBER_LIGHT, GREEN, GREEN_LIGHT

AMBER = HAZARD
WELL = "#151a26"           # the deepest recess of a plate: picture windows and button slots
WELL_LIT = "#3c4760"       # the lower right wall of a recess, which catches the light from the top left
DUSK_TOP = "#141a31"
DUSK_MID = "#16303a"
DUSK_LOW = "#111c2a"
HEX_LINE = "#2f5566"
ISLAND = "#24474a"
ISLAND_TOP = "#2d5752"
ISLAND_RIM = "#4f8577"
CLIFF = "#0c1420"
WARM_LIGHT = "#ffd98a"
BROKEN_RED = "#c2453a"

_BATTLE = {}


def use_battle_sprites(sprites):
    """Hands over the battle's sprite makers (asset path -> maker), which the level pictures draw from."""
    _BATTLE.update(sprites)


def embed(asset, x, y, scale=1.0, angle=0.0):
    """The battle sprite `asset` with its centre at (x, y), scaled and turned; its ids made unique here."""
    w, h, body, *defs = _BATTLE[asset]()
    tag = "k%x-" % zlib.crc32(("%s %s %s %s %s" % (asset, x, y, scale, angle)).encode())
    inner = (("<defs>%s</defs>" % "".join(defs)) if defs else "") + body
    inner = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (tag, m.group(1)), inner)
    inner = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (tag, m.group(1)), inner)
    return '<g transform="translate(%s,%s) rotate(%s) scale(%s) translate(%s,%s)">%s</g>' % (
        f(x), f(y), f(angle), "%.3g" % scale, f(-w / 2), f(-h / 2), inner)


def line(d, col, width, extra=""):
    return path(d, stroke=col, width=width, extra=extra)


def poly_d(points):
    return "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in points) + "Z"


def screw(x, y, r=7):
    return (circle(x, y, r, SCREW, OUTLINE, 2.5)
            + line("M%s,%s L%s,%s" % (f(x - r / 2), f(y + r / 2), f(x + r / 2), f(y - r / 2)), OUTLINE, 2))


def steel_plate(x, y, w, h, r=40, rim=RIM, rim_light=RIM_LIGHT, screws=True):
    """The battle's dark steel plate at (x, y): a rim lit along its top and left, a plate inside it, screws at
    the corners. Each caller sinks its own fields into it."""
    out = shadow(rrect(x, y, w, h, r, "#000", None), 6, 8)
    out += rrect(x, y, w, h, r, rim, OUTLINE, 6)
    out += rrect(x + 14, y + 14, w - 28, h - 28, r - 10, PLATE, OUTLINE, 3)
    out += line("M%s,%s L%s,%s" % (f(x + r), f(y + 7), f(x + w - r), f(y + 7)), rim_light, 4)
    out += line("M%s,%s L%s,%s" % (f(x + 7), f(y + r), f(x + 7), f(y + h - r)), rim_light, 3)
    if screws:
        for sx, sy in ((x + 26, y + 26), (x + w - 26, y + 26), (x + 26, y + h - 26), (x + w - 26, y + h - 26)):
            out += screw(sx, sy)
    return out


def recess(x, y, w, h, r, fill=WELL):
    """A window sunk into a plate: dark, its lower right wall lit."""
    out = rrect(x, y, w, h, r, fill, OUTLINE, 4)
    out += path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s" % (
        f(x + r), f(y + h - 4), f(x + w - r), f(y + h - 4), f(x + w - 4), f(y + h - 4), f(x + w - 4), f(y + h - r),
        f(x + w - 4), f(y + r)), stroke=WELL_LIT, width=3)
    return out


def round_recess(cx, cy, r):
    return circle(cx, cy, r, WELL, OUTLINE, 4) + highlight_arc(cx, cy, r - 4, 3, WELL_LIT, 0, 100)


def glow(svg, blur, fid, w, h, opacity=0.8):
    """Returns (body, defs): `svg` blurred by `blur` px under a filter of its own, for halos."""
    defs = ('<filter id="%s" filterUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
            '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, w, h, f(blur)))
    return '<g filter="url(#%s)" opacity="%s">%s</g>' % (fid, "%.3g" % opacity, svg), defs


def tick_badge(cx, cy, r):
    """An amber disc with a bold dark tick: the mark of the chosen entry."""
    out = circle(cx + 2, cy + 3, r, "#000", extra=' fill-opacity="0.3"')
    out += circle(cx, cy, r, AMBER, OUTLINE, 4)
    out += highlight_arc(cx, cy, r * 0.72, 3, AMBER_LIGHT, 195, 255)
    d = "M%s,%s L%s,%s L%s,%s" % (f(cx - r * 0.5), f(cy + r * 0.02), f(cx - r * 0.12), f(cy + r * 0.42),
                                  f(cx + r * 0.52), f(cy - r * 0.38))
    return out + line(d, OUTLINE, r * 0.3)


# --- the wordmark and its emblem --------------------------------------------------------------------------------

# Block capitals on a 150 px cap height, strokes 30 px, diagonals cut at 45 degrees like the bases' octagons.
# Each letter: (advance width, parts); a part is an outer outline and the holes in it. The parts of a letter
# overlap; drawing every outline's stroke before any fill merges them into one outlined shape.
LETTERS = {
    "T": (84, [([(0, 0), (84, 0), (84, 30), (57, 30), (57, 150), (27, 150), (27, 30), (0, 30)], [])]),
    "A": (92, [([(0, 150), (0, 36), (36, 0), (56, 0), (92, 36), (92, 150), (62, 150), (62, 108), (30, 108),
                 (30, 150)], [[(30, 48.4), (46, 32.4), (62, 48.4), (62, 80), (30, 80)]])]),
    "V": (92, [([(0, 0), (30, 0), (46, 104), (62, 0), (92, 0), (62, 150), (30, 150)], [])]),
    "R": (88, [([(0, 0), (30, 0), (30, 150), (0, 150)], []),
               ([(0, 0), (60, 0), (88, 28), (88, 62), (60, 90), (0, 90)],
                [[(30, 28), (50, 28), (60, 38), (60, 52), (50, 62), (30, 62)]]),
               ([(40, 80), (72, 80), (90, 150), (58, 150)], [])]),
    "E": (76, [([(0, 0), (76, 0), (76, 28), (30, 28), (30, 61), (68, 61), (68, 89), (30, 89), (30, 122), (76, 122),
                 (76, 150), (0, 150)], [])]),
    "N": (88, [([(0, 0), (30, 0), (30, 150), (0, 150)], []), ([(58, 0), (88, 0), (88, 150), (58, 150)], []),
               ([(0, 0), (26, 0), (88, 120), (88, 150), (62, 150), (0, 30)], [])]),
    "H": (86, [([(0, 0), (30, 0), (30, 60), (56, 60), (56, 0), (86, 0), (86, 150), (56, 150), (56, 90), (30, 90),
                 (30, 150), (0, 150)], [])]),
    "O": (96, [([(30, 0), (66, 0), (96, 30), (96, 120), (66, 150), (30, 150), (0, 120), (0, 30)],
                [[(30, 42.4), (42.4, 30), (53.6, 30), (66, 42.4), (66, 107.6), (53.6, 120), (42.4, 120),
                  (30, 107.6)]])]),
    "L": (72, [([(0, 0), (30, 0), (30, 122), (72, 122), (72, 150), (0, 150)], [])]),
    "D": (92, [([(0, 0), (58, 0), (92, 34), (92, 116), (58, 150), (0, 150)],
                [[(30, 30), (45.6, 30), (62, 46.4), (62, 103.6), (45.6, 120), (30, 120)]])]),
}
LETTER_GAP = 11
CAP = 150


def word_parts(word):
    """Path data of every part of the word's letters, laid out from x = 0, and the word's width."""
    out, x = [], 0
    for ch in word:
        adv, parts = LETTERS[ch]
        for outer, holes in parts:
            out.append(" ".join(poly_d([(px + x, py) for px, py in ring]) for ring in [outer] + holes))
        x += adv + LETTER_GAP
    return out, x - LETTER_GAP


def wordmark(x, y, height, clip_id):
    """TAVRENHOLD with its top left at (x, y), `height` px high: light two-tone letters, the dark outline, a
    drop shadow down-right."""
    parts, width = word_parts("TAVRENHOLD")
    s = height / CAP
    ev = ' fill-rule="evenodd"'
    shade = "".join(path(d, "#000", "#000", 22, ev) for d in parts)
    strokes = "".join(path(d, OUTLINE, OUTLINE, 18, ev) for d in parts)
    lower = "".join(path(d, "#bccadb", extra=ev) for d in parts)
    upper = "".join(path(d, "#f4f7fb", extra=ev) for d in parts)
    out = '<g transform="translate(%s,%s) scale(%s)">' % (f(x), f(y), "%.4g" % s)
    out += '<g transform="translate(9,11)" opacity="0.45">%s</g>' % shade
    out += strokes + lower
    out += ('<clipPath id="%s"><rect x="-20" y="-20" width="%d" height="%d"/></clipPath>'
            % (clip_id, width + 40, 20 + CAP * 0.56))
    out += '<g clip-path="url(#%s)">%s</g>' % (clip_id, upper)
    out += "</g>"
    return out, width * s


def hexagon(cx, cy, r, phase=-math.pi / 2):
    return [(cx + math.cos(phase + i * math.pi / 3) * r, cy + math.sin(phase + i * math.pi / 3) * r) for i in range(6)]


def tower(cx, ground, w, h, lamp):
    """A base tower seen from the side, standing on `ground`: a tapering body with a window slot, a crenellated
    top and, if `lamp`, the energy beacon above it."""
    top = ground - h
    body = [(cx - w / 2, ground), (cx - w * 0.42, top + w * 0.28), (cx + w * 0.42, top + w * 0.28),
            (cx + w / 2, ground)]
    out = polygon(body, METAL_LIGHT, OUTLINE, 7)
    out += polygon([(cx + w * 0.08, ground), (cx + w * 0.08, top + w * 0.32), (cx + w * 0.42, top + w * 0.32),
                    (cx + w / 2, ground)], METAL)
    out += polygon(body, "none", OUTLINE, 7)
    # the crenellated crown, wider than the body
    cw = w * 1.08
    lo, notch = top + w * 0.34, top + w * 0.13
    crown = [(cx - cw / 2, lo), (cx - cw / 2, top), (cx - cw * 0.3, top), (cx - cw * 0.3, notch),
             (cx - cw * 0.1, notch), (cx - cw * 0.1, top), (cx + cw * 0.1, top), (cx + cw * 0.1, notch),
             (cx + cw * 0.3, notch), (cx + cw * 0.3, top), (cx + cw / 2, top), (cx + cw / 2, lo)]
    out += polygon(crown, METAL_LIGHT, OUTLINE, 7)
    out += rrect(cx - w * 0.16, top + w * 0.55, w * 0.32, h * 0.34, w * 0.1, TEAM_BLUE_LIGHT, OUTLINE, 5)
    if lamp:
        out += line("M%s,%s L%s,%s" % (f(cx), f(top), f(cx), f(top - w * 0.34)), OUTLINE, 8)
        out += circle(cx, top - w * 0.42, w * 0.2, ENERGY, OUTLINE, 6)
        out += circle(cx - w * 0.06, top - w * 0.48, w * 0.07, ENERGY_CORE)
    return out


def emblem(cx, cy, r):
    """The colony's emblem in a hexagon of radius r: three towers on a hill inside a blue shield with a steel
    rim. Drawn for r = 135 and scaled."""
    s = r / 135.0
    out = '<g transform="translate(%s,%s) scale(%s)">' % (f(cx), f(cy), "%.4g" % s)
    out += shadow(polygon(hexagon(0, 0, 135), "#000"), 8, 10, 0.4)
    out += polygon(hexagon(0, 0, 135), METAL_LIGHT, OUTLINE, 9)
    out += polygon(hexagon(0, 0, 112), TEAM_BLUE_DARK, OUTLINE, 6)
    out += polygon([(0, -112), (97, -56), (97, 8), (-97, 8), (-97, -56)], TEAM_BLUE)
    out += polygon(hexagon(0, 0, 112), "none", OUTLINE, 6)
    # lit edges of the rim up-left, shade down-right
    hx = hexagon(0, 0, 128)
    out += line("M%s,%s L%s,%s L%s,%s" % (f(hx[4][0]), f(hx[4][1]), f(hx[5][0]), f(hx[5][1]), f(hx[0][0]), f(hx[0][1])),
                "#ffffff", 4)
    out += line("M%s,%s L%s,%s L%s,%s" % (f(hx[1][0]), f(hx[1][1]), f(hx[2][0]), f(hx[2][1]), f(hx[3][0]), f(hx[3][1])),
                METAL, 5)
    # the hill the towers stand on, clipped to the shield
    out += '<clipPath id="emblemclip"><polygon points="%s"/></clipPath>' % pts(hexagon(0, 0, 109))
    hill = "M-120,120 L-120,58 Q0,22 120,58 L120,120Z"
    out += '<g clip-path="url(#emblemclip)">%s%s</g>' % (path(hill, METAL_DARK, OUTLINE, 6),
                                                       line("M-88,52 Q-40,38 0,36", "#8e9cac", 5))
    out += tower(-52, 60, 42, 88, False) + tower(52, 60, 42, 88, False) + tower(0, 48, 58, 130, True)
    out += "</g>"
    return out


def logo():
    """1200 x 320: the emblem at the left, TAVRENHOLD beside it, over a soft dark halo that keeps it readable
    on any backdrop."""
    w, h = 1200, 320
    x0 = 300 + (880 - word_parts("TAVRENHOLD")[1] * 140 / CAP) / 2
    letters, lw = wordmark(x0, 90, 140, "logoupper")
    halo_shape = (rrect(x0 - 10, 84, lw + 20, 152, 30, OUTLINE, None) + circle(150, 160, 140, OUTLINE))
    halo, defs = glow(halo_shape, 16, "logohalo", w, h, 0.55)
    out = halo + emblem(150, 160, 138) + letters
    # a blue rail under the letters ties them to the emblem
    out += rrect(x0 + 4, 252, lw - 8, 14, 7, TEAM_BLUE, OUTLINE, 5)
    out += line("M%s,255.5 L%s,255.5" % (f(x0 + 14), f(x0 + lw - 14)), TEAM_BLUE_LIGHT, 2.5)
    return w, h, out, defs


def app_icon():
    """512 x 512: the emblem on a rounded square of the menus' dusk, readable down to 32 px."""
    S = 512
    defs = ('<linearGradient id="iconsky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#233a6b"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % DUSK_MID)
    out = rrect(8, 8, 496, 496, 96, "url(#iconsky)", OUTLINE, 10)
    out += '<clipPath id="iconclip"><rect x="13" y="13" width="486" height="486" rx="91"/></clipPath>'
    out += '<g clip-path="url(#iconclip)" opacity="0.5">%s</g>' % hex_lines(S, S, 40, "#4d7a98", 3)
    out += emblem(256, 258, 224)
    return S, S, out, defs


def hex_lines(w, h, r, col, width, x0=0, y0=0):
    """Path of a flat-topped hexagon grid of radius r over a w x h box at (x0, y0)."""
    dx, dy = 1.5 * r, math.sqrt(3) * r
    d = []
    col_i = 0
    x = x0 - r
    while x < x0 + w + r:
        y = y0 - dy + (dy / 2 if col_i % 2 else 0)
        while y < y0 + h + dy:
            hx = hexagon(x, y, r, 0)
            d.append("M%s,%s L%s,%s L%s,%s L%s,%s" % (f(hx[3][0]), f(hx[3][1]), f(hx[4][0]), f(hx[4][1]),
                                                      f(hx[5][0]), f(hx[5][1]), f(hx[0][0]), f(hx[0][1])))
            y += dy
        x += dx
        col_i += 1
    return path(" ".join(d), stroke=col, width=width)


# --- the menus' backdrop ------------------------------------------------------------------------------------------

def tiny_base(x, y, s):
    """A base of the colony seen from high above at dusk: its octagon, four towers, the lit dome, window
    lights and a halo."""
    out = circle(x, y, 58 * s, "url(#basehalo)")
    octo = [(x + math.cos(math.pi / 8 + i * math.pi / 4) * 26 * s, y + math.sin(math.pi / 8 + i * math.pi / 4) * 26 * s)
            for i in range(8)]
    out += shadow(polygon(octo, "#000"), 4 * s, 5 * s, 0.45)
    out += polygon(octo, "#5d6b80", OUTLINE, 3 * s)
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        out += circle(x + dx * 19 * s, y + dy * 19 * s, 7 * s, "#8393a8", OUTLINE, 2.5 * s)
        out += circle(x + dx * 19 * s, y + dy * 19 * s, 2.6 * s, WARM_LIGHT)
    out += circle(x, y, 13 * s, TEAM_BLUE, OUTLINE, 3 * s)
    out += circle(x - 4 * s, y - 4 * s, 4.5 * s, TEAM_BLUE_LIGHT)
    return out


def island(cx, cy, r, seed, sx=1.0, sy=1.0):
    """A raised island of the alien ground: cliffs falling down-right into shadow, the rim lit up-left, faint
    contour lines round it."""
    rng = random.Random(seed)
    ring = blob_points(cx, cy, r, rng, n=10, wobble=0.2, sx=sx, sy=sy)
    d = smooth_closed(ring)
    out = ""
    for k, (grow, op) in enumerate(((1.55, 0.16), (1.3, 0.22), (1.12, 0.3))):
        ring_k = [(cx + (px - cx) * grow, cy + (py - cy) * grow) for px, py in ring]
        out += path(smooth_closed(ring_k), stroke=HEX_LINE, width=2.5, extra=' stroke-opacity="%s"' % op)
    out += '<g transform="translate(10,16)">%s</g>' % path(d, CLIFF, extra=' fill-opacity="0.75"')
    out += path(d, ISLAND, "#0f1a24", 3)
    inner = [(cx + (px - cx) * 0.84 - r * 0.03, cy + (py - cy) * 0.84 - r * 0.04) for px, py in ring]
    out += path(smooth_closed(inner), ISLAND_TOP)
    # moss and clearings, rocks lit from the top left
    ground = ""
    for _ in range(int(r / 30) + 2):
        a, rr = rng.uniform(0, math.tau), rng.uniform(0.2, 0.75) * r
        px, py = cx + math.cos(a) * rr * sx, cy + math.sin(a) * rr * sy
        col = "#1f3f3e" if rng.random() < 0.5 else "#356159"
        ground += path(smooth_closed(blob_points(px, py, r * rng.uniform(0.15, 0.3), rng, n=7, wobble=0.3)), col)
    for _ in range(int(r / 25) + 1):
        a, rr = rng.uniform(0, math.tau), rng.uniform(0.3, 0.85) * r
        px, py = cx + math.cos(a) * rr * sx, cy + math.sin(a) * rr * sy
        rock = blob_points(px, py, rng.uniform(4, 7), rng, n=6, wobble=0.25)
        ground += polygon(rock, "#5d7f78", "#0f1a24", 2) + circle(px - 1.5, py - 1.5, 1.8, "#8fb0a4")
    out += '<clipPath id="isl%s"><path d="%s"/></clipPath>' % (seed, d)
    out += '<g clip-path="url(#isl%s)">%s%s</g>' % (
        seed, ground, path(d, "none", ISLAND_RIM, 5, ' transform="translate(4,5)" stroke-opacity="0.8"'))
    return out


def bug_nest(x, y, rng):
    """A bugs' nest on a far island: a dark pit glowing red, burrow holes round it."""
    out = circle(x, y, 30, "url(#nestglow)")
    out += path(smooth_closed(blob_points(x, y, 11, rng, n=7, wobble=0.2)), "#1a0f14", OUTLINE, 2.5)
    out += circle(x, y, 5, "#c03a3a")
    for k in range(3):
        a = rng.uniform(0, math.tau)
        out += circle(x + math.cos(a) * 20, y + math.sin(a) * 16, 3, "#1a0f14", OUTLINE, 1.5)
    return out


def menu_background():
    """900 x 1600: the alien world from high above at dusk, calm at its edges (the game crops them), the
    colony's three bases on islands in the middle band."""
    W, H = 900, 1600
    rng = random.Random("dusk")
    defs = ('<linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="0.5" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            '<radialGradient id="vignette" cx="0.5" cy="0.5" r="0.62" gradientTransform="translate(0.5,0.5) '
            'scale(1.6,1) translate(-0.5,-0.5)"><stop offset="0.45" stop-color="#070a14" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#070a14" stop-opacity="0.78"/></radialGradient>'
            '<radialGradient id="basehalo"><stop offset="0" stop-color="#6fb4ff" stop-opacity="0.45"/>'
            '<stop offset="1" stop-color="#6fb4ff" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="speck"><stop offset="0" stop-color="%s" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="nestglow"><stop offset="0" stop-color="#e04848" stop-opacity="0.5"/>'
            '<stop offset="1" stop-color="#e04848" stop-opacity="0"/></radialGradient>'
            '<filter id="fogblur" filterUnits="userSpaceOnUse" x="-100" y="-100" width="1100" height="1800">'
            '<feGaussianBlur stdDeviation="22"/></filter>'
            % (DUSK_TOP, DUSK_MID, DUSK_LOW, ENERGY, ENERGY))
    out = rrect(0, 0, W, H, 0, "url(#dusk)", None)
    out += '<g opacity="0.32">%s</g>' % hex_lines(W, H, 46, HEX_LINE, 2)
    # islands, the largest ones in the middle band where the screen is never cropped
    isles = [(300, 700, 150, "a", 1.25, 0.9), (640, 900, 130, "b", 1.1, 1.0), (360, 1060, 105, "c", 1.2, 0.85),
             (660, 560, 80, "d", 1.0, 0.9), (190, 380, 70, "e", 1.2, 0.8), (720, 1290, 85, "f", 1.1, 0.9),
             (170, 1340, 60, "g", 1.0, 1.0), (560, 250, 55, "h", 1.3, 0.8)]
    for cx, cy, r, seed, sx, sy in isles:
        out += island(cx, cy, r, seed, sx, sy)
    # energy plants glowing on the islands
    for cx, cy, r, seed, sx, sy in isles:
        for _ in range(int(r / 18)):
            a, rr = rng.uniform(0, math.tau), rng.uniform(0.2, 0.7) * r
            px, py = cx + math.cos(a) * rr * sx, cy + math.sin(a) * rr * sy
            out += circle(px, py, 9, "url(#speck)") + circle(px, py, 2.4, ENERGY_CORE)
    # the roads between the bases, and the bases
    bases = [(300, 690), (640, 890), (370, 1060)]
    road = "M%s,%s Q470,760 %s,%s Q520,1010 %s,%s" % (bases[0] + bases[1] + bases[2])
    out += line(road, "#0b121c", 9, ' stroke-opacity="0.6"')
    out += line(road, "#8fb7d8", 3, ' stroke-dasharray="10 12" stroke-opacity="0.45"')
    for i, (x, y) in enumerate(bases):
        out += tiny_base(x, y, 1.25 if i == 0 else 1.0)
    # bugs' nests on two far islands, away from the colony
    for x, y in ((170, 1336), (540, 262)):
        out += bug_nest(x, y, rng)
    # ore glinting on the small islands
    for x, y in ((655, 548), (196, 372), (712, 1282)):
        out += polygon([(x, y - 11), (x + 6, y), (x, y + 6), (x - 6, y)], "#f2a23a", OUTLINE, 2)
    # dusk fog drifting at the top and bottom, and the vignette keep the edges calm
    fog = ""
    for _ in range(26):
        top = rng.random() < 0.5
        x = rng.uniform(-60, W + 60)
        y = rng.uniform(-60, 140) if top else rng.uniform(H - 160, H + 60)
        fog += circle(x, y, rng.uniform(70, 130), "#3b4668")
    out += '<g filter="url(#fogblur)" opacity="0.55">%s</g>' % fog
    out += rrect(0, 0, W, H, 0, "url(#vignette)", None)
    return W, H, out, defs


# --- the level cards and pictures ---------------------------------------------------------------------------------

CARD_W, CARD_H = 1400, 520
WIN_X, WIN_Y, WIN_W, WIN_H = 30, 50, 480, 420
SLOT_X, SLOT_Y, SLOT_R = 1284, 260, 102


def level_card():
    """1400 x 520: a steel card with the window of the level's picture at the left, a calm field for three
    lines of text, the round slot of the play button at the right."""
    out = steel_plate(6, 6, CARD_W - 12, CARD_H - 12, 40, screws=False)
    out += recess(WIN_X - 8, WIN_Y - 8, WIN_W + 16, WIN_H + 16, 30)
    # the text field: a recessed plate, a blue line under the title, a darker strip for the scores
    out += rrect(540, 36, 624, 448, 24, PLATE_DEEP, "#1a1f2a", 3)
    out += line("M558,38.5 L1146,38.5", "#343c4e", 2)
    out += line("M564,204 L1140,204", "#3a4458", 3)
    out += line("M564,204 L700,204", TEAM_BLUE, 5)
    out += rrect(556, 316, 592, 148, 18, "#1b2030", "#161a26", 2)
    out += round_recess(SLOT_X, SLOT_Y, SLOT_R)
    for x, y in ((24, 24), (24, CARD_H - 24), (CARD_W - 24, 24), (CARD_W - 24, CARD_H - 24)):
        out += screw(x, y, 6)
    return CARD_W, CARD_H, out


def picture_frame(ground, details, clip_id):
    """A level picture: its ground and details clipped to a rounded window, with the dark outline."""
    w, h = WIN_W, WIN_H
    clip = '<clipPath id="%s"><rect x="3" y="3" width="%d" height="%d" rx="22"/></clipPath>' % (clip_id, w - 6, h - 6)
    out = clip + '<g clip-path="url(#%s)">%s%s' % (clip_id, rrect(0, 0, w, h, 0, ground, None), details)
    # a soft inner shade at the top left, as if the window's rim stood over the picture
    out += line("M6,%d L6,6 L%d,6" % (h - 30, w - 30), "#000", 14, ' stroke-opacity="0.18"')
    out += "</g>" + rrect(3, 3, w - 6, h - 6, 22, "none", OUTLINE, 6)
    return w, h, out


def blades(x, y, n, length, col, dark, rng, width=4):
    """A tuft of grass or reeds seen from above: blades fanning out of a point."""
    out = ""
    for i in range(n):
        a = -math.pi / 2 + (i - (n - 1) / 2) * 0.45 + rng.uniform(-0.12, 0.12)
        ln = length * rng.uniform(0.75, 1.1)
        ex, ey = x + math.cos(a) * ln, y + math.sin(a) * ln
        d = "M%s,%s Q%s,%s %s,%s" % (f(x), f(y), f(x + math.cos(a) * ln * 0.5 + 3), f(y + math.sin(a) * ln * 0.5),
                                     f(ex), f(ey))
        out += line(d, dark, width + 3) + line(d, col, width)
    return out


def picture_meadow():
    """Level 1: green meadows, one base on its steel pad, plants round it."""
    rng = random.Random("meadow")
    d = ""
    # open field clearings and darker grass, big calm shapes
    for x, y, r in ((60, 360, 90), (430, 60, 80), (460, 380, 60)):
        d += path(smooth_closed(blob_points(x, y, r, rng, n=9, wobble=0.2)), "#a2a67c")
    for x, y, r in ((120, 90, 70), (390, 250, 60), (250, 390, 50)):
        d += path(smooth_closed(blob_points(x, y, r, rng, n=9, wobble=0.2)), "#57923a")
    for _ in range(22):
        x, y = rng.uniform(20, 460), rng.uniform(20, 400)
        if math.hypot(x - 200, y - 200) > 120:
            d += blades(x, y, 3, 13, "#8cc65c", "#2f5e22", rng, 3)
    # the base's pad of BASE ground and the base on it
    d += shadow(rrect(84, 84, 232, 232, 16, "#000", None), 6, 8)
    d += rrect(84, 84, 232, 232, 16, "#7b8895", OUTLINE, 4)
    for k in (1, 2, 3):
        seam = 84 + k * 58
        d += line("M%d,88 L%d,312 M88,%d L312,%d" % (seam, seam, seam, seam), "#48525d", 2.5)
    d += embed("Textures/Bases/BaseFinished", 200, 200, 0.68)
    for asset, x, y, s in (("Plant8", 390, 110, 1.0), ("Plant1", 400, 310, 0.95), ("Plant5", 330, 372, 0.8),
                           ("Plant9", 70, 340, 0.85), ("Plant2", 190, 370, 0.75), ("Plant3", 50, 60, 0.8),
                           ("Plant6", 430, 215, 0.7)):
        d += embed("Textures/Plants/" + asset, x, y, s)
    return picture_frame("#5f9d40", d, "picmeadow")


def picture_dunes():
    """Level 2: sand with red dunes, ore crystals between them."""
    rng = random.Random("dunes")
    d = ""
    # crescent dunes: a lit windward slope, a dark slip face, a sharp crest between them
    for x, y, s, a in ((110, 110, 1.2, -12), (380, 70, 0.9, 8), (400, 300, 1.15, -4), (120, 340, 0.9, 10),
                       (250, 215, 0.6, -8)):
        g = path("M-110,20 Q-60,-50 0,-52 Q60,-50 110,20 Q60,-6 0,-8 Q-60,-6 -110,20Z", "#c0643a", "#8e3f25", 3)
        g += path("M-104,18 Q-58,-34 0,-36 Q58,-34 104,18 Q60,-6 0,-8 Q-60,-6 -104,18Z", "#a84e2e")
        g += path("M-110,20 Q-60,-50 0,-52 Q60,-50 110,20", stroke="#e58c5c", width=4)
        g += path("M-70,-18 Q0,-44 70,-18 M-50,-2 Q0,-26 50,-2", stroke="#d27a4b", width=3)
        d += '<g transform="translate(%s,%s) rotate(%s) scale(%s)">%s</g>' % (f(x), f(y), f(a), f(s), g)
    for _ in range(12):
        x, y = rng.uniform(20, 460), rng.uniform(20, 400)
        d += line("M%s,%s q14,-8 28,0 q14,8 28,0" % (f(x), f(y)), "#b2843e", 3)
    for asset, x, y, s in (("OreStage0", 250, 290, 1.55), ("OreStage1", 110, 215, 1.2), ("OreStage0", 370, 185, 1.15),
                           ("OreStage2", 300, 380, 1.0)):
        d += embed("Textures/Ore/" + asset, x, y, s)
    return picture_frame("#d2a55b", d, "picdunes")


def picture_marsh():
    """Level 3: marsh water between muddy banks, reeds, wasps flying over."""
    rng = random.Random("marsh")
    d = ""
    for x, y, r in ((90, 90, 110), (420, 350, 120), (420, 40, 60)):
        d += path(smooth_closed(blob_points(x, y, r, rng, n=9, wobble=0.22)), "#6b6648", "#4c4832", 3)
    for x, y, r in ((230, 240, 26), (150, 300, 18), (320, 140, 20), (90, 360, 14)):
        d += circle(x, y, r, "none", "#62938a", 3) + circle(x, y, r * 1.7, "none", "#62938a", 2,
                                                            ' stroke-opacity="0.5"')
    for x, y, r in ((190, 150, 16), (300, 310, 19), (60, 250, 13), (380, 210, 15)):
        d += path("M%s,%s L%s,%s A%s,%s 0 1 1 %s,%s Z" % (f(x), f(y), f(x + r), f(y - 4), f(r), f(r), f(x + r - 2),
                                                          f(y + 6)), "#5f8a3a", "#233d28", 3)
    for x, y in ((70, 90), (120, 60), (410, 360), (370, 400), (455, 320), (40, 160), (420, 50)):
        d += blades(x, y, 5, 34, "#7f9c4a", "#263a1f", rng, 4)
        d += ellipse(x + 2, y - 30, 4, 8, "#6e4a2a", OUTLINE, 2)
    for asset, x, y, s, a in (("Bug50_7", 220, 200, 1.35, -30), ("Bug52_8", 340, 110, 1.15, 20),
                              ("Bug51_7", 150, 340, 1.1, 60)):
        d += embed("Textures/Bugs/" + asset, x, y, s, a)
    return picture_frame("#3e6c67", d, "picmarsh")


def picture_ice():
    """Level 4: ice floes and snow drifts, an ice trap on its foundation."""
    rng = random.Random("ice")
    d = ""
    for cx, cy, r in ((100, 100, 100), (400, 330, 110), (400, 70, 70), (90, 350, 80)):
        floe = [(cx + math.cos(a) * r * rng.uniform(0.7, 1.0), cy + math.sin(a) * r * rng.uniform(0.7, 1.0))
                for a in [math.tau * i / 7 + 0.3 for i in range(7)]]
        d += polygon(floe, "#a9cbe3", "#7ea7c6", 3)
        for _ in range(3):
            a = rng.uniform(0, math.tau)
            p = [(cx, cy)]
            for _ in range(3):
                a += rng.uniform(-0.6, 0.6)
                p.append((p[-1][0] + math.cos(a) * r * 0.28, p[-1][1] + math.sin(a) * r * 0.28))
            d += line("M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in p), "#e8f4fc", 2.5)
    for x, y, r in ((250, 80, 46), (300, 360, 40), (60, 230, 36), (450, 200, 34)):
        drift = smooth_closed(blob_points(x, y, r, rng, n=8, wobble=0.25, sx=1.5, sy=0.8))
        d += '<g transform="translate(6,8)">%s</g>' % path(drift, "#9db8d1")
        d += path(drift, "#ffffff")
    d += embed("Textures/Traps/TrapFoundation", 240, 225, 2.0)
    d += embed("Textures/Traps/IceTrap", 240, 225, 2.0)
    return picture_frame("#dfe9f2", d, "picice")


def picture_iron():
    """Level 5: dark iron plates over volcanic ground with glowing cracks, the locked strongbox."""
    d = ""
    for x, y, w, h in ((20, 20, 190, 150), (260, 30, 200, 120), (30, 250, 150, 150), (300, 260, 170, 140)):
        d += rrect(x, y, w, h, 10, "#464a52", "#2b2d33", 4)
        d += line("M%s,%s L%s,%s" % (f(x + 10), f(y + 6), f(x + w - 10), f(y + 6)), "#60646c", 3)
        for px, py in ((x + 14, y + 16), (x + w - 14, y + 16), (x + 14, y + h - 14), (x + w - 14, y + h - 14)):
            d += circle(px, py, 4, "#6d717a", "#2b2d33", 2)
    cracks = ["M0,210 L70,200 L110,222 L180,206 L240,230", "M240,230 L300,212 L360,230 L420,214 L480,226",
              "M236,0 L226,50 L244,100 L230,160 L240,230", "M240,230 L252,300 L236,350 L248,420"]
    for c in cracks:
        d += line(c, "#35302f", 16) + line(c, "#f07c31", 8) + line(c, "#ffc46a", 3)
    for x, y in ((120, 60), (380, 380)):
        d += circle(x, y, 16, "#35302f", "#2b2d33", 3) + circle(x, y, 9, "#f07c31") + circle(x - 2, y - 2, 4, "#ffc46a")
    d += circle(240, 235, 130, "url(#ironglow)")
    d += embed("Textures/Containers/ContainerClosed2", 240, 225, 2.6)
    defs = ('<radialGradient id="ironglow"><stop offset="0.3" stop-color="#f07c31" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#f07c31" stop-opacity="0"/></radialGradient>')
    w, h, out = picture_frame("#55575c", d, "piciron")
    return w, h, out, defs


# --- buttons ------------------------------------------------------------------------------------------------------

def play_button_small():
    """180 x 180: the battle's play button (a green disc with a white triangle) at 0.9, for the card's slot."""
    w, h, body = play_button()
    return 180, 180, '<g transform="scale(0.9)">%s</g>' % body


def resume_button():
    """140 x 140: a blue disc with a bar and a triangle, the resume mark; smaller and bluer than play."""
    face = button_face("circle", TEAM_BLUE, TEAM_BLUE_DARK, TEAM_BLUE_LIGHT)
    face += rrect(56, 62, 20, 76, 6, "#ffffff", OUTLINE, 7)
    face += polygon([(92, 60), (146, 100), (92, 140)], "#ffffff", OUTLINE, 8)
    return 140, 140, '<g transform="scale(0.7)">%s</g>' % face


def lock_big():
    """160 x 160: a heavy padlock on a dark disc, readable over any level picture at 1.2 units."""
    out = circle(82, 84, 70, "#000", extra=' fill-opacity="0.3"')
    out += circle(80, 80, 70, "#262c38", OUTLINE, 6)
    out += circle(80, 80, 62, "none", "#3a4458", 4)
    out += highlight_arc(80, 80, 62, 4, RIM_LIGHT, 195, 255)
    shackle = "M56,76 L56,58 A24,24 0 0 1 104,58 L104,76"
    out += line(shackle, OUTLINE, 22) + line(shackle, METAL_LIGHT, 11)
    out += line("M60,70 L60,58 A20,20 0 0 1 74,39", "#ffffff", 3)
    out += rrect(38, 72, 84, 62, 12, AMBER, OUTLINE, 6)
    out += line("M46,82 L46,124", AMBER_LIGHT, 4)
    out += line("M44,128 L116,128", AMBER_DARK, 4)
    out += circle(80, 96, 9, OUTLINE) + rrect(76, 96, 8, 20, 3, OUTLINE, None)
    return 160, 160, out


def menu_button_wide():
    """640 x 160: a steel pill for a menu button, a round well at the left for its icon, the label right of
    it."""
    w, h = 640, 160
    out = shadow(rrect(6, 8, w - 12, h - 16, 72, "#000", None), 4, 6)
    out += rrect(6, 8, w - 12, h - 16, 72, RIM, OUTLINE, 6)
    out += rrect(18, 20, w - 36, h - 40, 60, PLATE, OUTLINE, 3)
    out += line("M76,14 L%d,14" % (w - 76), RIM_LIGHT, 4)
    out += line("M%d,%d L%d,%d" % (96, h - 27, w - 76, h - 27), "#222836", 4)
    out += round_recess(84, 80, 56)
    # the menus' blue lights the inside of the right end
    out += path("M%d,34 A46,46 0 0 1 %d,126" % (w - 72, w - 72), stroke=TEAM_BLUE, width=5)
    return w, h, out


CHOICE_W, CHOICE_H, CHOICE_CUT = 400, 150, 80


def choice_outline(x, y):
    w, h, c, r = CHOICE_W - 12, CHOICE_H - 12, CHOICE_CUT - 6, 26
    return ("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z"
            % tuple(f(v) for v in (x + c, y, x + w - r, y, x + w, y, x + w, y + r, x + w, y + h - r, x + w, y + h,
                                   x + w - r, y + h, x + r, y + h, x, y + h, x, y + h - r, x, y + c)))


def choice_button():
    """400 x 150: a steel plate for one difficulty, its top left corner cut off: the chosen one's highlight
    puts its tick into that notch."""
    d = choice_outline(6, 6)
    out = shadow(path(d, "#000"), 4, 5)
    out += path(d, RIM, OUTLINE, 6)
    inner = ("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z"
             % tuple(f(v) for v in (18 + CHOICE_CUT - 14, 18, 382 - 18, 18, 382, 18, 382, 36, 382, 132 - 18, 382, 132,
                                    364, 132, 36, 132, 18, 132, 18, 114, 18, 18 + CHOICE_CUT - 14)))
    out += path(inner, PLATE, OUTLINE, 3)
    out += line("M%d,12 L370,12" % (6 + CHOICE_CUT), RIM_LIGHT, 4)
    out += line("M12,%d L12,118" % (6 + CHOICE_CUT), RIM_LIGHT, 3)
    return CHOICE_W, CHOICE_H, out


def bracket_frame(w, h, r, arm_x, arm_y, inset=14):
    """Four amber corner brackets with the dark outline along a w x h picture's rim, `inset` px in (the
    middle line of the band), rounded by r, their arms arm_x along and arm_y down the sides."""
    d = ""
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        x0 = inset if sx > 0 else w - inset
        y0 = inset if sy > 0 else h - inset
        sweep = 1 if sx * sy > 0 else 0
        d += "M%s,%s L%s,%s A%s,%s 0 0 %d %s,%s L%s,%s " % (
            f(x0), f(y0 + sy * (r + arm_y)), f(x0), f(y0 + sy * r), f(r), f(r), sweep, f(x0 + sx * r), f(y0),
            f(x0 + sx * (r + arm_x)), f(y0))
    return line(d, OUTLINE, 24) + line(d, AMBER, 15)


def choice_highlight():
    """440 x 190, behind the chosen difficulty (its button centred on it): an amber glow and four thick corner
    brackets round the button, and a tick badge that fills the button's cut corner."""
    w, h = 440, 190
    halo, defs = glow(rrect(16, 16, w - 32, h - 32, 30, "none", AMBER, 22), 7, "choiceglow", w, h, 0.9)
    out = halo + bracket_frame(w, h, 28, 110, 30)
    out += tick_badge(38, 38, 27)
    return w, h, out, defs


# --- icons (100 x 100, white with the dark outline) ------------------------------------------------------------

def icon(body):
    return 100, 100, shadow(body, 3, 4, 0.35) + body


def icon_settings():
    """A gear of eight teeth round a hole."""
    ring = []
    for i in range(8):
        a = i * math.tau / 8
        for da, r in ((-0.24, 30), (-0.16, 42), (0.16, 42), (0.24, 30)):
            ring.append((50 + math.cos(a + da) * r, 50 + math.sin(a + da) * r))
    d = poly_d(ring) + " M62,50 A12,12 0 1 0 38,50 A12,12 0 1 0 62,50Z"
    return icon(path(d, "#ffffff", OUTLINE, 6, ' fill-rule="evenodd"')
                + highlight_arc(50, 50, 23, 3, "#c9d3df", 20, 110))


def icon_credits():
    """A five-pointed star."""
    star = star_points(50, 53, 43, 19, 5)
    return icon(polygon(star, "#ffffff", OUTLINE, 6) + polygon(star_points(50, 53, 20, 9, 5), "#e3e9f0"))


def icon_quit():
    """The power symbol: a ring broken at the top and a bar through the gap."""
    ring = "M33,27 A30,30 0 1 0 67,27"
    return icon(icon_stroke(ring + " M50,12 L50,50", 12))


def icon_back():
    """A thick arrow pointing left."""
    arrow = [(10, 50), (48, 14), (48, 36), (88, 36), (88, 64), (48, 64), (48, 86)]
    return icon(polygon(arrow, "#ffffff", OUTLINE, 6))


def icon_next():
    """A double chevron pointing right."""
    return icon(icon_stroke("M22,20 L48,50 L22,80 M54,20 L80,50 L54,80", 12))


def icon_language():
    """A globe: a disc with its meridians and parallels."""
    out = circle(50, 50, 40, "#ffffff", OUTLINE, 6)
    grid = ("M50,12 L50,88 M12,50 L88,50 M50,12 C28,30 28,70 50,88 M50,12 C72,30 72,70 50,88 "
            "M19,30 Q50,40 81,30 M19,70 Q50,60 81,70")
    out += line(grid, OUTLINE, 4.5)
    return icon(out)


def icon_sound():
    """A speaker with two sound waves."""
    cone = [(12, 38), (28, 38), (50, 18), (50, 82), (28, 62), (12, 62)]
    out = polygon(cone, "#ffffff", OUTLINE, 6)
    out += icon_stroke("M62,36 Q70,50 62,64 M74,24 Q90,50 74,76", 7)
    return icon(out)


def icon_music():
    """Two beamed eighth notes."""
    out = icon_stroke("M38,74 L38,22 L82,12 L82,64", 7)
    out += line("M38,24 L82,14", OUTLINE, 22) + line("M38,24 L82,14", "#ffffff", 10)
    for x, y in ((28, 76), (72, 66)):
        out += ellipse(x, y, 13, 10, "#ffffff", OUTLINE, 5, ' transform="rotate(-20 %s %s)"' % (x, y))
    return icon(out)


def icon_mail():
    """An envelope with its flap."""
    out = rrect(10, 24, 80, 56, 8, "#ffffff", OUTLINE, 6)
    out += line("M14,30 L50,58 L86,30", OUTLINE, 5)
    out += line("M14,76 L40,52 M86,76 L60,52", "#aeb9c7", 3)
    return icon(out)


def icon_policy():
    """A shield with a tick on it."""
    shield = "M50,8 L86,20 L86,46 C86,68 70,84 50,92 C30,84 14,68 14,46 L14,20Z"
    out = path(shield, "#ffffff", OUTLINE, 6)
    out += path("M50,16 L78,26 L78,46 C78,63 66,76 50,83Z", "#dde4ec")
    out += line("M32,50 L45,63 L69,36", OUTLINE, 10)
    return icon(out)


def icon_question():
    """A round blue button with a white question mark, readable down to 0.7 units."""
    out = circle(50, 50, 44, TEAM_BLUE, OUTLINE, 5)
    out += highlight_arc(50, 50, 37, 5, TEAM_BLUE_DARK, 20, 110)
    out += highlight_arc(50, 50, 36, 4, TEAM_BLUE_LIGHT, 200, 255)
    hook = "M36,38 C36,20 64,20 64,37 C64,50 50,49 50,61"
    out += line(hook, OUTLINE, 22) + line(hook, "#ffffff", 11)
    out += circle(50, 77, 9.5, "#ffffff", OUTLINE, 4.5)
    return icon(out)


# --- switch boxes -----------------------------------------------------------------------------------------------

def menu_box(full):
    """120 x 120: a light box sunk into the plate; full: a bold green tick breaking out of its top right."""
    out = shadow(rrect(14, 18, 88, 88, 18, "#000", None), 3, 4)
    out += rrect(14, 18, 88, 88, 18, "#eef3f8", OUTLINE, 7)
    out += path("M24,92 L24,44 Q24,28 40,28 L88,28", stroke="#c3ccd8", width=7)
    if full:
        tick = "M32,62 L54,86 L108,14"
        out += '<g transform="translate(3,4)" opacity="0.3">%s</g>' % line(tick, "#000", 30)
        out += line(tick, OUTLINE, 30) + line(tick, GREEN, 17)
        out += line("M35,61 L53,80", GREEN_LIGHT, 4)
    return 120, 120, out


# --- the side screens' plate and the language list -----------------------------------------------------------------

def side_plate():
    """1440 x 2000: the big plate of the side screens, a raised title band across its top."""
    w, h = 1440, 2000
    out = steel_plate(8, 8, w - 16, h - 16, 44)
    out += rrect(44, 236, w - 88, h - 280, 24, PLATE_DEEP, "#1a1f2a", 3)
    out += line("M64,238.5 L%d,238.5" % (w - 64), "#343c4e", 2)
    # the title band, raised: lit top, a blue strip along its foot
    out += shadow(rrect(44, 44, w - 88, 160, 28, "#000", None), 3, 5)
    out += rrect(44, 44, w - 88, 160, 28, RIM, OUTLINE, 5)
    out += line("M76,52 L%d,52" % (w - 76), RIM_LIGHT, 4)
    out += rrect(60, 60, w - 120, 128, 20, PLATE, "#1a1f2a", 2)
    out += rrect(44, 196, w - 88, 12, 6, TEAM_BLUE, OUTLINE, 4)
    return w, h, out


ENTRY_W, ENTRY_H = 620, 110
ENTRY_HOLE = (56, 55, 27)


def language_entry():
    """620 x 110: one language's plate, a round hole at its left through which the marker's tick shows."""
    w, h = ENTRY_W, ENTRY_H
    hx, hy, hr = ENTRY_HOLE
    body = (path(("M%s,6 L%s,6 Q%s,6 %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q6,%s 6,%s L6,%s Q6,6 %s,6Z "
                  % tuple(f(v) for v in (30, w - 30, w - 6, w - 6, 30, w - 6, h - 30, w - 6, h - 6, w - 30, h - 6,
                                         30, h - 6, h - 6, h - 30, 30, 30)))
                 + "M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z" % (
                     f(hx + hr), f(hy), f(hr), f(hr), f(hx - hr), f(hy), f(hr), f(hr), f(hx + hr), f(hy)),
                 RIM, OUTLINE, 5, ' fill-rule="evenodd"'))
    out = shadow(body, 3, 4) + body
    out += line("M40,13 L%d,13" % (w - 40), RIM_LIGHT, 3)
    out += rrect(104, 18, w - 122, h - 36, 16, PLATE, "#1a1f2a", 2)
    out += highlight_arc(hx, hy, hr + 6, 3, RIM_LIGHT, 180, 260)
    return w, h, out


def language_marker():
    """660 x 150, round the chosen language's entry (centred on it): an amber glow, brackets at its two ends,
    and at its left a tick badge that fills the entry's hole."""
    w, h = 660, 150
    halo, defs = glow(rrect(16, 16, w - 32, h - 32, 30, "none", AMBER, 20), 7, "markerglow", w, h, 0.85)
    out = halo + bracket_frame(w, h, 30, 90, 31)
    hx, hy, hr = ENTRY_HOLE
    out += tick_badge(20 + hx, 20 + hy, hr - 1)
    return w, h, out, defs


# --- the game-over plate -------------------------------------------------------------------------------------------

def broken_base(cx, cy):
    """The colony's base broken in two: the battle's base picture split along a jagged crack, its halves
    pushed apart and tilted, greyed, smoke rising out of the gap."""
    crack = [(cx + 18, cy - 170), (cx + 4, cy - 100), (cx + 26, cy - 60), (cx - 6, cy - 18), (cx + 16, cy + 22),
             (cx - 12, cy + 70), (cx + 6, cy + 110), (cx - 8, cy + 170)]
    left = crack + [(cx - 200, cy + 170), (cx - 200, cy - 170)]
    right = crack + [(cx + 200, cy + 170), (cx + 200, cy - 170)]
    edge = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in crack)
    out = '<clipPath id="brokenleft"><polygon points="%s"/></clipPath>' % pts(left)
    out += '<clipPath id="brokenright"><polygon points="%s"/></clipPath>' % pts(right)
    # the void between the halves glows with the fire inside
    out += '<clipPath id="brokenvoid"><circle cx="%s" cy="%s" r="128"/></clipPath>' % (f(cx), f(cy + 10))
    out += '<clipPath id="brokenedge"><circle cx="%s" cy="%s" r="110"/></clipPath>' % (f(cx), f(cy))
    out += '<g clip-path="url(#brokenvoid)">%s</g>' % (line(edge, "#ff7a3a", 34, ' stroke-opacity="0.55"')
                                                       + line(edge, "#ffc46a", 10, ' stroke-opacity="0.8"'))
    for side, clip, move in (("l", "brokenleft", "translate(-26,16) rotate(-9 %s %s)" % (f(cx), f(cy))),
                             ("r", "brokenright", "translate(24,24) rotate(11 %s %s)" % (f(cx), f(cy)))):
        half = embed("Textures/Bases/BaseFinished", cx, cy, 0.92)
        half += circle(cx, cy, 170, "#1b1f28", extra=' fill-opacity="0.42"')
        half += '<g clip-path="url(#brokenedge)">%s</g>' % line(edge, OUTLINE, 12)
        out += '<g transform="%s"><g clip-path="url(#%s)">%s</g></g>' % (move, clip, half)
    # smoke billowing up out of the crack, lit from the top left; sparks
    smoke = ""
    for x, y, r in ((cx + 30, cy - 118, 24), (cx + 58, cy - 150, 32), (cx + 100, cy - 172, 28)):
        smoke += circle(x, y, r, "#596071", OUTLINE, 4) + circle(x - r * 0.22, y - r * 0.24, r * 0.5, "#737b8b")
    out += '<g opacity="0.9">%s</g>' % smoke
    for x, y, r in ((cx - 34, cy - 60, 9), (cx + 52, cy - 20, 8), (cx - 20, cy + 40, 7), (cx + 66, cy - 90, 7)):
        out += polygon(star_points(x, y, r, r * 0.4, 4), "#ffb347", OUTLINE, 2)
    return out


def game_over_plate():
    """1300 x 1100: a dark plate with a red rim, the fallen base in a medallion across its top edge."""
    w, h = 1300, 1100
    out = steel_plate(8, 150, w - 16, h - 158, 44, rim="#3d3440", rim_light="#6a5a68")
    out += rrect(44, 186, w - 88, h - 230, 24, PLATE_DEEP, "#1a1f2a", 3)
    out += line("M64,188.5 L%d,188.5" % (w - 64), "#343c4e", 2)
    # a red band below the title, a divider above the buttons
    out += rrect(300, 506, 700, 10, 5, BROKEN_RED, OUTLINE, 3)
    out += line("M120,830 L1180,830", "#343c4e", 3)
    # the medallion
    cx, cy = 650, 180
    out += shadow(circle(cx, cy, 172, "#000"), 6, 8)
    out += circle(cx, cy, 172, "#3d3440", OUTLINE, 6)
    out += highlight_arc(cx, cy, 165, 4, "#6a5a68", 195, 255)
    out += circle(cx, cy, 156, "#161a22", OUTLINE, 4)
    out += circle(cx, cy, 162, "none", BROKEN_RED, 6, ' stroke-dasharray="46 14"')
    out += broken_base(cx, cy)
    out += circle(cx, cy, 156, "none", OUTLINE, 5)
    return w, h, out


# --- speck and fade -----------------------------------------------------------------------------------------------

def dust():
    """32 x 32: a soft glowing speck, brightest in the middle, fading out before the edges."""
    defs = ('<radialGradient id="dust"><stop offset="0" stop-color="#fffbe6" stop-opacity="1"/>'
            '<stop offset="0.25" stop-color="#f3ffb0" stop-opacity="0.85"/>'
            '<stop offset="0.6" stop-color="%s" stop-opacity="0.25"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (ENERGY, ENERGY))
    return 32, 32, circle(16, 16, 16, "url(#dust)"), defs


def black():
    """16 x 16 of solid black: the fade between screens, scaled over the view."""
    return 16, 16, rrect(0, 0, 16, 16, 0, "#000000", None)


# --- the tutorial ---------------------------------------------------------------------------------------------------

def tutorial_plate():
    """1400 x 700: the tutorial's plate, the battle messages' blue rim on the dark steel, a window at the
    left for its picture."""
    w, h = 1400, 700
    out = steel_plate(6, 6, w - 12, h - 12, 44, rim=TEAM_BLUE_DARK, rim_light=TEAM_BLUE_LIGHT)
    out += rrect(380, 40, w - 420, h - 80, 24, PLATE_DEEP, "#1a1f2a", 3)
    out += line("M400,42.5 L%d,42.5" % (w - 60), "#343c4e", 2)
    out += recess(40, 190, 320, 320, 30)
    return w, h, out


def hand():
    """160 x 160: a gloved hand pointing up, the fingertip at (73, 8): tap here."""
    out = icon_stroke("M44,26 L32,16 M102,26 L114,16 M42,46 L28,48 M104,46 L118,48", 5)
    parts = [rrect(58, 8, 30, 96, 15, "#ffffff", None), rrect(48, 64, 82, 74, 24, "#ffffff", None),
             rrect(86, 56, 24, 38, 12, "#ffffff", None), rrect(106, 60, 24, 36, 12, "#ffffff", None)]
    cuff = rrect(60, 124, 64, 30, 7, TEAM_BLUE, OUTLINE, 6) + line("M68,131 L116,131", TEAM_BLUE_LIGHT, 3)
    body = cuff + "".join(p.replace('fill="#ffffff"', 'fill="%s" stroke="%s" stroke-width="12"' % (OUTLINE, OUTLINE))
                          for p in parts) + "".join(parts)
    # the folded fingers' knuckles, the shade of the palm, the thumb folded across in front
    body += line("M87,74 L87,96 M107,76 L107,96", OUTLINE, 4.5)
    body += line("M56,128 L118,128", "#c3ccd8", 5)
    body += rrect(40, 96, 46, 24, 12, "#ffffff", OUTLINE, 5.5, ' transform="rotate(-28 63 108)"')
    body += line("M66,20 L66,62", "#dfe6ee", 4)
    return 160, 160, out + shadow(body, 5, 6) + body


def arrow_down():
    """120 x 160: a thick amber arrow pointing down, its tip at (60, 152)."""
    arrow = [(36, 8), (84, 8), (84, 80), (112, 80), (60, 152), (8, 80), (36, 80)]
    body = polygon(arrow, AMBER, OUTLINE, 7)
    body += line("M45,16 L45,84", AMBER_LIGHT, 5)
    body += line("M76,88 L60,134", AMBER_DARK, 4)
    return 120, 160, shadow(body, 4, 5) + body


SPRITES = {
    "Textures/UI/Menu/MenuBackground": menu_background,
    "Textures/UI/Menu/Logo": logo,
    "Textures/UI/Menu/AppIcon": app_icon,
    "Textures/UI/Menu/LevelCard": level_card,
    "Textures/UI/Menu/LevelPicture0": picture_meadow,
    "Textures/UI/Menu/LevelPicture1": picture_dunes,
    "Textures/UI/Menu/LevelPicture2": picture_marsh,
    "Textures/UI/Menu/LevelPicture3": picture_ice,
    "Textures/UI/Menu/LevelPicture4": picture_iron,
    "Textures/UI/Menu/PlayButton": play_button_small,
    "Textures/UI/Menu/ResumeButton": resume_button,
    "Textures/UI/Menu/LockBig": lock_big,
    "Textures/UI/Menu/MenuButtonWide": menu_button_wide,
    "Textures/UI/Menu/ChoiceButton": choice_button,
    "Textures/UI/Menu/ChoiceHighlight": choice_highlight,
    "Textures/UI/Menu/IconSettings": icon_settings,
    "Textures/UI/Menu/IconCredits": icon_credits,
    "Textures/UI/Menu/IconQuit": icon_quit,
    "Textures/UI/Menu/IconBack": icon_back,
    "Textures/UI/Menu/IconNext": icon_next,
    "Textures/UI/Menu/IconLanguage": icon_language,
    "Textures/UI/Menu/IconSound": icon_sound,
    "Textures/UI/Menu/IconMusic": icon_music,
    "Textures/UI/Menu/IconMail": icon_mail,
    "Textures/UI/Menu/IconPolicy": icon_policy,
    "Textures/UI/Menu/IconQuestion": icon_question,
    "Textures/UI/MenuBoxFull": lambda: menu_box(True),
    "Textures/UI/MenuBoxEmpty": lambda: menu_box(False),
    "Textures/UI/Menu/SidePlate": side_plate,
    "Textures/UI/Menu/LanguageEntry": language_entry,
    "Textures/UI/Menu/LanguageMarker": language_marker,
    "Textures/UI/Menu/GameOverPlate": game_over_plate,
    "Textures/UI/Menu/Dust": dust,
    "Textures/UI/Menu/Black": black,
    "Textures/UI/Tutorial/TutorialPlate": tutorial_plate,
    "Textures/UI/Tutorial/Hand": hand,
    "Textures/UI/Tutorial/ArrowDown": arrow_down,
}

"""The fog strip of the cloud mesh: seven 130 x 130 pictures side by side (910 x 130), one per cloud shape.

Picture k spans x 130k .. 130k + 130: 0 EMPTY, 1 FULL, 2 ONE_SIDE, 3 TWO_SIDES, 4 THREE_SIDES,
5 OPPOSITE_SIDES, 6 FOUR_SIDES. At rotation 0 the clouded sides are: ONE_SIDE left; TWO_SIDES left and
bottom; THREE_SIDES all but right; OPPOSITE_SIDES left and right; FOUR_SIDES all. The mesh turns each
picture by quarter turns, so every rule below holds whichever way a picture is turned:

- Every clouded side carries the same band: the left band, turned onto that side. So two bands meeting
  across a shared clear side always meet end to end, and since the band repeats along its length with
  period 130, its two ends match.
- The only things that cross a clouded side are the fog colour and FULL's own boundary puffs, which sit
  centred on the side line at the corners, the middle and the quarter points (the same size at
  mirrored points), with shading that does not depend on direction. So a band's outer side continues FULL seamlessly in every turn, and FULL
  tiles with itself. For the same reason no puff in the strip is lit from one side: a turned picture
  would turn its light.
- The band's rounded edge (bumps, the puffs between them, a rounded fillet where two clouded sides
  meet) lies inside the cell and touches no side.
- The fog colour is opaque from the clouded side to the band's core depth and fades over a few pixels
  past the bumps (a Gaussian blur), so the edge is soft while the outer texels, which the mesh samples
  one texel in, stay fully opaque. Only the bumps' ground is blurred, never anything at the canvas
  edge: the renderer blurs within the canvas, so shapes running off it would fade at the edge.
"""
import math
import random

from svgkit import f, circle, FOG, FOG_PUFF, FOG_PUFF_RIM, FOG_PUFF_SHADE, FOG_PUFF_LIGHT

S = 130
CORE = 12                # depth (px) to which a band is opaque fog all along; the bumps carry it deeper
BUMPS = ((S / 6, 25, 19), (S / 2, 27, 21), (S * 5 / 6, 25, 19))   # (along, depth, radius) of the edge puffs
VALLEYS = ((S / 3, 22, 12), (S * 2 / 3, 22, 12))   # puffs filling the dips between bumps inside the cell
FILLET = (40, 40, 17)    # the puff rounding the inner corner of the top-left pair of clouded sides
BOUNDARY = ((S / 4, 11), (S / 2, 16), (S * 3 / 4, 11))   # (along, radius) of FULL's puffs on a side line
CORNER_R = 8             # FULL's puff on each cell corner
BLUR = 2.5               # softness of the fog's edge (px, standard deviation)

# Clouded sides per picture, numbered clockwise from the left: 0 left, 1 top, 2 right, 3 bottom.
PICTURES = [
    ("EMPTY", None),
    ("FULL", None),
    ("ONE_SIDE", (0,)),
    ("TWO_SIDES", (0, 3)),
    ("THREE_SIDES", (0, 1, 3)),
    ("OPPOSITE_SIDES", (0, 2)),
    ("FOUR_SIDES", (0, 1, 2, 3)),
]


def turn(p, quarters):
    """(x, y) in a cell turned clockwise about its centre by quarter turns (y runs down)."""
    x, y = p
    for _ in range(quarters % 4):
        x, y = S - y, x
    return x, y


def puff(x, y, r):
    """One fog puff with shading that is the same from every side: a darker rim, a lighter middle."""
    return (circle(x, y, r + 1.6, FOG_PUFF_SHADE) + circle(x, y, r, FOG_PUFF, FOG_PUFF_RIM, 0.8)
            + circle(x, y, r * 0.55, FOG_PUFF_LIGHT))


def boundary_puffs(sides):
    """FULL's puffs on the side lines and corners that a picture shares with FULL neighbours."""
    out = []
    for s in sides:
        for along, r in BOUNDARY:
            out.append(turn((0, along), s) + (r,))
    for s in range(4):   # corner between side s and side s + 1 (0: top left, 1: top right, ...)
        if s in sides or (s + 1) % 4 in sides:
            out.append(turn((0, 0), s) + (CORNER_R,))
    return out


def edge_puffs(sides):
    """The rounded edge of the bands: bumps and the puffs between them, and fillets at inner corners. The
    band ends between two bumps at its thin core, so where a clear cell's corner meets fog only across
    the diagonal (which no cell shape knows about) the fog is cut off square only to the core's depth."""
    out = []
    for s in sides:
        for along, depth, r in BUMPS + VALLEYS:
            out.append(turn((depth, along), s) + (r,))
        if (s + 1) % 4 in sides:
            out.append(turn(FILLET[:2], s) + (FILLET[2],))
    return out


def core_strips(sides):
    """Each band's opaque strip from its side to the core depth. It is drawn crisp: a blur would fade it
    where it runs out of the canvas (the renderer blurs within the canvas only), and the bumps cover its
    inner edge anyway."""
    out = []
    for s in sides:
        corners = [turn(p, s) for p in ((-1, -1), (CORE, -1), (CORE, S + 1), (-1, S + 1))]
        out.append('<polygon points="%s" fill="%s"/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in corners), FOG))
    return out


def fog_ground(sides):
    """The fog colour behind each edge puff, a little larger than the puff, blurred into a soft edge."""
    return [circle(x, y, r + 2, FOG) for x, y, r in edge_puffs(sides)]


def full_puffs():
    """FULL's own puffs: the boundary ones on all sides and corners, and a few inside that touch no side."""
    rng = random.Random("fog-full")
    inner = []
    for _ in range(600):
        if len(inner) >= 7:
            break
        r = rng.uniform(13, 21)
        x, y = rng.uniform(r + 3, S - r - 3), rng.uniform(r + 3, S - r - 3)
        near = boundary_puffs((0, 1, 2, 3)) + inner
        if all(math.hypot(x - px, y - py) > (r + pr) * 0.72 for px, py, pr in near):
            inner.append((x, y, r))
    return boundary_puffs((0, 1, 2, 3)) + inner


def picture(k, sides):
    ox = k * S
    clip = '<clipPath id="cell%d"><rect x="%d" y="0" width="%d" height="%d"/></clipPath>' % (k, ox, S, S)
    body = []
    if k == 1:
        body.append('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (S, S, FOG))
        body += [puff(x, y, r) for x, y, r in full_puffs()]
    elif sides:
        body.append('<g filter="url(#fogsoft)">%s</g>' % "".join(fog_ground(sides)))
        body += core_strips(sides)
        body += [puff(x, y, r) for x, y, r in boundary_puffs(sides)]
        body += [puff(x, y, r) for x, y, r in edge_puffs(sides)]
    return clip, '<g clip-path="url(#cell%d)"><g transform="translate(%d,0)">%s</g></g>' % (k, ox, "".join(body))


def cloud_strip():
    defs = ['<filter id="fogsoft" filterUnits="userSpaceOnUse" x="%d" y="%d" width="%d" height="%d">'
            '<feGaussianBlur stdDeviation="%s"/></filter>' % (-2 * S, -2 * S, 5 * S, 5 * S, f(BLUR))]
    body = []
    for k, (_name, sides) in enumerate(PICTURES):
        clip, pic = picture(k, sides)
        defs.append(clip)
        body.append(pic)
    return len(PICTURES) * S, S, "".join(body), "".join(defs)


SPRITES = {"Textures/Clouds/Clouds": cloud_strip}

#!/usr/bin/env python3
"""Writes assets/art/Textures/Land/LandAtlas.svg: the ground atlas of the battle map.

Layout (fixed by the land mesh): 15 columns x 5 rows of 128 px cells, 1920 x 640 px. Column = terrain type
(FIELD, GRASS, GRASS_FIELD, SWAMP, SWAMP_FIELD, STONE, STONE_FIELD, SAND, SAND_FIELD, BASE, BASE_FIELD,
LEVEL2, LEVEL2_FIELD, LEVEL3, LEVEL3_FIELD). Texture v runs bottom-up: the mesh picks v-rows 1..4, which are
the upper four image rows (v-row 4 at the top); the bottom image row (v-row 0, unused) repeats variant 1.

How the tiles join without seams: every variant of a type is the same flat ground colour plus
  * edge details, identical in all four variants of the type and drawn periodically (each copy shifted by
    +-128 px and clipped to the cell), so what leaves one edge comes back on the opposite edge;
  * inner details, different per variant, kept clear of the cell edges.
The *_FIELD types are open field at their edges (no edge details, the field's own colour), with a patch of
their terrain inside, so they join FIELD and each other. SAND_FIELD, the rim of the sand region, is the one
exception: its sand reaches the middle of every edge over the same span in every variant (and carries the
sand's edge details there), so a row of rim tiles makes a scalloped shore that runs into the sand.

Usage: python3 tools/art/make_land_atlas.py [output.svg]   (default: the path in the checkout)
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import f, path, polygon, circle, ellipse, smooth_closed, blob_points, document, write  # noqa: E402

C = 128          # cell size in px
COLS = 15
ROWS = 5

TYPES = ["FIELD", "GRASS", "GRASS_FIELD", "SWAMP", "SWAMP_FIELD", "STONE", "STONE_FIELD", "SAND",
         "SAND_FIELD", "BASE", "BASE_FIELD", "LEVEL2", "LEVEL2_FIELD", "LEVEL3", "LEVEL3_FIELD"]

# Ground colours and their detail shades.
FIELD = dict(base="#a2a67c", speck_dark="#959a6f", speck_light="#aeb289", pebble="#bab89b",
             pebble_edge="#7f845e", sprig="#889462")
GRASS = dict(base="#5f9d40", dark="#2f5e22", light="#8cc65c", patch="#57923a", edge="#4f8a36")
SWAMP = dict(base="#3e6c67", ripple="#62938a", pad="#5f8a3a", pad_edge="#233d28", pad_light="#84ad52",
             bubble="#86b0a6", reed="#4b6a39", mud="#6b6648", mud_edge="#4c4832")
STONE = dict(base="#8b8883", rock="#a4a19a", rock_edge="#57544f", rock_light="#c0bdb5",
             rock_shade="#75726c", crack="#6a6762")
SAND = dict(base="#d2a55b", ripple="#b2843e", ripple_light="#e7c581", pebble="#a8824a",
            pebble_edge="#785a2d", edge="#b98a45")
BASE = dict(base="#7b8895", seam="#48525d", bevel_light="#9ba7b3", bevel_dark="#5f6a76",
            rivet="#b7c1cb", rivet_edge="#3f4852", vent="#3a424b", tread="#8e9aa6", hatch="#6c7784")
LEVEL2 = dict(base="#654a88", shard_light="#b896e8", shard_dark="#8763c0", shard_edge="#2e2046",
              speck="#7b60a3", glint="#efe3ff")
LEVEL3 = dict(base="#55575c", crack_edge="#35302f", glow="#f07c31", glow_core="#ffc46a",
              fleck="#7c7f86", pumice="#44464b", pumice_edge="#323338", patch_edge="#44464b")


# --- placement -------------------------------------------------------------------------------------------

def torus_dist(a, b):
    dx = abs(a[0] - b[0]) % C
    dy = abs(a[1] - b[1]) % C
    return math.hypot(min(dx, C - dx), min(dy, C - dy))


def place_edge(rng, count, radius, taken, spacing=1.15, tries=400):
    """Positions of `count` details centred on the cell's left edge (x = 0) or top edge (y = 0)."""
    out = []
    for _ in range(tries):
        if len(out) >= count:
            break
        t = rng.uniform(0, C)
        p = (0.0, t) if rng.random() < 0.5 else (t, 0.0)
        if all(torus_dist(p, q) >= (radius + r) * spacing for q, r in taken + out):
            out.append((p, radius))
    taken.extend(out)
    return [p for p, _ in out]


def place_inner(rng, count, radius, taken, margin=3, spacing=1.1, lo=None, hi=None, tries=600):
    """Positions of `count` details lying wholly inside the cell, `margin` px clear of its edges."""
    lo = radius + margin if lo is None else lo
    hi = C - radius - margin if hi is None else hi
    out = []
    for _ in range(tries):
        if len(out) >= count:
            break
        p = (rng.uniform(lo, hi), rng.uniform(lo, hi))
        if all(torus_dist(p, q) >= (radius + r) * spacing for q, r in taken + out):
            out.append((p, radius))
    taken.extend(out)
    return [p for p, _ in out]


def at(x, y, svg, rot=0):
    r = " rotate(%s)" % f(rot) if rot else ""
    return '<g transform="translate(%s,%s)%s">%s</g>' % (f(x), f(y), r, svg)


def periodic(x, y, svg, rot=0):
    """A detail drawn at (x, y) and at every copy shifted by one cell, so it wraps across edges."""
    return "".join(at(x + dx, y + dy, svg, rot) for dx in (-C, 0, C) for dy in (-C, 0, C)
                   if -C / 2 < x + dx < C * 1.5 and -C / 2 < y + dy < C * 1.5)


# --- details (each drawn around the origin) -------------------------------------------------------------

def field_speck(rng):
    col = FIELD["speck_dark"] if rng.random() < 0.6 else FIELD["speck_light"]
    return ellipse(0, 0, rng.uniform(1.2, 2.6), rng.uniform(1.0, 1.8), col)


def field_pebble(rng):
    rx, ry = rng.uniform(2.6, 4.0), rng.uniform(2.0, 3.0)
    return (ellipse(1, 1.2, rx, ry, FIELD["pebble_edge"], extra=' opacity="0.45"')
            + ellipse(0, 0, rx, ry, FIELD["pebble"], FIELD["pebble_edge"], 1.1))


def field_sprig(rng):
    s = rng.uniform(3.5, 5.5)
    d = "M-%s,-%s L0,0 L%s,-%s" % (f(s * 0.6), f(s), f(s * 0.5), f(s * 1.1))
    return path(d, stroke=FIELD["sprig"], width=1.3)


def field_ground(rng, taken, specks=16, pebbles=2, sprigs=3):
    """The calm open-field texture: faint specks, a pebble or two, a sprig or two; all inside the cell."""
    out = []
    for p in place_inner(rng, pebbles, 5, taken, margin=4):
        out.append(at(p[0], p[1], field_pebble(rng)))
    for p in place_inner(rng, sprigs, 6, taken, margin=4):
        out.append(at(p[0], p[1], field_sprig(rng)))
    for p in place_inner(rng, specks, 3, taken, margin=3, spacing=2.0):
        out.append(at(p[0], p[1], field_speck(rng), rng.uniform(0, 180)))
    return "".join(out)


def grass_tuft(rng, size=1.0):
    blades = []
    for _ in range(rng.randint(3, 5)):
        bx = rng.uniform(-3.5, 3.5) * size
        a = math.radians(-90 + rng.uniform(-40, 40))
        ln = rng.uniform(7, 12) * size
        tx, ty = bx + math.cos(a) * ln, math.sin(a) * ln
        cx, cy = bx + math.cos(a) * ln * 0.5 - math.sin(a) * 2.0, math.sin(a) * ln * 0.5
        blades.append("M%s,0 Q%s,%s %s,%s" % (f(bx), f(cx), f(cy), f(tx), f(ty)))
    d = " ".join(blades)
    return path(d, stroke=GRASS["dark"], width=3.4 * size) + path(d, stroke=GRASS["light"], width=1.5 * size)


def grass_patch(rng):
    return path(smooth_closed(blob_points(0, 0, rng.uniform(7, 11), rng, n=7, sy=0.7)), GRASS["patch"])


def swamp_ripple(rng):
    rx = rng.uniform(7, 12)
    return (ellipse(0, 0, rx, rx * 0.42, "none", SWAMP["ripple"], 1.5)
            + ellipse(0, 0, rx * 0.5, rx * 0.2, "none", SWAMP["ripple"], 1.2))


def swamp_pad(rng):
    r = rng.uniform(5.5, 8.5)
    a0 = rng.uniform(0, 360)
    a = math.radians(a0)
    b = a + math.radians(48)
    body = ("M0,0 L%s,%s A%s,%s 0 1 1 %s,%s Z"
            % (f(math.cos(b) * r), f(math.sin(b) * r), f(r), f(r), f(math.cos(a) * r), f(math.sin(a) * r)))
    hl = "M%s,%s A%s,%s 0 0 1 %s,%s" % (f(-r * 0.62), f(r * 0.05), f(r * 0.62), f(r * 0.62),
                                        f(r * 0.05), f(-r * 0.62))
    return (path(body, SWAMP["pad_edge"], extra=' transform="translate(1.2,1.4)" opacity="0.5"')
            + path(body, SWAMP["pad"], SWAMP["pad_edge"], 1.5) + path(hl, stroke=SWAMP["pad_light"], width=1.3))


def swamp_bubbles(rng):
    return "".join(circle(rng.uniform(-4, 4), rng.uniform(-4, 4), rng.uniform(1.2, 2.3), "none",
                          SWAMP["bubble"], 1.1) for _ in range(rng.randint(2, 3)))


def swamp_reeds(rng):
    blades = []
    for _ in range(rng.randint(3, 4)):
        bx = rng.uniform(-3, 3)
        a = math.radians(-90 + rng.uniform(-25, 25))
        ln = rng.uniform(8, 12)
        blades.append("M%s,0 L%s,%s" % (f(bx), f(bx + math.cos(a) * ln), f(math.sin(a) * ln)))
    d = " ".join(blades)
    return path(d, stroke=SWAMP["pad_edge"], width=3.0) + path(d, stroke=SWAMP["reed"], width=1.3)


def stone_rock(rng, r):
    n = rng.randint(6, 8)
    pts_ = []
    for i in range(n):
        a = math.tau * i / n + rng.uniform(-0.25, 0.25)
        rr = r * rng.uniform(0.75, 1.05)
        pts_.append((math.cos(a) * rr, math.sin(a) * rr * 0.85))
    hl = [(x * 0.55 - r * 0.22, y * 0.55 - r * 0.2) for x, y in pts_]
    return (polygon([(x + 1.8, y + 2.0) for x, y in pts_], STONE["rock_shade"])
            + polygon(pts_, STONE["rock"], STONE["rock_edge"], 1.6)
            + polygon(hl, STONE["rock_light"]))


def stone_crack(rng):
    p = [(0.0, 0.0)]
    a = rng.uniform(0, math.tau)
    for _ in range(rng.randint(2, 3)):
        a += rng.uniform(-0.8, 0.8)
        ln = rng.uniform(3, 5)
        p.append((p[-1][0] + math.cos(a) * ln, p[-1][1] + math.sin(a) * ln))
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in p)
    return path(d, stroke=STONE["crack"], width=1.3)


def sand_ripple(rng, w=None):
    w = w or rng.uniform(8, 13)
    a = rng.uniform(2.0, 3.2)
    d = "M%s,0 Q%s,%s 0,0 T%s,0" % (f(-w), f(-w / 2), f(-a), f(w))
    return (path(d, stroke=SAND["ripple_light"], width=1.5, extra=' transform="translate(0.6,2.4)"')
            + path(d, stroke=SAND["ripple"], width=2.0))


def sand_pebble(rng):
    rx, ry = rng.uniform(1.8, 3.0), rng.uniform(1.5, 2.2)
    return ellipse(0, 0, rx, ry, SAND["pebble"], SAND["pebble_edge"], 1.0)


def crystal_shard(rng, ln=None):
    ln = ln or rng.uniform(6, 10)
    w = ln * rng.uniform(0.38, 0.5)
    outline = [(0, -ln), (w, -ln * 0.25), (w * 0.8, ln * 0.7), (0, ln), (-w * 0.8, ln * 0.7), (-w, -ln * 0.25)]
    left = [(0, -ln), (0, ln), (-w * 0.8, ln * 0.7), (-w, -ln * 0.25)]
    right = [(0, -ln), (w, -ln * 0.25), (w * 0.8, ln * 0.7), (0, ln)]
    return (polygon([(x + 1.5, y + 1.8) for x, y in outline], LEVEL2["shard_edge"], extra=' opacity="0.45"')
            + polygon(left, LEVEL2["shard_light"]) + polygon(right, LEVEL2["shard_dark"])
            + polygon(outline, "none", LEVEL2["shard_edge"], 1.6)
            + circle(-w * 0.45, -ln * 0.35, 1.0, LEVEL2["glint"]))


def level2_specks(rng):
    return "".join(polygon([(x, y - 1.6), (x + 1.4, y), (x, y + 1.6), (x - 1.4, y)], LEVEL2["speck"])
                   for x, y in [(rng.uniform(-5, 5), rng.uniform(-5, 5)) for _ in range(3)])


def jagged(rng, a, b, steps, amp):
    """Points from a to b with the inner points pushed sideways by up to amp."""
    out = [a]
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln, dx / ln
    for i in range(1, steps):
        t = i / steps
        o = rng.uniform(-amp, amp)
        out.append((a[0] + dx * t + nx * o, a[1] + dy * t + ny * o))
    out.append(b)
    return out


def lava_crack(points, width=1.0):
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return (path(d, stroke=LEVEL3["crack_edge"], width=5.2 * width)
            + path(d, stroke=LEVEL3["glow"], width=2.3 * width)
            + path(d, stroke=LEVEL3["glow_core"], width=0.8 * width))


def pumice(rng, r):
    pts_ = [(math.cos(a) * r * rng.uniform(0.75, 1.05), math.sin(a) * r * rng.uniform(0.7, 0.95))
            for a in [math.tau * i / 6 + rng.uniform(-0.3, 0.3) for i in range(6)]]
    return (polygon([(x + 1.4, y + 1.6) for x, y in pts_], LEVEL3["pumice_edge"], extra=' opacity="0.5"')
            + polygon(pts_, LEVEL3["pumice"], LEVEL3["pumice_edge"], 1.4)
            + circle(-r * 0.3, -r * 0.3, r * 0.22, LEVEL3["fleck"]))


def ash_fleck(rng):
    return circle(0, 0, rng.uniform(0.9, 1.8), LEVEL3["fleck"])


# --- one cell per type and variant -------------------------------------------------------------------------
# Each builder gets (edge_rng, inner_rng): edge_rng is seeded by the type alone, so every variant draws the
# same edge details; inner_rng is seeded by the type and the variant.

def build_field(er, ir):
    taken = []
    return rect(FIELD["base"]) + field_ground(ir, taken)


def grass_texture(er, ir, taken):
    out = []
    for p in place_edge(er, 7, 8, taken):
        out.append(periodic(p[0], p[1], grass_tuft(er)))
    inner_patches = place_inner(ir, 3, 9, [], margin=2)
    out.insert(0, "".join(at(p[0], p[1], grass_patch(ir)) for p in inner_patches))
    for p in place_inner(ir, 9, 8, taken, margin=2, spacing=1.0):
        out.append(at(p[0], p[1], grass_tuft(ir)))
    return "".join(out)


def build_grass(er, ir):
    return rect(GRASS["base"]) + grass_texture(er, ir, [])


def swamp_texture(er, ir, taken):
    out = []
    for p in place_edge(er, 3, 11, taken):
        out.append(periodic(p[0], p[1], swamp_ripple(er)))
    for p in place_edge(er, 2, 8, taken):
        out.append(periodic(p[0], p[1], swamp_pad(er)))
    for p in place_inner(ir, 3, 11, taken):
        out.append(at(p[0], p[1], swamp_ripple(ir)))
    for p in place_inner(ir, ir.randint(2, 3), 8, taken):
        out.append(at(p[0], p[1], swamp_pad(ir)))
    for p in place_inner(ir, 2, 6, taken):
        out.append(at(p[0], p[1], swamp_bubbles(ir)))
    for p in place_inner(ir, ir.randint(0, 1), 8, taken):
        out.append(at(p[0], p[1], swamp_reeds(ir)))
    return "".join(out)


def build_swamp(er, ir):
    return rect(SWAMP["base"]) + swamp_texture(er, ir, [])


def stone_texture(er, ir, taken):
    out = []
    for p in place_edge(er, 6, 11, taken, spacing=1.0):
        out.append(periodic(p[0], p[1], stone_rock(er, er.uniform(8, 12))))
    for p in place_inner(ir, 7, 10, taken, margin=2, spacing=1.0):
        out.append(at(p[0], p[1], stone_rock(ir, ir.uniform(6, 11))))
    for p in place_inner(ir, 4, 4, taken, margin=4, spacing=1.0):
        out.append(at(p[0], p[1], stone_crack(ir)))
    return "".join(out)


def build_stone(er, ir):
    return rect(STONE["base"]) + stone_texture(er, ir, [])


def sand_texture(er, ir, taken, edge=True):
    out = []
    if edge:
        for p in place_edge(er, 6, 12, taken, spacing=1.0):
            out.append(periodic(p[0], p[1], sand_ripple(er), er.uniform(-14, 14)))
    for p in place_inner(ir, 7, 13, taken, margin=1, spacing=0.95):
        out.append(at(p[0], p[1], sand_ripple(ir), ir.uniform(-14, 14)))
    for p in place_inner(ir, ir.randint(1, 3), 3, taken, margin=3):
        out.append(at(p[0], p[1], sand_pebble(ir)))
    return "".join(out)


def build_sand(er, ir):
    return rect(SAND["base"]) + sand_texture(er, ir, [])


def sand_rim_shape(ir):
    """The sand of a rim tile: close to a circle of radius 70 about the centre, so it crosses every edge
    over the same span [36, 92] in every variant and leaves field in the four corners. A lone rim tile is a
    round patch; rim tiles side by side merge through those spans; the corner curves vary per variant."""
    a, b = 36, 92
    R = 70.0
    cen = (C / 2, C / 2)

    def tangent(p):  # clockwise tangent of the circle at p (y down)
        vx, vy = p[0] - cen[0], p[1] - cen[1]
        ln = math.hypot(vx, vy)
        return (-vy / ln, vx / ln)

    def corner(p_from, p_to):
        t1, t2 = tangent(p_from), tangent(p_to)
        k1, k2 = ir.uniform(14, 25), ir.uniform(14, 25)
        c1 = (p_from[0] + t1[0] * k1, p_from[1] + t1[1] * k1)
        c2 = (p_to[0] - t2[0] * k2, p_to[1] - t2[1] * k2)
        return " C%s,%s %s,%s %s,%s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p_to[0]), f(p_to[1]))

    e = 6  # run past the edge so the clip, not the curve, makes the border
    d = "M%s,0 L%s,%s L%s,%s L%s,0" % (a, a, -e, b, -e, b)
    d += corner((b, 0), (C, a)) + " L%s,%s L%s,%s L%s,%s" % (C + e, a, C + e, b, C, b)
    d += corner((C, b), (b, C)) + " L%s,%s L%s,%s L%s,%s" % (b, C + e, a, C + e, a, C)
    d += corner((a, C), (0, b)) + " L%s,%s L%s,%s L0,%s" % (-e, b, -e, a, a)
    d += corner((0, a), (a, 0)) + " Z"
    return d


def build_sand_field(er, ir):
    taken = []
    shape = sand_rim_shape(ir)
    sand = sand_texture(er, ir, taken)
    return (rect(FIELD["base"]) + field_ground(ir, [], specks=10, pebbles=1, sprigs=2)
            + path(shape, SAND["base"], SAND["edge"], 3.0) + clipped(ir, shape, sand))


def base_panel(x, y, w, h):
    """A raised plate: bevel lit at the top left, shaded at the bottom right."""
    return (path("M%s,%s L%s,%s L%s,%s" % (f(x + 2.5), f(y + h - 2.5), f(x + 2.5), f(y + 2.5), f(x + w - 2.5),
                                            f(y + 2.5)), stroke=BASE["bevel_light"], width=2.0)
            + path("M%s,%s L%s,%s L%s,%s" % (f(x + w - 2.5), f(y + 2.5), f(x + w - 2.5), f(y + h - 2.5),
                                              f(x + 2.5), f(y + h - 2.5)), stroke=BASE["bevel_dark"], width=2.0))


def rivet(x, y):
    return circle(x + 0.6, y + 0.8, 2.0, BASE["rivet_edge"]) + circle(x, y, 1.9, BASE["rivet"], BASE["rivet_edge"], 0.9)


def build_base(er, ir, variant):
    out = [rect(BASE["base"])]
    h = C / 2
    if variant in (1, 4):
        cells = [(0, 0, h, h), (h, 0, h, h), (0, h, h, h), (h, h, h, h)]
    elif variant == 2:
        cells = [(0, 0, C, C)]
    else:
        cells = [(0, 0, C, h), (0, h, C, h)]
    if variant == 2:  # tread plate: raised slashes in a regular lattice, clear of the edges
        for i in range(6):
            for j in range(6):
                cx, cy = 16 + i * 19.2, 16 + j * 19.2
                s = 1 if (i + j) % 2 == 0 else -1
                out.append(path("M%s,%s L%s,%s" % (f(cx - 4), f(cy + 4 * s), f(cx + 4), f(cy - 4 * s)),
                                stroke=BASE["tread"], width=3.0))
                out.append(path("M%s,%s L%s,%s" % (f(cx - 4 + 0.8), f(cy + 4 * s + 1), f(cx + 4 + 0.8),
                                                    f(cy - 4 * s + 1)), stroke=BASE["bevel_dark"], width=1.0))
    if variant == 3:  # a vent grille on the lower plate
        out.append('<rect x="26" y="80" width="76" height="32" rx="4" fill="%s" stroke="%s" stroke-width="2"/>'
                   % (BASE["vent"], BASE["rivet_edge"]))
        for k in range(7):
            out.append(path("M%s,84 L%s,108" % (f(33 + k * 10.3), f(33 + k * 10.3)), stroke=BASE["bevel_dark"],
                            width=3.2))
        out.append(path("M30,44 L98,44", stroke=BASE["bevel_dark"], width=2.0))
        out.append(path("M30,46 L98,46", stroke=BASE["bevel_light"], width=1.0))
    if variant == 4:  # a round hatch over the panel joint
        out.append(circle(h + 1, h + 1.5, 22, BASE["bevel_dark"]))
        out.append(circle(h, h, 22, BASE["hatch"], BASE["seam"], 2.2))
        out.append(circle(h, h, 15, "none", BASE["bevel_light"], 1.6))
        out.append(path("M%s,%s L%s,%s M%s,%s L%s,%s" % (f(h - 9), f(h), f(h + 9), f(h), f(h), f(h - 9), f(h),
                                                          f(h + 9)), stroke=BASE["seam"], width=3.0))
    for x, y, w, hh in cells:
        out.append(base_panel(x, y, w, hh))
        if not (variant == 4 and True):
            pass
        for rx, ry in ((x + 8, y + 8), (x + w - 8, y + 8), (x + 8, y + hh - 8), (x + w - 8, y + hh - 8)):
            if variant == 4 and math.hypot(rx - h, ry - h) < 26:
                continue
            out.append(rivet(rx, ry))
    # inner seams, then the seam on the cell border: half of it on each of two neighbouring tiles
    for x, y, w, hh in cells:
        if x > 0:
            out.append(path("M%s,0 L%s,%s" % (f(x), f(x), f(C)), stroke=BASE["seam"], width=2.4))
        if y > 0:
            out.append(path("M0,%s L%s,%s" % (f(y), f(C), f(y)), stroke=BASE["seam"], width=2.4))
    out.append('<rect x="0" y="0" width="%d" height="%d" fill="none" stroke="%s" stroke-width="3.2"/>'
               % (C, C, BASE["seam"]))
    return "".join(out)


def build_base_field(er, ir):
    taken = []
    out = [rect(FIELD["base"]), field_ground(ir, taken, specks=12, pebbles=1, sprigs=2)]
    ang = ir.uniform(-14, 14)
    w, hgt = ir.uniform(52, 64), ir.uniform(40, 50)
    cx, cy = ir.uniform(58, 70), ir.uniform(58, 70)
    # a broken slab: a plate with one corner snapped off, half sunk in the field
    cut = ir.uniform(10, 18)
    slab = [(-w / 2, -hgt / 2), (w / 2 - cut, -hgt / 2), (w / 2, -hgt / 2 + cut), (w / 2, hgt / 2), (-w / 2, hgt / 2)]
    g = (polygon([(x + 2.5, y + 3) for x, y in slab], FIELD["pebble_edge"], extra=' opacity="0.55"')
         + polygon(slab, BASE["base"], BASE["seam"], 2.4)
         + path("M%s,%s L%s,%s L%s,%s" % (f(-w / 2 + 3), f(hgt / 2 - 3), f(-w / 2 + 3), f(-hgt / 2 + 3),
                                           f(w / 2 - cut - 1), f(-hgt / 2 + 3)), stroke=BASE["bevel_light"], width=2)
         + path("M0,%s L0,%s" % (f(-hgt / 2), f(hgt / 2)), stroke=BASE["seam"], width=2)
         + rivet(-w / 2 + 7, -hgt / 2 + 7) + rivet(-w / 2 + 7, hgt / 2 - 7) + rivet(w / 2 - 7, hgt / 2 - 7))
    out.append(at(cx, cy, g, ang))
    # a loose bolt plate beside it
    sx, sy = (cx + w / 2 + 2, cy + hgt / 2 - 6) if ir.random() < 0.5 else (cx - w / 2 - 4, cy - hgt / 2 + 2)
    sx, sy = min(max(sx, 16), C - 16), min(max(sy, 16), C - 16)
    small = [(-8, -6), (8, -7), (9, 6), (-7, 7)]
    out.append(at(sx, sy, polygon([(x + 1.5, y + 2) for x, y in small], FIELD["pebble_edge"], extra=' opacity="0.5"')
                  + polygon(small, BASE["hatch"], BASE["seam"], 1.8) + rivet(0, 0), ir.uniform(0, 90)))
    return "".join(out)


def level2_texture(er, ir, taken):
    out = []
    for p in place_edge(er, 6, 9, taken, spacing=1.0):
        out.append(periodic(p[0], p[1], crystal_shard(er), er.uniform(-50, 50)))
    for p in place_inner(ir, 4, 7, [], margin=2):
        out.insert(0, at(p[0], p[1], level2_specks(ir)))
    for p in place_inner(ir, 7, 9, taken, margin=2, spacing=1.0):
        out.append(at(p[0], p[1], crystal_shard(ir), ir.uniform(-50, 50)))
    return "".join(out)


def build_level2(er, ir):
    return rect(LEVEL2["base"]) + level2_texture(er, ir, [])


def build_level3(er, ir):
    # Fixed crossing points shared by all variants: cracks leave the left edge at ya and yb and come back
    # on the right there; they leave the top at xa and xb and come back at the bottom. Each variant runs
    # them inward along its own paths, joining some at one of two inner nodes and letting others die out.
    ya, yb = er.uniform(18, 50), er.uniform(78, 110)
    xa, xb = er.uniform(18, 50), er.uniform(78, 110)
    out = [rect(LEVEL3["base"])]
    taken = []
    for p in place_edge(er, 4, 2, taken, spacing=2.0):
        out.append(periodic(p[0], p[1], ash_fleck(er)))
    for p in place_inner(ir, 14, 2, taken, margin=3, spacing=2.5):
        out.append(at(p[0], p[1], ash_fleck(ir)))
    nodes = [(ir.uniform(30, 98), ir.uniform(30, 98)) for _ in range(2)]
    entries = [((0, ya), (8, ya)), ((C, ya), (C - 8, ya)), ((0, yb), (8, yb)), ((C, yb), (C - 8, yb)),
               ((xa, 0), (xa, 8)), ((xa, C), (xa, C - 8)), ((xb, 0), (xb, 8)), ((xb, C), (xb, C - 8))]
    cracks = []
    for edge_p, inner_p in entries:
        node = min(nodes, key=lambda q: (q[0] - inner_p[0]) ** 2 + (q[1] - inner_p[1]) ** 2)
        if ir.random() < 0.4:
            cracks.append([edge_p] + jagged(ir, inner_p, node, 4, 7))
        else:  # a crack that runs in a little way and dies out
            t = ir.uniform(0.12, 0.3)
            end = (inner_p[0] + (node[0] - inner_p[0]) * t, inner_p[1] + (node[1] - inner_p[1]) * t)
            cracks.append([edge_p] + jagged(ir, inner_p, end, 2, 5))
    if ir.random() < 0.35:
        cracks.append(jagged(ir, nodes[0], nodes[1], 4, 7))
    # entries 2k and 2k+1 meet across the cell border, so each pair keeps one width in every variant
    widths = [0.75 if (i // 2) % 2 else 1.0 for i in range(8)] + [0.8] * (len(cracks) - 8)
    for pth, w in zip(cracks, widths):
        out.append(lava_crack(pth, w))
    for p in place_inner(ir, 3, 7, taken + [(n, 10) for n in nodes], margin=3):
        out.append(at(p[0], p[1], pumice(ir, ir.uniform(4.5, 7))))
    return "".join(out)


def island(ir, base, edge, r=34, flat=False):
    """A patch of terrain in the middle of a field tile. flat: more ragged, thinner edge (ground, not a
    raised thing, so it does not read as an object)."""
    n, wob = (13, 0.26) if flat else (9, 0.2)
    pts_ = blob_points(64 + ir.uniform(-5, 5), 64 + ir.uniform(-5, 5), r, ir, n=n, wobble=wob)
    d = smooth_closed(pts_)
    return d, path(d, base, edge, 2.0 if flat else 2.6)


def clipped(ir, d, svg):
    cid = "c%d" % ir.randint(0, 10 ** 9)
    return '<clipPath id="%s"><path d="%s"/></clipPath><g clip-path="url(#%s)">%s</g>' % (cid, d, cid, svg)


def build_grass_field(er, ir):
    out = [rect(FIELD["base"]), field_ground(ir, [], specks=10, pebbles=1, sprigs=1)]
    d, shape = island(ir, GRASS["base"], GRASS["edge"], r=ir.uniform(32, 38), flat=True)
    out.append(shape)
    taken = []
    tufts = "".join(at(p[0], p[1], grass_tuft(ir)) for p in place_inner(ir, 7, 8, taken, lo=34, hi=94, spacing=0.9))
    out.append(tufts)
    for p in place_inner(ir, 2, 7, taken, lo=20, hi=108):  # a few tufts stray onto the field
        out.append(at(p[0], p[1], grass_tuft(ir, 0.8)))
    return "".join(out)


def build_swamp_field(er, ir):
    out = [rect(FIELD["base"]), field_ground(ir, [], specks=10, pebbles=1, sprigs=1)]
    d_mud, mud = island(ir, SWAMP["mud"], SWAMP["mud_edge"], r=ir.uniform(36, 40))
    out.append(mud)
    pts_ = blob_points(64, 64, ir.uniform(25, 29), ir, n=8, wobble=0.18)
    d_w = smooth_closed(pts_)
    out.append(path(d_w, SWAMP["base"], SWAMP["pad_edge"], 2.0))
    taken = []
    inner = "".join(at(p[0], p[1], swamp_ripple(ir)) for p in place_inner(ir, 2, 10, taken, lo=46, hi=82))
    inner += "".join(at(p[0], p[1], swamp_pad(ir)) for p in place_inner(ir, 1, 7, taken, lo=46, hi=82))
    out.append(clipped(ir, d_w, inner))
    for p in place_inner(ir, 2, 8, taken, lo=30, hi=98):
        out.append(at(p[0], p[1], swamp_reeds(ir)))
    return "".join(out)


def build_stone_field(er, ir):
    out = [rect(FIELD["base"]), field_ground(ir, [], specks=10, pebbles=1, sprigs=1)]
    d, shape = island(ir, STONE["base"], STONE["rock_edge"], r=ir.uniform(30, 35))
    out.append(shape)
    taken = []
    rocks = "".join(at(p[0], p[1], stone_rock(ir, ir.uniform(7, 11)))
                    for p in place_inner(ir, 5, 10, taken, lo=36, hi=92, spacing=0.95))
    out.append(rocks)
    for p in place_inner(ir, 1, 6, taken, lo=22, hi=106):
        out.append(at(p[0], p[1], stone_rock(ir, 5)))
    return "".join(out)


def build_level2_field(er, ir):
    out = [rect(FIELD["base"]), field_ground(ir, [], specks=10, pebbles=1, sprigs=1)]
    d, shape = island(ir, LEVEL2["base"], LEVEL2["shard_edge"], r=ir.uniform(30, 35))
    out.append(shape)
    taken = []
    out.append("".join(at(p[0], p[1], crystal_shard(ir, ir.uniform(7, 11)), ir.uniform(-40, 40))
                       for p in place_inner(ir, 5, 9, taken, lo=38, hi=90, spacing=0.95)))
    return "".join(out)


def build_level3_field(er, ir):
    out = [rect(FIELD["base"]), field_ground(ir, [], specks=10, pebbles=1, sprigs=1)]
    d, shape = island(ir, LEVEL3["base"], LEVEL3["patch_edge"], r=ir.uniform(33, 38), flat=True)
    out.append(shape)
    node = (ir.uniform(58, 70), ir.uniform(58, 70))
    inner = ""
    for _ in range(ir.randint(3, 4)):
        a = ir.uniform(0, math.tau)
        end = (node[0] + math.cos(a) * ir.uniform(18, 26), node[1] + math.sin(a) * ir.uniform(18, 26))
        inner += lava_crack(jagged(ir, node, end, 3, 4), 0.9)
    inner += circle(node[0], node[1], 5, LEVEL3["crack_edge"]) + circle(node[0], node[1], 3, LEVEL3["glow"])
    inner += circle(node[0] - 0.8, node[1] - 0.8, 1.3, LEVEL3["glow_core"])
    for p in place_inner(ir, 6, 2, [(node, 26)], lo=36, hi=92, spacing=2):
        inner += at(p[0], p[1], ash_fleck(ir))
    out.append(clipped(ir, d, inner))
    return "".join(out)


def rect(col):
    return '<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (C, C, col)


BUILDERS = {
    "FIELD": build_field, "GRASS": build_grass, "GRASS_FIELD": build_grass_field, "SWAMP": build_swamp,
    "SWAMP_FIELD": build_swamp_field, "STONE": build_stone, "STONE_FIELD": build_stone_field,
    "SAND": build_sand, "SAND_FIELD": build_sand_field, "BASE": None, "BASE_FIELD": build_base_field,
    "LEVEL2": build_level2, "LEVEL2_FIELD": build_level2_field, "LEVEL3": build_level3,
    "LEVEL3_FIELD": build_level3_field,
}


def cell(type_name, variant):
    """The SVG of one cell (origin at its top left, not yet clipped)."""
    col = TYPES.index(type_name)
    er = random.Random("edge-%s" % type_name)
    ir = random.Random("inner-%s-%d" % (type_name, variant))
    if type_name == "BASE":
        return build_base(er, ir, variant)
    return BUILDERS[type_name](er, ir)


def atlas_svg():
    body = []
    defs = '<clipPath id="cell"><rect x="0" y="0" width="%d" height="%d"/></clipPath>' % (C, C)
    for col, name in enumerate(TYPES):
        for image_row in range(ROWS):
            variant = 4 - image_row if image_row < 4 else 1  # v-row 4 on top ... v-row 1, then the spare row
            body.append('<g transform="translate(%d,%d)"><g clip-path="url(#cell)">%s</g></g>'
                        % (col * C, image_row * C, cell(name, variant)))
    return document(COLS * C, ROWS * C, "\n".join(body), defs)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets/art/Textures/Land/LandAtlas.svg")
    write(out, atlas_svg())
    print("wrote", out)


if __name__ == "__main__":
    main()

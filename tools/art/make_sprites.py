#!/usr/bin/env python3
"""Writes the SVG sources of the game's sprites under assets/art/Textures/: the battle map's objects here,
the robots, the bugs, the fog strip and the production panel from the sibling modules imported below.

All sprites are drawn for 100 px per world unit (one map tile), seen from above, lit from the top left,
with the one dark outline colour. Sizes in tiles are listed in assets/art/README.md.

Usage: python3 tools/art/make_sprites.py [assets/art directory]
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (f, pts, polygon, circle, ellipse, path, smooth_closed, blob_points, ring_points,  # noqa: E402
                    star_points, shadow, document, write, rrect, highlight_arc, crystal, glow_orb, W_OUT, W_MID,
                    OUTLINE, TEAM_BLUE, TEAM_BLUE_DARK, TEAM_BLUE_LIGHT, METAL_LIGHT, METAL, METAL_DARK,
                    METAL_DEEP, ENERGY, ENERGY_CORE, HAZARD, FOG, FOG_PUFF, FOG_PUFF_RIM,
                    FOG_PUFF_SHADE, FOG_PUFF_LIGHT)


def octagon(cx, cy, r, flat=True):
    phase = math.pi / 8 if flat else 0
    return ring_points(cx, cy, [r] * 8, phase)


def hazard_stripes(x, y, w, h, clip_id, step=12):
    """Yellow and dark diagonal stripes filling a rectangle."""
    out = ['<clipPath id="%s"><rect x="%s" y="%s" width="%s" height="%s"/></clipPath>' % (clip_id, f(x), f(y), f(w), f(h)),
           '<g clip-path="url(#%s)">' % clip_id, rrect(x, y, w, h, 0, HAZARD, None)]
    k = -h
    while k < w + h:
        out.append(polygon([(x + k, y + h), (x + k + step / 2, y + h), (x + k + step / 2 + h, y), (x + k + h, y)],
                           OUTLINE))
        k += step
    out.append("</g>")
    out.append(rrect(x, y, w, h, 0, "none", OUTLINE, 2.5))
    return "".join(out)


# --- bases (3 x 3 tiles) -----------------------------------------------------------------------------------

def base_finished():
    S, c = 300, 150
    towers = [(c + dx, c + dy) for dx, dy in ((-88, -88), (88, -88), (-88, 88), (88, 88))]
    sil = (polygon(octagon(c, c, 122), "#000") + "".join(circle(x, y, 31, "#000") for x, y in towers)
           + rrect(122, 232, 56, 50, 6, "#000", None))
    out = [shadow(sil, 7, 8)]
    # ramp out of the bottom, where robots leave
    out.append(rrect(120, 228, 60, 56, 6, METAL_DARK, OUTLINE, W_OUT))
    out.append(hazard_stripes(126, 262, 48, 14, "ramp"))
    out.append(polygon(octagon(c, c, 122), "#8e9cac", OUTLINE, W_OUT))
    out.append(polygon(octagon(c, c, 106), METAL, "#5b6673", 2.5))
    # deck panel seams and window strips between the towers
    for a in range(8):
        ang = math.pi / 8 + a * math.pi / 4
        x1, y1 = c + math.cos(ang) * 72, c + math.sin(ang) * 72
        x2, y2 = c + math.cos(ang) * 104, c + math.sin(ang) * 104
        out.append(path("M%s,%s L%s,%s" % (f(x1), f(y1), f(x2), f(y2)), stroke="#5b6673", width=2.5))
    for (x, y, w, h) in ((126, 42, 48, 12), (126, 246 - 2, 48, 0), (42, 126, 12, 48), (246, 126, 12, 48)):
        if h:
            out.append(rrect(x, y, w, h, 4, "#2c3a4d", OUTLINE, 2.5))
            for k in range(3):
                if w > h:
                    out.append(rrect(x + 5 + k * 14, y + 3, 10, 6, 2, TEAM_BLUE_LIGHT, None))
                else:
                    out.append(rrect(x + 3, y + 5 + k * 14, 6, 10, 2, TEAM_BLUE_LIGHT, None))
    out.append(path("M%s L%s" % ("%s,%s" % (f(c - 99), f(c - 40)), "%s,%s" % (f(c - 40), f(c - 99))),
                    stroke=METAL_LIGHT, width=3))
    # corner towers with their beacons
    for x, y in towers:
        out.append(circle(x, y, 31, METAL_LIGHT, OUTLINE, W_OUT))
        out.append(circle(x, y, 20, METAL, "#5b6673", 2.5))
        out.append(circle(x, y, 10, TEAM_BLUE, OUTLINE, 3))
        out.append(circle(x - 3, y - 3, 3.5, "#ffffff"))
        out.append(highlight_arc(x, y, 26, 3.5, "#ffffff", 195, 255))
    # antenna on the upper right tower
    out.append(path("M238,62 L262,30", stroke=OUTLINE, width=7) + path("M238,62 L262,30", stroke=METAL_LIGHT, width=3))
    out.append(circle(263, 29, 6, "#ff6a4a", OUTLINE, 3))
    # the dome, and on it the plate for the base's name
    out.append(circle(c, c, 70, TEAM_BLUE, OUTLINE, W_OUT))
    out.append(circle(c, c, 58, "none", TEAM_BLUE_DARK, 3))
    out.append(highlight_arc(c, c, 62, 7, TEAM_BLUE_LIGHT, 190, 262))
    out.append(rrect(c - 44, c - 32, 88, 64, 14, "#eef3f8", OUTLINE, W_OUT))
    out.append(path("M%s,%s L%s,%s" % (f(c - 34), f(c - 24), f(c + 20), f(c - 24)), stroke="#ffffff", width=3))
    return S, S, "".join(out)


def base_unfinished():
    """The same footprint as a ruin: broken rim, tower stubs, an open pit with girders where the dome was."""
    S, c = 300, 150
    rng = random.Random("ruin")
    rim = []
    for i, (x, y) in enumerate(octagon(c, c, 122)):
        rim.append((x, y))
        nx, ny = octagon(c, c, 122)[(i + 1) % 8]
        if i in (0, 3, 5):  # bites out of the rim
            for t, depth in ((0.3, 0), (0.42, 22), (0.55, 12), (0.66, 0)):
                px, py = x + (nx - x) * t, y + (ny - y) * t
                vx, vy = c - px, c - py
                ln = math.hypot(vx, vy)
                rim.append((px + vx / ln * depth, py + vy / ln * depth))
    towers = [(c - 88, c - 88), (c + 88, c - 88), (c - 88, c + 88), (c + 88, c + 88)]
    sil = polygon(rim, "#000") + "".join(circle(x, y, 27, "#000") for x, y in towers[:3])
    out = [shadow(sil, 7, 8)]
    out.append(polygon(rim, "#858a8f", OUTLINE, W_OUT))
    inner = [(c + (x - c) * 0.86, c + (y - c) * 0.86) for x, y in rim]
    out.append(polygon(inner, "#9a9fa4", "#63686d", 2.5))
    # cracks across the deck
    for _ in range(6):
        a = rng.uniform(0, math.tau)
        r0 = rng.uniform(75, 95)
        p = [(c + math.cos(a) * r0, c + math.sin(a) * r0)]
        for _ in range(3):
            a += rng.uniform(-0.5, 0.5)
            p.append((p[-1][0] + math.cos(a + math.pi) * 9, p[-1][1] + math.sin(a + math.pi) * 9))
        out.append(path("M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in p), stroke="#5a5f64", width=2.5))
    # tower stubs: broken rings, one gone entirely (only its footing left)
    for i, (x, y) in enumerate(towers):
        if i == 3:
            out.append(circle(x, y, 22, "#6e7378", OUTLINE, 3, ' stroke-dasharray="8 6"'))
            continue
        gap = rng.uniform(0, 300)
        out.append(circle(x, y, 27, "#b4b9be", OUTLINE, W_OUT))
        out.append(circle(x, y, 15, "#3d4247", OUTLINE, 3))
        a = math.radians(gap)
        out.append(polygon([(x, y), (x + math.cos(a) * 34, y + math.sin(a) * 34),
                            (x + math.cos(a + 0.7) * 34, y + math.sin(a + 0.7) * 34)], "#9a9fa4"))
        out.append(path("M%s,%s L%s,%s" % (f(x + math.cos(a) * 15), f(y + math.sin(a) * 15), f(x + math.cos(a) * 27),
                                            f(y + math.sin(a) * 27)), stroke=OUTLINE, width=3))
    # the open pit and the girders over it
    out.append(circle(c, c, 68, "#3d4247", OUTLINE, W_OUT))
    out.append(circle(c, c, 68, "none", "#6e7378", 3, ' stroke-dasharray="14 10"'))
    for ang in (20, 110):
        a = math.radians(ang)
        dx, dy = math.cos(a) * 76, math.sin(a) * 76
        g = "M%s,%s L%s,%s" % (f(c - dx), f(c - dy), f(c + dx), f(c + dy))
        out.append(path(g, stroke=OUTLINE, width=14) + path(g, stroke="#c9a24a", width=8))
        for t in (-0.7, -0.35, 0.35, 0.7):
            px, py = c + dx * t, c + dy * t
            out.append(circle(px, py, 2.2, OUTLINE))
    # rubble
    for x, y, r in ((70, 150, 9), (228, 196, 8), (196, 64, 7), (104, 238, 8), (150, 262, 6)):
        pts_ = blob_points(x, y, r, rng, n=6, wobble=0.3)
        out.append(polygon(pts_, "#a2a6aa", OUTLINE, 3))
    out.append(hazard_stripes(120, 262, 60, 12, "ruinstripe"))
    # the name plate stays, greyed
    out.append(rrect(c - 44, c - 32, 88, 64, 14, "#c9ced3", OUTLINE, W_OUT))
    return S, S, "".join(out)


# --- foundations -----------------------------------------------------------------------------------------

def turret_foundation():
    S, c = 200, 100
    pad = [(24, 8), (176, 8), (192, 24), (192, 176), (176, 192), (24, 192), (8, 176), (8, 24)]
    pad = [(x * 0.94 + 6, y * 0.94 + 6) for x, y in pad]
    out = [shadow(polygon(pad, "#000"), 5, 6)]
    out.append(polygon(pad, "#8b96a2", OUTLINE, W_OUT))
    inner = [(c + (x - c) * 0.86, c + (y - c) * 0.86) for x, y in pad]
    out.append(polygon(inner, "#a3adb8", "#5f6a76", 2.5))
    out.append(path("M%s L%s L%s" % ("%s,%s" % (f(inner[6][0] + 2), f(inner[6][1])), "%s,%s" % (f(inner[7][0] + 2),
                    f(inner[7][1] + 2)), "%s,%s" % (f(inner[1][0]), f(inner[1][1] + 2))), stroke="#c7cfd8", width=3))
    # hazard corners
    for i, (x, y) in enumerate(((30, 30), (170, 30), (30, 170), (170, 170))):
        sx, sy = (1 if x < c else -1), (1 if y < c else -1)
        tri = [(x, y), (x + sx * 26, y), (x, y + sy * 26)]
        out.append('<clipPath id="hz%d"><polygon points="%s"/></clipPath>' % (i, pts(tri)))
        stripes = "".join(path("M%s,%s L%s,%s" % (f(x - 40 + k * 10), f(y - 40), f(x + k * 10), f(y)),
                               stroke=OUTLINE, width=4) for k in range(0, 10))
        out.append(polygon(tri, HAZARD) + '<g clip-path="url(#hz%d)">%s</g>' % (i, stripes))
        out.append(polygon(tri, "none", OUTLINE, 2.5))
    # the mount ring with its bolts, where the turret stands
    out.append(circle(c, c, 56, METAL_DARK, OUTLINE, W_OUT))
    out.append(circle(c, c, 44, "#7a8693", "#4b5561", 2.5))
    for k in range(8):
        a = math.tau * k / 8 + math.pi / 8
        x, y = c + math.cos(a) * 50, c + math.sin(a) * 50
        out.append(circle(x, y, 4.2, METAL_LIGHT, OUTLINE, 2))
    out.append(circle(c, c, 20, METAL_DEEP, OUTLINE, 3.5))
    out.append(highlight_arc(c, c, 51, 3, "#c7cfd8", 195, 255))
    return S, S, "".join(out)


def trap_foundation():
    S, c = 100, 50
    diamond = [(c, 6), (94, c), (c, 94), (6, c)]
    out = [shadow(polygon(diamond, "#000"), 3, 4)]
    out.append(polygon(diamond, "#8a8275", OUTLINE, W_MID))
    inner = [(c, 16), (84, c), (c, 84), (16, c)]
    out.append(polygon(inner, "#a59d8f", "#615a4f", 2))
    out.append(path("M%s,%s L%s,%s L%s,%s" % (f(19), f(c), f(c), f(19), f(81), f(c)), stroke="#c8c1b3", width=2.2))
    # orange markers in the four tips
    for x, y, dx, dy in ((c, 8, 0, 1), (92, c, -1, 0), (c, 92, 0, -1), (8, c, 1, 0)):
        ox, oy = -dy, dx
        tri = [(x + dx * 2, y + dy * 2), (x + dx * 14 + ox * 7, y + dy * 14 + oy * 7), (x + dx * 14 - ox * 7, y + dy * 14 - oy * 7)]
        out.append(polygon(tri, "#f08a2c", OUTLINE, 2))
    out.append(rrect(c - 15, c - 15, 30, 30, 5, "#5a544b", OUTLINE, 3))
    out.append(path("M%s,%s L%s,%s M%s,%s L%s,%s" % (f(c - 8), f(c), f(c + 8), f(c), f(c), f(c - 8), f(c), f(c + 8)),
                    stroke="#2b2824", width=3.5))
    return S, S, "".join(out)


# --- ore (1 x 1 tile) ------------------------------------------------------------------------------------

def ore(stage):
    S = 100
    rng = random.Random("ore-mound")
    out = []
    mound_r = [40, 38, 34, 30][stage]
    pts_ = blob_points(50, 54, mound_r, rng, n=9, wobble=0.12, sy=0.82)
    d = smooth_closed(pts_)
    out.append(shadow(path(d, "#000"), 3, 4))
    out.append(path(d, "#6f6359", OUTLINE, W_MID))
    if stage == 3:  # emptied: a pit with a few chips left at its rim
        out.append(ellipse(50, 55, 21, 15, "#3a312b", OUTLINE, 3))
        out.append(ellipse(52, 58, 14, 8, "#2a231f"))
        for x, y in ((27, 44), (72, 66), (66, 36), (34, 70)):
            out.append(polygon(blob_points(x, y, 4.5, rng, n=5, wobble=0.3), "#8f8277", OUTLINE, 2))
        out.append(highlight_arc(50, 54, mound_r * 0.86, 3, "#91857a", 200, 250))
        return S, S, "".join(out)
    out.append(path(smooth_closed(blob_points(50, 56, mound_r * 0.72, random.Random("ore-inner"), n=8, wobble=0.1,
                                              sy=0.8)), "#5d5249"))
    out.append(highlight_arc(50, 54, mound_r * 0.86, 3, "#91857a", 200, 250))
    sets = {
        0: [(50, 58, 16, 40, 0), (33, 62, 13, 28, -24), (67, 62, 13, 30, 22), (41, 72, 10, 18, -10), (60, 74, 10, 16, 14)],
        1: [(46, 60, 15, 34, -8), (64, 64, 12, 24, 22), (34, 68, 10, 18, -26)],
        2: [(50, 64, 11, 20, 6), (36, 66, 8, 12, -20)],
    }
    for bx, by, w, h, tilt in sets[stage]:
        out.append(crystal(bx, by, w, h, tilt))
    if stage == 2:
        out.append(ellipse(62, 58, 8, 5, "#3a312b", OUTLINE, 2.5))
    return S, S, "".join(out)


# --- plants (1 x 1 tile at scale 1; shown at 0.6 .. 1.7 of that times the template's scale) ---------------

PLANT_DARK = "#2f6a2a"
LEAF = "#5fb246"
LEAF_LIGHT = "#9fdc6a"


def leaf(length, width, fill, light=None):
    """A pointed leaf along -y from the origin."""
    d = "M0,0 C%s,%s %s,%s 0,%s C%s,%s %s,%s 0,0Z" % (
        f(width), f(-length * 0.3), f(width * 0.6), f(-length * 0.8), f(-length),
        f(-width * 0.6), f(-length * 0.8), f(-width), f(-length * 0.3))
    s = path(d, fill, OUTLINE, W_MID)
    s += path("M0,%s L0,%s" % (f(-length * 0.15), f(-length * 0.75)), stroke=light or LEAF_LIGHT, width=2.2)
    return s


def rot(svg, a, x=50, y=50):
    return '<g transform="translate(%s,%s) rotate(%s)">%s</g>' % (f(x), f(y), f(a), svg)


def plant_shadowed(body, dx=3, dy=4):
    return shadow(body, dx, dy) + body


def plant1():  # round berry bush
    rng = random.Random("p1")
    lobes = [(50 + math.cos(a) * 18, 52 + math.sin(a) * 16) for a in [math.tau * i / 6 + 0.3 for i in range(6)]]
    body = "".join(circle(x, y, 17, LEAF, OUTLINE, W_MID) for x, y in lobes)
    body += circle(50, 52, 17, LEAF)
    body += "".join(highlight_arc(x, y, 11, 3, LEAF_LIGHT, 200, 260) for x, y in lobes[3:5])
    body += "".join(glow_orb(x, y, 5.5) for x, y in ((42, 44), (60, 50), (47, 62)))
    return plant_shadowed(body)


def plant2():  # five-fronded fern star with a glowing bud
    body = "".join(rot(leaf(42, 11, LEAF), a) for a in (0, 72, 144, 216, 288))
    body += glow_orb(50, 50, 8)
    return plant_shadowed(body)


def plant3():  # cluster of glowing mushrooms (caps seen from above)
    body = ""
    for x, y, r in ((38, 40, 17), (64, 46, 14), (48, 68, 12)):
        body += circle(x, y, r, "#4ab0c9", OUTLINE, W_MID)
        body += circle(x, y, r * 0.55, "none", "#2f7f96", 2)
        body += highlight_arc(x, y, r * 0.75, 3, "#a8e6f2", 200, 255)
        for k in range(3):
            a = math.tau * k / 3 + r
            body += circle(x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, r * 0.17, ENERGY)
    return plant_shadowed(body)


def plant4():  # succulent rosette, two rings of thick leaves with pink tips
    body = "".join(rot(leaf(40, 13, "#78b98a", "#b9e3c2"), a) for a in range(0, 360, 45))
    body += "".join(rot(leaf(26, 11, "#8fd09f", "#d2f0d8"), a) for a in range(22, 382, 45))
    body += "".join(rot(circle(0, -37, 3.2, "#f07aa8", OUTLINE, 1.5), a) for a in range(0, 360, 45))
    body += glow_orb(50, 50, 6.5)
    return plant_shadowed(body)


def plant5():  # six-petal flower on a leaf ring
    body = "".join(rot(leaf(38, 10, LEAF), a) for a in (30, 150, 270))
    for a in range(0, 360, 60):
        body += rot(ellipse(0, -18, 10, 15, "#e86aa6", OUTLINE, W_MID) + ellipse(-3, -22, 3, 6, "#f7b3d2"), a)
    body += circle(50, 50, 10, ENERGY, OUTLINE, W_MID) + circle(47, 47, 3.5, ENERGY_CORE)
    return plant_shadowed(body)


def plant6():  # pod plant: three big glowing seed pods on broad leaves
    body = "".join(rot(leaf(40, 15, "#4e9e3d"), a) for a in (20, 140, 260))
    for a in (80, 200, 320):
        x, y = 50 + math.cos(math.radians(a - 90)) * 15, 50 + math.sin(math.radians(a - 90)) * 15
        body += ellipse(x, y, 11, 13, "#56e0d0", OUTLINE, W_MID)
        body += ellipse(x - 3, y - 4, 3.5, 4.5, "#d5fff8")
    body += circle(50, 50, 6, "#3f8a33", OUTLINE, 2.5)
    return plant_shadowed(body)


def plant7():  # spiky agave: many narrow blades
    body = ""
    for i, a in enumerate(range(0, 360, 30)):
        ln = 44 if i % 2 == 0 else 34
        body += rot(polygon([(-4.5, 0), (0, -ln), (4.5, 0)], "#3f8f52" if i % 2 else "#52a866", OUTLINE, 3), a)
    body += circle(50, 50, 9, "#2f6e3e", OUTLINE, 3) + glow_orb(50, 50, 5)
    return plant_shadowed(body)


def plant8():  # small tree canopy with fruit
    rng = random.Random("p8")
    outer = [(50 + math.cos(a) * r, 50 + math.sin(a) * r)
             for a, r in [(math.tau * i / 18, 40 if i % 2 == 0 else 33) for i in range(18)]]
    body = path(smooth_closed(outer, 0.9), "#3e8c3a", OUTLINE, W_MID)
    body += path(smooth_closed(blob_points(45, 45, 21, rng, n=8, wobble=0.15)), "#5aad4a")
    body += highlight_arc(45, 45, 16, 3.5, LEAF_LIGHT, 195, 255)
    body += "".join(glow_orb(x, y, 4.8) for x, y in ((34, 58), (62, 36), (66, 62), (48, 70)))
    return plant_shadowed(body)


def plant9():  # four-leaf clover of heart leaves
    heart = ("M0,-4 C-4,-16 -24,-20 -22,-34 C-20,-44 -6,-44 0,-34 C6,-44 20,-44 22,-34 C24,-20 4,-16 0,-4Z")
    body = ""
    for a in (0, 90, 180, 270):
        body += rot(path(heart, "#6cc04f", OUTLINE, W_MID) + path("M0,-8 L0,-30", stroke=LEAF_LIGHT, width=2.2), a)
    body += glow_orb(50, 50, 7)
    return plant_shadowed(body)


def plant10():  # branching alien coral with glowing tips
    branches = [((50, 52), (30, 30), (18, 36)), ((50, 52), (70, 28), (80, 18)), ((50, 52), (74, 62), (88, 58)),
                ((50, 52), (38, 74), (26, 82)), ((50, 52), (58, 80), (64, 90)), ((30, 30), (34, 14), (34, 14))]
    d = " ".join("M%s,%s Q%s,%s %s,%s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1]), f(c[0]), f(c[1])) for a, b, c in branches)
    body = path(d, stroke=OUTLINE, width=12) + path(d, stroke="#b45ad0", width=6)
    body += path(d, stroke="#e0a6f0", width=2, extra=' transform="translate(-1,-1)"')
    body += "".join(glow_orb(x, y, 5) for x, y in ((18, 36), (80, 18), (88, 58), (26, 82), (64, 90), (34, 14)))
    body += circle(50, 52, 8, "#8d3fb0", OUTLINE, 3)
    return plant_shadowed(body)


PLANTS = [plant1, plant2, plant3, plant4, plant5, plant6, plant7, plant8, plant9, plant10]


# --- the burst of an exploding bug (1 x 1 tile; its clip swells it to about 2 tiles) -----------------------

def bug_explosion():
    body = polygon(star_points(50, 50, 47, 30, 9), "#f2763a", OUTLINE, W_MID)
    body += polygon(star_points(50, 50, 34, 22, 9, -math.pi / 2 + math.pi / 9), HAZARD)
    body += circle(50, 50, 15, ENERGY_CORE)
    # splashes of the bug's green among the flames
    for a in (30, 150, 270):
        x, y = 50 + 40 * math.cos(math.radians(a)), 50 + 40 * math.sin(math.radians(a))
        body += circle(x, y, 5, "#76c043", OUTLINE, 2)
    return 100, 100, body


# --- the cloud square (4 x 4 tiles, tiles with itself) ---------------------------------------------------

def cloud_square():
    S = 400
    rng = random.Random("clouds")
    puffs = []
    for _ in range(400):
        if len(puffs) >= 16:
            break
        x, y, r = rng.uniform(0, S), rng.uniform(0, S), rng.uniform(42, 78)
        ok = True
        for px, py, pr in puffs:
            dx = min(abs(x - px), S - abs(x - px))
            dy = min(abs(y - py), S - abs(y - py))
            if math.hypot(dx, dy) < (r + pr) * 0.62:
                ok = False
                break
        if ok:
            puffs.append((x, y, r))
    out = ['<rect width="%d" height="%d" fill="%s"/>' % (S, S, FOG)]
    layers = ([], [], [])
    for x, y, r in puffs:
        for dx in (-S, 0, S):
            for dy in (-S, 0, S):
                cx, cy = x + dx, y + dy
                if -r - 10 < cx < S + r + 10 and -r - 10 < cy < S + r + 10:
                    layers[0].append(circle(cx + 7, cy + 9, r, FOG_PUFF_SHADE))
                    layers[1].append(circle(cx, cy, r, FOG_PUFF, FOG_PUFF_RIM, 2.5))
                    layers[2].append(circle(cx - r * 0.22, cy - r * 0.26, r * 0.55, FOG_PUFF_LIGHT))
    # per puff order keeps each puff whole over the ones drawn before it
    for i in range(len(layers[0])):
        out.append(layers[0][i] + layers[1][i] + layers[2][i])
    return S, S, '<g>%s</g>' % "".join(out)


# --- turrets (optional; 1.6 x 1.6 tiles, standing on a 2 x 2 foundation, facing up) -----------------------

def turret_base_ring(c=80):
    return (circle(c, c, 52, METAL_DEEP, OUTLINE, W_OUT)
            + "".join(circle(c + math.cos(a) * 45, c + math.sin(a) * 45, 3.5, METAL, OUTLINE, 1.5)
                      for a in [math.tau * k / 10 for k in range(10)]))


def turret_barrel(active):
    c = 80
    out = turret_base_ring(c)
    lamp = "#ff5a3c" if active else "#5a3a36"
    barrels = ""
    for x in (68, 92):
        barrels += rrect(x - 7, 8, 14, 64, 4, METAL_LIGHT, OUTLINE, W_MID)
        barrels += rrect(x - 9, 8, 18, 12, 3, METAL_DARK, OUTLINE, 3)
        if active:
            barrels += circle(x, 12, 4.5, "#ffb347", OUTLINE, 2)
    body = circle(c, c + 6, 36, METAL, OUTLINE, W_OUT) + circle(c, c + 6, 22, METAL_DARK, OUTLINE, 3)
    body += highlight_arc(c, c + 6, 30, 4, METAL_LIGHT, 195, 255)
    body += circle(c, c + 24, 6, lamp, OUTLINE, 2.5)
    whole = barrels + body
    return 160, 160, out + shadow(whole, 4, 5) + whole


def turret_rockets(loaded):
    c = 80
    out = turret_base_ring(c)
    body = rrect(38, 30, 84, 84, 14, METAL, OUTLINE, W_OUT)
    body += rrect(46, 38, 68, 68, 8, METAL_DARK, OUTLINE, 3)
    for x in (63, 97):
        for y in (55, 89):
            body += circle(x, y, 13, "#2b3038", OUTLINE, 3)
            if loaded:
                body += circle(x, y, 9, "#e8eef4", OUTLINE, 2) + polygon([(x, y - 7), (x + 5, y + 3), (x - 5, y + 3)],
                                                                             "#ff5a3c", OUTLINE, 1.5)
    body += highlight_arc(80, 72, 46, 3.5, METAL_LIGHT, 200, 245)
    body += rrect(66, 116, 28, 12, 4, "#ff5a3c" if loaded else "#5a3a36", OUTLINE, 2.5)
    return 160, 160, out + shadow(body, 4, 5) + body


def mine_ore():
    c = 80
    out = turret_base_ring(c)
    body = polygon(octagon(c, c, 44), METAL, OUTLINE, W_OUT)
    body += polygon(star_points(c, c, 30, 14, 6, 0), METAL_DARK, OUTLINE, 3)
    body += crystal(c, c + 16, 20, 36, 0)
    body += highlight_arc(c, c, 40, 3.5, METAL_LIGHT, 200, 245)
    return 160, 160, out + shadow(body, 4, 5) + body


def mine_energy():
    c = 80
    out = turret_base_ring(c)
    body = circle(c, c, 44, METAL, OUTLINE, W_OUT)
    body += circle(c, c, 32, "none", METAL_DARK, 6) + circle(c, c, 22, "#2b3038", OUTLINE, 3)
    bolt = [(c + 4, c - 24), (c - 12, c + 3), (c - 1, c + 3), (c - 5, c + 24), (c + 12, c - 4), (c + 1, c - 4)]
    body += polygon(bolt, ENERGY, OUTLINE, 3)
    body += highlight_arc(c, c, 40, 3.5, METAL_LIGHT, 200, 245)
    return 160, 160, out + shadow(body, 4, 5) + body


# --- off-screen signs (1 x 1 tile, the pointer faces up) -------------------------------------------------
# Every sign is a pin: a round body with its point up, turned about the centre of the body so that the
# face (text or picture, drawn upright on top by the game) stays put while the point swings toward the
# target. Kinds differ by the face's shape, not only by colour: round for bases (dashed while unbuilt),
# jagged for bugs, square for containers.

PIN = "M50,3 L66,24.6 A30,30 0 1 1 34,24.6 Z"
BUG_RED = "#e04848"
BUG_RED_DARK = "#8a2227"


def base_sign(built):
    c = 50
    fill = TEAM_BLUE if built else "#9aa2ab"
    ring = TEAM_BLUE_DARK if built else "#5f666e"
    body = path(PIN, fill, OUTLINE, W_MID)
    extra = ' stroke-dasharray="7 5"' if not built else ""
    body += circle(c, c, 23, "#ffffff" if built else "#e3e6ea", ring, 3, extra)
    return 100, 100, shadow(body, 2, 3) + body


def bug_sign():
    body = path(PIN, BUG_RED, OUTLINE, W_MID)
    body += polygon(star_points(50, 50, 25, 17, 9), "#3a1f22", BUG_RED_DARK, 2.5)
    # a bug's back seen from above: body, head and three legs a side
    for dx in (-1, 1):
        for dy in (-7, 0, 7):
            body += path("M%d,%d L%d,%d" % (50 + dx * 5, 52 + dy, 50 + dx * 13, 48 + dy), stroke="#f4d6d6", width=2.5)
    body += ellipse(50, 54, 7, 10, "#f4d6d6") + circle(50, 40, 5, "#f4d6d6")
    return 100, 100, shadow(body, 2, 3) + body


def container_sign():
    body = path(PIN, "#f2a23a", OUTLINE, W_MID)
    body += rrect(28, 28, 44, 44, 7, "#fff6e4", "#b8661c", 3)
    return 100, 100, shadow(body, 2, 3) + body


def lock_sign():
    body = path("M34,46 L34,34 A16,16 0 0 1 66,34 L66,46", stroke=OUTLINE, width=14)
    body += path("M34,46 L34,34 A16,16 0 0 1 66,34 L66,46", stroke=METAL_LIGHT, width=7)
    body += rrect(22, 44, 56, 44, 9, HAZARD, OUTLINE, W_MID)
    body += circle(50, 62, 7, OUTLINE) + rrect(47, 62, 6, 14, 2, OUTLINE, None)
    body += path("M28,52 L28,80", stroke="#fff0b0", width=3)
    return 100, 100, shadow(body, 2, 3) + body


def message_plate():
    # 13 x 2 units: a dark plate with a blue rim and a light line under its top edge
    body = rrect(6, 6, 1288, 188, 40, "#262c38", TEAM_BLUE, 6)
    body += path("M50,24 L1250,24", stroke="#4a5466", width=4)
    return 1300, 200, shadow(body, 3, 4) + body


SPRITES = {
    "Textures/Bases/BaseFinished": base_finished,
    "Textures/Bases/BaseUnfinished": base_unfinished,
    "Textures/Turrets/TurretFoundation": turret_foundation,
    "Textures/Traps/TrapFoundation": trap_foundation,
    "Textures/VFX/BugExplosion": bug_explosion,
    "Textures/Clouds/CloudSquare": cloud_square,
    "Textures/Turrets/TurretBarrel0": lambda: turret_barrel(False),
    "Textures/Turrets/TurretBarrel1": lambda: turret_barrel(True),
    "Textures/Turrets/TurretRockets0": lambda: turret_rockets(False),
    "Textures/Turrets/TurretRockets1": lambda: turret_rockets(True),
    "Textures/Turrets/MineOre": mine_ore,
    "Textures/Turrets/MineEnergy": mine_energy,
    "Textures/UI/BaseSign": lambda: base_sign(True),
    "Textures/UI/BaseSignNonBuilt": lambda: base_sign(False),
    "Textures/UI/LockSign": lock_sign,
    "Textures/UI/SignToBug": bug_sign,
    "Textures/UI/SignToContainer": container_sign,
    "Textures/UI/MessagePlate": message_plate,
}
for _i in range(4):
    SPRITES["Textures/Ore/OreStage%d" % _i] = (lambda s: lambda: ore(s))(_i)
for _i, _fn in enumerate(PLANTS):
    SPRITES["Textures/Plants/Plant%d" % (_i + 1)] = (lambda g: lambda: (100, 100, g()))(_fn)


# the economy's sprites live in sibling modules of their own
import bug_sprites  # noqa: E402
import build_menu_sprites  # noqa: E402
import camera_sprites  # noqa: E402
import cloud_strip  # noqa: E402
import container_sprites  # noqa: E402
import effect_sprites  # noqa: E402
import menu_sprites  # noqa: E402
import panel_sprites  # noqa: E402
import robot_sprites  # noqa: E402
import top_panel_sprites  # noqa: E402
import trap_sprites  # noqa: E402
import turret_sprites  # noqa: E402
import upgrade_panel_sprites  # noqa: E402

SPRITES.update(robot_sprites.SPRITES)
SPRITES.update(bug_sprites.SPRITES)
SPRITES.update(cloud_strip.SPRITES)
SPRITES.update(container_sprites.SPRITES)
SPRITES.update(panel_sprites.SPRITES)
SPRITES.update(trap_sprites.SPRITES)
SPRITES.update(turret_sprites.SPRITES)
SPRITES.update(build_menu_sprites.SPRITES)
SPRITES.update(effect_sprites.SPRITES)
SPRITES.update(camera_sprites.SPRITES)
SPRITES.update(upgrade_panel_sprites.SPRITES)
SPRITES.update(top_panel_sprites.SPRITES)
# the level pictures draw the battle's sprites, so they get the makers gathered so far
menu_sprites.use_battle_sprites(SPRITES)
SPRITES.update(menu_sprites.SPRITES)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    art = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets/art")
    for asset, make in sorted(SPRITES.items()):
        w, h, body, *defs = make()   # a maker may also return <defs> content (filters, clip paths)
        write(os.path.join(art, asset + ".svg"), document(w, h, body, "".join(defs)))
    print("wrote %d sprites under %s" % (len(SPRITES), art))


if __name__ == "__main__":
    main()

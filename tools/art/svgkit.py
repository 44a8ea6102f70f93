"""Small helpers shared by the art generators: number formatting, smooth blobs, polygons, the palette.

Everything here is plain string building; the generators stay Python 3 standard library only.
"""
import math
import re

# Palette. Light comes from the top left, so highlights sit up-left and shadows fall down-right.
OUTLINE = "#1f2430"       # the one dark outline colour of objects
SHADOW = "#000000"        # drop shadows are this at SHADOW_ALPHA
SHADOW_ALPHA = 0.28
TEAM_BLUE = "#5b9bf0"     # the colony's colour (bases, built-base sign)
TEAM_BLUE_DARK = "#2f5fae"
TEAM_BLUE_LIGHT = "#a9cdfb"
METAL_LIGHT = "#d3dbe4"
METAL = "#9eabb9"
METAL_DARK = "#66727f"
METAL_DEEP = "#454f5b"
ENERGY = "#e9ff6b"        # glowing energy on plants and the energy generator
ENERGY_CORE = "#fbffd6"
ORE = "#f2a23a"           # ore crystals
ORE_LIGHT = "#ffd27a"
ORE_DARK = "#b8661c"
HAZARD = "#f2c230"


def f(v):
    """A coordinate as short text (one decimal, no trailing zeros)."""
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def polygon(points, fill, stroke=None, width=0, extra=""):
    s = '<polygon points="%s" fill="%s"' % (pts(points), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, f(width))
    return s + extra + "/>"


def circle(x, y, r, fill, stroke=None, width=0, extra=""):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (f(x), f(y), f(r), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(width))
    return s + extra + "/>"


def ellipse(x, y, rx, ry, fill, stroke=None, width=0, extra=""):
    s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (f(x), f(y), f(rx), f(ry), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(width))
    return s + extra + "/>"


def path(d, fill="none", stroke=None, width=0, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(width))
    return s + extra + "/>"


def smooth_closed(points, tension=1.0):
    """A closed Catmull-Rom curve through the points, as path data of cubic Beziers."""
    n = len(points)
    d = "M%s,%s" % (f(points[0][0]), f(points[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += " C%s,%s %s,%s %s,%s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + "Z"


def blob_points(cx, cy, r, rng, n=9, wobble=0.22, sx=1.0, sy=1.0):
    """Points of an irregular round blob around (cx, cy): radius r varied by +-wobble."""
    out = []
    phase = rng.uniform(0, math.tau)
    for i in range(n):
        a = phase + math.tau * i / n
        rr = r * (1 + rng.uniform(-wobble, wobble))
        out.append((cx + math.cos(a) * rr * sx, cy + math.sin(a) * rr * sy))
    return out


def ring_points(cx, cy, radii, phase=0.0):
    """Points at the given radii, evenly spaced in angle, starting at `phase` (radians, 0 = right)."""
    n = len(radii)
    return [(cx + math.cos(phase + math.tau * i / n) * r, cy + math.sin(phase + math.tau * i / n) * r)
            for i, r in enumerate(radii)]


def star_points(cx, cy, r_out, r_in, n, phase=-math.pi / 2):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = phase + math.pi * i / n
        out.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return out


def shadow(inner_svg, dx=4, dy=5, alpha=SHADOW_ALPHA):
    """The same shapes drawn flat black and shifted down-right, as a drop shadow."""
    black = re.sub(r'(fill|stroke)="(?!none)[^"]*"', r'\1="%s"' % SHADOW, inner_svg)
    return '<g transform="translate(%s,%s)" opacity="%s">%s</g>' % (f(dx), f(dy), f(alpha), black)


def document(width, height, body, defs=""):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s\n</svg>\n'
            % (width, height, width, height, ("<defs>%s</defs>\n" % defs) if defs else "", body))


def write(path_, text):
    import os
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w", encoding="utf-8") as fh:
        fh.write(text)

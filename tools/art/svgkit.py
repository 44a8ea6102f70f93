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
FOG = "#d3dbe5"           # the fog ground: the cloud square beyond the map and the cloud mesh's strip
FOG_PUFF = "#e3e9f0"
FOG_PUFF_RIM = "#b3bfcd"
FOG_PUFF_SHADE = "#b9c5d3"
FOG_PUFF_LIGHT = "#f1f4f8"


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


# --- pieces shared by the sprite generators ----------------------------------------------------------------

W_OUT = 4.5      # outline width of large objects (bases, foundations)
W_MID = 3.5      # outline width of tile-sized objects (ore, plants, bugs, robots)


def rrect(x, y, w, h, rx, fill, stroke=OUTLINE, width=W_MID, extra=""):
    """A rectangle with corners rounded by rx, outlined unless stroke is None."""
    s = '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"' % (f(x), f(y), f(w), f(h), f(rx), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(width))
    return s + extra + "/>"


def highlight_arc(cx, cy, r, width, col, a0=200, a1=260):
    """A stroked arc from angle a0 to a1 (degrees, clockwise from the right): the default sits up-left."""
    a, b = math.radians(a0), math.radians(a1)
    return path("M%s,%s A%s,%s 0 0 1 %s,%s" % (f(cx + math.cos(a) * r), f(cy + math.sin(a) * r), f(r), f(r),
                                               f(cx + math.cos(b) * r), f(cy + math.sin(b) * r)),
                stroke=col, width=width)


def crystal(bx, by, w, h, tilt, scale=1.0):
    """An ore crystal standing on (bx, by), seen from above at a slant: a prism with a pointed top."""
    w, h = w * scale, h * scale
    body = [(-w / 2, 0), (-w / 2, -h * 0.7), (0, -h), (w / 2, -h * 0.7), (w / 2, 0), (0, w * 0.25)]
    left = [(-w / 2, 0), (-w / 2, -h * 0.7), (0, -h), (0, w * 0.25)]
    g = (polygon(left, ORE_LIGHT) + polygon([(0, -h), (w / 2, -h * 0.7), (w / 2, 0), (0, w * 0.25)], ORE)
         + path("M%s,%s L%s,%s" % (f(0), f(-h), f(0), f(w * 0.25)), stroke=ORE_DARK, width=1.6)
         + polygon(body, "none", OUTLINE, 3)
         + path("M%s,%s L%s,%s" % (f(-w * 0.28), f(-h * 0.62), f(-w * 0.28), f(-h * 0.2)), stroke="#fff6d8", width=2))
    return '<g transform="translate(%s,%s) rotate(%s)">%s</g>' % (f(bx), f(by), f(tilt), g)


def glow_orb(x, y, r):
    """A glowing energy orb with its bright core up-left."""
    return (circle(x, y, r, ENERGY, OUTLINE, 2.5) + circle(x - r * 0.3, y - r * 0.3, r * 0.38, ENERGY_CORE))


def shadow(inner_svg, dx=4, dy=5, alpha=SHADOW_ALPHA):
    """The same shapes drawn flat black and shifted down-right, as a drop shadow."""
    black = re.sub(r'(fill|stroke)="(?!none)[^"]*"', r'\1="%s"' % SHADOW, inner_svg)
    return '<g transform="translate(%s,%s)" opacity="%s">%s</g>' % (f(dx), f(dy), f(alpha), black)


def silhouette(inner_svg, colour="#ffffff"):
    """The same shapes, every fill and stroke one opaque colour: the picture's outline shape filled solid."""
    flat = re.sub(r'(fill|stroke)="(?!none)[^"]*"', r'\1="%s"' % colour, inner_svg)
    return re.sub(r' (fill-opacity|stroke-opacity|opacity)="[^"]*"', "", flat)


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

"""Small effects of the battle interface: the marker of a tap on the map.

At 100 px per world unit, seen from above. The tap marker is a ring, 1.5 units across at full size (its
clip grows it from about a third of that while it fades): a bright band inside the one dark outline, with
four short ticks pointing at the tapped spot, so it reads as "here" on any ground and under the fog's edge
without relying on its colour.
"""
import math

from svgkit import circle, polygon, OUTLINE

MARKER = "#7fe8ff"
MARKER_CORE = "#eafcff"


def tap_marker():
    c, r = 75, 62
    out = circle(c, c, r, "none", OUTLINE, 12)
    out += circle(c, c, r, "none", MARKER, 7)
    out += circle(c, c, r, "none", MARKER_CORE, 2)
    for q in range(4):
        a = math.radians(q * 90 + 45)
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux
        # a wedge from just inside the ring toward the centre
        tip = (c + ux * 24, c + uy * 24)
        base = [(c + ux * 50 + vx * 8, c + uy * 50 + vy * 8), (c + ux * 50 - vx * 8, c + uy * 50 - vy * 8)]
        out += polygon([tip] + base, MARKER, OUTLINE, 3)
    out += circle(c, c, 5, MARKER_CORE, OUTLINE, 2.5)
    return 150, 150, out


SPRITES = {
    "Textures/VFX/TapMarker": tap_marker,
}

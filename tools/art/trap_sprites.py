"""The three traps and the bursts they leave when they go off.

Traps are 100 x 100 (1 x 1 tile), drawn to sit on the trap foundation's diamond (leaving its orange tips in
view) and to turn about the picture's centre, which is the pivot: the game spins them slowly. So they carry
no drop shadow that would swing round with them, only a soft contact shadow straight under them, and their
light stays up-left only in small highlights. Told apart by shape first:
  ice    a six-armed frost crystal on a hexagonal plate (pale blue);
  fire   a cross of four flame vents round a glowing grate (red and orange);
  shield a round dome inside a studded ring (green).
The bursts are the kinds' own effects, shown with the common explosion:
  Textures/VFX/IceTrapBurst     300 x 300 a frost mark left on the ground: splinters of ice round a pale star;
  Textures/VFX/FireTrapBurst    200 x 200 a ring of flame tongues round a hot core (the clip swells it);
  Textures/VFX/ShieldTrapBurst  200 x 200 a flash of hexagonal shield cells round a bright rim.
Everything is drawn from fixed numbers only, so the output is the same on every run.
"""
import math

from svgkit import (f, polygon, circle, path, ring_points, star_points, highlight_arc, W_MID, OUTLINE,
                    METAL, METAL_DARK, METAL_DEEP, METAL_LIGHT, HAZARD)

ICE = "#9fd8f5"
ICE_LIGHT = "#e4f6ff"
ICE_DARK = "#3f8fc4"
ICE_DEEP = "#2a6d9e"
FIRE = "#f05a2a"
FIRE_DARK = "#a8331c"
FLAME = "#ff9a3a"
FLAME_CORE = "#ffe07a"
SHIELD = "#4cc38a"
SHIELD_DARK = "#23865a"
SHIELD_LIGHT = "#b8f0d2"
C = 50


def contact_shadow(r):
    """A soft dark disc straight under a turning object: the same whatever its angle."""
    return circle(C, C, r + 3, "#000000", extra=' fill-opacity="0.22"')


def hexagon(cx, cy, r, phase=-math.pi / 2):
    return ring_points(cx, cy, [r] * 6, phase)


def arm_points(angle, r0, r1, w):
    """A pointed ice arm from radius r0 to r1 along angle (radians), w wide at its root."""
    ux, uy = math.cos(angle), math.sin(angle)
    ox, oy = -uy, ux
    root_l = (C + ux * r0 + ox * w, C + uy * r0 + oy * w)
    root_r = (C + ux * r0 - ox * w, C + uy * r0 - oy * w)
    mid_l = (C + ux * (r1 - 9) + ox * w * 0.8, C + uy * (r1 - 9) + oy * w * 0.8)
    mid_r = (C + ux * (r1 - 9) - ox * w * 0.8, C + uy * (r1 - 9) - oy * w * 0.8)
    tip = (C + ux * r1, C + uy * r1)
    return [root_l, mid_l, tip, mid_r, root_r]


# --- the traps (1 x 1 tile) ------------------------------------------------------------------------------

def ice_trap():
    out = [contact_shadow(30)]
    arms = [i * math.pi / 3 - math.pi / 2 for i in range(6)]
    # six arms, each with a pair of side barbs, behind the plate
    for a in arms:
        out.append(polygon(arm_points(a, 14, 42, 8.5), ICE, OUTLINE, W_MID))
        for side in (1, -1):
            b = a + side * 0.62
            bx, by = C + math.cos(a) * 28, C + math.sin(a) * 28
            tip = (bx + math.cos(b) * 11, by + math.sin(b) * 11)
            out.append(path("M%s,%s L%s,%s" % (f(bx), f(by), f(tip[0]), f(tip[1])), stroke=OUTLINE, width=8))
            out.append(path("M%s,%s L%s,%s" % (f(bx), f(by), f(tip[0]), f(tip[1])), stroke=ICE, width=4))
    for a in arms:
        # a lit ridge along every arm
        x1, y1 = C + math.cos(a) * 18, C + math.sin(a) * 18
        x2, y2 = C + math.cos(a) * 36, C + math.sin(a) * 36
        out.append(path("M%s,%s L%s,%s" % (f(x1), f(y1), f(x2), f(y2)), stroke=ICE_LIGHT, width=2))
    out.append(polygon(hexagon(C, C, 19), ICE_DARK, OUTLINE, W_MID))
    out.append(polygon(hexagon(C, C, 12.5), ICE, ICE_DEEP, 2))
    out.append(polygon(hexagon(C, C, 5.5, 0), ICE_LIGHT))
    out.append(highlight_arc(C, C, 15.5, 2.2, ICE_LIGHT, 200, 250))
    return 100, 100, "".join(out)


def fire_trap():
    out = [contact_shadow(31)]
    # the cross: four vent arms with rounded ends, steel with flame at each mouth
    for k in range(4):
        a = k * 90
        arm = ('<g transform="rotate(%d,%s,%s)">' % (a, f(C), f(C))
               + '<rect x="%s" y="9" width="24" height="36" rx="8" fill="%s" stroke="%s" stroke-width="%s"/>'
               % (f(C - 12), METAL_DARK, OUTLINE, f(W_MID))
               + '<rect x="%s" y="13" width="16" height="11" rx="4" fill="%s" stroke="%s" stroke-width="2"/>'
               % (f(C - 8), FIRE_DARK, OUTLINE)
               # a flame tongue licking out of the mouth
               + path("M%s,22 Q%s,13 %s,7 Q%s,14 %s,22 Z" % (f(C - 6), f(C - 7), f(C), f(C + 7), f(C + 6)),
                      FLAME, OUTLINE, 1.8)
               + path("M%s,21 Q%s,16 %s,12 Q%s,16 %s,21 Z" % (f(C - 3), f(C - 3), f(C), f(C + 3), f(C + 3)),
                      FLAME_CORE)
               + path("M%s,28 L%s,40" % (f(C - 8), f(C - 8)), stroke=METAL, width=2)
               + "</g>")
        out.append(arm)
    # the hot grate in the middle
    out.append(circle(C, C, 17, FIRE, OUTLINE, W_MID))
    out.append(circle(C, C, 11, FLAME, FIRE_DARK, 2))
    out.append(circle(C, C, 5, FLAME_CORE))
    for d in (-6, 0, 6):
        out.append(path("M%s,%s L%s,%s" % (f(C - 9), f(C + d), f(C + 9), f(C + d)), stroke=FIRE_DARK, width=1.6))
    out.append(highlight_arc(C, C, 14, 2, "#ffd1a8", 200, 250))
    return 100, 100, "".join(out)


def shield_trap():
    out = [contact_shadow(34)]
    # the studded ring: eight studs make its turn visible
    out.append(circle(C, C, 34, METAL, OUTLINE, W_MID))
    out.append(circle(C, C, 27, METAL_DEEP, OUTLINE, 2.5))
    for i in range(8):
        a = i * math.pi / 4
        x, y = C + math.cos(a) * 30.5, C + math.sin(a) * 30.5
        out.append(circle(x, y, 3.4, METAL_LIGHT, OUTLINE, 1.8))
    # one hazard notch on the ring
    out.append(polygon([(C - 5, 14), (C + 5, 14), (C + 3, 20), (C - 3, 20)], HAZARD, OUTLINE, 1.8))
    # the dome, lit from the top left
    out.append(circle(C, C, 23, SHIELD, OUTLINE, W_MID))
    out.append(circle(C + 3, C + 3, 17, SHIELD_DARK, extra=' fill-opacity="0.45"'))
    out.append(circle(C - 2, C - 2, 15, SHIELD))
    out.append(path("M%s,%s A13,13 0 0 1 %s,%s" % (f(C - 13), f(C - 1), f(C - 1), f(C - 13)),
                    stroke=SHIELD_LIGHT, width=4))
    out.append(circle(C - 8, C - 8, 3, "#ffffff"))
    # a shield emblem on the dome's top
    emblem = [(C, C - 8), (C + 8, C - 5), (C + 7, C + 3), (C, C + 9), (C - 7, C + 3), (C - 8, C - 5)]
    out.append(polygon(emblem, SHIELD_LIGHT, SHIELD_DARK, 2))
    return 100, 100, "".join(out)


# --- the bursts ------------------------------------------------------------------------------------------

def ice_trap_burst():
    """300 x 300: frost left on the ground; the clip fades it out over a few seconds."""
    S, c = 300, 150
    out = []
    # a pale frost star with a soft edge
    out.append(polygon(star_points(c, c, 140, 96, 12), ICE_LIGHT, extra=' fill-opacity="0.35"'))
    out.append(polygon(star_points(c, c, 112, 70, 6, -math.pi / 2 + math.pi / 6), ICE,
                       extra=' fill-opacity="0.45"'))
    out.append(polygon(hexagon(c, c, 56), ICE_LIGHT, ICE_DARK, 3, ' fill-opacity="0.7"'))
    # splinters of ice pointing out, two rings of them
    for i in range(12):
        a = i * math.pi / 6 + (math.pi / 12 if i % 2 else 0)
        r0, r1 = (58, 118) if i % 2 == 0 else (50, 88)
        ux, uy = math.cos(a), math.sin(a)
        ox, oy = -uy, ux
        w = 9 if i % 2 == 0 else 6
        shard = [(c + ux * r0 + ox * w, c + uy * r0 + oy * w), (c + ux * r1, c + uy * r1),
                 (c + ux * r0 - ox * w, c + uy * r0 - oy * w)]
        out.append(polygon(shard, ICE, OUTLINE, 3))
        out.append(path("M%s,%s L%s,%s" % (f(c + ux * (r0 + 4)), f(c + uy * (r0 + 4)), f(c + ux * (r1 - 12)),
                                            f(c + uy * (r1 - 12))), stroke=ICE_LIGHT, width=2.5))
    # a snowflake in the middle
    for i in range(6):
        a = i * math.pi / 3
        x, y = c + math.cos(a) * 36, c + math.sin(a) * 36
        out.append(path("M%s,%s L%s,%s" % (f(c), f(c), f(x), f(y)), stroke=ICE_DARK, width=6))
        out.append(path("M%s,%s L%s,%s" % (f(c), f(c), f(x), f(y)), stroke="#ffffff", width=2.5))
    out.append(circle(c, c, 8, "#ffffff", ICE_DARK, 2.5))
    return S, S, "".join(out)


def fire_trap_burst():
    """200 x 200: a ring of flame tongues round a white-hot core."""
    S, c = 200, 100
    out = []
    tongues = []
    for i in range(14):
        a = i * math.tau / 14
        r = 94 if i % 2 == 0 else 80
        ux, uy = math.cos(a), math.sin(a)
        ox, oy = -uy, ux
        base_l = (c + ux * 40 + ox * 16, c + uy * 40 + oy * 16)
        base_r = (c + ux * 40 - ox * 16, c + uy * 40 - oy * 16)
        tip = (c + ux * r + ox * 6, c + uy * r + oy * 6)   # tongues lean a little, as flames do
        tongues.append("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            f(base_l[0]), f(base_l[1]), f(c + ux * (r - 18) + ox * 14), f(c + uy * (r - 18) + oy * 14),
            f(tip[0]), f(tip[1]), f(c + ux * (r - 26) - ox * 6), f(c + uy * (r - 26) - oy * 6),
            f(base_r[0]), f(base_r[1])))
    out.append(path(" ".join(tongues), FIRE, OUTLINE, W_MID))
    out.append(circle(c, c, 58, FIRE, None))
    out.append(polygon(star_points(c, c, 62, 42, 10), FLAME))
    out.append(polygon(star_points(c, c, 42, 28, 10, -math.pi / 2 + math.pi / 10), FLAME_CORE))
    out.append(circle(c, c, 20, "#fff8e0"))
    return S, S, "".join(out)


def shield_trap_burst():
    """200 x 200: hexagonal shield cells flashing round a bright rim."""
    S, c = 200, 100
    out = [circle(c, c, 96, SHIELD_LIGHT, extra=' fill-opacity="0.25"')]
    # a ring of cells: one at every 30 degrees, at two radii
    for ring, r_cell, n, phase in ((68, 15, 12, 0.0), (40, 12, 6, math.pi / 6)):
        for i in range(n):
            a = phase + i * math.tau / n
            x, y = c + math.cos(a) * ring, c + math.sin(a) * ring
            out.append(polygon(hexagon(x, y, r_cell, a), SHIELD, SHIELD_DARK, 2.5, ' fill-opacity="0.8"'))
            out.append(polygon(hexagon(x, y, r_cell * 0.5, a), SHIELD_LIGHT, extra=' fill-opacity="0.8"'))
    out.append(circle(c, c, 88, "none", OUTLINE, 6))
    out.append(circle(c, c, 88, "none", SHIELD_LIGHT, 3))
    out.append(circle(c, c, 18, "#ffffff", SHIELD_DARK, 3))
    return S, S, "".join(out)


SPRITES = {
    "Textures/Traps/IceTrap": ice_trap,
    "Textures/Traps/FireTrap": fire_trap,
    "Textures/Traps/ShieldTrap": shield_trap,
    "Textures/VFX/IceTrapBurst": ice_trap_burst,
    "Textures/VFX/FireTrapBurst": fire_trap_burst,
    "Textures/VFX/ShieldTrapBurst": shield_trap_burst,
}

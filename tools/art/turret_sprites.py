"""What the turrets fire and make: the cannon's shell, the rocket with its exhaust, the rocket's fireball, the
large blast of a base (also traps and turrets), and the progress rings that fade in over a generator's cycle.

All at 100 px per world unit, seen from above, lit from the top left, with the one dark outline on solid
things (shell, rocket, debris); fire and smoke have no outline. Things that fly point up (rotation 0 faces
up). Told apart by shape: the shell is a short slug with a tracer line, the rocket a long finned body with
a flame and smoke puffs behind it, the rocket's fireball a round billow inside a shock ring, the base blast a
ragged smoke cloud with flying metal shards; the ore ring is a hexagon with crystals at its corners, the
energy ring a circle broken by lightning notches.
"""
import math
import random

from svgkit import (f, polygon, circle, path, shadow, blob_points, smooth_closed, star_points, ring_points,
                    highlight_arc, crystal, OUTLINE, METAL_LIGHT, METAL, METAL_DARK, ENERGY, ENERGY_CORE, ORE,
                    ORE_LIGHT)

BRASS = "#e0a040"
BRASS_LIGHT = "#ffd98a"
HOT = "#fff2c0"
FLAME = "#ff9a2e"
FLAME_DEEP = "#e8452c"
SMOKE = "#8a8f98"
SMOKE_DARK = "#5c616b"
ROCKET_BODY = "#eef2f6"
ROCKET_RED = "#e5483a"


# --- the cannon's shell (0.3 x 0.6 tiles; it flies for a fraction of a second) ------------------------------

def shell():
    w, h, cx = 30, 60, 15
    # the tracer behind it, fading toward the tail
    out = ('<linearGradient id="tracer" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="%s" stop-opacity="0.9"/>'
           '<stop offset="1" stop-color="%s" stop-opacity="0"/></linearGradient>' % (FLAME, FLAME))
    body = polygon([(cx - 4.5, 24), (cx + 4.5, 24), (cx + 1.5, 59), (cx - 1.5, 59)], "url(#tracer)")
    slug = ("M%s,4 C%s,4 %s,12 %s,18 L%s,30 L%s,30 L%s,18 C%s,12 %s,4 %s,4Z"
            % (f(cx), f(cx + 4), f(cx + 7), f(cx + 7), f(cx + 7), f(cx - 7), f(cx - 7), f(cx - 7), f(cx - 4), f(cx)))
    shell_ = path(slug, BRASS, OUTLINE, 3)
    shell_ += path("M%s,10 L%s,26" % (f(cx - 3), f(cx - 3)), stroke=BRASS_LIGHT, width=2.5)
    shell_ += circle(cx, 7, 3, HOT)
    return w, h, body + shadow(shell_, 2, 3) + shell_, out


# --- the rocket (0.4 x 0.7 tiles) and its exhaust (0.4 x 1 tile, its top edge at the nozzle) ----------------

def rocket():
    w, h, cx = 40, 70, 20
    fins = (polygon([(cx - 7, 44), (cx - 17, 62), (cx - 17, 67), (cx - 6, 60)], ROCKET_RED, OUTLINE, 2.5)
            + polygon([(cx + 7, 44), (cx + 17, 62), (cx + 17, 67), (cx + 6, 60)], ROCKET_RED, OUTLINE, 2.5))
    body = ("M%s,3 C%s,8 %s,16 %s,22 L%s,62 L%s,62 L%s,22 C%s,16 %s,8 %s,3Z"
            % (f(cx), f(cx + 5), f(cx + 7), f(cx + 7), f(cx + 7), f(cx - 7), f(cx - 7), f(cx - 7), f(cx - 5), f(cx)))
    whole = fins + path(body, ROCKET_BODY, OUTLINE, 3)
    # the red nose cone, a band and the nozzle
    whole += path("M%s,3 C%s,8 %s,14 %s,18 L%s,18 C%s,14 %s,8 %s,3Z"
                  % (f(cx), f(cx + 5), f(cx + 6.5), f(cx + 6.8), f(cx - 6.8), f(cx - 6.5), f(cx - 5), f(cx)),
                  ROCKET_RED, OUTLINE, 2)
    whole += polygon([(cx - 7, 38), (cx + 7, 38), (cx + 7, 42), (cx - 7, 42)], ROCKET_RED)
    whole += polygon([(cx - 5, 62), (cx + 5, 62), (cx + 6, 68), (cx - 6, 68)], METAL_DARK, OUTLINE, 2)
    whole += path("M%s,21 L%s,58" % (f(cx - 3.5), f(cx - 3.5)), stroke="#ffffff", width=2.5)
    return w, h, shadow(whole, 3, 4) + whole


def rocket_trail():
    w, h, cx = 40, 100, 20
    defs = ('<linearGradient id="smokefade" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0.35" stop-color="#ffffff" stop-opacity="1"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>'
            '<mask id="fade"><rect x="0" y="0" width="%d" height="%d" fill="url(#smokefade)"/></mask>' % (w, h))
    rng = random.Random("trail")
    puffs = ""
    y, r = 36, 10.0
    while y < h - 6:
        x = cx + rng.uniform(-3, 3)
        puffs += (circle(x + 2, y + 2, r, SMOKE_DARK) + circle(x, y, r, "#c9cdd4")
                  + circle(x - r * 0.3, y - r * 0.3, r * 0.45, "#eef0f3"))
        y += r * 0.95
        r = min(15.0, r + 1.5)
    smoke = '<g mask="url(#fade)">%s</g>' % puffs
    flame = path("M%s,0 C%s,12 %s,32 %s,48 C%s,32 %s,12 %s,0Z"
                 % (f(cx - 9), f(cx - 11), f(cx - 5), f(cx), f(cx + 5), f(cx + 11), f(cx + 9)), FLAME_DEEP)
    flame += path("M%s,0 C%s,10 %s,22 %s,36 C%s,22 %s,10 %s,0Z"
                  % (f(cx - 6.5), f(cx - 7), f(cx - 3), f(cx), f(cx + 3), f(cx + 7), f(cx + 6.5)), FLAME)
    flame += path("M%s,0 C%s,7 %s,14 %s,22 C%s,14 %s,7 %s,0Z"
                  % (f(cx - 4), f(cx - 4), f(cx - 1.5), f(cx), f(cx + 1.5), f(cx + 4), f(cx + 4)), HOT)
    return w, h, smoke + flame, defs


# --- the rocket's fireball (1 x 1 tile; its clip swells it to about 3 tiles as it fades) ---------------------

def rocket_explosion():
    c = 50
    rng = random.Random("fireball")
    # the shock ring around it
    out = circle(c, c, 45, "none", OUTLINE, 7, ' stroke-opacity="0.45"')
    out += circle(c, c, 45, "none", "#fff0c0", 4)
    # a round billow of flame lobes, orange outside, yellow, a white-hot core
    lobes = ring_points(c, c, [30 + rng.uniform(-2, 3) for _ in range(9)], 0.2)
    out += "".join(circle(x, y, 12, FLAME_DEEP) for x, y in lobes) + circle(c, c, 31, FLAME_DEEP)
    inner = ring_points(c, c, [19 + rng.uniform(-2, 2) for _ in range(7)], 0.6)
    out += "".join(circle(x, y, 10, FLAME) for x, y in inner) + circle(c, c, 20, FLAME)
    out += circle(c, c, 14, "#ffd34a") + circle(c - 2, c - 2, 8, HOT)
    # a few dark smoke puffs caught at the rim
    for a in (40, 165, 290):
        x, y = c + math.cos(math.radians(a)) * 34, c + math.sin(math.radians(a)) * 34
        out += circle(x, y, 7, SMOKE_DARK, extra=' fill-opacity="0.85"')
    return 100, 100, out


# --- the blast of a base, trap or turret (2 x 2 tiles; its clip swells it to about 4 tiles) -----------------

def base_explosion():
    c = 100
    rng = random.Random("blast")
    # a ragged cloud of dark smoke: billows round its rim, a lighter puff over it
    cloud = blob_points(c, c, 62, rng, n=12, wobble=0.12)
    out = "".join(circle(x, y, 24, SMOKE_DARK) for x, y in cloud) + circle(c, c, 64, SMOKE_DARK)
    out += "".join(circle(x, y, 16, SMOKE) for x, y in blob_points(c - 8, c - 8, 40, rng, n=9, wobble=0.15))
    out += circle(c - 8, c - 8, 42, SMOKE)
    # the fire inside it: a broad flame star, then yellow, then the white-hot heart
    out += polygon(star_points(c, c, 54, 32, 11, rng.uniform(0, 1)), FLAME_DEEP)
    out += polygon(star_points(c, c, 40, 24, 9, rng.uniform(0, 1)), FLAME)
    out += path(smooth_closed(blob_points(c, c, 22, rng, n=8, wobble=0.2), 1.0), "#ffd34a")
    out += circle(c - 3, c - 3, 12, HOT)
    # chunks of plating flung out past the cloud, tumbling, outlined so they read over any ground
    for k in range(7):
        a = math.tau * k / 7 + rng.uniform(-0.3, 0.3)
        d = rng.uniform(80, 88)
        x, y = c + math.cos(a) * d, c + math.sin(a) * d
        s_ = rng.uniform(6, 8)
        spin = rng.uniform(0, math.tau)
        chunk = [(x + math.cos(spin + t) * s_ * m, y + math.sin(spin + t) * s_ * m)
                 for t, m in ((0, 1.2), (1.4, 0.9), (2.9, 1.1), (4.4, 0.8))]
        out += polygon(chunk, rng.choice((METAL, METAL_LIGHT, METAL_DARK)), OUTLINE, 2.5)
    return 200, 200, out


# --- generator progress rings (1.6 x 1.6 tiles, over the generator; faded in over each cycle) ---------------

def ore_progress():
    """A hexagonal band round the ore generator's base ring, an ore crystal at each corner."""
    c = 80
    hexagon = ring_points(c, c, [66] * 6, -math.pi / 2)
    out = polygon(hexagon, "none", ORE, 16, ' stroke-opacity="0.35"')
    out += polygon(hexagon, "none", OUTLINE, 10)
    out += polygon(hexagon, "none", ORE, 6)
    out += polygon(hexagon, "none", ORE_LIGHT, 2)
    for x, y in hexagon:
        out += crystal(x, y + 8, 12, 20, 0)
    return 160, 160, out


def energy_progress():
    """A round band round the energy generator's base ring, broken by four lightning notches."""
    c, r = 80, 64
    out = circle(c, c, r, "none", ENERGY, 16, ' stroke-opacity="0.35"')
    gap = 22  # degrees of each notch
    for q in range(4):
        a0, a1 = q * 90 + gap / 2 - 90, q * 90 + 90 - gap / 2 - 90
        out += highlight_arc(c, c, r, 10, OUTLINE, a0, a1)
        out += highlight_arc(c, c, r, 6, ENERGY, a0, a1)
        out += highlight_arc(c, c, r, 2, ENERGY_CORE, a0 + 4, a1 - 4)
    for q in range(4):
        a = math.radians(q * 90 - 90)
        x, y = c + math.cos(a) * r, c + math.sin(a) * r
        # a small bolt across the band at the notch, turned to lie along it
        bolt = [(4, -15), (-7, 2), (0, 2), (-4, 15), (7, -3), (0, -3)]
        turn = q * 90 + 90
        pts_ = [(x + px * math.cos(math.radians(turn)) - py * math.sin(math.radians(turn)),
                 y + px * math.sin(math.radians(turn)) + py * math.cos(math.radians(turn))) for px, py in bolt]
        out += polygon(pts_, ENERGY, OUTLINE, 2)
    return 160, 160, out


SPRITES = {
    "Textures/Turrets/Bullet": shell,
    "Textures/Turrets/Rocket": rocket,
    "Textures/Turrets/RocketTrail": rocket_trail,
    "Textures/VFX/RocketExplosion": rocket_explosion,
    "Textures/VFX/BaseExplosion": base_explosion,
    "Textures/Turrets/OreGeneratorProgress": ore_progress,
    "Textures/Turrets/EnergyGeneratorProgress": energy_progress,
}

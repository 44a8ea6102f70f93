"""The colony's robots: five kinds, each in four modes plus an icon without shadow and a white flash.

Every picture is 100 x 100 px (1 x 1 tile at 100 px per unit), the robot's centre on the picture's centre,
its front at the top (rotation 0 faces up). The kinds differ by silhouette first:
  Loader   a narrow four-wheeled truck with an open cargo bed behind the cab;
  Miner    two broad tracks and a pointed drill cone out front, an ore hopper behind;
  Fighter  a flying quad-rotor drone: four rotor rings on an X frame, arrow fuselage;
  Defender wide tracked hull behind a curved shield plate wider than the hull;
  Builder  a round work base on four wheels with a long crane arm ending in a claw.
Modes change details only, inside the same outline, so switching modes never makes the sprite jump:
  normal (beacon dark), Signal (beacon lit yellow-green with a halo), FightMode (red lamps, weapon
  deployed), Load (what it carries: energy orbs, ore crystals or a crate).
"""
import math

from svgkit import (f, polygon, circle, path, shadow, silhouette, rrect, highlight_arc, crystal,
                    glow_orb, W_MID, OUTLINE, TEAM_BLUE, TEAM_BLUE_DARK, TEAM_BLUE_LIGHT, METAL_LIGHT, METAL,
                    METAL_DARK, METAL_DEEP, ENERGY, HAZARD)

W_IN = 2.5                # outline of parts drawn inside the silhouette
GLASS = "#2c3a4d"
GLASS_SHINE = "#8fb6e6"
RUBBER = "#353b45"
RUBBER_LIGHT = "#59616d"
LAMP = "#fff3b8"          # headlamps in normal and signal modes
FIGHT = "#ff4a3a"         # fight mode lamps
FIGHT_CORE = "#ffc2b4"
BEACON_OFF = "#6f7a63"
CRATE = "#c58a4a"
CRATE_DARK = "#8a5a2b"
CRATE_LIGHT = "#e6b77c"

MODES = ("normal", "signal", "fight", "load")


def line(points, col, width):
    return path("M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in points), stroke=col, width=width)


def beacon(x, y, mode, r=5.0):
    """The roof light: dark when idle, yellow-green with a halo when heading for a target, red when fighting."""
    s = circle(x, y, r + 2.5, METAL_DEEP, OUTLINE, W_IN)
    if mode == "signal":
        s += circle(x, y, r + 12, ENERGY, extra=' fill-opacity="0.35"')
        s += circle(x, y, r + 7.5, ENERGY, extra=' fill-opacity="0.7"')
        s += circle(x, y, r + 2.5, ENERGY, OUTLINE, 2) + circle(x - r * 0.3, y - r * 0.3, r * 0.7, "#ffffff")
    elif mode == "fight":
        s += circle(x, y, r + 8, FIGHT, extra=' fill-opacity="0.35"')
        s += circle(x, y, r + 1.5, FIGHT, OUTLINE, 2) + circle(x - r * 0.25, y - r * 0.25, r * 0.5, FIGHT_CORE)
    else:
        s += circle(x, y, r, BEACON_OFF, OUTLINE, 2) + circle(x - r * 0.3, y - r * 0.3, r * 0.3, "#a9b49a")
    return s


def lamp(x, y, w, h, mode):
    col = FIGHT if mode == "fight" else LAMP
    return rrect(x - w / 2, y - h / 2, w, h, min(w, h) / 2, col, OUTLINE, 2)


def crate(x, y, s, tilt=0):
    """A small wooden crate, s px wide, seen from above."""
    h = s / 2
    g = rrect(-h, -h, s, s, 2.5, CRATE, OUTLINE, W_IN)
    g += rrect(-h + 3, -h + 3, s - 6, s - 6, 1.5, "none", CRATE_DARK, 1.8)
    g += line([(-h + 3.5, -h + 3.5), (h - 3.5, h - 3.5)], CRATE_DARK, 2.2)
    g += line([(-h + 2, -h + 1.6), (h - 4, -h + 1.6)], CRATE_LIGHT, 1.6)
    return '<g transform="translate(%s,%s) rotate(%s)">%s</g>' % (f(x), f(y), f(tilt), g)


def wheel(cx, cy, w, h):
    s = rrect(cx - w / 2, cy - h / 2, w, h, 4, RUBBER, OUTLINE, W_MID)
    for k in range(1, 4):
        yy = cy - h / 2 + h * k / 4
        s += line([(cx - w / 2 + 2.5, yy), (cx + w / 2 - 2.5, yy)], RUBBER_LIGHT, 1.8)
    return s


def track(x, y, w, h):
    """A caterpillar track seen from above: rubber band with cross treads."""
    s = rrect(x, y, w, h, w * 0.45, RUBBER, OUTLINE, W_MID)
    n = int(h // 7)
    for k in range(1, n):
        yy = y + h * k / n
        s += line([(x + 3, yy), (x + w - 3, yy)], RUBBER_LIGHT, 2)
    s += line([(x + 3, y + 6), (x + 3, y + h - 6)], "#6c7581", 1.6)
    return s


# --- Loader: small hauler truck --------------------------------------------------------------------------

def loader(mode):
    out = ""
    for x in (19, 81):
        for y in (27, 73):
            out += wheel(x, y, 12, 20)
    # chassis and the open cargo bed behind the cab
    out += rrect(23, 8, 54, 84, 9, METAL, OUTLINE, W_MID)
    out += rrect(28, 44, 44, 43, 4, METAL_DEEP, OUTLINE, W_IN)
    for x in (39, 50, 61):
        out += line([(x, 48), (x, 83)], "#3a424c", 2)
    # cab in team colour, windscreen at the front
    out += rrect(25, 10, 50, 30, 8, TEAM_BLUE, OUTLINE, W_MID)
    out += path("M30,21 Q50,13 70,21 L68,26 Q50,20 32,26 Z", GLASS, OUTLINE, 2)
    out += line([(36, 20), (44, 17.5)], GLASS_SHINE, 2)
    out += line([(29, 36), (29, 28)], TEAM_BLUE_LIGHT, 2.5)
    out += lamp(31, 11.5, 8, 4, mode) + lamp(69, 11.5, 8, 4, mode)
    out += beacon(50, 32, mode, 4)
    out += line([(26, 50), (26, 84)], METAL_LIGHT, 2.2)
    if mode == "load":
        for x, y, r in ((40, 56, 7.5), (60, 57, 7), (50, 70, 8), (38, 78, 6.5), (62, 77, 6.5)):
            out += glow_orb(x, y, r)
    elif mode == "fight":
        # a gun pops up out of the bed and swings forward over the cab
        out += rrect(46.5, 24, 7, 34, 2.5, METAL_LIGHT, OUTLINE, W_IN)
        out += rrect(45.5, 22, 9, 7, 2, METAL_DARK, OUTLINE, 2)
        out += circle(50, 62, 11, METAL, OUTLINE, W_IN) + circle(50, 62, 5, FIGHT, OUTLINE, 2)
        out += highlight_arc(50, 62, 8, 2.2, METAL_LIGHT, 195, 255)
    return out


# --- Miner: tracked digger with a drill ------------------------------------------------------------------

def drill(mode):
    tip = (50, 7)
    cone = [tip, (67, 32), (33, 32)]
    hot = mode == "fight"
    s = polygon(cone, "#f0a070" if hot else METAL_LIGHT, OUTLINE, W_MID)
    # the spiral flute: diagonal grooves across the cone
    for y in (14, 21, 27):
        half = (y - 7) / 25 * 17
        s += line([(50 - half + 1.5, y + 3), (50 + half - 1.5, y - 2)], "#b45a30" if hot else METAL_DARK, 2)
    if hot:
        s += polygon([tip, (54.5, 15), (45.5, 15)], FIGHT, OUTLINE, 1.5)
    s += line([(46, 15), (38, 29)], "#ffffff", 2)
    return s


def miner(mode):
    out = track(10, 24, 18, 66) + track(72, 24, 18, 66)
    out += rrect(24, 28, 52, 58, 8, TEAM_BLUE, OUTLINE, W_MID)
    out += rrect(30, 30, 40, 9, 3, METAL_DARK, OUTLINE, W_IN)   # drill collar
    out += drill(mode)
    # ore hopper behind
    out += rrect(31, 55, 38, 28, 4, METAL, OUTLINE, W_IN)
    out += rrect(35, 59, 30, 20, 3, "#3a312b", OUTLINE, 2)
    out += line([(28, 42), (28, 80)], TEAM_BLUE_LIGHT, 2.5)
    out += lamp(33, 44, 5, 5, mode) + lamp(67, 44, 5, 5, mode)
    out += beacon(50, 47, mode, 4)
    if mode == "load":
        out += crystal(43, 76, 10, 16, -18) + crystal(56, 77, 11, 18, 14) + crystal(50, 78, 9, 12, 0)
    elif mode == "fight":
        # cutter teeth flared out of the collar on both sides of the drill
        for side in (-1, 1):
            out += polygon([(50 + side * 17, 31), (50 + side * 24, 24), (50 + side * 22, 33)], METAL_LIGHT, OUTLINE, 2)
    return out


# --- Fighter: flying attack drone ------------------------------------------------------------------------

ROTORS = ((23, 27), (77, 27), (23, 71), (77, 71))


def fighter(mode):
    out = ""
    for x, y in ROTORS:  # X frame to the rotors
        out += line([(50, 50), (x, y)], OUTLINE, 9) + line([(50, 50), (x, y)], METAL_DARK, 4)
    spin = {"normal": 20, "signal": 20, "fight": 65, "load": 20}[mode]
    for i, (x, y) in enumerate(ROTORS):
        out += circle(x, y, 16, METAL_LIGHT, OUTLINE, W_IN, ' fill-opacity="0.55"')
        a = math.radians(spin + i * 90)
        dx, dy = math.cos(a) * 13, math.sin(a) * 13
        out += line([(x - dx, y - dy), (x + dx, y + dy)], METAL_DEEP, 3.5)
        out += circle(x, y, 4, METAL, OUTLINE, 2)
    # guns under the nose; in fight mode they slide forward and glow at the muzzle
    gy = 13 if mode == "fight" else 20
    for x in (42, 58):
        out += rrect(x - 2.5, gy, 5, 18, 2, METAL_DARK, OUTLINE, 2)
        if mode == "fight":
            out += circle(x, gy + 1, 2.6, FIGHT, OUTLINE, 1.2)
    # the arrow-shaped fuselage
    body = [(50, 10), (60, 30), (64, 62), (58, 82), (42, 82), (36, 62), (40, 30)]
    out += polygon(body, TEAM_BLUE, OUTLINE, W_MID)
    out += polygon([(50, 16), (56, 31), (50, 38), (44, 31)], GLASS, OUTLINE, 2)
    out += line([(47, 24), (45.5, 30)], GLASS_SHINE, 1.8)
    out += line([(40, 40), (38.5, 62)], TEAM_BLUE_LIGHT, 2.5)
    out += polygon([(42, 82), (58, 82), (54, 88), (46, 88)], METAL_DARK, OUTLINE, 2)   # exhaust
    out += beacon(50, 55, mode, 4)
    if mode == "load":
        out += crate(50, 72, 12)
    elif mode == "fight":
        out += lamp(44, 78, 4, 4, mode) + lamp(56, 78, 4, 4, mode)
    return out


# --- Defender: heavy guard with a shield plate -----------------------------------------------------------

def defender(mode):
    out = track(10, 30, 17, 62) + track(73, 30, 17, 62)
    out += rrect(21, 32, 58, 58, 10, TEAM_BLUE_DARK, OUTLINE, W_MID)
    out += rrect(27, 38, 46, 46, 7, TEAM_BLUE, OUTLINE, W_IN)
    out += line([(31, 44), (31, 76)], TEAM_BLUE_LIGHT, 2.5)
    # turret with a stubby cannon; in fight mode the barrel runs out through the shield's slot
    barrel_top = 9 if mode == "fight" else 20
    out += rrect(45.5, barrel_top, 9, 46 - barrel_top, 3, METAL_LIGHT, OUTLINE, W_IN)
    # the shield: a thick curved plate wider than the hull, on a mount that joins it to the hull
    out += path("M23,40 L23,31 Q50,17 77,31 L77,40 Z", METAL_DARK, OUTLINE, W_IN)
    shield = "M6,30 Q50,0 94,30 L90,38 Q50,14 10,38 Z"
    out += path(shield, METAL_LIGHT, OUTLINE, W_MID)
    out += path("M14,30 Q50,8 86,30", stroke=TEAM_BLUE, width=3.5)
    out += path("M17,26 Q30,18 40,14", stroke="#ffffff", width=2)
    for x, y in ((18, 30.5), (82, 30.5)):
        out += circle(x, y, 2.2, METAL_DARK)
    if mode == "fight":
        out += rrect(44, 13, 12, 8, 2, METAL_DARK, OUTLINE, 2)
        out += lamp(28, 23.5, 6, 4, mode) + lamp(72, 23.5, 6, 4, mode)
    else:
        out += rrect(46, 15, 8, 5, 2, METAL_DEEP, OUTLINE, 1.5)  # the slot, shut
    out += circle(50, 58, 12, METAL, OUTLINE, W_IN)
    out += highlight_arc(50, 58, 8.5, 2.5, METAL_LIGHT, 195, 255)
    out += beacon(50, 58, mode, 4)
    if mode == "load":
        out += crate(50, 80, 13)
    return out


# --- Builder: crane arm robot ----------------------------------------------------------------------------

def builder(mode):
    out = ""
    for x, y in ((25, 46), (75, 46), (25, 82), (75, 82)):
        out += wheel(x, y, 10, 14)
    out += path("M36,38 L64,38 L80,52 L80,76 L64,90 L36,90 L20,76 L20,52 Z", TEAM_BLUE, OUTLINE, W_MID)
    out += rrect(36, 79, 28, 9, 3, METAL_DARK, OUTLINE, W_IN)   # counterweight
    out += line([(24, 56), (24, 73)], TEAM_BLUE_LIGHT, 2.5)
    # the arm: from the turntable forward to the claw, hazard yellow with dark bands
    claw_y = 14
    out += rrect(45, claw_y + 6, 10, 48 - claw_y, 3, HAZARD, OUTLINE, W_IN)
    for y in range(claw_y + 12, 50, 9):
        out += line([(46.5, y + 3), (53.5, y - 1)], OUTLINE, 2.2)
    out += circle(50, 36, 4, METAL_LIGHT, OUTLINE, 2)   # elbow joint
    spread = 9 if mode == "fight" else 5
    for side in (-1, 1):
        jaw = [(50 + side * 3, claw_y + 8), (50 + side * (spread + 6), claw_y + 2),
               (50 + side * (spread + 4), claw_y - 8), (50 + side * spread, claw_y - 7),
               (50 + side * (spread + 1), claw_y)]
        out += polygon(jaw, METAL_LIGHT, OUTLINE, 2.2)
    out += rrect(43, claw_y + 3, 14, 7, 2.5, METAL_DARK, OUTLINE, 2)
    if mode == "fight":  # the welder lit between the open jaws
        out += circle(50, claw_y - 1, 5, FIGHT, extra=' fill-opacity="0.45"')
        out += circle(50, claw_y - 1, 2.8, FIGHT_CORE, OUTLINE, 1.2)
        out += lamp(31, 42, 5, 4, mode) + lamp(69, 42, 5, 4, mode)
    elif mode == "load":
        out += crate(50, claw_y - 2, 12)
    out += circle(50, 62, 10, METAL, OUTLINE, W_IN)     # turntable
    out += highlight_arc(50, 62, 7, 2.2, METAL_LIGHT, 195, 255)
    out += beacon(50, 62, mode, 3.8)
    return out


GROUND = (3, 4, 0.28)   # drop shadow offset (px) and opacity of a robot on the ground

KINDS = {
    "Loader": (loader, GROUND),
    "Miner": (miner, GROUND),
    "Fighter": (fighter, (6, 9, 0.2)),   # flies: its shadow falls further off and fainter
    "Defender": (defender, GROUND),
    "Builder": (builder, GROUND),
}


def robot(kind, mode, with_shadow=True):
    draw, (dx, dy, alpha) = KINDS[kind]
    body = draw(mode)
    return 100, 100, (shadow(body, dx, dy, alpha) if with_shadow else "") + body


def white(kind):
    draw, _ = KINDS[kind]
    return 100, 100, silhouette(draw("normal"))


SPRITES = {}
for _kind in KINDS:
    _p = "Textures/Robots/" + _kind
    SPRITES[_p] = (lambda k: lambda: robot(k, "normal"))(_kind)
    SPRITES[_p + "WithoutShadow"] = (lambda k: lambda: robot(k, "normal", False))(_kind)
    SPRITES[_p + "Signal"] = (lambda k: lambda: robot(k, "signal"))(_kind)
    SPRITES[_p + "FightMode"] = (lambda k: lambda: robot(k, "fight"))(_kind)
    SPRITES[_p + "Load"] = (lambda k: lambda: robot(k, "load"))(_kind)
    SPRITES[_p + "White"] = (lambda k: lambda: white(k))(_kind)

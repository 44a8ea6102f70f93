"""The bugs: eight picture families, nine pictures for every bug identifier.

Every picture of a bug is "Textures/Bugs/Bug<id>_<n>" (n = 0..8), square, the bug's centre on the picture's
centre, its head at the top (rotation 0 faces up, as the robots do). The picture indices are the ones the
bug movement cycles through:
  0 rest; 1, 2 left legs forward (a step and the full stride); 3, 4 right legs forward;
  5 bite (mandibles open, body lunging forward); 6 dead (on its back, legs folded, greyed, with the energy
  it leaves for loaders glowing on it);
  exploders: 5, 6 swelling and glowing, 7 the burst remains (also their dead picture);
  wasps: 7, 8 two wing-beat frames of flight (wings swept back, then forward, over the blur of the beat),
  drawn with a flier's shadow;
  slots a kind does not use repeat picture 0.
The families differ by silhouette first, so they are told apart in grey:
  biter    (10-13) a small ant: round head with mandibles, waist, oval abdomen; red, darker and bigger
           with the identifier, with more bands, then spikes and glowing eyes;
  shell    (20-23) a broad beetle under a split shell with short thick legs; amber to plum, gaining a
           rim, then studs and pronotum spikes, then a horn;
  sleeper  (30)    the green grub of the fog; also drawn asleep (Textures/Bugs/Bug30Sleeping);
  bomb     (40-42) a round eight-legged tick carrying glowing sacs: one, three, five;
  wasp     (50-54) slim, four wings, striped abdomen with a stinger; pale yellow to dark violet;
  runner   (60-61) a narrow magenta body on very long legs, cyan eyes;
  spark    (62)    a torpedo body with a glowing cyan fuse at its tail, legs swept back;
  crusher  (63)    a huge plated isopod with serrated jaws; dead, it is rolled into a ball.
Everything is drawn from seeded numbers only, so the output is the same on every run.
"""
import math
import random

from svgkit import (f, polygon, circle, ellipse, path, shadow, glow_orb, W_MID, OUTLINE, ENERGY)

W_IN = 2.5                  # outline of parts inside the silhouette
SHADOW_GROUND = (3, 4, 0.28)
SHADOW_DEAD = (2, 3, 0.22)  # lying flat
SHADOW_FLYING = (7, 10, 0.18)
GLINT = "#ffffff"


# --- colours ---------------------------------------------------------------------------------------------

def _rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


def darker(c, t=0.35):
    return mix(c, "#000000", t)


def lighter(c, t=0.4):
    return mix(c, "#ffffff", t)


def greyed(c):
    """A corpse's colour: mostly grey at the colour's own lightness, a hint of the hue left."""
    r, g, b = _rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    grey = _hex((y * 0.75 + 45, y * 0.75 + 47, y * 0.75 + 50))
    return mix(c, grey, 0.8)


# --- a pen that places design units (100 per tile at size 1) around the picture's centre ----------------

class Pen:
    def __init__(self, cx, cy, s, dx=0.0, dy=0.0):
        self.cx, self.cy, self.s, self.dx, self.dy = cx, cy, s, dx, dy

    def p(self, x, y):
        return (self.cx + (x + self.dx) * self.s, self.cy + (y + self.dy) * self.s)

    def circle(self, x, y, r, fill, stroke=OUTLINE, width=W_MID, extra=""):
        X, Y = self.p(x, y)
        return circle(X, Y, r * self.s, fill, stroke, width, extra)

    def ellipse(self, x, y, rx, ry, fill, stroke=OUTLINE, width=W_MID, extra=""):
        X, Y = self.p(x, y)
        return ellipse(X, Y, rx * self.s, ry * self.s, fill, stroke, width, extra)

    def poly(self, points, fill, stroke=OUTLINE, width=W_IN, extra=""):
        return polygon([self.p(x, y) for x, y in points], fill, stroke, width, extra)

    def line(self, points, col, width, extra=""):
        d = "M" + " L".join("%s,%s" % (f(X), f(Y)) for X, Y in (self.p(x, y) for x, y in points))
        return path(d, stroke=col, width=width, extra=extra)

    def quad(self, a, b, c, col, width):
        (ax, ay), (bx, by), (cx, cy) = self.p(*a), self.p(*b), self.p(*c)
        return path("M%s,%s Q%s,%s %s,%s" % (f(ax), f(ay), f(bx), f(by), f(cx), f(cy)), stroke=col, width=width)

    def closed(self, points, fill, stroke=OUTLINE, width=W_MID, extra=""):
        """A smooth closed outline through the points."""
        pts_ = [self.p(x, y) for x, y in points]
        n = len(pts_)
        d = "M%s,%s" % (f(pts_[0][0]), f(pts_[0][1]))
        for i in range(n):
            p0, p1, p2, p3 = pts_[i - 1], pts_[i], pts_[(i + 1) % n], pts_[(i + 2) % n]
            c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
            c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
            d += " C%s,%s %s,%s %s,%s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
        return path(d + "Z", fill, stroke, width, extra)

    def arc(self, x, y, r, width, col, a0=200, a1=260):
        """A highlight arc (angles clockwise from the right); the default sits up-left, toward the light."""
        X, Y = self.p(x, y)
        R = r * self.s
        a, b = math.radians(a0), math.radians(a1)
        return path("M%s,%s A%s,%s 0 0 1 %s,%s" % (f(X + math.cos(a) * R), f(Y + math.sin(a) * R), f(R), f(R),
                                                   f(X + math.cos(b) * R), f(Y + math.sin(b) * R)),
                    stroke=col, width=width)


# --- poses -----------------------------------------------------------------------------------------------

class Pose:
    def __init__(self, left=0.0, right=0.0, bite=False, dead=False, swell=0, burst=False, wings=None,
                 asleep=False):
        self.left, self.right, self.bite, self.dead = left, right, bite, dead
        self.swell, self.burst, self.wings, self.asleep = swell, burst, wings, asleep

    @property
    def flying(self):
        return self.wings is not None


REST = Pose()
WALKER_POSES = [REST, Pose(left=0.5), Pose(left=1), Pose(right=0.5), Pose(right=1), Pose(bite=True),
                Pose(dead=True), REST, REST]
EXPLODER_POSES = [REST, Pose(left=0.5), Pose(left=1), Pose(right=0.5), Pose(right=1), Pose(swell=1),
                  Pose(swell=2), Pose(burst=True), REST]
WASP_POSES = [REST, Pose(left=0.5), Pose(left=1), Pose(right=0.5), Pose(right=1), Pose(bite=True),
              Pose(dead=True), Pose(wings="back"), Pose(wings="forward")]


# --- legs ------------------------------------------------------------------------------------------------

class Leg:
    """A left leg from its hip: femur and tibia at angles in degrees, 0 pointing outward (left), 90 forward
    (up), -90 back. The right leg mirrors it."""

    def __init__(self, hip, a1, l1, a2, l2):
        self.hip, self.a1, self.l1, self.a2, self.l2 = hip, a1, l1, a2, l2

    def points(self, side, swing=0.0, fold=False):
        hx, hy = self.hip
        if fold:
            # on its back: a short femur out, the tibia doubled back toward the body, a hook
            a1, l1 = math.radians(self.a1 * 0.7 + 15), self.l1 * 0.62
            kx, ky = hx - math.cos(a1) * l1, hy - math.sin(a1) * l1
            a2, l2 = a1 + math.radians(155), self.l2 * 0.5
        else:
            a1, l1 = math.radians(self.a1 + swing), self.l1
            kx, ky = hx - math.cos(a1) * l1, hy - math.sin(a1) * l1
            a2, l2 = math.radians(self.a2 + swing * 1.2), self.l2
        fx, fy = kx - math.cos(a2) * l2, ky - math.sin(a2) * l2
        pts_ = [(hx, hy), (kx, ky), (fx, fy)]
        return [(-x, y) if side > 0 else (x, y) for x, y in pts_]


def swing_of(pose, side, index, amount=18.0):
    """Degrees a leg swings forward in a pose: the stepping side reaches forward, the other pushes back."""
    if pose.bite:
        return 10.0 if index == 0 else -4.0
    step = pose.left if side < 0 else pose.right
    push = pose.right if side < 0 else pose.left
    return amount * step - amount * 0.55 * push


def draw_legs(pen, legs, pose, col, wo=7.0, wi=3.0, amount=18.0, fold=False, tuck=1.0):
    out = ""
    for side in (-1, 1):
        for i, leg in enumerate(legs):
            if tuck != 1.0:
                leg = Leg(leg.hip, leg.a1 * 0.5 - 10, leg.l1 * tuck, leg.a2 * 0.3 - 40, leg.l2 * tuck)
            pts_ = leg.points(side, swing_of(pose, side, i, amount), fold)
            out += pen.line(pts_, OUTLINE, wo) + pen.line(pts_, col, wi)
    return out


# --- shared parts ----------------------------------------------------------------------------------------

def mandible(pen, side, base, length, opened, width, col, teeth=0):
    """A curved jaw from its base, pointing forward and bending in; `opened` in degrees from straight ahead."""
    bx, by = base
    heading = math.radians(-90 + side * opened)
    pts_, x, y = [(bx, by)], bx, by
    n = 7
    for k in range(n):
        x += math.cos(heading) * length / n
        y += math.sin(heading) * length / n
        heading -= side * math.radians(15)
        pts_.append((x, y))
    outer, inner = [], []
    for k, (px, py) in enumerate(pts_):
        w = width * (1 - k / n) * 0.5 + 0.3
        qx, qy = pts_[min(k + 1, n)][0] - pts_[max(k - 1, 0)][0], pts_[min(k + 1, n)][1] - pts_[max(k - 1, 0)][1]
        ln = math.hypot(qx, qy) or 1
        nx, ny = -qy / ln, qx / ln
        outer.append((px + nx * w, py + ny * w))
        inner.append((px - nx * w, py - ny * w))
    shape = outer + inner[::-1]
    out = pen.poly(shape, col, OUTLINE, 2.2)
    for t in range(teeth):   # teeth on the inner edge of a serrated jaw, pointing at the midline
        k = 2 + t
        if k >= n:
            break
        ix, iy = min((inner[k], outer[k]), key=lambda q: abs(q[0]))
        tip = (ix - side * width * 0.7, iy)
        out += pen.poly([(ix, iy - width * 0.4), tip, (ix, iy + width * 0.4)], col, OUTLINE, 1.6)
    return out


def jaws(pen, bases, length, opened, width, col, teeth=0):
    return "".join(mandible(pen, side, (side * abs(bases[0]), bases[1]), length, opened, width, col, teeth)
                   for side in (-1, 1))


def eyes(pen, xy, r, col, dead=False, closed=False, glint=True):
    x, y = xy
    out = ""
    for side in (-1, 1):
        ex = side * abs(x)
        if dead:
            d = r * 0.9
            out += pen.line([(ex - d, y - d), (ex + d, y + d)], OUTLINE, 2.2)
            out += pen.line([(ex - d, y + d), (ex + d, y - d)], OUTLINE, 2.2)
        elif closed:
            out += pen.quad((ex - r, y), (ex, y + r * 0.9), (ex + r, y), OUTLINE, 2.2)
        else:
            out += pen.circle(ex, y, r, col, OUTLINE, 1.8)
            if glint:
                out += pen.circle(ex - r * 0.35, y - r * 0.35, r * 0.38, GLINT, None)
    return out


def energy_aura(pen, x, y, rx, ry):
    """The glow of the energy in a corpse, under it: what tells a loader's pick-up from a live bug."""
    return (pen.ellipse(x, y, rx + 6, ry + 6, ENERGY, None, 0, ' fill-opacity="0.3"')
            + pen.ellipse(x, y, rx, ry, ENERGY, None, 0, ' fill-opacity="0.45"'))


def energy_left(pen, spots):
    """The energy a dead bug leaves for loaders: glowing orbs on the corpse."""
    out = ""
    for x, y, r in spots:
        X, Y = pen.p(x, y)
        out += circle(X, Y, r * pen.s + 4, ENERGY, extra=' fill-opacity="0.45"') + glow_orb(X, Y, r * pen.s + 0.8)
    return out


def glow(pen, x, y, r, col, core, strength):
    """A glowing sac: halo rings that grow with strength, the sac, its hot core up-left."""
    out = pen.circle(x, y, r + 3 + 4 * strength, col, None, 0, ' fill-opacity="%s"' % f(0.18 + 0.1 * strength))
    out += pen.circle(x, y, r + 1.5 + 2 * strength, col, None, 0, ' fill-opacity="0.4"')
    out += pen.circle(x, y, r, col, OUTLINE, 2.2)
    out += pen.circle(x - r * 0.25, y - r * 0.25, r * (0.45 + 0.12 * strength), core, None)
    return out


def bands_on(pen, cx, cy, rx, ry, ys, col, width=3.0, bow=5.0):
    """Curved bands across an oval, each at a fraction of its half-height (-1 top .. 1 bottom)."""
    out = ""
    for t in ys:
        y = cy + t * ry
        half = rx * math.sqrt(max(0.0, 1 - t * t)) * 0.92
        out += pen.quad((cx - half, y), (cx, y + bow), (cx + half, y), col, width)
    return out


def toppled(svg, pen, angle):
    X, Y = pen.cx, pen.cy
    return '<g transform="rotate(%s,%s,%s)">%s</g>' % (f(angle), f(X), f(Y), svg)


def corpse(pen, body, angle, aura, orbs):
    """A dead bug tipped over by angle degrees, its energy glowing under it (aura: x, y, rx, ry) and on it
    (orbs: x, y, r). Returns what lies under the shadow and what lies over it."""
    x, y, rx, ry = aura
    return (toppled(energy_aura(pen, x, y, rx, ry), pen, angle),
            toppled(body + energy_left(pen, orbs), pen, angle))


def burst_remains(pen, seed, shell, shell_dark, glow_col, size=1.0):
    """What a blown-up bug leaves: a scorched splat, shards of its shell, a few bent legs, and its energy."""
    rng = random.Random(seed)
    out = ""
    rays = []
    for i in range(16):
        a = math.tau * i / 16 + rng.uniform(-0.1, 0.1)
        r = (34 if i % 2 == 0 else 22) * size * rng.uniform(0.85, 1.15)
        rays.append((math.cos(a) * r, math.sin(a) * r))
    out += pen.closed(rays, "#3a3236", None, 0, ' fill-opacity="0.55"')
    out += pen.closed([(x * 0.62, y * 0.62) for x, y in rays], "#2b2528", None, 0, ' fill-opacity="0.6"')
    out += pen.circle(0, 0, 9 * size, mix(glow_col, "#777777", 0.55), None, 0, ' fill-opacity="0.55"')
    for i in range(7):
        a = math.tau * i / 7 + rng.uniform(-0.3, 0.3)
        r = rng.uniform(12, 26) * size
        x, y = math.cos(a) * r, math.sin(a) * r
        w = rng.uniform(4.5, 7.5) * size
        tri = [(x + math.cos(a + k * 2.2 + rng.uniform(-.3, .3)) * w, y + math.sin(a + k * 2.2) * w) for k in range(3)]
        out += pen.poly(tri, greyed(shell) if i % 2 else greyed(shell_dark), OUTLINE, 2)
    for i in range(3):
        a = math.tau * i / 3 + 0.5
        x, y = math.cos(a) * 20 * size, math.sin(a) * 20 * size
        leg = [(x, y), (x + math.cos(a + 0.9) * 7, y + math.sin(a + 0.9) * 7),
               (x + math.cos(a + 0.2) * 13, y + math.sin(a + 0.2) * 13)]
        out += pen.line(leg, OUTLINE, 5.5) + pen.line(leg, "#8d9095", 2.2)
    return corpse(pen, out, 0, (0, 0, 16 * size, 16 * size),
                  [(-6 * size, -4 * size, 5), (8 * size, 5 * size, 4.5), (-2 * size, 12 * size, 3.5)])


# --- biter (10-13) and sleeper (30): ants -----------------------------------------------------------------

BITER_LEGS = [Leg((-6, -12), 35, 13, 65, 13), Leg((-7, -7), 0, 14, -12, 15), Leg((-6, -2), -35, 14, -60, 17)]
SLEEPER_LEGS = [Leg((-10, -14), 29, 20.6, 60, 16.1), Leg((-10, -8), -5, 22.1, -31, 11.7),
                Leg((-9, 0), -32, 22.5, -63, 17.9)]
# the coiled sleeper's legs, tucked against its body: (hip, knee, foot) of the left side
SLEEPER_TUCKED = [((-10, -14), (-20, -20), (-22, -28)), ((-10, -8), (-22, -6), (-24, 0)),
                  ((-9, 0), (-20, 8), (-20, 16))]


class Variant:
    def __init__(self, **kw):
        self.__dict__.update(kw)


BITERS = {
    10: Variant(size=0.94, col="#ee8a5a", bands=0, jaw=11, head=9.5, spikes=False, glow_eyes=False, spots=False),
    11: Variant(size=0.99, col="#e0533c", bands=1, jaw=12.5, head=10, spikes=False, glow_eyes=False, spots=False),
    12: Variant(size=1.04, col="#c5303f", bands=2, jaw=14, head=10.5, spikes=False, glow_eyes=False, spots=True),
    13: Variant(size=1.1, col="#8f2342", bands=3, jaw=16, head=11.5, spikes=True, glow_eyes=True, spots=True),
}


def biter(v, pose, cid):
    dy = -4 if pose.bite else 0
    pen = Pen(55, 58, v.size, 0, dy)
    col, dark, light = v.col, darker(v.col, 0.4), lighter(v.col, 0.45)
    if pose.dead:
        col, dark, light = greyed(lighter(v.col, 0.25)), greyed(darker(v.col, 0.3)), greyed(lighter(v.col, 0.6))
    hr = v.head
    out = ""
    if not pose.dead:
        out += draw_legs(pen, BITER_LEGS, pose, dark, amount=22)
        # antennae, swept back out of the jaws' way
        for side in (-1, 1):
            sw = 3 if pose.bite else 0
            pts_ = [(side * 6, -28), (side * (14 + sw), -33), (side * (19 + sw), -41)]
            out += pen.line(pts_, OUTLINE, 4.2) + pen.line(pts_, dark, 1.6)
        jaw_col = "#f0d27a" if v.spikes else lighter(v.col, 0.6)
        out += jaws(pen, (4, -28), v.jaw, 55 if pose.bite else 24, 4 + v.bands * 0.6, jaw_col, 2 if v.spikes else 0)
    else:
        out += jaws(pen, (4, -28), v.jaw * 0.8, 4, 4 + v.bands * 0.6, greyed("#d8c8a0"))
    # abdomen, waist, thorax, head
    out += pen.ellipse(0, 19, 15, 18, col)
    if pose.dead:
        out += bands_on(pen, 0, 19, 15, 18, (-0.45, -0.05, 0.35, 0.7), dark, 2.2, 3)
    else:
        out += bands_on(pen, 0, 19, 15, 18, [(-0.35, 0.1, 0.5)[k] for k in range(v.bands)], dark, 3.2, 5)
        if v.spots:
            for side in (-1, 1):
                out += pen.circle(side * 8, 14, 2.4, light, None)
        out += pen.arc(0, 19, 11, 3.2, light, 195, 250)
    out += pen.circle(0, 2, 4.5, col, OUTLINE, 2.5)
    out += pen.ellipse(0, -7, 8.5, 9, col)
    if v.spikes and not pose.dead:
        for side in (-1, 1):
            out += pen.poly([(side * 7, -11), (side * 14, -14), (side * 8, -5)], dark, OUTLINE, 2)
    out += pen.circle(0, -23, hr, col)
    if not pose.dead:
        out += pen.arc(0, -23, hr * 0.65, 2.8, light, 200, 255)
        out += pen.arc(0, -7, 5.5, 2.4, light, 200, 250)
    out += eyes(pen, (hr * 0.52, -26), 2.6 if not v.glow_eyes else 3.0, "#ffd25a" if v.glow_eyes else OUTLINE,
                dead=pose.dead, glint=True)
    if pose.dead:
        out += draw_legs(pen, BITER_LEGS, pose, dark, 6, 2.6, fold=True)
        return corpse(pen, out, 24, (0, 2, 19, 36), [(-4, 17, 4.5), (5, 25, 3.5)])
    return out


SLEEPER = Variant(size=1.0, col="#76c043", dark="#467f27", light="#b3e684")


def sleeper(v, pose, cid):
    pen = Pen(55, 57, v.size, 0, -3 if pose.bite else 0)
    col, dark, light = v.col, v.dark, v.light
    if pose.dead:
        col, dark, light = greyed(col), greyed(dark), greyed(light)
    out = ""
    if pose.asleep:
        for hip, knee, foot in SLEEPER_TUCKED:
            for side in (-1, 1):
                pts_ = [(side * -x, y) for x, y in (hip, knee, foot)]
                out += pen.line(pts_, OUTLINE, 7) + pen.line(pts_, dark, 3)
    elif not pose.dead:
        out += draw_legs(pen, SLEEPER_LEGS, pose, dark)
    # mandibles
    opened = 40 if pose.bite else 0
    for side in (-1, 1):
        a = math.radians(opened) * side
        tip = (side * 3 + math.sin(a) * 12, -45 + (1 - math.cos(a)) * 6)
        ctrl = (side * 11 + math.sin(a) * 6, -44)
        jaw_col = greyed("#d9c36a") if pose.dead else "#d9c36a"
        out += pen.quad((side * 5, -32), ctrl, tip, OUTLINE, 6) + pen.quad((side * 5, -32), ctrl, tip, jaw_col, 2.5)
    out += pen.ellipse(0, 16, 21, 26, col)
    for k, y in enumerate((8, 18, 28)):
        w = 18 - k * 3
        out += pen.quad((-w, y), (0, y + 6), (w, y), dark, 3)
    if not pose.dead:
        out += pen.arc(0, 16, 15, 3.5, light, 195, 250)
    out += pen.ellipse(0, -10, 14, 10, col)
    out += pen.circle(0, -28, 12, col)
    if not pose.dead:
        out += pen.arc(0, -28, 8, 3, light, 200, 255)
    if pose.dead:
        out += eyes(pen, (6, -31), 3.5, None, dead=True)
    elif pose.asleep:
        out += eyes(pen, (6, -31), 3.5, None, closed=True)
    else:
        for side in (-1, 1):
            out += pen.circle(side * 6, -31, 4, "#fff27a", OUTLINE, 2)
            out += pen.circle(side * 6.8, -31.5, 1.8, OUTLINE, None)
    if pose.dead:
        out += draw_legs(pen, SLEEPER_LEGS, pose, dark, 6.5, 2.8, fold=True)
        return corpse(pen, out, -22, (0, 2, 26, 40), [(-6, 12, 5.5), (7, 22, 4.5), (1, -10, 3.5)])
    return out


# --- shell (20-23): beetles -------------------------------------------------------------------------------

SHELL_LEGS = [Leg((-11, -17), 40, 11, 72, 10), Leg((-15, -6), 5, 12, -10, 10), Leg((-14, 5), -30, 12, -58, 12)]

SHELLS = {
    20: Variant(size=1.15, col="#c9933f", rim=False, studs=False, spikes=False, horn=False, trim=None),
    21: Variant(size=1.22, col="#a3502c", rim=True, studs=False, spikes=False, horn=False, trim="#f2d9a0"),
    22: Variant(size=1.3, col="#7b4631", rim=True, studs=True, spikes=True, horn=False, trim=None),
    23: Variant(size=1.38, col="#4f2c46", rim=True, studs=True, spikes=True, horn=True, trim="#e6b33e"),
}


def shell(v, pose, cid):
    pen = Pen(75, 77, v.size, 0, -4 if pose.bite else 0)
    col, dark, light = v.col, darker(v.col, 0.45), lighter(v.col, 0.4)
    trim = v.trim or lighter(v.col, 0.25)
    if pose.dead:
        col, dark, light, trim = greyed(lighter(v.col, 0.3)), greyed(darker(v.col, 0.35)), greyed(light), greyed(trim)
    out = ""
    if not pose.dead:
        out += draw_legs(pen, SHELL_LEGS, pose, dark, 8.5, 4.2, amount=14)
    # head with short jaws, or on the oldest a horn
    jaw_col = "#e8d4a0" if not pose.dead else greyed("#e8d4a0")
    out += jaws(pen, (5, -30), 11 + (2 if v.horn else 0), 50 if pose.bite else 22, 5, jaw_col, 1 if v.studs else 0)
    out += pen.ellipse(0, -27, 10, 7.5, dark)
    if v.horn:
        horn = [(-4.5, -30), (-3, -40), (0, -49), (3, -40), (4.5, -30)]
        if pose.dead:
            horn = [(-4, -30), (-2, -37), (1, -41), (3, -36), (4, -30)]
        out += pen.closed(horn, trim, OUTLINE, 2.5)
    if pose.dead:
        # on its back: the belly, ribbed, under the rim of the shell
        out += pen.ellipse(0, 8, 22, 27, dark)
        out += pen.ellipse(0, 9, 17, 22, col, OUTLINE, W_IN)
        out += bands_on(pen, 0, 9, 17, 22, (-0.3, 0.1, 0.45, 0.75), dark, 2.2, 3)
        out += pen.ellipse(0, -16, 13, 6.5, col, OUTLINE, W_IN)
        out += draw_legs(pen, SHELL_LEGS, pose, dark, 7.5, 3.6, fold=True)
        out += eyes(pen, (5, -28), 2.4, None, dead=True)
        return corpse(pen, out, 20, (0, 4, 26, 36), [(-6, 4, 5.5), (8, 14, 4.5), (1, 24, 3.5)])
    # the split shell
    out += pen.ellipse(0, 9, 22, 27, col)
    if v.rim:
        out += pen.ellipse(0, 9, 18, 23, "none", trim, 2.6)
    for side in (-1, 1):
        out += pen.quad((side * 8, -10), (side * 12, 10), (side * 7, 30), dark, 2.4)
        if v.studs:
            for y in (-2, 9, 20):
                out += pen.circle(side * 12.5, y, 2.4, trim, OUTLINE, 1.5)
        elif v.rim:   # two big pale spots on each half
            out += pen.circle(side * 10, 0, 4.2, trim, OUTLINE, 1.8)
            out += pen.circle(side * 9.5, 18, 3.6, trim, OUTLINE, 1.8)
    out += pen.line([(0, -11), (0, 35)], OUTLINE, 2.6)
    out += pen.arc(-6, 6, 13, 3.4, light, 200, 250)
    # the pronotum plate over the front of the shell
    plate = [(-17, -13), (-13, -21), (0, -24), (13, -21), (17, -13), (0, -9)]
    out += pen.closed(plate, mix(col, dark, 0.25), OUTLINE, W_MID)
    if v.spikes:
        for side in (-1, 1):
            out += pen.poly([(side * 15, -18), (side * 23, -21), (side * 17, -12)], trim, OUTLINE, 2)
    out += pen.quad((-10, -19), (-5, -21.5), (3, -22), light, 2.4)
    out += eyes(pen, (6, -28), 2.2, OUTLINE)
    return out


# --- bomb (40-42): ticks carrying glowing sacs ------------------------------------------------------------

BOMB_LEGS = [Leg((-13, -14), 45, 9, 75, 9), Leg((-17, -7), 15, 10, 0, 9), Leg((-18, 1), -10, 10, -30, 9),
             Leg((-16, 9), -35, 9, -60, 9)]

BOMBS = {
    40: Variant(size=1.3, col="#6e5b6c", glow="#ffb23f", core="#fff1b0",
                sacs=[(0, 4, 10.5)]),
    41: Variant(size=1.38, col="#5f4658", glow="#ff7a36", core="#ffd9a8",
                sacs=[(0, -4, 7.5), (-9, 10, 6.5), (9, 10, 6.5)]),
    42: Variant(size=1.46, col="#4d3046", glow="#ff4f9a", core="#ffd6ea",
                sacs=[(0, 0, 7.5), (-10, -7, 5.5), (10, -7, 5.5), (-9, 12, 6), (9, 12, 6)]),
}


def bomb(v, pose, cid):
    pen = Pen(75, 74, v.size)
    if pose.burst:
        return burst_remains(pen, "bomb%s" % v.glow, v.col, darker(v.col), v.glow, 1.05)
    k = [1.0, 1.16, 1.34][pose.swell]
    col, dark = v.col, darker(v.col, 0.45)
    out = ""
    legs = [Leg((l.hip[0] * k, l.hip[1] * k), l.a1, l.l1, l.a2, l.l2) for l in BOMB_LEGS]
    out += draw_legs(pen, legs, pose, dark, 8, 3.8, amount=14)
    out += jaws(pen, (3, -29 * k + 2), 6, 15, 3, "#d8c49a")
    out += pen.ellipse(0, -25 * k + 2, 7.5, 6, dark)
    # the bloated body, tighter and redder the closer the blast
    body_col = mix(col, v.glow, 0.22 * pose.swell)
    out += pen.ellipse(0, 3, 24 * k, 26 * k, body_col)
    out += pen.ellipse(0, 3, 24 * k - 4, 26 * k - 4, "none", lighter(body_col, 0.15), 2)
    out += pen.arc(-4, 0, 17 * k, 3.5, lighter(body_col, 0.4), 200, 250)
    if pose.swell:
        # glowing cracks spread from the sacs to the rim
        rng = random.Random("cracks%s%d" % (v.glow, pose.swell))
        for i in range(5 + 3 * pose.swell):
            a = math.tau * i / (5 + 3 * pose.swell) + rng.uniform(-0.2, 0.2)
            r0, r1 = 6 * k, (19 + 3 * pose.swell) * k
            pts_ = [(math.cos(a) * r0, 3 + math.sin(a) * r0),
                    (math.cos(a + 0.15) * (r0 + r1) / 2, 3 + math.sin(a + 0.15) * (r0 + r1) / 2),
                    (math.cos(a - 0.05) * r1, 3 + math.sin(a - 0.05) * r1)]
            out += pen.line(pts_, v.glow, 2.4 + pose.swell * 0.6)
    for x, y, r in v.sacs:
        out += glow(pen, x * k, 3 + (y - 3) * k, r * (1 + 0.12 * pose.swell), v.glow, v.core, pose.swell)
    out += eyes(pen, (3.2, -27 * k + 2), 1.8, OUTLINE, glint=False)
    if pose.swell == 2:
        # the flash a moment before it bursts
        out += pen.circle(0, 3, 33 * k, v.glow, None, 0, ' fill-opacity="0.22"')
    return out


# --- wasps (50-54) ---------------------------------------------------------------------------------------

WASP_LEGS = [Leg((-5, -16), 35, 9, 62, 10), Leg((-6, -12), 0, 10, -20, 10), Leg((-5, -8), -40, 10, -68, 12)]

WASPS = {
    50: Variant(size=1.0, col="#f4df78", band="#3a3440", bands=1, head=8, stinger=5, spikes=False, face=None),
    51: Variant(size=1.05, col="#f2c230", band="#2c2832", bands=2, head=8, stinger=6, spikes=False, face=None),
    52: Variant(size=1.1, col="#f2962e", band="#2c2630", bands=3, head=8.5, stinger=7, spikes=False, face=None),
    53: Variant(size=1.15, col="#dc522c", band="#2a2026", bands=3, head=10, stinger=7, spikes=False,
                face="#f6c84a"),
    54: Variant(size=1.2, col="#4a3a62", band="#ff6e3c", bands=4, head=9.5, stinger=10, spikes=True,
                face="#ff9a5a"),
}

WING = "#eaf4ff"


def wing(pen, side, root, angle, length, width, alpha=0.6, blur=False):
    """A wing from its root at an angle in degrees: 0 straight back, 90 straight out, above 90 forward."""
    a = math.radians(angle)
    dx, dy = side * math.sin(a), math.cos(a)
    X, Y = pen.p(root[0] * side + dx * length * 0.5, root[1] + dy * length * 0.5)
    turn = ' transform="rotate(%s,%s,%s)"' % (f(math.degrees(math.atan2(-dx, dy))), f(X), f(Y))
    rx, ry = width * pen.s, length * 0.5 * pen.s
    if blur:
        return ellipse(X, Y, rx, ry, WING, None, 0, ' fill-opacity="%s"' % f(alpha) + turn)
    return (ellipse(X, Y, rx, ry, WING, OUTLINE, 2, ' fill-opacity="%s"' % f(alpha) + turn)
            + path("M%s,%s L%s,%s" % (f(X), f(Y - ry * 0.8), f(X), f(Y + ry * 0.6)), stroke="#9fb3c8", width=1.4,
                   extra=turn))


def wasp(v, pose, cid):
    pen = Pen(65, 63, v.size, 0, -4 if pose.bite else 0)
    col, band, dark = v.col, v.band, darker(v.col, 0.45)
    if pose.dead:
        col, band, dark = greyed(lighter(v.col, 0.2)), greyed(v.band), greyed(dark)
    leg_col = "#2c2832" if not pose.dead else "#6d7076"
    out = ""
    if pose.flying:
        out += draw_legs(pen, WASP_LEGS, pose, leg_col, 5.5, 2.2, tuck=0.7)
    elif not pose.dead:
        out += draw_legs(pen, WASP_LEGS, pose, leg_col, 5.5, 2.2, amount=16)
    # abdomen: a teardrop from the waist to the stinger, banded
    ab = [(0, -4), (8, 0), (11, 10), (9.5, 21), (5, 30), (0, 35), (-5, 30), (-9.5, 21), (-11, 10), (-8, 0)]
    tip = 35 + v.stinger
    out += pen.poly([(-2, 33), (0, tip), (2, 33)], OUTLINE, OUTLINE, 2)
    shape = pen.closed(ab, col)
    out += shape
    clip = '<clipPath id="%s">%s</clipPath>' % (cid, pen.closed(ab, "#000", None))
    stripes = ""
    ys = {1: [18], 2: [12, 23], 3: [8, 17, 26], 4: [6, 13, 20, 27]}[v.bands]
    for y in ys:
        stripes += pen.poly([(-14, y - 2.2), (0, y + 0.5), (14, y - 2.2), (14, y + 2.2), (0, y + 4.8), (-14, y + 2.2)],
                            band, None)
    out += clip + '<g clip-path="url(#%s)">%s</g>' % (cid, stripes) + pen.closed(ab, "none")
    if not pose.dead:
        out += pen.arc(-2, 10, 7, 2.6, lighter(col, 0.5), 195, 250)
    # thorax and head
    out += pen.ellipse(0, -12, 8.5, 9.5, dark if v.bands < 4 else col)
    if v.spikes:
        for side in (-1, 1):
            out += pen.poly([(side * 7, -15), (side * 13, -19), (side * 8, -9)], v.band if not pose.dead else band,
                            OUTLINE, 1.8)
    out += jaws(pen, (3, -32), 5 + (1 if v.face else 0), 40 if pose.bite else 10, 2.6,
                greyed("#e8c47a") if pose.dead else "#e8c47a")
    out += pen.circle(0, -26, v.head, col)
    if v.face and not pose.dead:
        out += pen.ellipse(0, -29, v.head * 0.55, v.head * 0.4, v.face, OUTLINE, 1.5)
    # big compound eyes on the sides of the head
    for side in (-1, 1):
        e = pen.ellipse(side * v.head * 0.62, -26.5, 3.2, 5, "#2a2430" if not pose.dead else "#5a5c62", OUTLINE, 1.6)
        out += e
        if not pose.dead:
            out += pen.circle(side * v.head * 0.62 - 0.8, -28.5, 1.1, GLINT, None)
    if pose.dead:
        out += eyes(pen, (v.head * 0.62, -26.5), 2.3, None, dead=True)
    # wings over the back
    root = (4.5, -16)
    if pose.flying:
        fore, hind = (58, 40) if pose.wings == "back" else (132, 112)
        # the blur of the beat, then the wings where this frame holds them
        for side in (-1, 1):
            for a in range(40, 141, 20):
                out += wing(pen, side, root, a, 30, 6.5, 0.12, blur=True)
            out += wing(pen, side, root, fore, 30, 7, 0.55)
            out += wing(pen, side, (root[0] - 1, root[1] + 4), hind, 22, 5.5, 0.55)
    elif pose.dead:
        for side, a in ((-1, 60), (1, 150)):
            out += wing(pen, side, root, a, 24, 6.5, 0.45)
    else:
        for side in (-1, 1):
            out += wing(pen, side, root, 16, 30, 6, 0.55)
            out += wing(pen, side, (root[0] - 1, root[1] + 3), 26, 22, 5, 0.5)
    if pose.dead:
        out += draw_legs(pen, WASP_LEGS, pose, leg_col, 5, 2, fold=True)
        return corpse(pen, out, -28, (0, 4, 18, 36), [(-3, 10, 4.5), (5, 20, 3.5)])
    return out


# --- runner (60-61): long-legged, quick -------------------------------------------------------------------

RUNNER_LEGS = [Leg((-5, -12), 55, 20, 80, 20), Leg((-6, -8), 10, 22, -5, 22), Leg((-5, -4), -35, 20, -70, 24)]

RUNNERS = {
    60: Variant(size=0.95, col="#e05cae", crest=False, spurs=False),
    61: Variant(size=1.05, col="#a8378e", crest=True, spurs=True),
}
CYAN = "#62f0ff"


def runner(v, pose, cid):
    pen = Pen(65, 63, v.size, 0, -4 if pose.bite else 0)
    col, dark, light = v.col, darker(v.col, 0.45), lighter(v.col, 0.45)
    cyan = CYAN
    if pose.dead:
        col, dark, light, cyan = greyed(lighter(v.col, 0.2)), greyed(dark), greyed(light), greyed(CYAN)
    out = ""
    if not pose.dead:
        out += draw_legs(pen, RUNNER_LEGS, pose, dark, 5.8, 2.4, amount=24)
        if v.spurs:
            for side in (-1, 1):
                for i, leg in enumerate(RUNNER_LEGS):
                    knee = leg.points(side, swing_of(pose, side, i, 24))[1]
                    out += pen.circle(knee[0], knee[1], 2.4, cyan, OUTLINE, 1.5)
    out += jaws(pen, (3, -25), 6, 40 if pose.bite else 12, 2.6, lighter(v.col, 0.6) if not pose.dead else light)
    ab = [(0, -2), (7, 2), (9, 12), (7, 24), (0, 32), (-7, 24), (-9, 12), (-7, 2)]
    out += pen.closed(ab, col)
    out += pen.line([(0, 4), (0, 27)], dark, 2.4)
    if v.crest and not pose.dead:
        for y in (6, 14, 22):
            out += pen.poly([(-3, y + 3), (0, y - 4), (3, y + 3)], cyan, OUTLINE, 1.6)
    out += pen.ellipse(0, -8, 7.5, 8, col)
    out += pen.ellipse(0, -20, 6, 7, col)
    if not pose.dead:
        out += pen.arc(-1, 12, 6, 2.4, light, 195, 250) + pen.arc(0, -8, 5, 2.2, light, 200, 250)
    out += eyes(pen, (3, -22), 2.1, cyan, dead=pose.dead)
    if pose.dead:
        out += draw_legs(pen, RUNNER_LEGS, pose, dark, 5.5, 2.2, fold=True)
        return corpse(pen, out, 26, (0, 4, 20, 34), [(-3, 10, 4.5), (4, 19, 3.5)])
    return out


# --- spark (62): a fast exploder --------------------------------------------------------------------------

SPARK_LEGS = [Leg((-9, -14), 25, 12, -5, 13), Leg((-11, -5), -15, 13, -45, 13), Leg((-10, 4), -45, 13, -75, 14)]
SPARK = Variant(size=1.42, col="#3e3f5c", glow=CYAN, core="#e8feff")


def spark(v, pose, cid):
    pen = Pen(70, 70, v.size)
    if pose.burst:
        return burst_remains(pen, "spark", v.col, lighter(v.col, 0.3), v.glow, 1.1)
    k = [1.0, 1.14, 1.3][pose.swell]
    col, dark, light = mix(v.col, v.glow, 0.12 * pose.swell), darker(v.col, 0.4), lighter(v.col, 0.35)
    out = ""
    legs = [Leg((l.hip[0] * k, l.hip[1]), l.a1, l.l1, l.a2, l.l2) for l in SPARK_LEGS]
    out += draw_legs(pen, legs, pose, dark, 6.5, 2.8, amount=20)
    # a torpedo: pointed nose, widest behind the head, a rounded tail holding the fuse
    body = [(0, -32), (9 * k, -22), (14 * k, -6), (13 * k, 12), (9 * k, 26), (0, 31), (-9 * k, 26), (-13 * k, 12),
            (-14 * k, -6), (-9 * k, -22)]
    out += pen.closed(body, col)
    # side fins
    for side in (-1, 1):
        out += pen.poly([(side * 12 * k, 8), (side * 19 * k, 18), (side * 10 * k, 20)], dark, OUTLINE, 2)
    # the head cap and its eyes
    out += pen.closed([(0, -32), (8 * k, -23), (0, -18), (-8 * k, -23)], dark, OUTLINE, 2.2)
    out += eyes(pen, (3.5 * k, -24), 1.9, v.glow, glint=True)
    # glowing seams across the body, brighter as it swells
    for y in (-8, 2, 12):
        half = 12 * k * math.sqrt(max(0.1, 1 - ((y - 2) / 32.0) ** 2))
        out += pen.quad((-half, y), (0, y + 3), (half, y), v.glow if pose.swell else lighter(v.col, 0.2),
                        2.2 + 0.8 * pose.swell)
    out += pen.arc(-3, -6, 9 * k, 2.6, light, 200, 250)
    out += glow(pen, 0, 20, 6.5 * (1 + 0.15 * pose.swell), v.glow, v.core, 0.6 + pose.swell)
    if pose.swell == 2:
        rng = random.Random("sparks")
        for i in range(6):
            a = math.tau * i / 6 + rng.uniform(-0.3, 0.3)
            x, y = math.cos(a) * 26, math.sin(a) * 28
            star = [(x + math.cos(a + j * math.pi / 2) * (5 if j % 2 == 0 else 1.8),
                     y + math.sin(a + j * math.pi / 2) * (5 if j % 2 == 0 else 1.8)) for j in range(4)]
            out += pen.poly(star, v.core, v.glow, 1.4)
        out += pen.circle(0, 2, 34, v.glow, None, 0, ' fill-opacity="0.2"')
    return out


# --- crusher (63): a heavy plated isopod ------------------------------------------------------------------

CRUSHER = Variant(size=1.42, col="#6b2e5f", rim="#c064a8", eye=CYAN)


def crusher(v, pose, cid):
    pen = Pen(85, 88, v.size, 0, -3 if pose.bite else 0)
    col, dark, rim = v.col, darker(v.col, 0.45), v.rim
    if pose.dead:
        col, dark, rim = greyed(lighter(v.col, 0.2)), greyed(dark), greyed(rim)
        # curled into a ball, plates outward, as pill bugs do
        out = pen.circle(0, 4, 27, col)
        for k, r in enumerate((22, 16, 10)):
            out += pen.arc(0, 4, r, 2.8, dark, 120 + k * 20, 420 - k * 20)
        for a in range(0, 360, 45):
            x, y = math.cos(math.radians(a)) * 27, 4 + math.sin(math.radians(a)) * 27
            out += pen.line([(x * 0.82, 4 + (y - 4) * 0.82), (x, y)], OUTLINE, 2.4)
        for side in (-1, 1):
            out += mandible(pen, side, (side * 6, -20), 10, -5, 5, greyed("#e6cfa0"))
        out += pen.arc(-4, 0, 19, 3.2, lighter(col, 0.3), 200, 250)
        return corpse(pen, out, 0, (0, 4, 30, 30), [(-7, 0, 5), (8, 8, 4.5), (0, 15, 3.5)])
    out = ""
    legs = [Leg((-22, y), 5 - i * 6, 7, -20 - i * 6, 8) for i, y in enumerate(range(-22, 30, 8))]
    out += draw_legs(pen, legs, pose, dark, 7.5, 3.4, amount=12)
    # tail prongs
    for side in (-1, 1):
        out += pen.poly([(side * 5, 36), (side * 12, 47), (side * 14, 38)], rim, OUTLINE, 2.2)
    out += jaws(pen, (10, -35), 24, 60 if pose.bite else 38, 9, "#e6cfa0", 3)
    outline = [(0, -38), (18, -33), (27, -18), (30, 2), (27, 24), (17, 38), (0, 42), (-17, 38), (-27, 24),
               (-30, 2), (-27, -18), (-18, -33)]
    out += pen.closed(outline, col)
    # the plates: rims across the back, lit edges toward the front
    for k, y in enumerate(range(-22, 38, 9)):
        half = 30 * math.sqrt(max(0.0, 1 - ((y - 2) / 41.0) ** 2)) * 0.96
        out += pen.quad((-half, y), (0, y + 5), (half, y), OUTLINE, 3)
        out += pen.quad((-half * 0.9, y + 2.2), (0, y + 7), (half * 0.9, y + 2.2), rim, 1.8)
    out += pen.closed([(0, -38), (18, -33), (24, -24), (0, -20), (-24, -24), (-18, -33)], dark, OUTLINE, 2.5)
    out += pen.arc(-6, -2, 22, 3.4, lighter(col, 0.35), 200, 245)
    for side in (-1, 1):
        out += glow(pen, side * 10, -29, 2.6, v.eye, "#ffffff", 0.2)
    return out


# --- the table of looks and what is written -----------------------------------------------------------

# look family -> (drawer, picture size in px, the poses of pictures 0..8); a drawer takes the variant, the
# pose and an id for the clip paths it defines, and returns its shapes, or (under the shadow, over it)
FAMILIES = {
    "biter": (biter, 110, WALKER_POSES),
    "shell": (shell, 150, WALKER_POSES),
    "sleeper": (sleeper, 110, WALKER_POSES),
    "bomb": (bomb, 150, EXPLODER_POSES),
    "wasp": (wasp, 130, WASP_POSES),
    "runner": (runner, 130, WALKER_POSES),
    "spark": (spark, 140, EXPLODER_POSES),
    "crusher": (crusher, 170, WALKER_POSES),
}

# identifier -> (look, variant); the looks match game/bugs/bug_kinds.h
KINDS = {}
KINDS.update({i: ("biter", v) for i, v in BITERS.items()})
KINDS.update({i: ("shell", v) for i, v in SHELLS.items()})
KINDS[30] = ("sleeper", SLEEPER)
KINDS.update({i: ("bomb", v) for i, v in BOMBS.items()})
KINDS.update({i: ("wasp", v) for i, v in WASPS.items()})
KINDS.update({i: ("runner", v) for i, v in RUNNERS.items()})
KINDS[62] = ("spark", SPARK)
KINDS[63] = ("crusher", CRUSHER)


def picture(bug_id, pose):
    look, v = KINDS[bug_id]
    draw, size, _ = FAMILIES[look]
    body = draw(v, pose, "clip%d" % bug_id)
    under = ""
    if isinstance(body, tuple):
        under, body = body
    if pose.flying:
        dx, dy, alpha = SHADOW_FLYING
    elif pose.dead or pose.burst:
        dx, dy, alpha = SHADOW_DEAD
    else:
        dx, dy, alpha = SHADOW_GROUND
    if pose.burst:   # the scorch lies flat on the ground: no shadow
        return size, size, under + body
    # a clip path is defined once, outside the shadow's copy
    clips = ""
    while "<clipPath" in body:
        a = body.index("<clipPath")
        b = body.index("</clipPath>", a) + len("</clipPath>")
        clips += body[a:b]
        body = body[:a] + body[b:]
    return size, size, under + shadow(body, dx, dy, alpha) + body, clips


SPRITES = {}
for _id, (_look, _v) in KINDS.items():
    for _n, _pose in enumerate(FAMILIES[_look][2]):
        SPRITES["Textures/Bugs/Bug%d_%d" % (_id, _n)] = (lambda i, p: lambda: picture(i, p))(_id, _pose)
# the sleeping bug's template shows these two until the movement takes over
SPRITES["Textures/Bugs/Bug30"] = lambda: picture(30, REST)
SPRITES["Textures/Bugs/Bug30Sleeping"] = lambda: picture(30, Pose(asleep=True))

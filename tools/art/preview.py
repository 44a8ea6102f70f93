#!/usr/bin/env python3
"""Composes preview pictures of the baked art, to check seams and readability by eye.

  python3 tools/art/preview.py <baked assets dir> <output dir>
      e.g. python3 tools/art/preview.py build/art/assets build/art/preview

Writes, as SVG and (through rsvg-convert) PNG:
  seams.png    every terrain type as a 6 x 6 patch at full atlas resolution (128 px per tile), its
               variants picked the way the land mesh picks them (chessboard of variant pairs, random
               within a pair), so any seam between variants shows up;
  battle.png   a 16 x 12 tile patch at phone scale (64 px per tile) with mixed terrain laid out by the
               game's terrain rules in small, and bases, foundations, ore, plants, bugs and the cloud
               square on it, to judge how objects read on the ground;
  robots.png   every robot kind in every mode, then robots at work around a base, at 40 px per tile
               (a 540 x 960 phone), and beside it all the same in grey, to tell the kinds apart by shape;
  fog.png      cloud cells over the ground at phone scale, a ragged region uncovered, each clear cell
               shaped and turned as the cloud mesh does, to check the fog strip's seams;
  panel.png    the production panel over the map at phone scale, buttons tinted as the game tints them;
  bugs.png     every bug kind in a row with its nine pictures, then bugs marching on a base and corpses
               lying about, at 40 px per tile, and beside it all the same in grey, to tell the families
               and the kinds within a family apart; bugs_zoom.png the same at 100 px per tile.
The baked PNGs are embedded as data URIs, so the previews stand alone. Python 3 standard library only.
"""
import base64
import math
import os
import random
import struct
import subprocess
import sys

C = 128
TYPES = ["FIELD", "GRASS", "GRASS_FIELD", "SWAMP", "SWAMP_FIELD", "STONE", "STONE_FIELD", "SAND",
         "SAND_FIELD", "BASE", "BASE_FIELD", "LEVEL2", "LEVEL2_FIELD", "LEVEL3", "LEVEL3_FIELD"]
PPU = 100  # pixels per world unit the sprites are drawn for


def png_size(fn):
    with open(fn, "rb") as fh:
        head = fh.read(24)
    return struct.unpack(">II", head[16:24])


def data_uri(fn):
    with open(fn, "rb") as fh:
        return "data:image/png;base64," + base64.b64encode(fh.read()).decode("ascii")


class Sheet:
    def __init__(self, assets):
        self.assets = assets
        self.defs = []
        self.ids = {}

    def ref(self, asset):
        """Defines the image of `asset` once and returns (id, width, height)."""
        if asset not in self.ids:
            fn = os.path.join(self.assets, asset + ".png")
            w, h = png_size(fn)
            iid = "i%d" % len(self.ids)
            self.defs.append('<image id="%s" width="%d" height="%d" xlink:href="%s"/>' % (iid, w, h, data_uri(fn)))
            self.ids[asset] = (iid, w, h)
        return self.ids[asset]

    def tile(self, x, y, size, type_name, vrow):
        """One land tile: the atlas cell of the type at texture row vrow (1..4, counted bottom-up)."""
        iid, _, _ = self.ref("Textures/Land/LandAtlas")
        col = TYPES.index(type_name)
        image_row = 4 - vrow
        return ('<svg x="%g" y="%g" width="%g" height="%g" viewBox="%d %d %d %d"><use xlink:href="#%s"/></svg>'
                % (x, y, size, size, col * C, image_row * C, C, C, iid))

    def sprite(self, asset, cx, cy, tile_px, scale=1.0, rot=0):
        """A sprite centred on (cx, cy) sized by pixels-per-unit, like the game sizes it."""
        iid, w, h = self.ref(asset)
        k = tile_px / PPU * scale
        return ('<g transform="translate(%g,%g) rotate(%g) scale(%g) translate(%g,%g)"><use xlink:href="#%s"/></g>'
                % (cx, cy, rot, k, -w / 2, -h / 2, iid))

    def document(self, w, h, body):
        return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                'width="%d" height="%d"><defs>%s</defs>%s</svg>' % (w, h, "".join(self.defs), body))


def chess_vrow(rng, c, r):
    a = 2 if (c + r) % 2 == 0 else 1
    return a + 2 if rng.random() < 0.5 else a


def seams(sheet, rng):
    n, px, per_row = 6, C, 5
    body = []
    for i, t in enumerate(TYPES):
        ox, oy = (i % per_row) * (n * px + 24), (i // per_row) * (n * px + 24)
        for c in range(n):
            for r in range(n):
                body.append(sheet.tile(ox + c * px, oy + (n - 1 - r) * px, px, t, chess_vrow(rng, c, r)))
    w = per_row * (n * px + 24)
    h = 3 * (n * px + 24)
    return sheet.document(w, h, '<rect width="%d" height="%d" fill="#222"/>' % (w, h) + "".join(body))


def small_map(rng, cols, rows):
    """Terrain by the game's own rules, in small: sand on one side with its rim refined, grass-field sprinkle,
    speckled islands, lonely tiles refined to their *_FIELD form, a 4 x 4 block of base ground."""
    g = [["FIELD"] * rows for _ in range(cols)]
    for c in range(cols):
        for r in range(rows):
            t = (c - cols * 0.62) / 3.5
            if rng.random() < t:
                g[c][r] = "SAND"
            elif c < cols * 0.45 and rng.random() < 0.12:
                g[c][r] = "GRASS_FIELD"

    def speckle(t, cx, cy, rad, p):
        for c in range(cols):
            for r in range(rows):
                if (c - cx) ** 2 + (r - cy) ** 2 < rad * rad and rng.random() < p:
                    g[c][r] = t
    speckle("STONE", 3, 9, 3.2, 0.45)
    speckle("GRASS", 2, 3, 2.6, 0.5)
    speckle("SWAMP", 7, 1.5, 2.6, 0.45)
    speckle("LEVEL2", 8.5, 10, 2.4, 0.4)
    speckle("LEVEL3", 13, 3, 2.2, 0.5)

    def n_of(c, r, *ts):
        return sum(1 for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1))
                   if 0 <= c + dc < cols and 0 <= r + dr < rows and g[c + dc][r + dr] in ts)
    for c in range(1, cols - 1):
        for r in range(1, rows - 1):
            t = g[c][r]
            if t == "SAND" and n_of(c, r, "SAND", "SAND_FIELD") <= 3:
                g[c][r] = "SAND_FIELD"
            for base in ("STONE", "LEVEL2", "LEVEL3", "SWAMP"):
                if t == base and n_of(c, r, base, base + "_FIELD") == 0:
                    g[c][r] = base + "_FIELD"
    for c in range(4, 8):
        for r in range(4, 8):
            g[c][r] = "BASE"
    return g


def battle(sheet, rng):
    cols, rows, px = 16, 12, 64
    g = small_map(rng, cols, rows)
    body = []
    for c in range(cols):
        for r in range(rows):
            body.append(sheet.tile(c * px, (rows - 1 - r) * px, px, g[c][r], chess_vrow(rng, c, r)))

    def world(c, r):  # a grid corner (c, r) in preview pixels; rows count upward like the map
        return c * px, (rows - r) * px
    objs = []
    objs.append(("Textures/Bases/BaseFinished", world(6, 6), 1.0, 0))
    objs.append(("Textures/Bases/BaseUnfinished", world(11.5, 8), 1.0, 0))
    objs.append(("Textures/Turrets/TurretFoundation", world(2, 6.5), 1.0, 0))
    objs.append(("Textures/Turrets/TurretFoundation", world(14, 10), 1.0, 0))
    objs.append(("Textures/Turrets/TurretBarrel0", world(14, 10), 1.0, 0))
    objs.append(("Textures/Traps/TrapFoundation", world(9.5, 3.5), 1.0, 0))
    for i in range(4):
        objs.append(("Textures/Ore/OreStage%d" % i, world(1.5 + i * 1.0 + (i // 2), 10.5 - (i % 2)), 1.0, 0))
    for i in range(10):
        st = [0.6, 0.9, 1.1, 1.4, 1.7][i % 5]
        objs.append(("Textures/Plants/Plant%d" % (i + 1), world(1.5 + (i % 5) * 1.0, 1.5 + (i // 5) * 1.2), st * 0.6, 0))
    objs.append(("Textures/Bugs/Bug30", world(10.5, 5.5), 1.0, 35))
    objs.append(("Textures/Bugs/Bug22_0", world(8.5, 2.3), 1.0, -60))
    objs.append(("Textures/Bugs/Bug12_6", world(14.5, 2.5), 1.0, 10))
    objs.append(("Textures/Bugs/Bug30Sleeping", world(12.5, 1.8), 1.0, -120))
    for asset, (x, y), s, rot in objs:
        if os.path.exists(os.path.join(sheet.assets, asset + ".png")):
            body.append(sheet.sprite(asset, x, y, px, s, rot))
    # the cloud square beyond the map's edge, 4 x 4 tiles, on the right
    if os.path.exists(os.path.join(sheet.assets, "Textures/Clouds/CloudSquare.png")):
        for k in range(3):
            body.append(sheet.sprite("Textures/Clouds/CloudSquare", (cols + 2) * px, (k * 4 + 2) * px, px))
    w, h = (cols + 4) * px, rows * px
    return sheet.document(w, h, "".join(body))


ROBOT_KINDS = ["Loader", "Miner", "Fighter", "Defender", "Builder"]
ROBOT_MODES = ["", "Signal", "FightMode", "Load", "WithoutShadow", "White"]


def greyscale(svg_body, w, h, dx):
    """The same picture again, dx to the right, without colour: kinds must still be told apart."""
    return ('<filter id="grey" color-interpolation-filters="sRGB"><feColorMatrix type="saturate" values="0"/></filter>'
            '<g transform="translate(%g,0)" filter="url(#grey)">%s</g>' % (dx, svg_body))


def robots(sheet, rng):
    """Every kind in every mode on 2 x 2 tiles of varied ground, then a patch around a base with robots
    about their work at random headings, all at phone scale (40 px per tile); beside it the same in grey."""
    px, cell = 40, 2
    grounds = ["FIELD", "GRASS", "SAND", "STONE", "BASE", "SWAMP"]
    body = []
    for j, kind in enumerate(ROBOT_KINDS):
        for i, mode in enumerate(ROBOT_MODES):
            for dc in range(cell):
                for dr in range(cell):
                    body.append(sheet.tile((i * cell + dc) * px, (j * cell + dr) * px, px, grounds[i],
                                           chess_vrow(rng, dc, dr)))
            asset = "Textures/Robots/" + kind + mode
            if os.path.exists(os.path.join(sheet.assets, asset + ".png")):
                body.append(sheet.sprite(asset, (i * cell + 1) * px, (j * cell + 1) * px, px))
    top = len(ROBOT_KINDS) * cell * px
    cols, rows = len(ROBOT_MODES) * cell, 10
    g = small_map(rng, 16, 12)
    for c in range(cols):
        for r in range(rows):
            body.append(sheet.tile(c * px, top + (rows - 1 - r) * px, px, g[c + 1][r + 1], chess_vrow(rng, c, r)))
    body.append(sheet.sprite("Textures/Bases/BaseFinished", 6 * px, top + 5 * px, px))
    for k in range(26):
        kind = ROBOT_KINDS[k % 5]
        mode = ["", "", "Signal", "FightMode", "Load"][rng.randrange(5)]
        x, y = rng.uniform(0.6, cols - 0.6), rng.uniform(0.6, rows - 0.6)
        if abs(x - 6) < 2 and abs(y - 5) < 2:
            continue
        asset = "Textures/Robots/" + kind + mode
        if os.path.exists(os.path.join(sheet.assets, asset + ".png")):
            body.append(sheet.sprite(asset, x * px, top + y * px, px, 1.0, rng.uniform(0, 360)))
    w, h = cols * px, top + rows * px
    inner = "".join(body)
    return sheet.document(2 * w + 20, h, inner + greyscale(inner, w, h, w + 20))


BUG_IDS = [10, 11, 12, 13, 20, 21, 22, 23, 30, 40, 41, 42, 50, 51, 52, 53, 54, 60, 61, 62, 63]
BUG_GROUNDS = ["FIELD", "GRASS", "SAND", "STONE", "SWAMP", "LEVEL2", "LEVEL3", "BASE", "FIELD"]


def bugs(sheet, rng, px=40):
    """Every bug kind in a row: its nine pictures on varied ground, 1.6 tiles a cell, then a patch with bugs
    marching on a base at random headings and corpses lying about, at px per tile (40: a 540 x 960 phone);
    beside it all the same in grey, to tell the families and the kinds of a family apart."""
    cell, label = 1.6 * px, 1.2 * px
    body = []
    for j, bug in enumerate(BUG_IDS):
        y0 = j * cell
        body.append('<rect x="0" y="%g" width="%g" height="%g" fill="%s"/>' % (y0, label, cell,
                                                                           "#2a2f3a" if j % 2 else "#343a46"))
        body.append('<text x="%g" y="%g" font-size="%g" font-family="sans-serif" font-weight="bold" fill="#ffffff" '
                    'text-anchor="middle">%d</text>' % (label / 2, y0 + cell / 2 + 0.2 * px, 0.55 * px, bug))
        for n in range(9):
            x0 = label + n * cell
            body.append('<svg x="%g" y="%g" width="%g" height="%g" viewBox="0 0 %g %g">' % (x0, y0, cell, cell, cell,
                                                                                       cell))
            for dc in range(2):
                for dr in range(2):
                    body.append(sheet.tile(dc * px, dr * px, px, BUG_GROUNDS[n], chess_vrow(rng, dc, dr)))
            body.append("</svg>")
            asset = "Textures/Bugs/Bug%d_%d" % (bug, n)
            if os.path.exists(os.path.join(sheet.assets, asset + ".png")):
                body.append(sheet.sprite(asset, x0 + cell / 2, y0 + cell / 2, px))
    top = len(BUG_IDS) * cell
    cols, rows = int(math.ceil((label + 9 * cell) / px)), 12
    g = small_map(rng, 16, 14)
    for c in range(cols):
        for r in range(rows):
            body.append(sheet.tile(c * px, top + (rows - 1 - r) * px, px, g[c % 16][r + 1], chess_vrow(rng, c, r)))
    bx, by = cols / 2, rows / 2
    body.append(sheet.sprite("Textures/Bases/BaseFinished", bx * px, top + by * px, px))
    for k in range(30):
        bug = BUG_IDS[k % len(BUG_IDS)]
        x, y = rng.uniform(0.8, cols - 0.8), rng.uniform(0.8, rows - 0.8)
        if abs(x - bx) < 2 and abs(y - by) < 2:
            continue
        dead = k % 5 == 4
        n = (7 if 40 <= bug < 50 or bug == 62 else 6) if dead else (7 + k % 2 if 50 <= bug < 60 else k % 5)
        heading = math.degrees(math.atan2(bx - x, -(by - y))) + rng.uniform(-25, 25)  # roughly at the base
        asset = "Textures/Bugs/Bug%d_%d" % (bug, n)
        if os.path.exists(os.path.join(sheet.assets, asset + ".png")):
            body.append(sheet.sprite(asset, x * px, top + y * px, px, 1.0, heading))
    w, h = cols * px, top + rows * px
    inner = "".join(body)
    return sheet.document(2 * w + 20, h, inner + greyscale(inner, w, h, w + 20))


def bugs_zoom(sheet, rng):
    """The same sheet at 100 px per tile, the pictures' own size, to look at details."""
    return bugs(sheet, rng, 100)


# (clouded sides: left, up, right, down) -> (picture index in the fog strip, quarter turns clockwise)
FOG_SHAPES = {
    (0, 0, 0, 0): (0, 0),
    (1, 0, 0, 0): (2, 0), (0, 1, 0, 0): (2, 1), (0, 0, 1, 0): (2, 2), (0, 0, 0, 1): (2, 3),
    (1, 0, 0, 1): (3, 0), (1, 1, 0, 0): (3, 1), (0, 1, 1, 0): (3, 2), (0, 0, 1, 1): (3, 3),
    (1, 0, 1, 0): (5, 0), (0, 1, 0, 1): (5, 1),
    (1, 1, 0, 1): (4, 0), (1, 1, 1, 0): (4, 1), (0, 1, 1, 1): (4, 2), (1, 0, 1, 1): (4, 3),
    (1, 1, 1, 1): (6, 0),
}


def fog(sheet, rng):
    """A patch of cloud cells over the ground at phone scale (4 tiles of 40 px a cell), some uncovered in
    a ragged region, each clear cell shaped and turned as the cloud mesh does (its texture rectangle
    inset by one texel), so seams between pictures in every turn show up."""
    cols, rows, px = 8, 6, 40
    cell = 4 * px
    clear = set()
    for c, r in ((2, 2), (3, 2), (2, 3), (3, 3), (4, 3), (5, 3), (5, 2), (1, 2), (3, 4), (6, 3), (6, 4), (4, 1)):
        clear.add((c, r))
    clear |= {(c, r) for c in range(cols) for r in range(rows) if rng.random() < 0.08 and 0 < c < cols - 1}
    g = small_map(rng, 32, 24)
    body = []
    for c in range(cols * 4):
        for r in range(rows * 4):
            body.append(sheet.tile(c * px, (rows * 4 - 1 - r) * px, px, g[c][r], chess_vrow(rng, c, r)))
    iid, _, h = sheet.ref("Textures/Clouds/Clouds")
    for c in range(cols):
        for r in range(rows):
            if (c, r) not in clear:
                k, turns = 1, 0
            else:
                def clouded(dc, dr):
                    nc, nr = c + dc, r + dr
                    return int(not (0 <= nc < cols and 0 <= nr < rows) or (nc, nr) not in clear)
                k, turns = FOG_SHAPES[(clouded(-1, 0), clouded(0, 1), clouded(1, 0), clouded(0, -1))]
            x, y = c * cell, (rows - 1 - r) * cell
            body.append('<g transform="rotate(%d,%g,%g)"><svg x="%g" y="%g" width="%g" height="%g" '
                        'viewBox="%g 1 %g %g" preserveAspectRatio="none"><use xlink:href="#%s"/></svg></g>'
                        % (90 * turns, x + cell / 2, y + cell / 2, x, y, cell, cell, k * h + 1,
                           h - 2, h - 2, iid))
    return sheet.document(cols * cell, rows * cell, "".join(body))


def tinted(sheet, asset, cx, cy, px, rgb, fid):
    """A sprite multiplied by a tint colour, as the game tints the kind buttons."""
    flt = ('<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
           'values="%g 0 0 0 0 0 %g 0 0 0 0 0 %g 0 0 0 0 0 1 0"/></filter>' % ((fid,) + rgb))
    return flt + '<g filter="url(#%s)">%s</g>' % (fid, sheet.sprite(asset, cx, cy, px))


def panel(sheet, rng):
    """The production panel as the player sees it over the map, at 40 px per unit: five kind buttons
    3.1745 units apart (three affordable, two not), each with its robot, price icons and a cancel button,
    the progress bar under the first, the pointer on the top edge, and the selection frame on a base."""
    px, cols, rows = 40, 18, 14
    g = small_map(rng, cols + 2, rows + 2)
    body = [sheet.tile(c * px, (rows - 1 - r) * px, px, g[c][r], chess_vrow(rng, c, r))
            for c in range(cols) for r in range(rows)]
    body.append(sheet.sprite("Textures/Bases/BaseFinished", 7 * px, 4 * px, px))
    body.append(sheet.sprite("Textures/UI/BaseSelectionFrame", 7 * px, 4 * px, px))
    body.append(sheet.sprite("Textures/Robots/Fighter", 11 * px, 3 * px, px, 1.0, 30))
    cx, cy = 9 * px, (rows - 2.3) * px          # the panel's centre; its bottom is the screen's bottom
    body.append(sheet.sprite("Textures/UI/PointerToBase", 7 * px, cy - 2.3 * px - 0.3 * px + 2, px))
    body.append(sheet.sprite("Textures/UI/BotProductionPanel", cx, cy, px))
    for k, kind in enumerate(ROBOT_KINDS):
        bx, by = cx + (k - 2) * 3.1745 * px, cy + 0.1 * px
        tint = (0.58, 0.57, 0.54) if k < 3 else (0.33, 0.33, 0.33)
        body.append(tinted(sheet, "Textures/UI/BotProductionButton", bx, by, px, tint, "tint%d" % k))
        body.append(sheet.sprite("Textures/Robots/%sWithoutShadow" % kind, bx, by - 0.35 * px, px, 1.5))
        body.append(sheet.sprite("Textures/UI/EnergyIcon", bx - 1.0 * px, by + 0.85 * px, px, 0.5))
        body.append('<text x="%g" y="%g" font-size="%g" font-family="sans-serif" font-weight="bold" '
                    'fill="#1f2430">%d</text>' % (bx - 0.65 * px, by + 1.02 * px, 0.5 * px, 20 + 15 * k))
        body.append(sheet.sprite("Textures/UI/OreIcon", bx + 0.45 * px, by + 0.85 * px, px, 0.5))
        if k in (0, 3):
            body.append(sheet.sprite("Textures/UI/CancelButton", bx + 1.25 * px, by - 1.25 * px, px, 0.8))
    bar = 0.6
    body.append('<g transform="translate(%g,%g) scale(%g,%g) translate(-50,-50)"><use xlink:href="#%s"/></g>'
                % (cx + (bar * 1.5235 - 7.8725) * px, cy + 1.07 * px, bar * 3.047 * px / PPU, 0.2 * px / PPU,
                   sheet.ref("Textures/UI/ProgressBar")[0]))
    return sheet.document(cols * px, rows * px, "".join(body))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: preview.py <baked assets dir> <output dir>")
    assets, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    rng = random.Random(7)
    for name, make in (("seams", seams), ("battle", battle), ("robots", robots), ("fog", fog), ("panel", panel),
                       ("bugs", bugs), ("bugs_zoom", bugs_zoom)):
        svg = os.path.join(out, name + ".svg")
        with open(svg, "w") as fh:
            fh.write(make(Sheet(assets), rng))
        subprocess.run(["rsvg-convert", "--format=png", "--output=" + os.path.join(out, name + ".png"), svg],
                       check=True)
        print("wrote", os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main()

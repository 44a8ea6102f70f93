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
               square on it, to judge how objects read on the ground.
The baked PNGs are embedded as data URIs, so the previews stand alone. Python 3 standard library only.
"""
import base64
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


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: preview.py <baked assets dir> <output dir>")
    assets, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    rng = random.Random(7)
    for name, make in (("seams", seams), ("battle", battle)):
        svg = os.path.join(out, name + ".svg")
        with open(svg, "w") as fh:
            fh.write(make(Sheet(assets), rng))
        subprocess.run(["rsvg-convert", "--format=png", "--output=" + os.path.join(out, name + ".png"), svg],
                       check=True)
        print("wrote", os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main()

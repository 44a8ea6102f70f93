#!/usr/bin/python3
"""Gathers the baked assets the web build packs into its download.

    pack_assets.py BAKED_DIR OUT_DIR

Everything the game loads from BAKED_DIR (a native build's assets folder), less what it never
reads there: the single PNGs of the sprites packed into the atlas pages (the game draws those
from their page; the atlas index, Atlases/Atlas.txt, lists them) and the build's own files.
OUT_DIR is made afresh.
"""
import os
import shutil
import sys


def packed_sprites(baked):
    index = os.path.join(baked, "Atlases", "Atlas.txt")
    sprites = set()
    with open(index, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if len(words) >= 2 and words[0] == "sprite":
                sprites.add(words[1] + ".png")
    return sprites


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: pack_assets.py BAKED_DIR OUT_DIR")
    baked, out = sys.argv[1], sys.argv[2]
    try:
        skipped = packed_sprites(baked)
    except OSError as e:
        sys.exit(f"pack_assets: {e}")
    shutil.rmtree(out, ignore_errors=True)
    kept = 0
    for where, folders, files in os.walk(baked):
        folders[:] = [d for d in folders if d != "CMakeFiles"]
        for name in files:
            source = os.path.join(where, name)
            rel = os.path.relpath(source, baked).replace(os.sep, "/")
            if rel in skipped or name.endswith(".cmake"):
                continue
            target = os.path.join(out, rel)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(source, target)
            kept += os.path.getsize(target)
    print(f"pack_assets: {kept} bytes of assets, {len(skipped)} packed sprites left to their pages")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Cuts the game's fonts down to the characters it can show, for the web build's download.

    subset_fonts.py OUT_DIR SOURCE_ROOT FONT...

The game draws only its own texts: the translations and the strings of its code, and numbers.
No player types anything. So every font keeps the Latin, Greek and Cyrillic blocks, the common
punctuation, arrows and shapes, and every other character found in the texts under
SOURCE_ROOT/assets/text and the sources of game/, engine/, app/ and platform/. A collection
(.ttc) keeps all its faces in their order, so a face index chosen for a language stays right.
Each font is written to OUT_DIR under the path it has on the system (OUT_DIR/usr/share/...), the
path the game looks for it at. Needs Debian's fonttools (python3-fonttools).
"""
import logging
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# Whole blocks: the alphabets of the game's European languages, with room for new texts.
BLOCKS = [
    (0x0020, 0x007E), (0x00A0, 0x024F),  # Latin
    (0x0370, 0x03FF), (0x0400, 0x052F),  # Greek, Cyrillic
    (0x2000, 0x206F), (0x20A0, 0x20BF),  # punctuation, currency
    (0x2190, 0x21FF), (0x2200, 0x22FF), (0x25A0, 0x25FF),  # arrows, maths, shapes
    (0xFFFD, 0xFFFD),  # what a broken text shows
]


def characters(root):
    found = set()
    for start, end in BLOCKS:
        found.update(range(start, end + 1))
    folders = [os.path.join(root, "assets", "text")] + [os.path.join(root, d) for d in ("game", "engine", "app", "platform")]
    for folder in folders:
        for where, _, files in os.walk(folder):
            for name in files:
                if folder.endswith("text") or name.endswith((".cpp", ".h")):
                    with open(os.path.join(where, name), encoding="utf-8", errors="ignore") as f:
                        found.update(ord(c) for c in f.read() if ord(c) >= 0x20)
    return found


def subset_font(font, unicodes):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)


def main():
    # fontTools says which tables it drops (the font tools' own timestamps); nothing to act on.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    if len(sys.argv) < 4:
        sys.exit("usage: subset_fonts.py OUT_DIR SOURCE_ROOT FONT...")
    out_dir, root, fonts = sys.argv[1], sys.argv[2], sys.argv[3:]
    unicodes = characters(root)
    for path in fonts:
        target = os.path.join(out_dir, path.lstrip("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        try:
            if path.endswith(".ttc"):
                collection = TTCollection(path)
                for face in collection.fonts:
                    subset_font(face, unicodes)
                collection.save(target + ".part")
            else:
                font = TTFont(path)
                subset_font(font, unicodes)
                font.save(target + ".part")
        except Exception as e:  # one line, not a trace: the font is outside input
            sys.exit(f"subset_fonts: {path}: {e}")
        os.replace(target + ".part", target)
        print(f"subset_fonts: {path}: {os.path.getsize(path)} -> {os.path.getsize(target)} bytes")


if __name__ == "__main__":
    main()

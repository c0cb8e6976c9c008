#!/usr/bin/env python3
"""Writes every sprite of sprites.txt and ui_sprites.txt as assets/sprites/<name>.svg.

    python3 assets/art/generate.py                 # all sprites
    python3 assets/art/generate.py 'North_00_*'    # only names matching a pattern

A file is rewritten only when its text changes, so the build rasterises
only pictures that really changed.  Every listed name must have a drawer
and every drawer a listed name.  Names in handmade.txt belong to an artist
who has replaced the generated file; they are never overwritten.
"""

import fnmatch
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

from reg import SPRITES  # noqa: E402
import walls  # noqa: E402,F401
import level1  # noqa: E402,F401
import level2  # noqa: E402,F401
import level3  # noqa: E402,F401
import bubbles  # noqa: E402,F401
import itemart  # noqa: E402,F401
import pages  # noqa: E402,F401
import ui  # noqa: E402,F401
import ads  # noqa: E402,F401
import savecode  # noqa: E402,F401

import english  # noqa: E402

OUT = os.path.join(os.path.dirname(HERE), "sprites")
# pictures with words: their English drawings
OUT_EN = os.path.join(OUT, "en")


def listed():
    names = []
    for f in ("sprites.txt", "ui_sprites.txt"):
        with open(os.path.join(HERE, f), encoding="utf-8") as fh:
            names += [ln.strip() for ln in fh if ln.strip()]
    return names


def handmade():
    path = os.path.join(HERE, "handmade.txt")
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as fh:
        return {ln.split("#")[0].strip() for ln in fh} - {""}


def write(path, text):
    """Writes the file if its text changed; 1 when it did."""
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as fh:
            old = fh.read()
    if old == text:
        return 0
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)
    return 1


def main(argv):
    names = listed()
    keep = handmade()
    missing = [n for n in names if n not in SPRITES]
    extra = sorted(set(SPRITES) - set(names))
    if missing or extra:
        sys.exit(f"no drawer for: {missing}\nnot listed: {extra}")
    pats = argv[1:] or ["*"]
    os.makedirs(OUT_EN, exist_ok=True)
    written = 0
    for n in names:
        if n in keep or not any(fnmatch.fnmatchcase(n, p) for p in pats):
            continue
        english.use("ja")
        text = SPRITES[n]().svg()
        english.use("en")
        english.start_drawing()
        text_en = SPRITES[n]().svg()
        english.use("ja")
        written += write(os.path.join(OUT, n + ".svg"), text)
        # a picture whose words are the same in both languages: one drawing serves both
        path_en = os.path.join(OUT_EN, n + ".svg")
        if english.changed():
            written += write(path_en, text_en)
        elif os.path.exists(path_en):
            os.remove(path_en)
    print(f"{written} sprite(s) written")


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/env python3
"""Where the game puts what takes a tap, as the pictures are drawn to it.

    python3 assets/art/places.py [--check] [build/torvanel_views]

places.json is written by the game (`torvanel_views --places`): for every picture the game
shows, the rectangle of each hotspot and lock button it places there ("views"), and where the
close-ups build their own pieces, lock buttons, tap-order spots and overlays ("placed").  All
as (X, Y, W, H) in world units: origin at the screen centre, y up, X and Y the centre; a world
point (x, y) is the SVG point (x + 289, 514 - y) of a 578 x 1028 picture.  The drawers read it
here; without --check this script writes it anew from the game, with --check (in ctest) it
fails where the file and the game disagree.
"""

import difflib
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "places.json")
TOOL = os.path.join(os.path.dirname(os.path.dirname(HERE)), "build", "torvanel_views")

with open(TABLE, encoding="utf-8") as _fh:
    _PLACES = json.load(_fh)


def spot(picture, name):
    """The rectangle the game gives `name` on `picture`."""
    return tuple(_PLACES["views"][picture][name])


def centre(picture, name):
    """The centre (X, Y) of the rectangle the game gives `name` on `picture`."""
    return spot(picture, name)[:2]


def placed(name):
    """Where a close-up builds its piece `name` (a lock button, a tap-order spot, an overlay)."""
    return tuple(_PLACES["placed"][name])


def main(argv):
    check = "--check" in argv
    tools = [a for a in argv[1:] if a != "--check"]
    text = subprocess.run([tools[0] if tools else TOOL, "--places"], check=True, stdout=subprocess.PIPE,
                          text=True).stdout
    if not check:
        with open(TABLE, "w", encoding="utf-8") as fh:
            fh.write(text)
        return 0
    with open(TABLE, encoding="utf-8") as fh:
        kept = fh.read()
    if kept == text:
        return 0
    sys.stdout.writelines(difflib.unified_diff(kept.splitlines(True), text.splitlines(True),
                                               "assets/art/places.json", "the game"))
    print("\nassets/art/places.json is not where the game places things now. Write it anew with\n"
          "    python3 assets/art/places.py build/torvanel_views\n"
          "then redraw the pictures (python3 assets/art/generate.py), run check_views.py and look at "
          "the sheets (python3 assets/art/sheets.py).")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))

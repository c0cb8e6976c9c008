#!/usr/bin/env python3
"""Makes a sprite's SVG ready for the page: every text becomes outlines, so the picture looks
the same on a phone without the game's font, and long decimals are cut to two places.

svg_for_web.py IN.svg OUT.svg   (rsvg-convert draws the outlines in the face each text names:
IPA Gothic for Japanese pictures, IPA P Gothic for English ones, as the build's rasteriser does;
a face the machine lacks stops the build rather than letting another face stand in)
"""
import os
import re
import subprocess
import sys

TEXT = re.compile(r"<text\b([^>]*)>(.*?)</text>", re.S)
ATTR = re.compile(r'\s([\w:-]+)="([^"]*)"')
NUMBER = re.compile(r"(-?\d+\.\d{3,})")
DEFAULT_STYLE = re.compile(r"(stroke:none|fill-rule:nonzero|fill-opacity:1|stroke-opacity:1|stroke-miterlimit:4|"
                           r"stroke-linecap:butt|stroke-linejoin:miter);")
COMMAND_SPACE = re.compile(r" ?([MLCZ]) ")
# the outlines are drawn on a surface this far beyond the picture on every side
MARGIN = 2048


_faces = {}


def require_face(family):
    """Stops unless fontconfig has the face itself (it would otherwise draw another silently)."""
    if family not in _faces:
        found = subprocess.run(["fc-list", f"{family}", "family"], capture_output=True, text=True,
                               check=True).stdout
        _faces[family] = any(family in line.split(",") for line in found.splitlines())
    if not _faces[family]:
        sys.exit(f"svg_for_web.py: the face {family!r} is not installed (scripts/setup.sh installs it)")


def outline(attrs, body):
    """The text as a group of paths, in the coordinates the text element had."""
    kept = {k: v for k, v in ATTR.findall(attrs)}
    require_face(kept.get("font-family", ""))
    wrapper = {k: kept.pop(k) for k in ("transform", "opacity") if k in kept}
    if not body.strip():
        return ""
    lone = "".join(f' {k}="{v}"' for k, v in kept.items())
    size = 2 * MARGIN
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
           f'viewBox="{-MARGIN} {-MARGIN} {size} {size}"><text{lone}>{body}</text></svg>')
    drawn = subprocess.run(["rsvg-convert", "--format=svg"], input=svg.encode(), capture_output=True,
                           check=True).stdout.decode()
    paths = re.findall(r"<path\b[^>]*/>", drawn)
    if not paths:
        sys.exit(f"svg_for_web.py: no outlines for the text {body!r}")
    inner = "".join(compact(p) for p in paths)
    extra = "".join(f' {k}="{v}"' for k, v in wrapper.items())
    return f'<g{extra}><g transform="translate({-MARGIN},{-MARGIN})">{inner}</g></g>'


def compact(path):
    """A path as cairo writes it, less what SVG assumes anyway."""
    path = DEFAULT_STYLE.sub("", NUMBER.sub(lambda m: short(m.group(1)), path))
    return COMMAND_SPACE.sub(r"\1", path).replace(' style=" ', ' style="').replace(' style=""', "")


def short(number):
    text = f"{float(number):.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def convert(svg):
    svg = TEXT.sub(lambda m: outline(m.group(1), m.group(2)), svg)
    if "<text" in svg:
        sys.exit("svg_for_web.py: a text element was left as text")
    return NUMBER.sub(lambda m: short(m.group(1)), svg)


def main():
    src, dst = sys.argv[1], sys.argv[2]
    with open(src, encoding="utf-8") as f:
        svg = convert(f.read())
    with open(dst + ".tmp", "w", encoding="utf-8") as f:
        f.write(svg)
    os.replace(dst + ".tmp", dst)


if __name__ == "__main__":
    main()

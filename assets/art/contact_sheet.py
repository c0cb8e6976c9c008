#!/usr/bin/env python3
"""Renders every sprite with its name into a few PNG contact sheets for review.

    python3 assets/art/contact_sheet.py [--png DIR] [--out DIR] [--cols N] [--rows N]
                                        [--vision deuteranope|protanope] [PATTERN ...]

--png is the folder of rasterised sprites (default build/assets/sprites, as
made by `ninja -C build tv_assets`); sheets are written to --out (default
build/contact_sheets) as sheet_01.png, sheet_02.png, ...  Sprites appear in
the order of sprites.txt and ui_sprites.txt; patterns (shell style, e.g.
'North_01_*') pick a subset.  Transparent parts show a checkerboard.  --vision
shows the sheets as a colour-blind player sees them (the simulation matrices of
Machado, Oliveira and Fernandes 2009, full severity, applied in linear RGB).
"""

import argparse
import base64
import fnmatch
import os
import struct
import subprocess
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

CELL_W, CELL_H, LABEL = 170, 302, 22

VISIONS = {
    "deuteranope": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.011820, 0.042940, 0.968881]],
    "protanope": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]],
}


def vision_filter(name):
    rows = " ".join(" ".join(str(v) for v in row) + " 0 0" for row in VISIONS[name])
    return (f'<filter id="vision" color-interpolation-filters="linearRGB">'
            f'<feColorMatrix type="matrix" values="{rows} 0 0 0 1 0"/></filter>')


def png_size(path):
    with open(path, "rb") as fh:
        head = fh.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def data(path):
    # embedded, since the rasteriser only loads files from beside the sheet
    with open(path, "rb") as fh:
        return base64.b64encode(fh.read()).decode("ascii")


def names():
    out = []
    for f in ("sprites.txt", "ui_sprites.txt"):
        with open(os.path.join(HERE, f), encoding="utf-8") as fh:
            out += [ln.strip() for ln in fh if ln.strip()]
    return out


def sheet_svg(batch, png_dir, cols, rows, vision=None):
    w, h = cols * CELL_W, rows * (CELL_H + LABEL)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">',
             '<defs><pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
             '<rect width="16" height="16" fill="#ffffff"/><rect width="8" height="8" fill="#d8d8d8"/>'
             '<rect x="8" y="8" width="8" height="8" fill="#d8d8d8"/></pattern>'
             + (vision_filter(vision) if vision else "") + '</defs>',
             '<g filter="url(#vision)">' if vision else '<g>',
             f'<rect width="{w}" height="{h}" fill="#606060"/>']
    for i, n in enumerate(batch):
        x, y = (i % cols) * CELL_W, (i // cols) * (CELL_H + LABEL)
        path = os.path.join(png_dir, n + ".png")
        parts.append(f'<rect x="{x + 2}" y="{y + 2}" width="{CELL_W - 4}" height="{CELL_H - 4}" fill="url(#chk)"/>')
        if os.path.exists(path):
            pw, ph = png_size(path)
            s = min((CELL_W - 8) / pw, (CELL_H - 8) / ph)
            iw, ih = pw * s, ph * s
            parts.append(f'<image x="{x + (CELL_W - iw) / 2:.1f}" y="{y + (CELL_H - ih) / 2:.1f}" '
                         f'width="{iw:.1f}" height="{ih:.1f}" xlink:href="data:image/png;base64,{data(path)}"/>')
            label = f"{n}  {pw}x{ph}" if (pw, ph) != (578, 1028) else n
        else:
            parts.append(f'<text x="{x + CELL_W / 2}" y="{y + CELL_H / 2}" font-size="18" fill="#ff00ff" '
                         f'text-anchor="middle" font-family="IPAGothic">MISSING</text>')
            label = n
        parts.append(f'<text x="{x + CELL_W / 2}" y="{y + CELL_H + 16}" font-size="12" fill="#ffffff" '
                     f'text-anchor="middle" font-family="IPAGothic">{escape(label)}</text>')
    parts.append("</g></svg>")
    return "\n".join(parts)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--png", default=os.path.join(ROOT, "build", "assets", "sprites"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "contact_sheets"))
    ap.add_argument("--cols", type=int, default=8)
    ap.add_argument("--rows", type=int, default=4)
    ap.add_argument("--vision", choices=sorted(VISIONS))
    ap.add_argument("patterns", nargs="*")
    a = ap.parse_args()
    pick = [n for n in names() if not a.patterns or any(fnmatch.fnmatchcase(n, p) for p in a.patterns)]
    if not pick:
        sys.exit("no sprite matches")
    os.makedirs(a.out, exist_ok=True)
    per = a.cols * a.rows
    png_dir = os.path.abspath(a.png)
    for k in range(0, len(pick), per):
        batch = pick[k:k + per]
        svg = os.path.join(a.out, f"sheet_{k // per + 1:02d}.svg")
        with open(svg, "w", encoding="utf-8") as fh:
            fh.write(sheet_svg(batch, png_dir, a.cols, a.rows, a.vision))
        subprocess.run(["rsvg-convert", "--format=png", "--output", svg[:-4] + ".png", svg], check=True)
        os.remove(svg)
        print(svg[:-4] + ".png")


if __name__ == "__main__":
    main()

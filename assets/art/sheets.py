#!/usr/bin/env python3
"""Sheets to look at: every view in every state with its hotspots tinted and named.

    python3 assets/art/sheets.py [--out DIR] [--tool build/torvanel_views] [PATTERN ...]

Needs the game and its sprites built (`cmake --build build`).  Writes to --out
(default build/view_sheets):
  views/<picture>-<n>.png    the picture as the game shows it, hotspots tinted
                             and named (orange), lock buttons (blue), the boxes
                             the picture drew for its hotspots (dashed red), its
                             characters and items (dashed yellow) and the item
                             box strip (grey); the states it is seen in on top;
  pairs/<wider>-<hotspot>-<closer>.png   a wider view with the hotspot tapped,
                             beside the closer view it opens, same state.
Patterns (shell style) pick pictures, e.g. 'South_*'.
"""

import argparse
import base64
import fnmatch
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from xml.sax.saxutils import escape

import views as V

W, H, TOP = 578, 1028, 40


def png(picture):
    path = os.path.join(V.ROOT, "build", "assets", "sprites", picture + ".png")
    with open(path, "rb") as fh:
        return base64.b64encode(fh.read()).decode("ascii")


def box(b, stroke, fill="none", dash=None, label=None, size=18, sw=3):
    x0, y0, x1, y1 = V.edges(b)
    x, y, w, h = x0 + W / 2, H / 2 - y1 + TOP, x1 - x0, y1 - y0
    d = f' stroke-dasharray="{dash}"' if dash else ""
    s = (f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" fill="{fill}" '
         f'stroke="{stroke}" stroke-width="{sw}"{d}/>')
    if label:
        s += (f'<text x="{x + 4:.1f}" y="{y + size:.1f}" font-family="IPAGothic" font-size="{size}" fill="{stroke}" '
              f'stroke="#000000" stroke-width="3" paint-order="stroke">{escape(label)}</text>')
    return s


def panel(n, via=None):
    parts = [f'<rect width="{W}" height="{H + TOP}" fill="#303030"/>',
             f'<image x="0" y="{TOP}" width="{W}" height="{H}" href="data:image/png;base64,{png(n["picture"])}"/>',
             f'<text x="8" y="28" font-family="IPAGothic" font-size="22" fill="#ffffff">'
             f'{escape(n["picture"])}  states {V.states(n["states"])}</text>']
    if n.get("strip"):
        parts.append(box(V.rect(n["strip"]), "#c0c0c0", dash="4 4"))
    for m in V.marks(n["picture"]):
        if m["hot"]:
            parts.append(box(m["box"], "#ff4040", dash="8 5"))
        if m["who"]:
            parts.append(box(m["box"], "#ffe040", dash="3 5", label=m["who"], size=14, sw=2))
    for b in n["buttons"]:
        parts.append(box(V.rect(b), "#40a0ff", label=b["name"], size=14))
    for h in n["hotspots"]:
        tapped = h["name"] == via
        parts.append(box(V.rect(h), "#ff9020", fill="#ff9020" if tapped else "#ffb060",
                         label=h["name"], sw=6 if tapped else 3).replace('fill="#ff', 'fill-opacity="0.35" fill="#ff', 1))
    return "".join(parts)


def write(svg_body, width, path):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{H + TOP}" '
           f'viewBox="0 0 {width} {H + TOP}">{svg_body}</svg>')
    subprocess.run(["rsvg-convert", "--format=png", "--zoom=0.6", "--output", path], input=svg.encode(), check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(V.ROOT, "build", "view_sheets"))
    ap.add_argument("--tool", default=V.TOOL)
    ap.add_argument("patterns", nargs="*")
    a = ap.parse_args()
    pats = a.patterns or ["*"]
    nodes = V.load(a.tool)
    pick = lambda n: any(fnmatch.fnmatchcase(n["picture"], p) for p in pats)  # noqa: E731
    for sub in ("views", "pairs"):
        os.makedirs(os.path.join(a.out, sub), exist_ok=True)
    jobs, count = [], {}
    for n in V.unique(nodes):
        if pick(n):
            k = count[n["picture"]] = count.get(n["picture"], 0) + 1
            jobs.append((panel(n), W, os.path.join(a.out, "views", f"{n['picture']}-{k}.png")))
    for wide, via, close, ks in V.openings(nodes):
        if pick(wide) or pick(close):
            body = (panel(dict(wide, states=ks), via) +
                    f'<g transform="translate({W + 20},0)">{panel(dict(close, states=ks))}</g>')
            jobs.append((body, 2 * W + 20, os.path.join(a.out, "pairs", f"{wide['picture']}-{via}-{close['picture']}.png")))
    with ThreadPoolExecutor(3) as pool:
        list(pool.map(lambda j: write(*j), jobs))
    print(f"{len(jobs)} sheet(s) in {a.out}")


if __name__ == "__main__":
    sys.exit(main())

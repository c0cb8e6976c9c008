#!/usr/bin/env python3
"""Holds the English pictures to what an English player should read:

- no CJK or full-width code point in any English picture word (the drawn symbols ★ ♪ ▼ …
  aside);
- every text drawn in the English face, and every text sized to a width (data-room) inside
  it and inside the picture, as rsvg-convert really draws it with that face;
- every bubble and story caption written as rows is the English of the whole sentence, not
  of its rows one by one (and the lookup refuses a sentence known only row by row).

check_english.py [SPRITES_DIR]   (default: assets/sprites)
"""

import html
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

import english  # noqa: E402

TEXT = re.compile(r"<text\b([^>]*)>(.*?)</text>", re.S)
ATTR = re.compile(r'\s([\w:-]+)="([^"]*)"')
SIZE = re.compile(r'<svg\b[^>]*\bwidth="([\d.]+)"')
NUMBER = re.compile(r"-?\d+(?:\.\d+)?")
# the outlines' x coordinates from cairo's path data (absolute commands, pairs of numbers),
# of the glyphs' fills (cairo writes the outlines of a stroked text in a frame of their own)
FILL_PATH = re.compile(r'<path style="\s*stroke:none;[^"]*" d="([^"]*)"')
MARGIN = 2048
# rounding of the outlines and the thickened strokes of a synthetic bold
TOLERANCE = 1.0


TOKEN = re.compile(r"<text\b([^>]*)>(.*?)</text>|<g\b([^>]*?)(/?)>|</g>", re.S)


def texts(svg, placed=False):
    """Every text's attributes and words; with placed, also whether it is drawn in the picture's
    own coordinates (inside no moved group)."""
    moved = []
    for m in TOKEN.finditer(svg):
        if m.group(0).startswith("<text"):
            attrs = dict(ATTR.findall(m.group(1)))
            body = html.unescape(m.group(2))
            yield (attrs, body, not any(moved)) if placed else (attrs, body)
        elif m.group(0) == "</g>":
            moved.pop()
        elif not m.group(4):
            moved.append("transform=" in m.group(3))


def ink_span(attrs, body):
    """Left and right edge of a text's outlines as rsvg-convert draws it, in picture units."""
    lone = "".join(f' {k}="{html.escape(v)}"' for k, v in attrs.items() if k != "transform")
    size = 2 * MARGIN
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
           f'viewBox="{-MARGIN} {-MARGIN} {size} {size}"><text{lone}>{html.escape(body)}</text></svg>')
    drawn = subprocess.run(["rsvg-convert", "--format=svg"], input=svg.encode(), capture_output=True,
                           check=True).stdout.decode()
    xs = []
    for d in FILL_PATH.findall(drawn):
        nums = [float(v) for v in NUMBER.findall(d)]
        xs += nums[0::2]
    if not xs:
        return None
    return min(xs) - MARGIN, max(xs) - MARGIN


def check_fit(name, svg, width, problems):
    jobs = []
    for attrs, body, placed in texts(svg, placed=True):
        if attrs.get("font-family") != english.FONT_EN:
            problems.append(f"{name}: {body!r} is not drawn in {english.FONT_EN}")
        if "data-room" in attrs and body.strip():
            jobs.append((attrs, body, placed and "transform" not in attrs))
    return [(name, width, attrs, body, placed, ink_span(attrs, body)) for attrs, body, placed in jobs]


def main(argv):
    sprites = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(HERE), "sprites")
    en_dir = os.path.join(sprites, "en")
    problems = []
    names = sorted(f[:-4] for f in os.listdir(en_dir) if f.endswith(".svg"))

    # the lookup takes a sentence whole: rows it knows one by one are no translation of it
    english.use("en")
    try:
        english.say_rows(["ヒント", "答え"], 30)
        problems.append("a text of two rows was translated row by row")
    except KeyError:
        pass
    english.use("ja")

    measured = 0
    with ThreadPoolExecutor(max_workers=4) as pool:
        futures = []
        for n in names:
            with open(os.path.join(en_dir, n + ".svg"), encoding="utf-8") as f:
                svg = f.read()
            for _, body in texts(svg):
                if english.NOT_ENGLISH.search(body):
                    problems.append(f"{n}: CJK or full-width in {body!r}")
            width = float(SIZE.search(svg).group(1))
            futures.append(pool.submit(check_fit, n, svg, width, problems))
        spans = []
        for fut in futures:
            spans += fut.result()
    for name, width, attrs, body, placed, span in spans:
        if span is None:
            continue
        measured += 1
        left, right = span
        room = float(attrs["data-room"])
        if right - left > room + TOLERANCE:
            problems.append(f"{name}: {body!r} is {right - left:.1f} wide in a room of {room:g}")
        if placed and (left < -TOLERANCE or right > width + TOLERANCE):
            problems.append(f"{name}: {body!r} runs past the picture's edge ({left:.1f} … {right:.1f} of {width:g})")

    # bubbles and story captions: the English rows are the English of the whole Japanese sentence
    sentences = 0
    for n in names:
        if not re.fullmatch(r"F\d+|Story_Img_Bg\d+", n):
            continue
        with open(os.path.join(sprites, n + ".svg"), encoding="utf-8") as f:
            ja = [b for _, b in texts(f.read()) if english.JAPANESE.search(b)]
        with open(os.path.join(en_dir, n + ".svg"), encoding="utf-8") as f:
            en = [b for _, b in texts(f.read())]
        for k in range(len(ja), 1, -1):
            # the longest run of Japanese rows that the catalogue knows as one sentence
            for i in range(len(ja) - k + 1):
                whole = "\n".join(ja[i:i + k])
                if whole in english.words():
                    want = english.words()[whole].split("\n")
                    if not any(en[j:j + len(want)] == want for j in range(len(en))):
                        problems.append(f"{n}: the English rows are not {want!r}")
                    sentences += 1

    for p in problems:
        print(p)
    print(f"{len(names)} English pictures, {measured} texts measured in {english.FONT_EN}, "
          f"{sentences} sentences in rows; {len(problems)} problem(s)")
    return 1 if problems or not measured or not sentences else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

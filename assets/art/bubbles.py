"""Reaction bubbles F1 ... F26.

Most are drawn 200 x 200 and shown in rectangles of about 177 x 185; the
few shown in strongly non-square rectangles are drawn in that shape
(F6 362 x 172 for 181 x 86, F7 578 x 120).
"""

from svg import Canvas, INK
import english
from reg import family
import items as I
import scenery as S

BUBBLE = "#ffffff"


def speech(c, w, h, tail="bl", fill=BUBBLE):
    """A rounded speech balloon filling the canvas with a small tail."""
    m = 10
    c.rect(m, m, w - 2 * m, h - 2 * m - 26, fill=fill, stroke=INK, sw=5, rx=min(w, h) * 0.2)
    tx = {"bl": w * 0.25, "br": w * 0.75, "bc": w * 0.5}[tail]
    c.path(f"M{tx - 16},{h - m - 30} L{tx + (10 if tail != 'br' else -10)},{h - m} L{tx + 18},{h - m - 30}",
           fill=fill, stroke=INK, sw=5)
    c.path(f"M{tx - 13},{h - m - 31} L{tx + 15},{h - m - 31}", stroke=fill, sw=7)
    return m, m, w - 2 * m, h - 2 * m - 26


def thought(c, w, h, fill=BUBBLE, top=22, right=None):
    """A thought cloud from y = top down to the two small puffs at the lower left.

    A bubble the game shows just under the menu button starts lower (top about 62),
    so its upper strip stays empty and nothing of it hides under the button; one
    that reaches past the screen's right edge ends sooner (right).
    """
    left, right, bottom = 16, w - 16 if right is None else right, h - 50
    S.blob(c, (left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2, fill,
           seed=7, wobble=0.08, n=12, sw=5)
    c.circle(w * 0.22, h - 34, 12, fill=fill, stroke=INK, sw=4)
    c.circle(w * 0.12, h - 14, 7, fill=fill, stroke=INK, sw=4)


def spiky(c, w, h, fill="#fff4a0"):
    import math
    cx, cy = w / 2, h / 2
    pts = []
    for k in range(18):
        a = 2 * math.pi * k / 18
        r = (1.0 if k % 2 == 0 else 0.72)
        pts.append((cx + (w / 2 - 6) * r * math.cos(a), cy + (h / 2 - 6) * r * math.sin(a)))
    c.poly(pts, fill=fill, stroke=INK, sw=5)


def say(c, box, rows, size=30, colour=INK):
    x, y, w, h = box
    rows, size, room = english.say_rows(rows, size, fit=w - 24, bold=True)
    n = len(rows)
    top = y + h / 2 - (n - 1) * size * 0.62 + size * 0.36
    for i, r in enumerate(rows):
        c.text(x + w / 2, top + i * size * 1.25, r, size=size, weight="bold", fill=colour, said=True, room=room)


def heart_icon(c, x, y, r, fill="#f2577a"):
    c.path(f"M{x},{y + r * 0.9} C{x - r * 1.6},{y - r * 0.2} {x - r * 0.6},{y - r * 1.3} {x},{y - r * 0.4} "
           f"C{x + r * 0.6},{y - r * 1.3} {x + r * 1.6},{y - r * 0.2} {x},{y + r * 0.9} Z", fill=fill, stroke=INK, sw=3)


def bubble(n):
    if n == 6:
        c = Canvas(362, 172)
        box = speech(c, 362, 172, "bc")
        say(c, box, ["呼んだかね？"], size=44)
        return c
    if n == 7:
        c = Canvas(578, 120)
        c.rect(6, 10, 566, 100, fill="#fff8e6", stroke=INK, sw=5, rx=40)
        c.text(289, 71, "サメくんは 浜辺へ かけていった！", size=29, weight="bold", fit=500)  # a margin inside the label
        return c
    c = Canvas(200, 200)
    if n == 1:      # the shark boy, suddenly hungry
        say(c, speech(c, 200, 200, "br"), ["おなか", "すいた〜！"], size=32)
    elif n in (2, 14, 18):
        spiky(c, 200, 200, "#fff4a0" if n != 18 else "#ffd6a0")
        c.text(100, 134, "!!" if n == 18 else ("!?" if n == 2 else "!"), size=110, weight="bold", fill="#e5403b")
    elif n == 3:    # wanting a fish
        thought(c, 200, 200)
        with c.at(100, 78, 1.2):
            I.fish(c)
        c.text(100, 140, "…", size=30, weight="bold")
    elif n in (4, 22):      # the kappa girl, cheerful
        say(c, speech(c, 200, 200, "bl"), ["♪", "えへへ"], size=36, colour="#d04a7a")
    elif n == 5:    # snoring from under the ship
        thought(c, 200, 200, fill="#eef2ff")
        c.text(70, 110, "Z", size=60, weight="bold", fill="#5a6ab8")
        c.text(120, 88, "z", size=44, weight="bold", fill="#5a6ab8")
        c.text(150, 70, "z", size=30, weight="bold", fill="#5a6ab8")
    elif n == 8:    # the chef wants a skillet; shown under the menu button
        thought(c, 200, 200, top=62)
        with c.at(84, 104, 0.95):
            I.skillet(c)
        c.text(158, 132, "?", size=44, weight="bold", fill="#e5403b")
    elif n in (9, 10):
        x, y, w, h = speech(c, 200, 200, "bl")
        heart_icon(c, 100, 90, 40)
        if n == 10:
            heart_icon(c, 150, 60, 16)
    elif n == 11:   # the shark boy wants a squid; shown under the menu button
        thought(c, 200, 200, top=62, right=170)
        with c.at(78, 106, 0.85, rot=90):
            I.squid(c)
        c.text(146, 132, "?", size=44, weight="bold", fill="#e5403b")
    elif n == 12:   # watching the cooking show
        say(c, speech(c, 200, 200, "bl"), ["料理番組", "見てるの！"], size=28)
    elif n == 13:   # the kappa girl found the crab
        say(c, speech(c, 200, 200, "bl"), ["カニさん", "はっけん！"], size=30)
    elif n == 15:   # the goddess, taken aback
        say(c, speech(c, 200, 200, "bc", fill="#f6f0ff"), ["まあ…！"], size=40, colour="#5a3a8a")
    elif n == 16:
        say(c, speech(c, 200, 200, "bc", fill="#f6f0ff"), ["うそつき…"], size=34, colour="#5a3a8a")
    elif n == 17:
        say(c, speech(c, 200, 200, "bc", fill="#f6f0ff"), ["正直者には", "ぜんぶ", "あげましょう"], size=24, colour="#5a3a8a")
    elif n == 19:
        say(c, speech(c, 200, 200, "br"), ["いって", "きます！"], size=32)
    elif n == 20:
        say(c, speech(c, 200, 200, "bl"), ["おして", "あげる！"], size=32)
    elif n == 21:
        say(c, speech(c, 200, 200, "bc"), ["げんきでね！"], size=30)
    elif n == 23:
        say(c, speech(c, 200, 200, "bl"), ["わしは", "カッパの", "シェフじゃ"], size=26)
    elif n == 24:
        say(c, speech(c, 200, 200, "bl"), ["うまい料理を", "作って", "やろう"], size=24)
    elif n == 25:
        say(c, speech(c, 200, 200, "bl"), ["じゃが", "フライパンが", "ない…"], size=24)
    elif n == 26:
        say(c, speech(c, 200, 200, "bl"), ["フライパンを", "さがして", "おくれ！"], size=24)
    return c


family([(f"F{n}", (n,)) for n in range(1, 27)], bubble)

"""The views as the game shows them, joined with what their pictures draw.

The game's side comes from build/torvanel_views: every view reachable by touch
in every state (steps 1 … K done, "K", K with one later step done ahead of
its turn, "K+J", and K with an earlier step left undone for good, "K-J"), with its picture and the rectangles the game placed on it.  The pictures' side comes from the drawers here: each picture
records the box of every thing it draws that a hotspot stands for (`hot`),
every character and item (`who`) and every lock panel.  All in world units.
"""

import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

import generate  # noqa: E402,F401  (registers every drawer)
from reg import SPRITES  # noqa: E402

TOOL = os.path.join(ROOT, "build", "torvanel_views")


def load(tool=TOOL):
    out = subprocess.run([tool], check=True, capture_output=True, text=True).stdout
    return [json.loads(ln) for ln in out.splitlines() if ln.startswith("{")]


_marks = {}


def marks(picture):
    if picture not in _marks:
        _marks[picture] = SPRITES[picture]().marks
    return _marks[picture]


def rect(r):
    return (r["x"], r["y"], r["w"], r["h"])


def edges(b):
    x, y, w, h = b
    return x - w / 2, y - h / 2, x + w / 2, y + h / 2


def overlap(a, b):
    ax0, ay0, ax1, ay1 = edges(a)
    bx0, by0, bx1, by1 = edges(b)
    return max(0.0, min(ax1, bx1) - max(ax0, bx0)) * max(0.0, min(ay1, by1) - max(ay0, by0))


def share_inside(box, r):
    """How much of box lies inside rectangle r (0 … 1)."""
    area = box[2] * box[3]
    return overlap(box, r) / area if area > 0 else 0.0


def signature(n):
    return (n["level"], n["picture"], tuple(sorted((h["name"],) + rect(h) for h in n["hotspots"])),
            tuple(sorted((b["name"],) + rect(b) for b in n["buttons"])))


def unique(nodes):
    """One node per distinct look (picture and placed rectangles), with the states it is seen in."""
    seen = {}
    for n in nodes:
        first = seen.setdefault(signature(n), dict(n, states=[]))
        first["states"].append(n["state"])
    return list(seen.values())


def openings(nodes):
    """(wider, hotspot, closer, states): a hotspot of a wider view that opens a closer one."""
    by_id = {(n["state"], n["id"]): n for n in nodes}
    seen = {}
    for n in nodes:
        w = by_id.get((n["state"], n["parent"]))
        if w is None or w["level"] >= n["level"]:
            continue
        key = (signature(w), n["via"], signature(n))
        seen.setdefault(key, (w, n["via"], n, []))[3].append(n["state"])
    return list(seen.values())


def hotspot(n, name):
    return next(h for h in n["hotspots"] if h["name"] == name)


def states(labels):
    """'0-4, 9, 4+14, 34-2' for ["0", "1", "2", "3", "4", "9", "4+14", "34-2"]."""
    ks = sorted({int(k) for k in labels if k.isdigit()})
    ahead = sorted({k for k in labels if not k.isdigit()},
                   key=lambda k: ("-" in k, tuple(int(p) for p in k.replace("-", "+").split("+"))))
    if not ks:
        return ", ".join(ahead)
    runs, start = [], ks[0]
    for a, b in zip(ks, ks[1:] + [None]):
        if b != a + 1:
            runs.append(f"{start}" if start == a else f"{start}-{a}")
            start = b
    return ", ".join(runs + ahead)

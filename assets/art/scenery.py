"""Shared pieces of the island: sky, sea, sand, palms, rocks, jungle, cave,
the ship, the drawers and the other props.  All positions are world
coordinates (origin at the screen centre, y up) unless a name says svg.
"""

import math
import random

from svg import INK, wx, wy, SCREEN_W, SCREEN_H
import cues

SW = 3.5


def smooth(pts, closed=True):
    """A smooth path through svg points (Catmull-Rom turned into Beziers)."""
    n = len(pts)
    if n < 3:
        return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    d = f"M{pts[0][0]:.1f},{pts[0][1]:.1f}"
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{c1[0]:.1f},{c1[1]:.1f} {c2[0]:.1f},{c2[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}"
    return d + (" Z" if closed else "")


def blob(c, cx, cy, rx, ry, fill, seed=1, wobble=0.12, n=10, stroke=INK, sw=SW, **kw):
    """An organic round shape around svg point (cx, cy)."""
    r = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + r.uniform(-wobble, wobble)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    c.path(smooth(pts), fill=fill, stroke=stroke, sw=sw, **kw)


def W(x, y):
    return wx(x), wy(y)


# --- sky, sea and sand ----------------------------------------------------

def sky(c, horizon=200, dusk=False, night=False):
    top, bottom = ("#5db7f0", "#cdeeff")
    if dusk:
        top, bottom = ("#f49a6a", "#ffe1a8")
    if night:
        top, bottom = ("#1d2a5a", "#4a5a9a")
    c.rect(0, 0, SCREEN_W, wy(horizon) + 2,
           fill=c.lin("sky" + str(dusk) + str(night), [(0, top), (1, bottom)]))


def cloud(c, x, y, s=1.0):
    with c.atw(x, y, s):
        for dx, dy, r in ((-30, 6, 22), (0, -8, 30), (32, 4, 22), (14, 12, 20), (-14, 12, 20)):
            c.circle(dx, dy, r + 3, fill="#e3f2fb")
        for dx, dy, r in ((-30, 6, 22), (0, -8, 30), (32, 4, 22), (14, 12, 20), (-14, 12, 20)):
            c.circle(dx, dy, r, fill="#ffffff")


def gull(c, x, y, s=1.0):
    c.path(f"M{wx(x) - 16 * s:.0f},{wy(y):.0f} q{8 * s:.0f},{-9 * s:.0f} {16 * s:.0f},0 q{8 * s:.0f},{-9 * s:.0f} {16 * s:.0f},0",
           stroke=INK, sw=3)


def sun(c, x, y, r=36):
    c.circle(wx(x), wy(y), r * 1.6, fill="#fff4b0", opacity=0.45)
    c.circle(wx(x), wy(y), r, fill="#ffe066", stroke="#f5b335", sw=3)


def sea(c, top=200, bottom=-20, seed=3):
    c.rect(0, wy(top), SCREEN_W, wy(bottom) - wy(top),
           fill=c.lin("sea", [(0, "#2f8fd6"), (0.6, "#47b4e6"), (1, "#7fd8ef")]))
    r = random.Random(seed)
    rows = max(2, int((top - bottom) / 38))
    for i in range(rows):
        y = top - 18 - i * (top - bottom - 30) / rows
        for _ in range(3 + i):
            x = r.uniform(-270, 260)
            w = r.uniform(18, 34) * (0.6 + i * 0.12)
            c.path(f"M{wx(x):.0f},{wy(y):.0f} q{w / 2:.0f},-7 {w:.0f},0 q{w / 2:.0f},-7 {w:.0f},0",
                   stroke="#ffffff", sw=2.5, opacity=0.7)


def shore(c, y=-20, seed=5):
    """Foam where the sea meets the sand."""
    pts = [(0, wy(y) - 6)]
    r = random.Random(seed)
    for k in range(13):
        pts.append((k * 48, wy(y) + r.uniform(-8, 8)))
    c.path("M" + " ".join(f"{a:.0f},{b:.0f}" for a, b in pts) + f" L{SCREEN_W},{wy(y) + 18} L0,{wy(y) + 18} Z",
           fill="#ffffff", opacity=0.85)


def sand(c, top=-20, bottom=-514, seed=7, wet=True):
    c.rect(0, wy(top), SCREEN_W, wy(bottom) - wy(top),
           fill=c.lin("sand", [(0, "#f9e4ad"), (1, "#efcb86")]))
    if wet:
        c.rect(0, wy(top), SCREEN_W, 22, fill="#e8cf92", opacity=0.7)
    r = random.Random(seed)
    for _ in range(26):
        x, y = r.uniform(10, 568), r.uniform(wy(top) + 20, wy(bottom) - 10)
        c.ellipse(x, y, r.uniform(2, 4), 1.6, fill="#d9ae66", opacity=0.7)


def ground(c, top, colour="#8fc56a", dark="#6ea94e", bottom=-514):
    c.rect(0, wy(top), SCREEN_W, wy(bottom) - wy(top),
           fill=c.lin("grd" + colour, [(0, colour), (1, dark)]))


SAND_GROUND = ("#f3dca4", "#e2bd78")  # the clearing the straw mat lies on


def sand_patch(c, x, y, rx, ry, seed=3):
    """A sandy clearing in the grass, centred at world (x, y)."""
    from svg import wx, wy
    c.ellipse(wx(x), wy(y), rx, ry, fill=c.lin("sandpatch", [(0, SAND_GROUND[0]), (1, SAND_GROUND[1])]))
    r = random.Random(seed)
    for _ in range(8):
        c.ellipse(wx(x + r.uniform(-0.7, 0.7) * rx), wy(y + r.uniform(-0.6, 0.6) * ry), 3, 1.5,
                  fill="#d9ae66", opacity=0.7)


def footprints(c, pts, s=1.0):
    for i, (x, y) in enumerate(pts):
        o = 6 if i % 2 else -6
        c.ellipse(wx(x + o), wy(y), 7 * s, 4 * s, fill="#d9b26a", opacity=0.8)


# --- plants ---------------------------------------------------------------

def palm(c, x, y, h=300, lean=20, coconuts=3, s=1.0, frond="#4fae4a"):
    """A palm tree standing at world (x, y); coconuts hang at the crown."""
    bx, by = wx(x), wy(y)
    tx, ty = bx + lean * s, by - h * s
    c.path(f"M{bx - 16 * s:.1f},{by:.1f} Q{bx + lean * 0.2 * s - 10 * s:.1f},{(by + ty) / 2:.1f} {tx - 8 * s:.1f},{ty:.1f} "
           f"L{tx + 8 * s:.1f},{ty:.1f} Q{bx + lean * 0.2 * s + 10 * s:.1f},{(by + ty) / 2:.1f} {bx + 16 * s:.1f},{by:.1f} Z",
           fill="#b07a44", stroke=INK, sw=SW)
    for k in range(1, 9):
        t = k / 9
        px = bx + (tx - bx) * t
        py = by + (ty - by) * t
        c.path(f"M{px - 12 * s:.1f},{py:.1f} q{12 * s:.1f},{6 * s:.1f} {24 * s:.1f},0", stroke="#7a4a26", sw=2)
    for ang, ln in ((-160, 130), (-120, 120), (-60, 120), (-20, 130), (200, 110), (-90, 90)):
        a = math.radians(ang)
        ex, ey = tx + math.cos(a) * ln * s, ty + math.sin(a) * ln * s * 0.7 + 40 * s
        mx, my = tx + math.cos(a) * ln * 0.5 * s, ty + math.sin(a) * ln * 0.5 * s - 20 * s
        c.path(f"M{tx:.1f},{ty:.1f} Q{mx:.1f},{my - 10 * s:.1f} {ex:.1f},{ey:.1f} Q{mx:.1f},{my + 18 * s:.1f} {tx:.1f},{ty:.1f} Z",
               fill=frond, stroke=INK, sw=SW)
        c.path(f"M{tx:.1f},{ty:.1f} Q{mx:.1f},{my + 2 * s:.1f} {ex:.1f},{ey:.1f}", stroke="#2f7a34", sw=2)
    for k in range(coconuts):
        cx = tx + (k - (coconuts - 1) / 2) * 18 * s
        c.circle(cx, ty + 14 * s, 13 * s, fill="#8a5a32", stroke=INK, sw=SW)
    return tx, ty


def coconut_on_ground(c, x, y, s=1.0):
    c.ellipse(wx(x), wy(y) + 12 * s, 20 * s, 6 * s, fill="#000000", opacity=0.15)
    c.circle(wx(x), wy(y), 15 * s, fill="#8a5a32", stroke=INK, sw=SW)
    for dx in (-5, 5):
        c.circle(wx(x) + dx * s, wy(y) - 4 * s, 2.5 * s, fill="#3c2414")


def bush(c, x, y, w=160, h=110, seed=11, fill="#4f9e45", dark="#3d7e36"):
    bx, by = wx(x), wy(y)
    r = random.Random(seed)
    for k in range(5):
        ox = (k - 2) * w / 5 + r.uniform(-8, 8)
        oy = -h * 0.35 - abs(k - 2) * -h * 0.08 + r.uniform(-6, 6)
        blob(c, bx + ox, by + oy, w * 0.22, h * 0.42, fill if k % 2 else dark, seed=seed + k, wobble=0.15)


def big_leaf_plant(c, x, y, s=1.0, flip=False, fill="#3f9a4a"):
    with c.atw(x, y, s, flip=flip):
        for ang in (-60, -30, 0, 25, 55):
            with c.group(transform=f"rotate({ang})"):
                c.path("M0,0 Q-34,-80 0,-150 Q34,-80 0,0 Z", fill=fill, stroke=INK, sw=SW)
                c.path("M0,-4 L0,-140", stroke="#2a6e34", sw=2)


def fern_wall(c, top, bottom, seed=21):
    """A dense wall of jungle leaves between world y top and bottom."""
    r = random.Random(seed)
    cols = ["#2f7d3f", "#3d9149", "#4ea655", "#367f40"]
    for k in range(46):
        x = r.uniform(-300, 300)
        y = r.uniform(bottom, top)
        with c.atw(x, y, r.uniform(0.6, 1.2), rot=r.uniform(-70, 70)):
            c.path("M0,0 Q-30,-60 0,-120 Q30,-60 0,0 Z", fill=r.choice(cols), stroke=INK, sw=2.5)
            c.path("M0,-4 L0,-110", stroke="#24602f", sw=1.6)


def mushroom(c, x, y, colour, s=1.0):
    """A mushroom standing at world (x, y); one of the clue's colours carries its mark on the cap."""
    name = next((n for n, v in MUSHROOM.items() if v == colour), None)
    with c.atw(x, y, s):
        c.ellipse(0, 0, 16, 4, fill="#000000", opacity=0.18)
        c.path("M-8,0 Q-10,-18 -6,-24 L6,-24 Q10,-18 8,0 Z", fill="#fff6e0", stroke=INK, sw=2.5)
        c.path("M-22,-22 Q-22,-46 0,-46 Q22,-46 22,-22 Z", fill=colour, stroke=INK, sw=2.5)
        if name is None:
            c.circle(-9, -34, 3.5, fill="#ffffff", opacity=0.85)
            c.circle(7, -38, 2.8, fill="#ffffff", opacity=0.85)
    if name is not None:
        cues.mark(c, name, wx(x), wy(y) - 34 * s, 9.5 * s)


MUSHROOM = {"purple": "#9b59c9", "lightblue": "#7fd0f0", "brown": "#9a6a3a", "yellow": "#f5d033"}


def flower(c, x, y, colour, s=1.0, centre="#f5b335", mark=None):
    """A flower whose head is at world (x, y); a clue's flower carries its colour's mark as its heart."""
    with c.atw(x, y, s):
        c.path("M0,0 Q4,30 0,60", stroke="#3f8a3a", sw=5)
        c.path("M0,30 Q16,24 22,34 Q10,40 0,34", fill="#4fae4a", stroke=INK, sw=2)
        for k in range(6):
            a = k * 60
            with c.group(transform=f"rotate({a})"):
                c.ellipse(0, -16, 10, 15, fill=colour, stroke=INK, sw=2.5)
        if mark is None:
            c.circle(0, 0, 8, fill=centre, stroke=INK, sw=2.5)
    if mark is not None:
        cues.mark(c, mark, wx(x), wy(y), 13 * s)


# --- rocks and islands ----------------------------------------------------

def rock(c, x, y, w, h, seed=1, fill="#9aa3ad", shade="#7d8791"):
    bx, by = wx(x), wy(y)
    blob(c, bx, by, w / 2, h / 2, fill, seed=seed, wobble=0.12, n=9)
    c.path(f"M{bx - w * 0.3:.0f},{by + h * 0.25:.0f} Q{bx:.0f},{by + h * 0.38:.0f} {bx + w * 0.32:.0f},{by + h * 0.2:.0f}",
           stroke=shade, sw=4, opacity=0.8)
    c.path(f"M{bx - w * 0.2:.0f},{by - h * 0.25:.0f} q{w * 0.12:.0f},-6 {w * 0.24:.0f},0", stroke="#ffffff", sw=3, opacity=0.6)


def small_island(c, x, y, s=1.0, palm_tree=True, shark=False, tv=False):
    with c.atw(x, y, s):
        c.ellipse(0, 4, 70, 14, fill="#ffffff", opacity=0.6)
        c.path("M-64,4 Q-40,-24 0,-26 Q40,-24 64,4 Z", fill="#f5dc9c", stroke=INK, sw=2.5)
        c.path("M-30,-18 Q0,-40 34,-18 Z", fill="#5aa64a", stroke=INK, sw=2.5)
    if palm_tree:
        palm(c, x + 18 * s, y + 18 * s, h=70, lean=12, coconuts=2, s=s)


def reef(c, x, y, s=1.0, seed=31):
    with c.atw(x, y, s):
        pass
    r = random.Random(seed)
    for k, (dx, dy, w, h) in enumerate(((-60, 0, 120, 80), (30, 10, 140, 100), (90, -20, 90, 60), (-10, -30, 110, 60))):
        rock(c, x + dx * s, y + dy * s, w * s, h * s, seed=seed + k, fill=r.choice(["#8c96a0", "#9aa3ad", "#a7afb7"]))


def shell(c, x, y, s=1.0, open_=False, pearl=False, svg=False, rot=0):
    """A scallop shell; opened it shows its inside and maybe a pearl."""
    px, py = (x, y) if svg else (wx(x), wy(y))
    with c.at(px, py, s, rot=rot):
        if open_:
            c.path("M-40,-8 Q-40,-58 0,-62 Q40,-58 40,-8 Z", fill="#f3d9c8", stroke=INK, sw=SW)
            for k in range(-3, 4):
                c.line(0, -10, k * 11, -56, stroke="#d8b09a", sw=2)
            c.path("M-42,-4 Q0,-12 42,-4 Q36,30 0,34 Q-36,30 -42,-4 Z", fill="#fbeee6", stroke=INK, sw=SW)
            c.ellipse(0, 10, 28, 16, fill="#f5d3dc", stroke="#d8a0b0", sw=2)
            if pearl:
                c.circle(0, 8, 20, fill=c.rad("pearl", [(0, "#ffffff"), (0.7, "#f1eef7"), (1, "#c9c3d8")], cx=0.35, cy=0.35), stroke=INK, sw=2.5)
                c.circle(-6, 1, 6, fill="#ffffff")
        else:
            c.path("M-40,10 Q-44,-40 0,-44 Q44,-40 40,10 Q20,22 0,22 Q-20,22 -40,10 Z", fill="#f0c2a8", stroke=INK, sw=SW)
            for k in range(-3, 4):
                c.path(f"M0,18 L{k * 12},-40", stroke="#d89a80", sw=2.5)
            c.path("M-10,18 L0,30 L10,18 Z", fill="#e0a88e", stroke=INK, sw=2.5)


def starfish(c, x, y, s=1.0, colour="#f28a3a", svg=False):
    px, py = (x, y) if svg else (wx(x), wy(y))
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        r = 30 if k % 2 == 0 else 13
        pts.append((px + r * s * math.cos(a), py + r * s * math.sin(a)))
    c.poly(pts, fill=colour, stroke=INK, sw=2.5)
    for k in range(5):
        a = math.radians(-90 + k * 72)
        c.circle(px + 15 * s * math.cos(a), py + 15 * s * math.sin(a), 2.2 * s, fill="#ffe0b0")


# --- the stranded ship and the cliff --------------------------------------

def ship(c, x, y, s=1.0, tilt=-8, hatch_open=False, snore=False):
    """The stranded wooden ship, keel in the sand at world (x, y)."""
    with c.atw(x, y, s, rot=tilt):
        c.path("M-150,-10 L150,-10 L120,-110 L-170,-110 Z", fill="#9a6236", stroke=INK, sw=SW)
        for k in range(1, 4):
            c.line(-160 + k * 4, -10 - k * 25, 140 - k * 6, -10 - k * 25, stroke="#7a4a26", sw=3)
        c.path("M-170,-110 L120,-110 L118,-122 L-176,-122 Z", fill="#c88a52", stroke=INK, sw=SW)
        c.rect(-20, -250, 12, 140, fill="#8a5a32", stroke=INK, sw=SW)
        c.path("M-8,-246 Q70,-210 -4,-140 Z", fill="#f2ead2", stroke=INK, sw=SW)
        c.path("M-8,-200 L40,-196", stroke="#d6c8a0", sw=2)
        c.path("M-14,-250 l24,8 l-24,8 Z", fill="#e4413b", stroke=INK, sw=2)
        for k in range(3):
            c.circle(-110 + k * 60, -64, 11, fill="#4a3020", stroke=INK, sw=SW)
            c.circle(-110 + k * 60, -64, 6, fill="#6fb6dd")
        if hatch_open:
            c.path("M40,-10 L90,-10 L86,-50 L44,-50 Z", fill="#2a1a10", stroke=INK, sw=SW)
        else:
            c.path("M40,-10 L90,-10 L86,-50 L44,-50 Z", fill="#7a4a26", stroke=INK, sw=SW)
            c.line(65, -12, 65, -48, stroke=INK, sw=2)
        c.path("M-150,-10 Q0,10 150,-10", fill="#d9b26a", stroke=None, opacity=0.9)
    if snore:
        # the kappa chef naps in the gap under the hull: only his feet show
        with c.atw(x, y, s, rot=tilt):
            c.path("M40,-10 Q65,-30 92,-10 Z", fill="#20140c")
            for dx in (56, 76):
                c.path(f"M{dx},-11 l-5,-12 l6,4 l5,-6 l3,8 Z", fill="#73b35f", stroke=INK, sw=2)


def cliff(c, x0=40, top=330, bottom=-300, colour="#b9956a"):
    """A sandstone cliff filling the right of the picture from world x0."""
    pts = [(wx(x0 + 30), wy(bottom)), (wx(x0), wy(bottom + 200)), (wx(x0 + 20), wy(top - 120)),
           (wx(x0 + 60), wy(top)), (wx(300), wy(top + 20)), (wx(300), wy(bottom))]
    c.path("M" + " L".join(f"{a:.0f},{b:.0f}" for a, b in pts) + " Z", fill=colour, stroke=INK, sw=SW)
    for k in range(5):
        yy = top - 60 - k * (top - bottom - 100) / 5
        c.path(f"M{wx(x0 + 30):.0f},{wy(yy):.0f} q60,-10 120,4 t110,-6", stroke="#94744c", sw=3)
    c.path(f"M{wx(x0 + 60):.0f},{wy(top):.0f} L{wx(300):.0f},{wy(top + 20):.0f} L{wx(300):.0f},{wy(top - 10):.0f} "
           f"L{wx(x0 + 50):.0f},{wy(top - 24):.0f} Z", fill="#6aa84e", stroke=INK, sw=SW)


def mooring(c, x, y, s=1.0, glint=True):
    """Two stakes and a rope on the sand by the water, world (x, y): where a raft would be tied."""
    with c.atw(x, y, s):
        c.ellipse(0, 6, 110, 14, fill="#000000", opacity=0.1)
        for dx in (-70, 70):
            c.rect(dx - 9, -70, 18, 76, fill="#a0683a", stroke=INK, sw=SW, rx=4)
            c.ellipse(dx, -70, 9, 4, fill="#c88a52", stroke=INK, sw=2)
        c.path("M-62,-52 Q0,-20 62,-52", stroke="#e8d6a0", sw=5)
        c.path("M-62,-52 Q0,-20 62,-52", stroke=INK, sw=1.5, stroke_dasharray="4 6")
        if glint:
            sparkle(c, 0, -80, 12, svg=True)


# --- drawers, boxes and locks ---------------------------------------------

def knob_marks(c, x, y, s=1.0):
    """Where the knob broke off: top row upper-left missing, upper-right an L;
    bottom row lower-right missing twice."""
    c.rect(wx(x - 130 * s), wy(y + 130 * s), 260 * s, 260 * s, fill="#5a3418", stroke=INK, sw=max(1.5, 4 * s), rx=14 * s)
    cells = [(-60, 60, "ul"), (60, 60, "L"), (-60, -60, "lr"), (60, -60, "lr")]
    for cx, cy, kind in cells:
        px, py, h = wx(x + cx * s), wy(y + cy * s), 44 * s
        t = 24 * s  # the L: a left bar and a bottom bar, the rest broken away
        if kind == "L":
            pts = [(px - h, py - h), (px - h + t, py - h), (px - h + t, py + h - t), (px + h, py + h - t),
                   (px + h, py + h), (px - h, py + h)]
        elif kind == "ul":
            pts = [(px, py - h), (px + h, py - h), (px + h, py + h), (px - h, py + h), (px - h, py), (px, py)]
        else:
            pts = [(px - h, py - h), (px + h, py - h), (px + h, py), (px, py), (px, py + h), (px - h, py + h)]
        c.poly(pts, fill="#d9c8a8", stroke=INK, sw=max(1, 3 * s))


def door_lock(c, x, y, s=1.0, opened=False):
    """The sunken door's lock at world (x, y): knob and keyhole, or once the key
    has turned, the plate where the knob broke off with its four marks."""
    if opened:
        knob_marks(c, x, y, s)
        return
    c.circle(wx(x), wy(y + 50 * s), 70 * s, fill="#e0b340", stroke=INK, sw=max(2, 12 * s))
    c.rect(wx(x) - 20 * s, wy(y - 40 * s), 40 * s, 70 * s, fill="#2a1a10", rx=12 * s)

def cabinet(c, x, y, w, h, colour, rows=3, dark=None):
    """A chest of drawers with `rows` drawers, centred on world (x, y)."""
    dark = dark or colour
    X, Y = wx(x) - w / 2, wy(y) - h / 2
    c.rect(X, Y, w, h, fill=dark, stroke=INK, sw=SW, rx=6)
    dh = (h - 16) / rows
    for k in range(rows):
        c.rect(X + 8, Y + 8 + k * dh + 3, w - 16, dh - 6, fill=colour, stroke=INK, sw=SW, rx=4)
        c.circle(X + w / 2, Y + 8 + k * dh + dh / 2, 6, fill="#f2c53d", stroke=INK, sw=2.5)


def lock_panel(c, x, y, w, h, colour="#3f74c4", svg=False):
    """The front of a drawer seen up close: a panel for the lock buttons."""
    X, Y = (x, y) if svg else (wx(x) - w / 2, wy(y) - h / 2)
    c.rect(X, Y, w, h, fill=colour, stroke=INK, sw=SW + 1, rx=14)
    c.rect(X + 14, Y + 14, w - 28, h - 28, fill="none", stroke="#ffffff", sw=2, rx=8, opacity=0.4)


def wood_box(c, x, y, w, h, colour="#b07a44", lid=True):
    X, Y = wx(x) - w / 2, wy(y) - h / 2
    c.rect(X, Y, w, h, fill=colour, stroke=INK, sw=SW, rx=4)
    for k in range(1, 3):
        c.line(X + 4, Y + k * h / 3, X + w - 4, Y + k * h / 3, stroke="#7a4a26", sw=2.5)
    if lid:
        c.rect(X - 6, Y - 10, w + 12, 16, fill="#c88a52", stroke=INK, sw=SW, rx=4)


def bonfire(c, x, y, s=1.0, lit=True, torch=False, ashes=False):
    with c.atw(x, y, s):
        c.ellipse(0, 0, 70, 14, fill="#6a6a6a", opacity=0.35)
        for k in range(7):
            a = math.radians(180 + k * 30)
            c.ellipse(60 * math.cos(a) * 0.95, 4 + 10 * math.sin(a) * -0.4, 14, 9, fill="#8c96a0", stroke=INK, sw=2.5)
        if ashes:
            c.ellipse(0, -2, 44, 10, fill="#5a5550", stroke=INK, sw=2)
            c.path("M-30,-6 L10,-16 M-10,-2 L30,-12", stroke="#2a2420", sw=7)
        else:
            c.path("M-40,-2 L30,-24 M40,-2 L-30,-24", stroke=INK, sw=12)
            c.path("M-40,-2 L30,-24 M40,-2 L-30,-24", stroke="#8a5a32", sw=8)
        if lit:
            c.path("M-30,-14 Q-40,-60 -8,-96 Q-10,-60 6,-54 Q8,-92 30,-110 Q30,-60 40,-50 Q44,-24 30,-14 Z",
                   fill="#ff8a2a", stroke=INK, sw=2.5)
            c.path("M-16,-16 Q-20,-46 0,-62 Q2,-40 14,-36 Q24,-24 16,-16 Z", fill="#ffe066")
        if torch:
            c.path("M30,-4 L70,-40", stroke=INK, sw=11)
            c.path("M30,-4 L70,-40", stroke="#8a5a32", sw=7)
            c.rect(62, -52, 20, 14, fill="#c9a46a", stroke=INK, sw=2.5, rx=3, transform="rotate(-42 72 -45)")
            # the stick caught from the embers: it is lit when the player picks it up
            c.path("M70,-50 Q62,-64 73,-74 Q74,-65 80,-63 Q83,-70 82,-76 Q93,-63 84,-50 Z",
                   fill="#ff8a2a", stroke=INK, sw=2)
            c.path("M74,-53 Q71,-60 76,-65 Q78,-60 82,-58 Q82,-53 74,-53 Z", fill="#ffe066")


def speed_lines(c, x, y, n=4, length=60, svg=False, colour="#ffffff"):
    px, py = (x, y) if svg else (wx(x), wy(y))
    for k in range(n):
        c.line(px, py + k * 16, px + length - k * 8, py + k * 16, stroke=colour, sw=4)


def sparkle(c, x, y, r=14, colour="#fff6a0", svg=False):
    px, py = (x, y) if svg else (wx(x), wy(y))
    c.path(f"M{px},{py - r} Q{px + r * 0.2},{py - r * 0.2} {px + r},{py} Q{px + r * 0.2},{py + r * 0.2} {px},{py + r} "
           f"Q{px - r * 0.2},{py + r * 0.2} {px - r},{py} Q{px - r * 0.2},{py - r * 0.2} {px},{py - r} Z",
           fill=colour, stroke="#e0a92a", sw=1.5)


def vignette(c, colour="#000000", opacity=0.35):
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill=c.rad("vig", [(0.55, colour, 0), (1, colour, opacity)]))


def frame_label(c, s, y=80, size=26):
    """A caption board at svg height y, for captions that need their own ground."""
    w = max(200, len(s) * size + 40)
    c.rect(289 - w / 2, y - size - 8, w, size + 24, fill="#fff8e6", stroke=INK, sw=3, rx=14, opacity=0.95)
    c.text(289, y + 4, s, size=size)

"""Third-level close-ups: locks, the TV programme, the crab, the rarity chart."""

import math

from svg import Canvas, INK, wx, wy, SCREEN_W, SCREEN_H
from reg import family, sprite
import scenery as S
import chars as C
import items as I
from level1 import tv_set, CRYSTALS
from cues import mark
from places import spot, centre, placed

BLUE, BLUE_DK = "#4f86d6", "#2f5fa6"
PURPLE, PURPLE_DK = "#9b59c9", "#6a3a96"
# the screen of the TV in North_03_Tv1, where the programme pictures are drawn
TV_SCREEN = (0, 60, 440, 330)


def socket(c, name, r=None):
    """A recess in the panel behind a lock button, so the button sits in a frame."""
    x, y, w, h = placed(name)
    c.rect(wx(x) - w / 2 - 8, wy(y) - h / 2 - 8, w + 16, h + 16, fill="#000000", opacity=0.25, rx=14)


def drawer_front(c, colour, dark, open_=False, panel_x=0, panel_w=520):
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill=dark)
    for k in range(6):
        c.line(0, 80 + k * 170, SCREEN_W, 80 + k * 170, stroke="#000000", sw=2, opacity=0.15)
    if open_:
        # the pulled-out front and its handle end above the item box strip
        c.path(f"M{wx(-270)},{wy(300)} L{wx(270)},{wy(300)} L{wx(286)},{wy(-200)} L{wx(-286)},{wy(-200)} Z",
               fill=colour, stroke=INK, sw=5)
        c.path(f"M{wx(-230)},{wy(260)} L{wx(230)},{wy(260)} L{wx(246)},{wy(-150)} L{wx(-246)},{wy(-150)} Z",
               fill="#3a2a20", stroke=INK, sw=4)
        c.rect(wx(-286), wy(-200), SCREEN_W - 6, 70, fill=colour, stroke=INK, sw=5)
        c.rect(wx(-50), wy(-216), 100, 34, fill="#f2c53d", stroke=INK, sw=3, rx=10)
    else:
        # the panel holds every lock button and ends above the item box strip
        with c.thing(panel=True):
            S.lock_panel(c, panel_x, 38, panel_w, 600, colour)
        c.rect(wx(panel_x - 50), wy(385), 100, 34, fill="#f2c53d", stroke=INK, sw=3, rx=10)


def drawer_views(prefix, colour, dark, item, lock_fn, panel=(0, 520)):
    def draw(n):
        c = Canvas()
        if n == 1:
            drawer_front(c, colour, dark, panel_x=panel[0], panel_w=panel[1])
            lock_fn(c)
        else:
            drawer_front(c, colour, dark, open_=True)
            if n == 2:
                # the item fills the open drawer's hotspot
                x, y, w, h = spot(f"{prefix}2", "Zoom3Btn1")
                s = min(w / 120, h / 100)
                with c.thing(hot="Zoom3Btn1"), c.atw(x, y, s):
                    I.ITEMS[item][1](c)
        return c
    family([(f"{prefix}{n}", (n,)) for n in (1, 2, 3)], draw)


# --- the top blue drawer: pearls ----------------------------------------

def lock_dra_bx(c):
    c.text(wx(0), wy(260), "○ ? ○", size=40, fill="#ffffff", opacity=0)
    for i in range(1, 6):
        socket(c, f"DraBxBtn{i}")


drawer_views("East_03_DraBx", BLUE, BLUE_DK, 2, lock_dra_bx)


def pearl_button(n):
    c = Canvas(120, 120)
    c.rect(4, 4, 112, 112, fill="#f3d9c8", stroke=INK, sw=4, rx=16)
    c.ellipse(60, 66, 40, 26, fill="#f5d3dc", stroke="#d8a0b0", sw=3)
    if n == 1:
        c.circle(60, 60, 28, fill=c.rad("pearlb", [(0, "#ffffff"), (0.7, "#f1eef7"), (1, "#c9c3d8")], cx=0.35, cy=0.35),
                 stroke=INK, sw=3.5)
        c.circle(50, 50, 7, fill="#ffffff")
    return c


family([(f"East_03_DraBxNum{n}", (n,)) for n in (0, 1)], pearl_button)


# --- the bottom blue drawer: leaf marks ------------------------------------

def lock_dra_bz(c):
    for i in range(1, 7):
        socket(c, f"DraBzBtn{i}")


drawer_views("East_03_DraBz", BLUE, BLUE_DK, 7, lock_dra_bz)


def leaf_button(n):
    c = Canvas(120, 120)
    c.rect(4, 4, 112, 112, fill="#57b04e", stroke=INK, sw=4, rx=10)
    c.rect(14, 14, 92, 92, stroke="#2f7a34", sw=3, rx=6)
    if n == 1:
        c.circle(36, 36, 14, fill="#e8d9a8", stroke="#3d7a30", sw=3)
    elif n == 2:
        c.circle(84, 36, 14, fill="#e8d9a8", stroke="#3d7a30", sw=3)
    return c


family([(f"East_03_DraBzNum{n}", (n,)) for n in (0, 1, 2)], leaf_button)


# --- the middle blue drawer: rarity levels ---------------------------------

def lock_dra_by(c):
    for i in range(1, 5):
        socket(c, f"DraByBtn{i}")
    socket(c, "East_03_DraByNum")


# the panel is centred on the five columns, which stand left of the screen's middle
drawer_views("East_03_DraBy", BLUE, BLUE_DK, 18, lock_dra_by, panel=(-20, 500))


def level_column(n):
    """State n shows level n + 1 of 4: that many blocks from the bottom."""
    c = Canvas(80, 300)
    c.rect(4, 4, 72, 292, fill="#e8eef8", stroke=INK, sw=4, rx=10)
    for k in range(4):
        y = 296 - 12 - (k + 1) * 68 + 8
        lit = k <= n
        c.rect(14, y, 52, 58, fill="#f2c53d" if lit else "#c9d3e2", stroke=INK if lit else "#9aa6b8", sw=3, rx=6)
    return c


family([(f"East_03_DraByNum{n}", (n,)) for n in range(4)], level_column)


# --- the wooden box under the stone: star rows -----------------------------

def stone_box(n):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#b78f58")
    if n == 1:
        with c.thing(panel=True):
            c.rect(wx(-250), wy(330), 500, 615, fill="#b07a44", stroke=INK, sw=5, rx=12)
        for i in range(1, 6):
            socket(c, f"StoneZBtn{i}")
        S.frame_label(c, "★ の 位置は？", y=wy(370), size=30)
    else:
        c.rect(wx(-270), wy(340), 540, 620, fill="#7a4a26", stroke=INK, sw=5, rx=12)
        # straw lines the box, so the dark pan stands out on it
        c.rect(wx(-240), wy(310), 480, 560, fill="#e6cb8c", stroke=INK, sw=4, rx=8)
        for k in range(14):
            x, y = -200 + (k * 67) % 400, 260 - k * 36
            c.line(wx(x), wy(y), wx(x + 60), wy(y - 14 + (k % 3) * 12), stroke="#c9a458", sw=3)
        if n == 2:
            with c.thing(hot="Zoom3Btn1"), c.atw(*centre("East_03_StoneZ2", "Zoom3Btn1"), 3.6):
                I.skillet(c)
    return c


family([(f"East_03_StoneZ{n}", (n,)) for n in (1, 2, 3)], stone_box)


def star_row(n):
    c = Canvas(420, 90)
    c.rect(4, 4, 412, 82, fill="#c88a52", stroke=INK, sw=4, rx=10)
    for x in (70, 210, 350):
        c.circle(x, 45, 6, fill="#8a5a32")
    S.starfish(c, (70, 210, 350)[n], 45, 1.15, svg=True)
    return c


family([(f"East_03_StoneZNum{n}", (n,)) for n in (0, 1, 2)], star_row)


# --- the rusted box: four colour spots -------------------------------------

# the spots by button, in the mushrooms' colours and with their marks
MBOX_COLOURS = {1: "yellow", 2: "lightblue", 3: "purple", 4: "brown"}


def mbox(n):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#8a6e50")
    if n == 1:
        c.rect(wx(-260), wy(300), 520, 560, fill="#9a5a3a", stroke=INK, sw=5, rx=16)
        for px, py, r in ((-200, 240, 26), (190, -200, 30), (-180, -220, 20), (210, 230, 18)):
            c.circle(wx(px), wy(py), r, fill="#c98a4a", opacity=0.7)
        for i in range(1, 5):
            x, y, w, h = placed(f"MBoxZBtn{i}")
            with c.thing(hot=f"MBoxZBtn{i}"):
                c.circle(wx(x), wy(y), w / 2, fill=S.MUSHROOM[MBOX_COLOURS[i]], stroke=INK, sw=5)
            r = w * 0.4
            c.path(f"M{wx(x) - r:.1f},{wy(y) - 8:.1f} A{r:.1f},{r:.1f} 0 0 1 {wx(x) - 8:.1f},{wy(y) - r:.1f}",
                   stroke="#ffffff", sw=6, opacity=0.6)
            mark(c, MBOX_COLOURS[i], wx(x), wy(y), w * 0.28)
    else:
        c.rect(wx(-280), wy(250), 560, 420, fill="#9a5a3a", stroke=INK, sw=5, rx=10)
        c.rect(wx(-250), wy(220), 500, 360, fill="#3a2410", stroke=INK, sw=4, rx=6)
        if n == 2:
            with c.thing(hot="Zoom3Btn1"), c.atw(*centre("West_03_MBoxZ2", "Zoom3Btn1"), 3.0):
                I.knife(c)
    return c


family([(f"West_03_MBoxZ{n}", (n,)) for n in (1, 2, 3)], mbox)


# --- the purple drawers ----------------------------------------------------

def lock_dra_px(c):
    for i in range(1, 5):
        socket(c, f"DraPxBtn{i}")


drawer_views("West_03_DraPx", PURPLE, PURPLE_DK, 19, lock_dra_px)


def corner_shape(n):
    """A square with one corner missing: 0 upper left, 1 upper right, 2 lower right, 3 lower left."""
    c = Canvas(130, 130)
    c.rect(4, 4, 122, 122, fill="#5a3418", stroke=INK, sw=4, rx=12)
    a, b, m = 25, 105, 65
    shapes = {
        0: [(m, a), (b, a), (b, b), (a, b), (a, m), (m, m)],
        1: [(a, a), (m, a), (m, m), (b, m), (b, b), (a, b)],
        2: [(a, a), (b, a), (b, m), (m, m), (m, b), (a, b)],
        3: [(a, a), (b, a), (b, b), (m, b), (m, m), (a, m)],
    }
    c.poly(shapes[n], fill="#d9c8a8", stroke=INK, sw=3)
    return c


family([(f"West_03_DraPxNum{n}", (n,)) for n in range(4)], corner_shape)


def lock_dra_py(c):
    for i in range(1, 6):
        socket(c, f"DraPyBtn{i}")


drawer_views("West_03_DraPy", PURPLE, PURPLE_DK, 14, lock_dra_py)

GEM_COLOURS = ["white", "yellow", "green", "blue", "red"]  # by button state


def gem_button(n):
    """A state of a gem button: a crystal's colour with that crystal's mark."""
    c = Canvas(100, 100)
    c.circle(50, 50, 46, fill="#4a3a5a", stroke=INK, sw=4)
    c.path("M50,12 L80,40 L70,84 L30,84 L20,40 Z", fill=dict(CRYSTALS)[GEM_COLOURS[n]], stroke=INK, sw=3.5)
    c.path("M50,12 L50,84 M20,40 L80,40", stroke="#ffffff", sw=2, opacity=0.6)
    mark(c, GEM_COLOURS[n], 50, 57, 17)
    return c


family([(f"West_03_DraPyNum{n}", (n,)) for n in range(5)], gem_button)


def symbol(c, kind, x, y, s=1.0):
    """The origin symbols: 'ranch' (cow and fence), 'sea' (waves and fish), 'field' (field and tree)."""
    with c.atw(x, y, s):
        c.circle(0, 0, 64, fill="#fff8e6", stroke=INK, sw=4)
        if kind == "ranch":
            c.path("M-50,30 L50,30 M-50,10 L50,10", stroke="#8a5a32", sw=5)
            for px in (-40, 0, 40):
                c.line(px, 0, px, 38, stroke="#8a5a32", sw=5)
            c.ellipse(0, -14, 30, 18, fill="#ffffff", stroke=INK, sw=3)
            c.circle(-12, -18, 6, fill=INK)
            c.circle(26, -28, 12, fill="#ffffff", stroke=INK, sw=3)
            c.line(-20, 2, -20, 14, stroke=INK, sw=4)
            c.line(16, 2, 16, 14, stroke=INK, sw=4)
        elif kind == "sea":
            for k in range(3):
                c.path(f"M-50,{k * 18 - 4} q12,-12 25,0 q12,-12 25,0 q12,-12 25,0 q12,-12 25,0", stroke="#2f8fd6", sw=5)
            with c.at(0, -34, 0.4):
                I.fish(c)
        else:
            c.path("M-52,34 L52,34 L36,4 L-36,4 Z", fill="#a0683a", stroke=INK, sw=3)
            for k in range(-2, 3):
                c.line(k * 16, 8, k * 22, 32, stroke="#6a4020", sw=2.5)
                c.path(f"M{k * 16},6 q-4,-8 0,-12 q4,4 0,12", fill="#4fae4a", stroke=INK, sw=1.5)
            c.rect(24, -36, 8, 36, fill="#8a5a32", stroke=INK, sw=2)
            c.circle(28, -40, 18, fill="#4fae4a", stroke=INK, sw=3)
            c.circle(22, -44, 4, fill="#e5403b")


def pz_lock(c):
    for kind, name in (("ranch", "DraPzBtn1"), ("sea", "DraPzBtn2"), ("field", "DraPzBtn3")):
        x, y, w, h = placed(name)
        with c.thing(hot=name):
            symbol(c, kind, x, y, w / 140)


drawer_views("West_03_DraPz", PURPLE, PURPLE_DK, 15, pz_lock)


# --- the treasure chest's dials --------------------------------------------

@sprite("West_03_ChestZ1")
def chest_lock(name):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#9a5a2a")
    for k in range(5):
        c.line(0, 120 + k * 200, SCREEN_W, 120 + k * 200, stroke="#6a3a1a", sw=4)
    with c.thing(panel=True):
        c.rect(wx(-240), wy(200), 480, 360, fill="#e0b340", stroke=INK, sw=6, rx=30)
    c.rect(wx(-220), wy(180), 440, 320, fill="#c8a040", stroke="#8a6a20", sw=3, rx=22)
    for i in range(1, 4):
        socket(c, f"ChestZBtn{i}")
    S.frame_label(c, "３ケタの 数字", y=wy(-215), size=30)
    return c


def digit(n):
    c = Canvas(110, 150)
    c.rect(4, 4, 102, 142, fill="#fff8e6", stroke=INK, sw=4, rx=12)
    c.line(8, 40, 102, 40, stroke="#d9c8a8", sw=3)
    c.line(8, 110, 102, 110, stroke="#d9c8a8", sw=3)
    c.text(55, 100, str(n), size=76, weight="bold")
    return c


family([(f"West_03_ChestZNum{n}", (n,)) for n in range(10)], digit)


# --- the crab at the rocks -------------------------------------------------

@sprite("North_03_RockyZZ1")
def crab_rocks(name):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#7fb8d0")
    S.blob(c, wx(0), wy(40), 330, 320, "#f3dfb0", seed=5, wobble=0.06)
    for x, y, w, h, sd in ((-250, 360, 220, 180, 1), (250, 380, 200, 200, 2), (-260, -300, 220, 200, 3),
                           (260, -290, 220, 180, 4), (0, 440, 260, 120, 6), (0, -330, 300, 120, 7)):
        S.rock(c, x, y, w, h, seed=sd)
    for x, y in ((0, 180), (-260, -50), (260, -50), (0, -50)):
        c.ellipse(wx(x), wy(y) + 40, 60, 12, fill="#d9b26a", opacity=0.5)
    return c


def crab(n):
    wide = n == 0
    c = Canvas(336, 140) if wide else Canvas(140, 336)
    with c.at(168, 70, 1.0) if wide else c.at(70, 168, 1.0, rot=-90):
        for sx in (-1, 1):
            for k in range(3):
                c.path(f"M{sx * 40},{-4 + k * 12} q{sx * 40},{-10 + k * 8} {sx * 70},{20 + k * 6}", stroke=INK, sw=7)
                c.path(f"M{sx * 40},{-4 + k * 12} q{sx * 40},{-10 + k * 8} {sx * 70},{20 + k * 6}", stroke="#e5403b", sw=4)
            c.path(f"M{sx * 50},-20 Q{sx * 100},-60 {sx * 130},-30", stroke=INK, sw=10)
            c.path(f"M{sx * 50},-20 Q{sx * 100},-60 {sx * 130},-30", stroke="#e5403b", sw=6)
            c.path(f"M{sx * 120},-30 q{sx * 40},-30 {sx * 30},10 q{sx * -10},-4 {sx * -30},-10 Z", fill="#e5403b", stroke=INK, sw=3)
        c.ellipse(0, 4, 56, 38, fill="#e5403b", stroke=INK, sw=4)
        c.ellipse(-6, -6, 30, 14, fill="#f27a6a", opacity=0.7)
        for sx in (-1, 1):
            c.line(sx * 14, -30, sx * 18, -48, stroke=INK, sw=4)
            c.circle(sx * 18, -52, 9, fill="#ffffff", stroke=INK, sw=3)
            c.circle(sx * 18, -52, 4.5, fill=INK)
        c.path("M-12,14 Q0,22 12,14", stroke=INK, sw=3)
    return c


family([("North_03_RockyZZ_O0", (0,)), ("North_03_RockyZZ_O1", (1,))], crab)

# the crab's run, in order: up, left, right, right, up, right (the arrows at the jungle fork)
CRAB_STEPS = ("up", "left", "right", "right", "up", "right")


@sprite("North_03_RockyZZ_Steps")
def crab_steps(name):
    """What the crab's run leaves in the sand once it rests: six small tracks in a row along the
    sand's lower edge, each an arrow pressed between two rows of leg prints, numbered in order."""
    c = Canvas()
    y = -190
    xs = [-175 + 70 * k for k in range(len(CRAB_STEPS))]
    c.path(f"M{wx(xs[0])},{wy(y)} L{wx(xs[-1])},{wy(y)}", stroke="#c9a060", sw=3, stroke_dasharray="4 9")
    turn = {"up": 0, "right": 90, "left": -90}
    for k, (x, way) in enumerate(zip(xs, CRAB_STEPS), 1):
        c.circle(wx(x), wy(y), 28, fill="#ead29a", stroke="#c9a060", sw=2)
        with c.at(wx(x), wy(y), 1.0, rot=turn[way]):
            for sx in (-1, 1):
                for j in range(3):
                    c.circle(sx * 15, -10 + j * 10, 2.6, fill="#a8804a")
            c.path("M0,14 L0,-12 M-8,-3 L0,-14 L8,-3", stroke="#6b4a2a", sw=4)
        c.text(wx(x), wy(y) - 36, str(k), size=18, weight="bold", fill="#6b4a2a")
    return c


# --- the TV and its course-meal programme ----------------------------------

@sprite("North_03_Tv1")
def tv_close(name):
    c = Canvas()
    S.sky(c, 0)
    S.sea(c, 0, -200)
    c.rect(0, wy(-200), SCREEN_W, 400, fill="#f5dc9c")
    x, y, w, h = TV_SCREEN
    c.rect(wx(x) - w / 2 - 40, wy(y) - h / 2 - 40, w + 80, h + 110, fill="#8a5a32", stroke=INK, sw=6, rx=30)
    c.rect(wx(x) - w / 2 - 6, wy(y) - h / 2 - 6, w + 12, h + 12, fill="#1e2430", stroke=INK, sw=4, rx=16)
    # no knobs to turn (the channels change by themselves): a speaker grille and a name plate
    base = wy(y) + h / 2 + 38
    c.rect(wx(-190), base - 20, 130, 40, fill="#6e4526", rx=10)
    for row in (-10, 0, 10):
        for k in range(10):
            c.circle(wx(-180 + k * 12), base + row, 3, fill="#3a2210")
    c.rect(wx(60), base - 14, 110, 28, fill="#c9a15a", stroke="#5a3418", sw=3, rx=6)
    c.path(f"M{wx(-160)},{wy(y) + h / 2 + 70} l-30,90 M{wx(160)},{wy(y) + h / 2 + 70} l30,90", stroke=INK, sw=10)
    c.path(f"M{wx(-60)},{wy(y) - h / 2 - 40} l-80,-110 M{wx(60)},{wy(y) - h / 2 - 40} l80,-110", stroke=INK, sw=5)
    return c


COURSES = [
    ("前菜", "やさいサラダ", "やさい", "field"),
    ("スープ", "コーンスープ", "とうもろこし", "field"),
    ("魚料理", "魚のソテー", "魚", "sea"),
    ("肉料理", "ステーキ", "牛肉", "ranch"),
    ("チーズ", "チーズ", "牛乳", "ranch"),
    ("デザート", "りんごのタルト", "りんご", "field"),
]
ORIGIN = {"field": "畑と木", "sea": "海", "ranch": "牧場"}


def dish(c, k, x, y, s=1.0):
    with c.atw(x, y, s):
        c.ellipse(0, 10, 70, 22, fill="#ffffff", stroke=INK, sw=3)
        if k == 0:
            for dx, col in ((-20, "#4fae4a"), (10, "#6ac85a"), (24, "#e5403b"), (-4, "#f5d033")):
                c.circle(dx, -2, 14, fill=col, stroke=INK, sw=2)
        elif k == 1:
            c.ellipse(0, 0, 44, 16, fill="#f5d033", stroke=INK, sw=3)
            c.circle(-10, -2, 3, fill="#ffffff")
        elif k == 2:
            with c.at(0, -2, 0.7):
                I.fish(c, grilled=True)
        elif k == 3:
            c.ellipse(0, -2, 40, 18, fill="#8a4a2a", stroke=INK, sw=3)
            c.path("M-24,-6 L20,-8", stroke="#5a2a14", sw=3)
        elif k == 4:
            c.path("M-36,4 L30,4 L30,-20 L-36,-4 Z", fill="#f5d033", stroke=INK, sw=3)
            for px in (-10, 10):
                c.circle(px, -4, 4, fill="#e0b030")
        else:
            c.path("M-36,4 Q0,-36 36,4 Z", fill="#e0a860", stroke=INK, sw=3)
            for px in (-16, 0, 16):
                c.circle(px, -8, 7, fill="#e5403b", stroke=INK, sw=2)


def tv_picture(n):
    c = Canvas()
    x, y, w, h = TV_SCREEN
    X, Y = wx(x) - w / 2, wy(y) - h / 2
    c.rect(X, Y, w, h, fill="#fff8e6", rx=12)
    if n == 0:
        c.rect(X, Y, w, 70, fill="#e5403b", rx=12)
        c.text(wx(x), Y + 50, "クッキング島テレビ", size=32, weight="bold", fill="#ffffff")
        c.text(wx(x), Y + 118, "今日の フルコース", size=36, weight="bold")
        c.text(wx(x), Y + 158, "ぜんぶで ６品！", size=26)
        # the chef stands clear of the subtitle; the plates are large enough to tell apart on a phone
        with c.atw(x - 125, y - 135, 0.45):
            C.kappa_chef(c, expr="happy", arms=(120, 30))
        for k in range(6):
            dish(c, k, x - 5 + (k % 3) * 85, y - 55 - (k // 3) * 70, 0.55)
        return c
    k = n - 1
    course, name, ingredient, origin = COURSES[k]
    c.rect(X, Y, w, 64, fill="#4f86d6", rx=12)
    c.text(wx(x), Y + 45, f"{k + 1}品目  {course}", size=32, weight="bold", fill="#ffffff")
    dish(c, k, x - 90, y + 10, 1.25)
    c.text(wx(x - 90), Y + h - 40, name, size=26, weight="bold")
    symbol(c, origin, x + 120, y + 20, 0.85)
    c.text(wx(x + 120), Y + h - 66, f"{ingredient}は", size=24)
    c.text(wx(x + 120), Y + h - 34, f"「{ORIGIN[origin]}」から", size=24, weight="bold")
    return c


family([(f"North_03_TvNum{n}", (n,)) for n in range(7)], tv_picture)


# --- the treasure rarity chart ---------------------------------------------

RARITY = [3, 2, 4, 2, 1]


@sprite("South_03_PaperZ1")
def rarity_chart(name):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#6a9a44")
    c.rect(wx(-260), wy(420), 520, 800, fill="#fbf6e6", stroke=INK, sw=5, rx=10)
    c.text(wx(0), wy(350), "お宝 レア度表", size=44, weight="bold")
    c.line(wx(-220), wy(320), wx(220), wy(320), stroke="#c9b89a", sw=3)
    base = -190
    for col, lvl in enumerate(RARITY):
        x = -200 + col * 100
        for k in range(4):
            y = base + k * 80 + 40
            lit = k < lvl
            c.rect(wx(x) - 34, wy(y) - 34, 68, 68, fill="#f2c53d" if lit else "#ffffff",
                   stroke=INK if lit else "#d9cdb8", sw=3, rx=8)
        treasure_icon(c, col, x, base - 60)
    for k in range(4):
        c.text(wx(-250), wy(base + k * 80 + 40) + 10, str(k + 1), size=22, fill="#8a7a5a")
    c.text(wx(0), wy(170), "下から １・２・３・４", size=26, fill="#5a4a30")
    return c


def treasure_icon(c, k, x, y):
    with c.atw(x, y, 1.0):
        if k == 0:
            c.circle(0, 0, 26, fill="#f2c53d", stroke=INK, sw=3)
            c.text(0, 9, "$", size=26, weight="bold")
        elif k == 1:
            c.path("M-26,10 L-26,-16 L-12,-4 L0,-22 L12,-4 L26,-16 L26,10 Z", fill="#f2c53d", stroke=INK, sw=3)
        elif k == 2:
            c.path("M0,-28 L24,-6 L14,24 L-14,24 L-24,-6 Z", fill="#e5403b", stroke=INK, sw=3)
        elif k == 3:
            c.circle(0, 0, 22, fill="#ffffff", stroke=INK, sw=3)
            c.circle(-6, -6, 6, fill="#ffffff", stroke="#c9c3d8", sw=2)
        else:
            with c.at(0, 0, 0.55):
                S.shell(c, 0, 10, 1.0, svg=True)

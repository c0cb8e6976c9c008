"""Second-level close-ups and their puzzle pieces."""

import math

from svg import Canvas, INK, wx, wy, SCREEN_W, SCREEN_H
from reg import family, sprite
import scenery as S
import chars as C
import items as I
from level1 import (fit, beach_base, open_bottle, small_island_big, tv_set, heart, crystal, CRYSTALS,
                    chest, flower_bed, rusted_box, basket, leaf_shape, jungle_path_scene, FLOWER_COLOURS)
from walls import lion_statue, shark_leaf

from cues import mark
from places import spot, centre, placed


def sand_close(c, top=514):
    c.rect(0, wy(top), SCREEN_W, SCREEN_H, fill=c.lin("sandc", [(0, "#f6dca0"), (1, "#eac27a")]))
    import random
    r = random.Random(9)
    for _ in range(60):
        c.ellipse(r.uniform(0, 578), r.uniform(wy(top), 1028), r.uniform(2, 5), 2, fill="#d4a862", opacity=0.6)


# --- view 0: the shells ----------------------------------------------------

SHELL_PLACES = [(-160, 110), (0, 130), (160, 110), (-90, -110), (90, -110)]
PEARLS = [False, True, True, True, False]  # top row from the left, then bottom row


def shells(n):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#6fa8c8")
    rock = c.thing(hot="Zoom2Btn1" if n == 1 else None)
    rock.__enter__()
    S.blob(c, wx(0), wy(0), 280, 220, "#a7afb7", seed=3, wobble=0.08)
    S.blob(c, wx(0), wy(0), 250, 210, "#b8bfc6", seed=4, wobble=0.06, stroke=None)
    for k, (x, y) in enumerate(SHELL_PLACES):
        if n == 1:
            S.shell(c, x, y, 1.5)
        elif n == 2:
            S.shell(c, x, y, 1.5, open_=(k == 0))
        else:
            S.shell(c, x, y, 1.5, open_=True, pearl=PEARLS[k])
    rock.__exit__(None, None, None)
    if n == 2:
        with c.atw(-100, 150, 1.8, rot=20):
            I.oyster_knife(c)
    return c


family([(f"North_02_Shell{n}", (n,)) for n in (1, 2, 3)], shells)


@sprite("North_02_RockyZ1")
def rocky_close(name):
    c = Canvas()
    S.sky(c, 440)
    S.sea(c, 440, -514)
    S.rock(c, 0, 20, 560, 300, seed=21)
    S.rock(c, -130, -230, 330, 220, seed=22, fill="#8c96a0")
    S.rock(c, 170, -250, 260, 200, seed=23)
    # a gap between the rocks where the crab hides
    with c.thing(hot="Zoom2Btn1"), c.atw(*centre("North_02_RockyZ1", "Zoom2Btn1"), 1.0):
        c.ellipse(0, 0, 80, 50, fill="#3a3f46", stroke=INK, sw=3)
        for sx in (-1, 1):
            c.circle(sx * 14, -10, 8, fill="#ffffff", stroke=INK, sw=2)
            c.circle(sx * 14, -10, 4, fill=INK)
        c.path("M-40,10 q-14,-20 0,-24 M40,10 q14,-20 0,-24", stroke="#e5403b", sw=8)
    with c.thing(hot="Zoom2Btn2"):
        fit(c, "kappa", spot("North_02_RockyZ1", "Zoom2Btn2"), expr="surprised", arms=(20, 110))
    return c


# --- view 2: the bottle ----------------------------------------------------

def bottle_close(c, state):
    sand_close(c)
    with c.atw(0, 40, 1.0, rot=-8):
        c.ellipse(0, 200, 220, 30, fill="#000000", opacity=0.12)
        c.path("M-180,-60 Q-200,-200 -60,-210 L80,-210 Q140,-210 170,-150 L260,-130 L260,-70 L170,-50 "
               "Q140,20 80,20 L-60,20 Q-200,20 -180,-60 Z", fill="#c9efe4", stroke=INK, sw=5, opacity=0.95)
        c.path("M-140,-170 L60,-170", stroke="#ffffff", sw=8)
        pass
    if state == 1:
        # the marble lies at the bottle's round end (-134, 104)
        with c.thing(hot="Zoom2Btn1"):
            c.circle(wx(-134), wy(104), 32, fill="#4fa8e8", stroke=INK, sw=4)
            c.circle(wx(-144), wy(114), 9, fill="#ffffff")
            S.sparkle(c, -90, 150, 14)
    if state == 0:
        # the colour lock on the bottle's side: four buttons in two rows
        with c.thing(panel=True), c.atw(-55, 55, 1.0):
            c.rect(-135, -130, 270, 260, fill="#f6f1d8", stroke=INK, sw=4, rx=18, opacity=0.9)
        for i in (1, 2, 3, 4):
            x, y, w, h = placed(f"BottleBtn{i}")
            c.rect(wx(x) - w / 2 - 5, wy(y) - h / 2 - 5, w + 10, h + 10, fill="#6a5a4a", opacity=0.45, rx=20)
    elif state >= 1:
        with c.atw(200, -180, 1.0, rot=30):
            c.rect(-20, -30, 40, 60, fill="#a0683a", stroke=INK, sw=4, rx=6)


def bottle_view(n):
    c = Canvas()
    bottle_close(c, {1: 0, 2: 1, 3: 2}[n])
    return c


family([(f"North_02_Bottle{n}", (n,)) for n in (1, 2, 3)], bottle_view)

BOTTLE_COLOURS = [("white", "#ffffff"), ("yellow", "#f5d033"), ("orange", "#f59a3a"), ("red", "#e5403b")]


def bottle_button(n):
    """A state of a bottle button: its flower's colour, with that flower's mark in the middle."""
    name, colour = BOTTLE_COLOURS[n]
    c = Canvas(110, 110)
    c.rect(5, 5, 100, 100, fill="#6a5a4a", stroke=INK, sw=4, rx=18)
    c.circle(55, 55, 38, fill=colour, stroke=INK, sw=4)
    c.path("M27,48 A29,29 0 0 1 48,27", stroke="#ffffff", sw=5, opacity=0.7)
    mark(c, name, 55, 55, 22)
    return c


family([(f"North_02_BottleNum{n}", (n,)) for n in range(4)], bottle_button)


@sprite("North_02_IslaZ1")
def isla_binoculars(name):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#111111")
    clip = c.clip("bino", f'<circle cx="{wx(-110)}" cy="{wy(0)}" r="230"/><circle cx="{wx(110)}" cy="{wy(0)}" r="230"/>')
    with c.group(clip_path=clip):
        S.sky(c, 120)
        S.sea(c, 120, -300)
        with c.atw(0, -160, 1.0):
            c.path("M-260,0 Q-200,-120 0,-130 Q200,-120 260,0 Z", fill="#f5dc9c", stroke=INK, sw=4)
        S.palm(c, -230, -80, h=300, lean=30, coconuts=2)
        with c.thing(hot="Zoom2Btn2"):
            fit(c, "shark", spot("North_02_IslaZ1", "Zoom2Btn2"), legs="sit", arms=(60, 30), expr="happy")
        with c.thing(hot="Zoom2Btn1"), c.atw(152, -130, 0.95):
            tv_set(c, screen="#8fd0ff")
            c.text(0, -70, "料理", size=30, weight="bold", fit=140)
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill=c.rad("binoedge", [(0.75, "#000000", 0), (1, "#000000", 0.5)]))
    return c


@sprite("East_02_ShipZ1")
def ship_underside(name):
    """Under the hull: five planks, a starfish on each (centre, right, left, centre, centre)."""
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#2a1a10")
    for k in range(5):
        y = 300 - k * 130
        c.rect(wx(-260), wy(y + 55), 520, 110, fill="#8a5a32" if k % 2 else "#9a6a3a", stroke=INK, sw=4, rx=8)
        c.line(wx(-250), wy(y), wx(250), wy(y + 4), stroke="#6a4020", sw=3)
        for nx in (-230, 230):
            c.circle(wx(nx), wy(y + 30), 6, fill="#4a3020")
        pos = [0, 1, -1, 0, 0][k]
        S.starfish(c, pos * 160, y, 1.3)
    c.text(wx(0), wy(430), "船の底", size=30, fill="#d9b26a")
    return c


@sprite("East_02_DraB1")
def blue_drawers(name):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#c8a070")
    S.sand(c, -260, wet=False)
    c.rect(wx(-200), wy(395), 400 + 120, 655, fill="#2f5fa6", stroke=INK, sw=4, rx=12)
    for k in range(3):
        x, y, w, h = spot("East_02_DraB1", f"Zoom2Btn{k + 1}")
        if k == 0:
            # the top drawer's front is drawn below the menu button, inside its tap rectangle
            y, h = y - 14, h - 28
        with c.thing(hot=f"Zoom2Btn{k + 1}"):
            c.rect(wx(x) - w / 2 + 8, wy(y) - h / 2 + 8, w - 16, h - 16, fill="#4f86d6", stroke=INK, sw=4, rx=8)
            c.rect(wx(x) - 40, wy(y) - 12, 80, 24, fill="#f2c53d", stroke=INK, sw=3, rx=8)
    return c


def paddle_view(n):
    """The yellow paddle, blade buried in a sand mound (-98, -134); 505 on its shaft."""
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#c8a070")
    for k in range(6):
        c.path(f"M0,{wy(460 - k * 90)} q150,-14 300,4 t280,-6", stroke="#a88a5c", sw=3)
    sand_close(c, -60)
    # buried, the blade is wholly under the mound; dug out, it stands clear of the hole
    lift = 70 if n == 1 else 150
    with c.atw(-98, -170 + lift, 1.0, rot=6):
        c.path("M-80,0 Q-90,150 0,170 Q90,150 80,0 Q40,-20 0,-20 Q-40,-20 -80,0 Z",
               fill="#f2c53d", stroke=INK, sw=5)
        c.rect(-24, -560, 48, 560, fill="#f2c53d", stroke=INK, sw=5, rx=10)
        c.rect(-32, -590, 64, 40, fill="#e0a92a", stroke=INK, sw=4, rx=10)
        for k, d in enumerate("505"):
            c.text(0, -400 + k * 62, d, size=60, weight="bold")
    if n == 1:
        with c.thing(hot="Zoom2Btn1"):
            S.blob(c, wx(-98), wy(-165), 190, 118, "#eac27a", seed=6, wobble=0.08, sw=4)
        for k in range(5):
            c.ellipse(wx(-200 + k * 50), wy(-130 - (k % 2) * 30), 6, 3, fill="#c99a52")
    else:
        with c.atw(-98, -250, 1.0):
            c.ellipse(0, 0, 170, 50, fill="#c99a52", stroke="#a87a3a", sw=4)
        for k in range(6):
            S.blob(c, wx(60 + k * 30), wy(100 - k * 40), 18, 12, "#eac27a", seed=k, sw=2)
        with c.atw(140, -200, 2.2, rot=-20):
            I.shovel(c)
    return c


family([(f"East_02_Padd{n}", (n,)) for n in (1, 2)], paddle_view)


def stone_view(n):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#c8a070")
    sand_close(c, 120)
    if n == 1:
        with c.thing(hot="Zoom2Btn1"):
            S.rock(c, *centre("East_02_Stone1", "Zoom2Btn1"), 360, 270, seed=31)
    else:
        # 2: just moved aside; 3: left aside since the box was opened, where a tap on the box
        # is still the stone's (it moves the stone as far as it goes, as in 1)
        S.rock(c, 200, 120, 260, 200, seed=31)
        x, y = centre("East_02_Stone2", "Zoom2Btn2")   # the box the stone hid
        with c.atw(x, y, 1.0):
            c.ellipse(0, 0, 150, 110, fill="#b78f58")
        with c.thing(hot="Zoom2Btn2" if n == 2 else "Zoom2Btn1"):
            S.wood_box(c, x, y, 250, 170)
    return c


family([(f"East_02_Stone{n}", (n,)) for n in (1, 2, 3)], stone_view)


def fried_egg(c, x, y, r):
    """A fried egg with its yolk of radius r, at world (x, y)."""
    S.blob(c, wx(x), wy(y), r * 2.3, r * 2.0, "#ffffff", seed=int(r), wobble=0.1, sw=3)
    c.circle(wx(x), wy(y), r, fill="#f5b020", stroke=INK, sw=3)
    c.circle(wx(x) - r * 0.35, wy(y) - r * 0.35, r * 0.3, fill="#ffe9a0")


@sprite("East_02_Skillet1")
def skillet_eggs(name):
    """The chef's skillet: yolks small at upper left, medium at lower left, large at right."""
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#c8a070")
    # the fire, the chef and the pan all stand above the item box strip
    S.bonfire(c, -30, -250, 1.6)
    # the chef, as the wider view shows him, holds his skillet over the fire
    fit(c, "chef", (205, -195, 150, 180), expr="happy", arms=(20, 150))
    with c.thing(who="skillet"):
        c.path(f"M{wx(130)},{wy(-10)} L{wx(190)},{wy(-120)}", stroke=INK, sw=30)
        c.path(f"M{wx(130)},{wy(-10)} L{wx(190)},{wy(-120)}", stroke="#7a4a26", sw=22)
        c.circle(wx(-30), wy(90), 210, fill="#2f3136", stroke=INK, sw=5)
        c.circle(wx(-30), wy(90), 185, fill="#44474f")
    fried_egg(c, -114, 157, 15)
    fried_egg(c, -114, 14, 25)
    fried_egg(c, 54, 90, 39)
    return c


def fire_view(n):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#c8a070")
    sand_close(c, -100)
    if n in (1, 2):
        with c.thing(hot="Zoom2Btn1" if n == 1 else None):
            S.bonfire(c, 0, -200, 2.6)
        if n == 1:
            fit(c, "chef", (150, 180, 200, 320), expr="happy", arms=(30, 110))
        else:
            with c.atw(0, -100, 2.6, rot=-30):
                I.skewered_fish(c)
    else:
        with c.thing(hot="Zoom2Btn2" if n == 3 else None):
            S.bonfire(c, -50, -110, 2.0, lit=False, ashes=True, torch=(n == 3))
    return c


family([(f"East_02_Fire{n}", (n,)) for n in range(1, 5)], fire_view)


@sprite("East_02_OCliffZ1")
def ocliff_sign(name):
    c = Canvas()
    S.sky(c, 0)
    S.sea(c, 0, -514)
    c.rect(wx(-20), wy(-100), 40, 420, fill="#8a5a32", stroke=INK, sw=4)
    c.rect(wx(-250), wy(330), 500, 360, fill="#c89a5a", stroke=INK, sw=5, rx=20)
    c.text(wx(0), wy(240), "カッパの すべりだい", size=40, weight="bold")
    with c.atw(-40, 100, 0.9, rot=20):
        leaf_shape(c, 0.8)
    c.text(wx(120), wy(110), "びゅーん！", size=34, weight="bold", fill="#b33a2e")
    return c


@sprite("East_02_LeafZ1")
def leaf_marks(name):
    """The kappa girl's big leaf: two columns of three panels; holes at the top row right
    (upper right), the middle row left (upper left) and right (upper right), the bottom
    row left (upper left)."""
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#e8d9a8")
    outline = (f"M{wx(0)},{wy(470)} Q{wx(290)},{wy(300)} {wx(250)},{wy(-250)} Q{wx(120)},{wy(-400)} {wx(0)},{wy(-420)} "
               f"Q{wx(-120)},{wy(-400)} {wx(-250)},{wy(-250)} Q{wx(-290)},{wy(300)} {wx(0)},{wy(470)} Z")
    c.path(outline, fill="#57b04e", stroke=INK, sw=5)
    c.open("g", clip_path=c.clip("leafclip", f'<path d="{outline}"/>'))
    c.line(wx(0), wy(460), wx(0), wy(-480), stroke="#2f7a34", sw=9)
    c.line(wx(0), wy(-410), wx(0), wy(-490), stroke="#6a4a2a", sw=12)
    rows = [(360, 160), (160, -40), (-40, -240)]   # top and bottom of each row of panels
    for top, _ in rows[1:]:
        c.line(wx(-250), wy(top), wx(250), wy(top), stroke="#2f7a34", sw=7)
    marks = [(None, "ur"), ("ul", "ur"), ("ul", None)]
    for (top, bottom), pair in zip(rows, marks):
        for side, m in zip((-1, 1), pair):
            # the panel spans x from the midrib to +-210 on its side
            x0, x1 = (-210, -14) if side < 0 else (14, 210)
            c.rect(wx(x0) + 4, wy(top) + 10, x1 - x0 - 8, top - bottom - 20, fill="none", stroke="#3d8a38",
                   sw=2.5, rx=18, stroke_dasharray="8 8")
            if m:
                # the leaf narrows toward its tip: in the top row a corner hole would sit on the
                # outline, so it moves in and down, still in the panel's upper outer quarter
                inset, drop = (78, 80) if top == rows[0][0] else (46, 50)
                cx = (x0 + inset) if m == "ul" else (x1 - inset)
                c.circle(wx(cx), wy(top - drop), 26, fill="#e8d9a8", stroke="#2f6a2a", sw=5)
    c.close()
    return c


GOZA_STEPS = {1: "object", 2: "mat", 3: "bell", 10: "waiting"}


def goza_close(n):
    c = Canvas()
    # the mat's place is the sandy clearing of the jungle's right side
    S.ground(c, 514, *S.SAND_GROUND)
    if n == 1:
        # the shark boy still lies where he tripped, just past the mark, below the menu button;
        # the mark is drawn over his tail so it stays whole
        with c.atw(-290, 218, 2.0, rot=80):
            C.shark_boy(c, expr="dizzy", arms=(160, 150))
        with c.thing(hot="Zoom2Btn1"), c.atw(*centre("South_02_GozaZ1", "Zoom2Btn1"), 7.0):
            I.bell_mark(c)
        S.big_leaf_plant(c, 200, -350, 1.0, fill="#4ea655")
        return c
    # the straw mat fills the picture; its bell mark sits in the middle
    c.rect(wx(-280), wy(470), 560, 940, fill="#e8c57e", stroke=INK, sw=4)
    for k in range(-13, 14):
        c.line(wx(k * 20), wy(468), wx(k * 20), wy(-468), stroke="#c79a4c", sw=2)
    c.path(f"M{wx(-280)},{wy(380)} L{wx(280)},{wy(380)} M{wx(-280)},{wy(-380)} L{wx(280)},{wy(-380)}", stroke="#b33a2e", sw=8)
    if n in (2, 3):
        sleeping_shark(c, 40, 330, 1.3)
        with c.thing(hot="Zoom2Btn2"):
            with c.atw(0, 0, 8.0):
                I.bell_mark(c)
            if n == 3:
                with c.atw(0, 20, 3.2):
                    I.bell(c)
        return c
    if n in (4, 5, 6):
        # the bell brings the chef; the shark boy sleeps on until he smells the meal (7)
        sleeping_shark(c, 100, 390, 0.8)
    with c.atw(0, -200, 4.0):
        I.bell_mark(c)
    if n in (4, 5, 6, 7, 8, 9, 10, 11, 12):
        with c.atw(0, -190, 2.0):
            I.bell(c)
    return chef_scene(c, n)


def sleeping_shark(c, x, y, s):
    """The shark boy asleep across the back of the mat under his leaf, as the wall and the mat's
    view show him, centred at world (x, y)."""
    with c.atw(x, y, s, rot=-90):
        C.shark_boy(c, expr="sleep", arms=(150, 30))
    shark_leaf(c, wx(x + 20 * s / 1.3), wy(y - 4 * s / 1.3), 0.48 * s)
    c.text(wx(x - 146 * s), wy(y + 62 * s), "z", size=31 * s, weight="bold", fill="#ffffff", stroke=INK, sw=5)
    c.text(wx(x - 119 * s), wy(y + 88 * s), "z", size=23 * s, weight="bold", fill="#ffffff", stroke=INK, sw=5)


def chef_scene(c, n):
    if n == 4:      # the chef arrives, still chewing his snack
        fit(c, "chef", (-120, 160, 260, 420), expr="happy", arms=(100, 30))
        c.text(wx(150), wy(250), "もぐもぐ", size=40, weight="bold", fill="#ffffff", stroke=INK, sw=6)
    elif n == 5:    # he hurries onto the mat
        with c.atw(60, -40, 1.35, rot=-10):
            C.kappa_chef(c, expr="smile", arms=(-40, 60))
        S.speed_lines(c, 200, 200, 4, 70)
    elif n == 6:    # proudly at his place
        fit(c, "chef", (70, 100, 320, 440), expr="proud", arms=(150, 150))
        S.sparkle(c, -220, 380, 22)
        S.sparkle(c, 200, 400, 18)
    elif n == 7:    # the shark boy dashes off to the beach
        fit(c, "chef", (-90, 160, 300, 440), expr="surprised", arms=(30, 30))
        with c.atw(200, 60, 0.7, rot=-12):
            C.shark_boy(c, expr="happy", legs="run", arms=(-50, 60))
        S.speed_lines(c, 260, 100, 4, 40)
    elif n in (8, 9):       # he introduces himself, then sighs: no skillet
        fit(c, "chef", (90, 60, 300, 400), expr="smile" if n == 8 else "sad", arms=(30, 120 if n == 8 else 30))
    elif n == 10:           # waiting for a skillet
        with c.thing(hot="Zoom2Btn3"):
            fit(c, "chef", spot("South_02_GozaZ10", "Zoom2Btn3"), expr="smile", arms=(30, 30))
    elif n == 11:
        fit(c, "chef", spot("South_02_GozaZ10", "Zoom2Btn3"), expr="happy", arms=(30, 140), hold=I.skillet)
        heart(c, -170, 380, 30)
    elif n == 12:
        fit(c, "chef", spot("South_02_GozaZ10", "Zoom2Btn3"), expr="happy", arms=(30, 110),
            hold=lambda cc: I.harpoon(cc, True))
    return c


family([(f"South_02_GozaZ{n}", (n,)) for n in range(1, 13)], goza_close)


def woods_inside(n):
    c = Canvas()
    jungle_path_scene(c, 50, tint="#24583a")
    S.ground(c, 60, "#7aa84a", "#5d8a3a")
    # the brown mushroom behind the rolled straw mat
    S.mushroom(c, -6, 10, S.MUSHROOM["brown"], 4.0)
    if n == 1:
        with c.thing(hot="Zoom2Btn1"), c.atw(*centre("South_02_WoodsZ1", "Zoom2Btn1"), 3.2):
            I.straw_mat(c)
    return c


family([(f"South_02_WoodsZ{n}", (n,)) for n in (1, 2)], woods_inside)


def tree_view(n):
    c = Canvas()
    jungle_path_scene(c, 60, tint="#2a6a40")
    S.ground(c, -150, "#86b858", "#6a9a44")
    with c.atw(0, -225, 1.0):
        c.ellipse(120, 0, 240, 62, fill="#5fb8d8", stroke=INK, sw=4)
    # the tree; it still stands after the axe glanced off it
    c.rect(wx(-190), wy(514), 140, 700, fill="#8a5a32", stroke=INK, sw=4)
    for k in range(6):
        c.path(f"M{wx(-180)},{wy(400 - k * 100)} q30,-10 60,0", stroke="#6a4020", sw=3)
    # the trunk at the height an axe would strike
    with c.thing(hot="Zoom2Btn1" if n == 1 else None):
        c.rect(wx(-190), wy(200), 140, 250, fill="#9a6a3a", stroke=INK, sw=4)
        for k in range(3):
            c.path(f"M{wx(-180)},{wy(160 - k * 80)} q30,-10 60,0", stroke="#6a4020", sw=3)
    if n in (3, 4):
        # the nick the axe left where it glanced off
        c.path(f"M{wx(-50)},{wy(96)} l-26,-10 l26,-12 Z", fill="#e2b77c", stroke=INK, sw=3)
    if n == 2:
        with c.atw(-30, 60, 2.2, rot=-20):
            I.axe(c)
        c.path(f"M{wx(-60)},{wy(90)} l30,-10 M{wx(-60)},{wy(60)} l34,0", stroke="#ffffff", sw=5)
    elif n in (3, 4):
        # its flight off the trunk, up and over into the pond
        c.path(f"M{wx(-40)},{wy(90)} Q{wx(210)},{wy(330)} {wx(150)},{wy(-200)}", stroke="#ffffff", sw=5,
               fill="none", stroke_dasharray="14 12", opacity=0.85)
    if n == 3:
        with c.atw(175, 110, 1.8, rot=140):
            I.axe(c)
        for r in (70, 90):
            c.path(f"M{wx(175 - r)},{wy(110)} A{r},{r} 0 0 1 {wx(175)},{wy(110 + r)}", stroke="#ffffff", sw=4,
                   fill="none", opacity=0.8)
    elif n == 4:
        # the splash in the pond, above the item box strip, the handle going under
        with c.atw(150, -215, 1.0):
            c.path("M-6,-4 L6,-60 L16,-58 L6,-2 Z", fill="#a0683a", stroke=INK, sw=3, transform="rotate(-20)")
            for k in range(8):
                a = math.radians(k * 45)
                c.line(0, 0, 90 * math.cos(a), 40 * math.sin(a) - 50, stroke="#ffffff", sw=8)
            c.ellipse(0, 0, 80, 24, stroke="#ffffff", sw=5)
        c.text(wx(120), wy(-100), "ドボン！", size=44, weight="bold", fill="#2f7fc6", stroke="#ffffff", sw=8)
    return c


family([(f"South_02_Wood{n}", (n,)) for n in range(1, 5)], tree_view)


def pond_scene(c, hot=None):
    jungle_path_scene(c, 70, tint="#2a6a40")
    S.ground(c, 0, "#86b858", "#6a9a44")
    with c.thing(hot=hot):
        c.ellipse(wx(0), wy(-200), 286, 88, fill=c.lin("pond", [(0, "#4aa8d0"), (1, "#7fd0e8")]), stroke=INK, sw=4)
        for k in range(4):
            c.ellipse(wx(-120 + k * 80), wy(-224 + (k % 2) * 40), 40, 8, stroke="#ffffff", sw=3, opacity=0.8)


def goddess_in_pond(c, **kw):
    with c.atw(0, -150, 1.4):
        C.kappa_goddess(c, **kw)
    c.path(f"M{wx(-200)},{wy(-150)} Q{wx(0)},{wy(-190)} {wx(200)},{wy(-150)} L{wx(320)},{wy(-250)} Q{wx(0)},{wy(-420)} "
           f"{wx(-320)},{wy(-250)} Z", fill=c.lin("pondfront", [(0, "#4aa8d0"), (1, "#7fd0e8")]), opacity=0.95)
    c.ellipse(wx(0), wy(-160), 150, 24, stroke="#ffffff", sw=4)


def offered_axe(c, hot, draw):
    """An axe held up in the hotspot `hot` of her question, filling it."""
    x, y = centre("South_02_PondZ3", hot)
    c.circle(wx(x), wy(y), 96, fill=c.rad("axeglow", [(0, "#fff6c8", 0.9), (1, "#fff6c8", 0)]))
    with c.thing(hot=hot), c.atw(x, y, 2.5, rot=-10 if x < 0 else 10, flip=x > 0):
        draw(c)


def pond_z(n):
    c = Canvas()
    pond_scene(c, "Zoom2Btn1" if n == 1 else None)
    if n == 1:
        return c
    if n == 8:      # light rises from the water
        c.ellipse(wx(0), wy(-200), 200, 90, fill=c.rad("rise", [(0, "#fff6c8", 1), (1, "#fff6c8", 0)]))
        for k in range(7):
            c.line(wx(-120 + k * 40), wy(-180), wx(-160 + k * 53), wy(300), stroke="#fff6a0", sw=6, opacity=0.6)
        return c
    if n == 2:
        goddess_in_pond(c, arms=(150, 150))
    elif n == 3:
        goddess_in_pond(c, arms=(95, 95))
        offered_axe(c, "Zoom2Btn2", I.gold_axe)
        offered_axe(c, "Zoom2Btn3", I.silver_axe)
        goddess_question(c, ["あなたが落としたのは", "金の斧？ 銀の斧？"])
        plain_axe_card(c)
    elif n == 4:
        goddess_in_pond(c, arms=(95, 20))
        offered_axe(c, "Zoom2Btn2", lambda cc: I.axe(cc))
        goddess_question(c, ["あなたが落としたのは", "この斧ですか？"])
    elif n == 5:    # she sinks back, leaving ripples
        for k in range(3):
            c.ellipse(wx(0), wy(-200), 60 + k * 60, 16 + k * 14, stroke="#ffffff", sw=4, opacity=0.9 - k * 0.2)
        c.text(wx(0), wy(120), "……", size=60, fill="#ffffff")
    elif n == 6:
        goddess_in_pond(c, arms=(80, 80), hold_l=I.three_axes)
        S.sparkle(c, -200, 200, 24)
        S.sparkle(c, 200, 260, 20)
    elif n == 7:
        with c.atw(-40, 40, 2.4):
            I.three_axes(c)
        for k in range(3):
            c.ellipse(wx(0), wy(-200), 60 + k * 60, 16 + k * 14, stroke="#ffffff", sw=4, opacity=0.9 - k * 0.2)
    return c


family([(f"South_02_PondZ{n}", (n,)) for n in range(1, 9)], pond_z)


def goddess_question(c, rows):
    """Her question, in a box kept left of the menu button."""
    c.rect(wx(-270), wy(380), 450, 130, fill="#ffffff", stroke="#c9b3ea", sw=5, rx=30, opacity=0.92)
    c.lines(wx(-45), wy(380) + 52, rows, size=34, weight="bold", fill="#5a3a8a")


def plain_axe_card(c):
    """Neither: the plain axe that fell in, with an arrow down to the back button; the card
    answers as the back button does."""
    x, y, w, h = placed("PondZCard")
    with c.thing(hot="PondZCard"):
        c.rect(wx(x - w / 2), wy(y + h / 2), w, h, fill="#ffffff", stroke="#c9b3ea", sw=5, rx=22, opacity=0.95)
        with c.atw(-78, -240, 0.8, rot=-10):
            I.axe(c)
        c.path(f"M{wx(-16)},{wy(-205)} L{wx(-16)},{wy(-268)} M{wx(-38)},{wy(-246)} L{wx(-16)},{wy(-270)} "
               f"L{wx(6)},{wy(-246)}", stroke="#5a3a8a", sw=10, fill="none")
        c.text(wx(62), wy(-250), "もどる", size=30, weight="bold", fill="#5a3a8a", fit=100)


def pond_question(n):
    """Only the rings on the offered axes blink; the question and the card stay in the picture."""
    c = Canvas()
    for hot in (("Zoom2Btn2", "Zoom2Btn3") if n == 0 else ("Zoom2Btn2",)):
        x, y = centre("South_02_PondZ3", hot)
        c.circle(wx(x), wy(y), 100, stroke="#fff6a0", sw=10, opacity=0.9)
    return c


family([(f"South_02_PondZNum{n}", (n,)) for n in (0, 1)], pond_question)


def paper_view(n):
    c = Canvas()
    jungle_path_scene(c, 80, tint="#2a6a40")
    S.ground(c, 120, "#86b858", "#6a9a44")
    with c.thing(hot="Zoom2Btn2" if n == 2 else None), c.atw(*centre("South_02_Paper2", "Zoom2Btn2"), 1.0):
        c.rect(-130, -90, 260, 180, fill="#fbf6e6", stroke=INK, sw=4, rx=6, transform="rotate(-6)")
        for k in range(4):
            c.line(-100, -50 + k * 30, 60, -54 + k * 30, stroke="#c9b89a", sw=4)
    if n == 1:
        with c.thing(hot="Zoom2Btn1"):
            basket(c, *centre("South_02_Paper1", "Zoom2Btn1"), 2.5)
    else:
        basket(c, -170, 200, 1.8)
    return c


family([(f"South_02_Paper{n}", (n,)) for n in (1, 2)], paper_view)


@sprite("West_02_DraP1")
def purple_drawers(name):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill=c.rad("cavelight2", [(0, "#7a6a56"), (1, "#2a241e")]))
    # the cabinet stands on the floor above the item box strip
    c.rect(wx(-260), wy(340), 540, 625, fill="#6a3a96", stroke=INK, sw=4, rx=12)
    for k in range(3):
        x, y, w, h = spot("West_02_DraP1", f"Zoom2Btn{k + 1}")
        with c.thing(hot=f"Zoom2Btn{k + 1}"):
            c.rect(wx(x) - w / 2 + 6, wy(y) - h / 2 + 6, w - 12, h - 12, fill="#9b59c9", stroke=INK, sw=4, rx=8)
            c.rect(wx(x) - 36, wy(y) - 11, 72, 22, fill="#f2c53d", stroke=INK, sw=3, rx=8)
    return c


def chest_view(n):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill=c.rad("cavelight3", [(0, "#7a6a56"), (1, "#2a241e")]))
    c.rect(0, wy(-150), SCREEN_W, 400, fill="#4a4036")
    if n == 1:
        with c.thing(hot="Zoom2Btn1"):
            chest(c, 0, -130, 2.4, vines=True)
    elif n == 2:
        # the vines are cut: the chest's dial lock on its front is what to look at
        chest(c, 0, -130, 2.4, clasp=False)
        with c.thing(hot="Zoom2Btn2"):
            dial_plate(c, *centre("West_02_Chest2", "Zoom2Btn2"), 1.0)
    else:
        chest(c, 0, -130, 2.4, open_=True)
        if n == 3:
            with c.thing(hot="Zoom2Btn3"), c.atw(0, 60, 2.0, rot=-60):
                I.shovel(c)
    return c


def dial_plate(c, x, y, s=1.0):
    """The chest's lock seen from a step away: a brass plate with three number dials."""
    with c.atw(x, y, s):
        c.rect(-88, -70, 176, 140, fill="#e0b340", stroke=INK, sw=5, rx=14)
        for k in (-1, 0, 1):
            c.rect(k * 52 - 22, -42, 44, 84, fill="#fff6dc", stroke=INK, sw=4, rx=8)
            c.text(k * 52, 12, "?", size=34, weight="bold")
        S.sparkle(c, 70, -60, 12, svg=True)


family([(f"West_02_Chest{n}", (n,)) for n in range(1, 5)], chest_view)


@sprite("West_02_Crysta1")
def crystals(name):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill=c.rad("cavelight4", [(0, "#6a5a4a"), (1, "#1e1a16")]))
    for k, (name, col) in enumerate(CRYSTALS):
        x, y = 30 if k % 2 else -30, 320 - k * 150
        crystal(c, x, y, name, col, 1.9)
        c.circle(wx(x), wy(y), 90, fill=col, opacity=0.12)
    return c


def bronze_view(n):
    c = Canvas()
    S.sky(c, 300)
    c.rect(0, wy(300), SCREEN_W, 800, fill="#8c8378")
    S.sand(c, -300, wet=False)
    with c.atw(0, -360, 2.5):
        lion_statue(c)
    if n == 1:
        # the plate with three round sockets for the circle buttons
        with c.thing(panel=True):
            c.circle(wx(0), wy(0), 196, fill="#9a7330", stroke=INK, sw=5)
        c.circle(wx(0), wy(0), 178, fill="#c89a48", stroke="#8a6428", sw=3)
        for k in range(24):
            import math as _m
            a = _m.radians(k * 15)
            c.circle(wx(186 * _m.cos(a)), wy(186 * _m.sin(a)), 4, fill="#7a5420")
        for i in (1, 2, 3):
            x, y, w, h = placed(f"BronzeBtn{i}")
            c.circle(wx(x), wy(y), w / 2 + 6, fill="#5a4020", opacity=0.6)
    else:
        with c.thing(hot="Zoom2Btn1" if n == 2 else None):
            c.rect(wx(-270), wy(-46) - 48, 540, 96, fill="#3a2a14", stroke=INK, sw=5, rx=24)
            c.rect(wx(-260), wy(-46) - 36, 520, 72, fill="#5a4020", rx=18)
        if n == 2:
            c.line(wx(-240), wy(-46), wx(240), wy(-46), stroke=INK, sw=16)
            c.line(wx(-240), wy(-46), wx(240), wy(-46), stroke="#c89a5a", sw=10)
    return c


family([(f"West_02_Bronze{n}", (n,)) for n in (1, 2, 3)], bronze_view)


def bronze_button(n):
    c = Canvas(120, 120)
    c.circle(60, 60, 56, fill="#8a6428", stroke=INK, sw=4)
    c.circle(60, 60, 48, fill="#b08a3e")
    r = {0: 0, 1: 14, 2: 26, 3: 40}[n]
    if r:
        c.circle(60, 60, r, fill="#f5b020", stroke=INK, sw=3)
        c.circle(60 - r * 0.35, 60 - r * 0.35, r * 0.3, fill="#ffe9a0")
    return c


family([(f"West_02_BronzeNum{n}", (n,)) for n in range(4)], bronze_button)


@sprite("West_02_FlowerZ1")
def flowers_close(name):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#6a4a2e")
    for col, x, y in (("white", -130, 170), ("orange", 130, 170), ("red", -130, -170), ("yellow", 130, -170)):
        S.flower(c, x, y, FLOWER_COLOURS[col], 3.0, mark=col)
    return c


@sprite("West_02_MBox1")
def mbox_view(name):
    c = Canvas()
    S.sky(c, 400)
    c.rect(0, wy(400), SCREEN_W, 900, fill="#8c8378")
    sand_close(c, -120)
    with c.atw(0, -180, 1.0):
        c.rect(-300, -60, 600, 120, fill="#b89a78", stroke=INK, sw=4, rx=50)
    with c.thing(hot="Zoom2Btn1"):
        rusted_box(c, *centre("West_02_MBox1", "Zoom2Btn1"), 3.4)
    return c


def door_view(n):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#7a4a26")
    for k in range(-2, 3):
        c.line(wx(k * 110), 0, wx(k * 110), SCREEN_H, stroke="#5a3418", sw=5)
    # the lock plate around the keyhole
    if n <= 3:
        door_plate = c.thing(hot="Zoom2Btn1" if n == 1 else None)
        door_plate.__enter__()
        c.rect(wx(-125), wy(173), 250, 250, fill="#c8a040", stroke=INK, sw=5, rx=20)
        c.circle(wx(60), wy(110), 30, fill="#e0b340", stroke=INK, sw=4)
        c.circle(wx(-20), wy(40), 20, fill="#1e120a")
        c.path(f"M{wx(-32)},{wy(40)} L{wx(-40)},{wy(-20)} L{wx(0)},{wy(-20)} L{wx(-8)},{wy(40)} Z", fill="#1e120a")
        door_plate.__exit__(None, None, None)
        if n >= 2:
            with c.atw(-20, 30, 2.2, rot=-45 if n == 2 else 45):
                I.key(c)
    else:
        S.knob_marks(c, *centre("West_02_Door1", "Zoom2Btn1"), 1.0)
        if n == 4:
            with c.atw(160, -240, 1.0):
                c.circle(0, 0, 40, fill="#e0b340", stroke=INK, sw=4)
                c.rect(-12, -80, 24, 50, fill="#c8a040", stroke=INK, sw=3)
    return c


family([(f"West_02_Door{n}", (n,)) for n in range(1, 6)], door_view)

"""First-level close-ups.  Things to tap are drawn inside the rectangles the
game places on each picture (places.py)."""

import math

from svg import Canvas, INK, wx, wy, SCREEN_W, SCREEN_H
from reg import family, sprite
import scenery as S
import chars as C
import items as I
import cues
from places import spot, centre
from walls import beach_bottle, leaf_shape, lion_statue, shark_leaf, laid_places, MUSHROOMS


def fit(c, who, rect, **kw):
    X, Y, W, H = rect
    return C.place(c, who, X, Y, W, H, **kw)


# --- view 0: the reef ------------------------------------------------------

def rocky(n):
    c = Canvas()
    S.sky(c, 300)
    S.cloud(c, 120, 430, 0.8)
    S.sea(c, 300, -514)
    S.rock(c, -90, 130, 260, 260, seed=5)            # the tall rock the kappa girl climbs
    S.rock(c, 170, 40, 220, 160, seed=8)
    S.rock(c, -200, -200, 200, 150, seed=9)
    for k in range(6):
        c.path(f"M{wx(-280 + k * 110)},{wy(-290)} q30,-16 60,0", stroke="#ffffff", sw=4, opacity=0.8)
    shells = c.thing(hot="Zoom1Btn1")
    shells.__enter__()
    S.rock(c, 156, -150, 240, 150, seed=2, fill="#a7afb7")   # the flat rock with the shells
    # The shells sit in a hollow whose front lip hides their lower halves; once the knife has
    # opened them their lids stand open, as close up.  Pictures 1 and 4 closed, 2 and 3 open;
    # the kappa girl on the tall rock in 2 and 4.
    opened = n in (2, 3)
    for k, (x, y, r) in enumerate(((70, -100, -12), (130, -92, 6), (195, -104, 14), (100, -165, -4), (170, -168, 10))):
        S.shell(c, x, y, 0.65, rot=r, open_=opened)
    for y in (-112, -177):
        c.path(f"M{wx(40)},{wy(y)} Q{wx(135)},{wy(y - 16)} {wx(230)},{wy(y)} L{wx(226)},{wy(y - 14)} "
               f"Q{wx(135)},{wy(y - 30)} {wx(44)},{wy(y - 14)} Z", fill="#a7afb7", stroke=INK, sw=3)
    shells.__exit__(None, None, None)
    if n in (2, 4):
        with c.thing(hot="Zoom1Btn2"):
            fit(c, "kappa", spot(f"North_01_Rocky{n}", "Zoom1Btn2"), arms=(150, 45), expr="happy")
    return c


# --- view 1: the beach centre ---------------------------------------------

def beach_base(c, horizon=417, shore=40):
    S.sky(c, horizon)
    S.cloud(c, -170, 470, 0.6)
    S.cloud(c, 120, 480, 0.5)
    S.sea(c, horizon, shore, seed=8)
    S.small_island(c, 200, horizon - 6, 0.35, palm_tree=True)
    S.shore(c, shore)
    S.sand(c, shore)


def bottle_at(c, stage, opened):
    if stage >= 34:
        return
    # where the game puts the bottle's hotspot: once the bell has rung, once the shark boy has
    # fallen, at the start
    if stage >= 20:
        picture, s = "North_01_Beach15", 1.0
    elif stage >= 14:
        picture, s = "North_01_Beach8", 1.15
    else:
        picture, s = "North_01_Beach1", 0.85
    x, y = spot(picture, "Zoom1Btn1")[:2]
    with c.thing(hot="Zoom1Btn1"):
        open_bottle(c, x, y, s, opened)


def open_bottle(c, x, y, s, opened):
    """The bottle on the sand: 0 corked, 1 cap off with the marble, 2 empty."""
    with c.atw(x, y, s, rot=-10):
        c.ellipse(0, 14, 64, 10, fill="#000000", opacity=0.12)
        c.path("M-60,-16 Q-60,-38 -38,-38 L20,-38 Q34,-38 42,-26 L62,-22 L62,-8 L42,-4 "
               "Q34,8 20,8 L-38,8 Q-60,8 -60,-16 Z", fill="#bfe8dc", stroke=INK, sw=3.5, opacity=0.95)
        c.path("M-46,-28 L14,-28", stroke="#ffffff", sw=4)
        if opened == 0:
            c.rect(58, -26, 12, 22, fill="#a0683a", stroke=INK, sw=3, rx=3)
        elif opened == 1:
            c.circle(-20, -10, 11, fill="#4fa8e8", stroke=INK, sw=2.5)
            c.circle(-23, -14, 3, fill="#ffffff")
            c.rect(74, 4, 12, 20, fill="#a0683a", stroke=INK, sw=3, rx=3, transform="rotate(70 80 14)")


def beach(n):
    c = Canvas()
    beach_base(c)
    opened = 2 if n in (3, 6, 10, 15, 18, 21) else 1 if n in (2, 5, 9, 14, 17, 20) else 0
    stage = (0 if n <= 3 else 14 if n <= 10 else 20 if n <= 15 else 24 if n <= 18 else
             25 if n <= 21 else 30 if n == 22 else 34 if n == 23 else 50)
    # the kappa girl stands where the game puts her hotspot in every picture she stands in
    kappa = spot("North_01_Beach15", "Zoom1Btn3")
    if n in (1, 2, 3):
        bottle_at(c, 0, opened)
        with c.thing(hot="Zoom1Btn2"):
            fit(c, "shark", spot(f"North_01_Beach{n}", "Zoom1Btn2"))
        # he has something to say to whoever talks to him
        with c.atw(-40, 226, 1.0):
            c.path("M-36,-26 Q-36,-40 -22,-40 L22,-40 Q36,-40 36,-26 L36,2 Q36,16 22,16 L14,16 L26,34 "
                   "L-2,16 L-22,16 Q-36,16 -36,2 Z", fill="#ffffff", stroke=INK, sw=3)
            c.text(0, 1, "!", size=34, weight="bold", fill="#e5403b")
    elif n in (4, 5, 6):
        bottle_at(c, 0, opened)
        # he stands where he stood in the picture before the fall began
        fit(c, "shark", spot(f"North_01_Beach{n - 3}", "Zoom1Btn2"), expr="surprised", arms=(140, 140))
    elif n == 7:
        S.footprints(c, [(200, -150), (150, -170), (90, -180), (30, -196)], 1.4)
        with c.atw(-40, -200, 1.25, rot=-12):
            C.shark_boy(c, expr="happy", arms=(-50, 60), legs="run")
        S.speed_lines(c, 120, -20, 4, 90)
    elif n == 11:
        S.footprints(c, [(220, -150), (160, -170), (100, -190)], 1.4)
        with c.atw(20, -180, 1.2, rot=-6):
            C.shark_boy(c, expr="surprised", arms=(150, 120), legs="stand")
    elif n == 12:
        S.footprints(c, [(220, -150), (160, -170), (100, -190), (40, -205), (-20, -215), (-90, -225)], 1.4)
        for k, (x, y, r) in enumerate(((-170, -200, 60), (-120, -170, 44), (-220, -160, 50), (-150, -130, 36))):
            S.blob(c, wx(x), wy(y), r, r * 0.8, "#f3dfb0", seed=k + 40, stroke="#d9b26a", sw=3)
    elif n in (8, 9, 10):
        bottle_at(c, 14, opened)
        S.footprints(c, [(150, -160), (90, -190), (30, -220), (-40, -240), (-110, -260)], 1.3)
    elif n in (13, 14, 15):
        bottle_at(c, 20, opened)
        with c.thing(hot="Zoom1Btn3"):
            fit(c, "kappa", kappa)
    elif n in (16, 17, 18):
        bottle_at(c, 24, opened)
        with c.thing(hot="Zoom1Btn3"):
            fit(c, "kappa", kappa, hold=lambda cc: I.harpoon(cc), arms=(20, 160))
    elif n in (19, 20, 21):
        bottle_at(c, 24, opened)
        fit(c, "kappa", kappa, expr="happy", arms=(75, 75))
        with c.atw(118, -40, 2.2, rot=-8):
            I.fish(c)
        S.sparkle(c, 40, 270, 16)
        S.sparkle(c, 230, 250, 12)
    elif n == 22:
        bottle_at(c, 24, 2)
        fit(c, "kappa", kappa, expr="happy", arms=(75, 75))
        with c.atw(118, -40, 2.0, rot=90):
            I.squid(c)
        S.sparkle(c, 40, 270, 16)
    elif n == 23:
        # where the raft goes in: the stakes on the sand, as the wall has them, and calm
        # water beyond
        mooring_sand(c)
        with c.thing(hot="Zoom1Btn4"):
            S.mooring(c, 0, 66, 1.8)
            for k in range(3):
                c.ellipse(wx(0), wy(240), 60 + 50 * k, 14 + 12 * k, stroke="#ffffff", sw=3, opacity=0.7 - 0.2 * k)
    elif n == 24:
        mooring_sand(c)
        S.mooring(c, 0, 66, 1.8, glint=False)
        with c.thing(hot="Zoom1Btn5"):
            with c.atw(0, 285, 2.2):
                I.raft(c)
        c.path(f"M{wx(126)},{wy(186)} Q{wx(110)},{wy(232)} {wx(60)},{wy(250)}", stroke=INK, sw=7)
        c.path(f"M{wx(126)},{wy(186)} Q{wx(110)},{wy(232)} {wx(60)},{wy(250)}", stroke="#e8d6a0", sw=4)
    elif n >= 25:
        ending(c, n)
    return c


def mooring_sand(c):
    """Closer in, the sand runs up to the stakes' water line."""
    S.shore(c, 150)
    S.sand(c, 150)


def ending(c, n):
    """The escape: the castaway on the raft, friends at the beach, the shark boy swimming after."""
    mooring_sand(c)
    S.mooring(c, 0, 66, 1.8, glint=False)
    if n == 28:
        # the raft far out, the shark boy swimming beside it and waving it off; a helicopter
        # passes high over the sea
        with c.atw(60, 300, 1.2):
            I.raft(c)
        with c.atw(55, 306, 0.2):
            C.castaway(c, expr="happy", arms=(20, 150), legs="sit", hold=lambda cc: I.paddle(cc, False))
        with c.atw(150, 262, 0.3):
            C.shark_boy(c, expr="happy", arms=(150, 20))
        c.rect(0, wy(270), SCREEN_W, 30, fill=c.lin("sea3", [(0, "#47b4e6"), (1, "#6fcfed")]), opacity=0.9)
        c.path(f"M{wx(110)},{wy(270)} q20,-8 40,0 q20,-8 40,0", stroke="#ffffff", sw=3)
        helicopter(c, -190, 450, 0.5)
    else:
        with c.atw(0, 285, 2.2):
            I.raft(c)
        with c.atw(-15, 310, 0.36):
            C.castaway(c, expr="happy", arms=(20, 150), legs="sit", hold=lambda cc: I.paddle(cc, False))
    if n in (26, 27):
        with c.atw(190 if n == 26 else 60, 240, 0.5):
            c.rect(-80, -150, 160, 150, fill=c.lin("water", [(0, "#47b4e6"), (1, "#2f8fd6")]), opacity=0)
            C.shark_boy(c, expr="happy", arms=(150, 150))
        c.rect(0, wy(240) - 6, SCREEN_W, 50, fill=c.lin("sea2", [(0, "#47b4e6"), (1, "#6fcfed")]), opacity=0.9)
        for k in range(6):
            c.path(f"M{wx(-260 + k * 100)},{wy(240)} q25,-10 50,0 q25,-10 50,0", stroke="#ffffff", sw=3)
    cheer = (150, 150) if n == 27 else None
    C.place(c, "kappa", -170, -150, 170, 230, expr="happy" if n != 25 else "sad", arms=cheer or (20, 160))
    C.place(c, "chef", 150, -150, 190, 270, expr="proud" if n == 27 else "happy", arms=cheer or (150, 25))
    if n == 27:
        S.speed_lines(c, 130, 250, 3, 70)
        for x, y in ((-60, 120), (230, 110), (-240, 40)):
            S.sparkle(c, x, y, 16)
    if n == 25:
        C.place(c, "shark", 10, -185, 170, 210, expr="sad", arms=(160, 20))


def helicopter(c, x, y, s=1.0):
    with c.thing(who="helicopter"), c.atw(x, y, s):
        c.line(-90, -48, 90, -48, stroke=INK, sw=6)
        c.line(0, -48, 0, -30, stroke=INK, sw=5)
        c.path("M-60,-30 Q-70,20 -10,24 L40,24 Q70,20 64,-10 Q56,-30 0,-30 Z", fill="#e4413b", stroke=INK, sw=3.5)
        c.path("M60,0 L130,-8 L136,-26 L146,-26 L140,4 L60,14 Z", fill="#e4413b", stroke=INK, sw=3)
        c.path("M-50,-20 Q-54,8 -20,8 L-20,-20 Z", fill="#bfe8ff", stroke=INK, sw=3)
        c.line(-50, 36, 40, 36, stroke=INK, sw=5)
        c.line(-34, 24, -38, 36, stroke=INK, sw=4)
        c.line(24, 24, 26, 36, stroke=INK, sw=4)


@sprite("North_01_Beach_O0")
def beach_out(name):
    """The kappa girl is out at sea; the fish or squid will swim across."""
    c = Canvas()
    beach_base(c, horizon=430, shore=-200)
    with c.atw(40, 300, 0.55):
        C.kappa_girl(c, expr="smile", arms=(150, 160), hold=lambda cc: I.harpoon(cc))
    c.rect(0, wy(300) - 4, SCREEN_W, wy(-200) - wy(300) + 4, fill=c.lin("sea_o", [(0, "#47b4e6"), (1, "#7fd8ef")]), opacity=0.95)
    for k in range(18):
        x = -270 + (k * 97) % 540
        y = 260 - (k * 53) % 440
        c.path(f"M{wx(x)},{wy(y)} q14,-7 28,0 q14,-7 28,0", stroke="#ffffff", sw=2.5, opacity=0.7)
    c.path(f"M{wx(10)},{wy(296)} q30,-14 60,0", stroke="#ffffff", sw=4)
    return c


def swimmer(kind, facing):
    c = Canvas(180, 110)
    with c.at(90, 55, 1.5, flip=facing < 0):
        if kind == "fish":
            with c.at(0, 0, 1.0, flip=True):
                I.fish(c)
        else:
            with c.at(0, 0, 1.0, rot=-90 if facing > 0 else 90, flip=facing < 0):
                I.squid(c)
    return c


family([("North_01_Beach_O1", ("fish", 1)), ("North_01_Beach_O2", ("fish", -1)),
        ("North_01_Beach_O6", ("squid", -1)), ("North_01_Beach_O7", ("squid", 1))], swimmer)


@sprite("North_01_Beach_O4")
def catch_splash(name):
    c = Canvas()
    cx, cy = wx(0), wy(60)
    for k in range(14):
        a = math.radians(k * (360 / 14))
        r1, r2 = 70, 170 + (k % 3) * 30
        c.path(f"M{cx + r1 * math.cos(a):.0f},{cy + r1 * math.sin(a):.0f} L{cx + r2 * math.cos(a - 0.08):.0f},{cy + r2 * math.sin(a - 0.08):.0f} "
               f"L{cx + r2 * math.cos(a + 0.08):.0f},{cy + r2 * math.sin(a + 0.08):.0f} Z", fill="#ffffff", opacity=0.9)
    S.blob(c, cx, cy, 110, 80, "#e8f8ff", seed=3, stroke="#7fc8ee", sw=5)
    for k in range(8):
        a = math.radians(k * 45 + 20)
        c.circle(cx + 150 * math.cos(a), cy + 110 * math.sin(a), 12, fill="#ffffff", stroke="#7fc8ee", sw=3)
    c.text(cx, cy + 16, "バシャッ！", size=48, weight="bold", fill="#2f7fc6", stroke="#ffffff", sw=8)
    return c


family([(f"North_01_Beach{n}", (n,)) for n in range(1, 29) if n not in ()], beach)
family([(f"North_01_Rocky{n}", (n,)) for n in (1, 2, 3, 4)], rocky)


# --- view 2: the small island ---------------------------------------------

def isla(n):
    c = Canvas()
    S.sky(c, 250)
    S.sun(c, -180, 440, 30)
    S.cloud(c, 40, 430, 0.7)
    S.sea(c, 250, -40)
    far = n != 7
    with c.thing(hot="Zoom1Btn3" if n == 7 else None):
        small_island_big(c, 105, 180, 0.85, shark=(n == 7))
    S.shore(c, -40)
    S.sand(c, -40)
    if n in (1, 5, 6) or n == 3:
        pass
    knife_taken = n in (2, 4, 5, 6, 7)
    if n == 1:
        with c.thing(hot="Zoom1Btn1"):
            knife_handle(c, -154, -80)
    elif n == 3:
        with c.thing(hot="Zoom1Btn1"):
            knife_handle(c, -170, -128)
    else:
        hole(c, -160 if n != 4 else -170, -170 if n != 4 else -200)
    if n in (3, 4):
        with c.thing(hot="Zoom1Btn2"):
            fit(c, "shark", (85, 175, 380, 410), arms=(20, 35))
    elif n == 5:
        fit(c, "shark", (85, 175, 380, 410), expr="happy", arms=(100, 110),
            hold=lambda cc: None)
        with c.atw(60, 80, 1.6, rot=-20):
            I.squid(c)
        heart(c, -40, 380, 30)
        heart(c, 230, 360, 22)
    elif n == 6:
        with c.atw(120, 40, 0.9):
            c.path("M-60,0 Q-40,-40 0,-60 Q30,-30 60,0 Z", fill=C.SHARK, stroke=INK, sw=3.5)
        c.path(f"M{wx(20)},{wy(10)} q40,-14 80,0 q40,-14 80,0", stroke="#ffffff", sw=5)
        S.speed_lines(c, -40, 0, 3, 60)
    _ = knife_taken
    return c


def small_island_big(c, x, y, s, shark=False):
    with c.atw(x, y, s):
        c.ellipse(0, 6, 120, 18, fill="#ffffff", opacity=0.6)
        c.path("M-110,6 Q-70,-40 0,-44 Q70,-40 110,6 Z", fill="#f5dc9c", stroke=INK, sw=3)
        c.path("M-60,-30 Q0,-60 70,-30 Z", fill="#5aa64a", stroke=INK, sw=3)
    S.palm(c, x + 40 * s, y + 34 * s, h=110, lean=18, coconuts=2, s=s)
    if shark:
        with c.atw(x - 40, y + 30, 0.28):
            C.shark_boy(c, legs="sit", arms=(60, 30))
        with c.atw(x + 10, y + 40, 0.5):
            tv_set(c, small=True)


def tv_set(c, small=False, screen="#2a3140"):
    """An old TV on legs; its screen is 160 x 110 around (0, -80) in its frame."""
    c.rect(-96, -150, 192, 140, fill="#8a5a32", stroke=INK, sw=4, rx=16)
    c.rect(-80, -136, 160, 112, fill=screen, stroke=INK, sw=3, rx=10)
    c.path("M-60,-10 L-70,20 M60,-10 L70,20", stroke=INK, sw=5)
    c.path("M-20,-150 L-50,-196 M20,-150 L50,-196", stroke=INK, sw=3)
    if not small:
        c.circle(-50, -196, 5, fill=INK)
        c.circle(50, -196, 5, fill=INK)


def knife_handle(c, x, y):
    with c.atw(x, y - 40, 1.0):
        c.ellipse(0, 40, 46, 14, fill="#e0bd7c")
        c.path("M-10,40 L-4,-10 Q0,-22 10,-14 L12,40 Z", fill="#a0683a", stroke=INK, sw=3)
        c.line(-2, 0, 6, 2, stroke="#7a4a26", sw=2)
        S.sparkle(c, 26, -8, 12, svg=True)
        S.sparkle(c, -26, 10, 8, svg=True)


def hole(c, x, y):
    with c.atw(x, y, 1.0):
        c.ellipse(0, 0, 44, 16, fill="#c99a52", stroke="#a87a3a", sw=3)
        c.ellipse(-52, -6, 20, 9, fill="#efd096")
        c.ellipse(50, -4, 16, 7, fill="#efd096")


def heart(c, x, y, r=20):
    px, py = wx(x), wy(y)
    c.path(f"M{px},{py + r * 0.9} C{px - r * 1.6},{py - r * 0.2} {px - r * 0.6},{py - r * 1.3} {px},{py - r * 0.4} "
           f"C{px + r * 0.6},{py - r * 1.3} {px + r * 1.6},{py - r * 0.2} {px},{py + r * 0.9} Z",
           fill="#f2577a", stroke=INK, sw=2.5)


family([(f"North_01_Isla{n}", (n,)) for n in range(1, 8)], isla)


# --- east: leaf, ship, below the cliff, top of the cliff --------------------

def cliff_backdrop(c, sea_line=120):
    S.sky(c, sea_line)
    S.sea(c, sea_line, 40)
    c.rect(0, wy(sea_line + 40), SCREEN_W, 30, fill="#000000", opacity=0)
    c.path(f"M0,{wy(480)} L{wx(-200)},{wy(470)} L{wx(-120)},{wy(500)} L{SCREEN_W},{wy(520)} L{SCREEN_W},{wy(-60)} L0,{wy(-60)} Z",
           fill="#c8a070", stroke=INK, sw=3.5, opacity=0)
    S.sand(c, 40)


@sprite("East_01_Leaf1")
def leaf_view(name):
    c = Canvas()
    S.sky(c, 160)
    S.sea(c, 160, 60)
    # the foot of the cliff rises behind her, on the right as the wall has it
    c.path(f"M{wx(289)},{wy(60)} L{wx(289)},{wy(514)} L{wx(110)},{wy(514)} Q{wx(80)},{wy(300)} {wx(120)},{wy(60)} Z",
           fill="#b9956a", stroke=INK, sw=3.5)
    for k in range(4):
        c.path(f"M{wx(289)},{wy(420 - k * 90)} q-80,-10 -170,6", stroke="#94744c", sw=3)
    S.sand(c, 60)
    with c.thing(hot="Zoom1Btn1"), c.atw(*centre("East_01_Leaf1", "Zoom1Btn1"), 1.0, rot=-90):
        leaf_shape(c, 1.0)
    with c.thing(hot="Zoom1Btn2"):
        fit(c, "kappa", spot("East_01_Leaf1", "Zoom1Btn2"), expr="happy", arms=(100, 20))
    return c


def ship_view(n):
    c = Canvas()
    S.sky(c, 200)
    S.cloud(c, 150, 420, 0.7)
    S.sea(c, 200, 60)
    S.shore(c, 60)
    S.sand(c, 60)
    with c.thing(hot="Zoom1Btn2" if n == 1 else None), c.atw(-60, -125, 1.1, rot=-6):
        c.path("M-150,-10 L150,-10 L120,-110 L-170,-110 Z", fill="#9a6236", stroke=INK, sw=3.5)
        for k in range(1, 4):
            c.line(-160 + k * 4, -10 - k * 25, 140 - k * 6, -10 - k * 25, stroke="#7a4a26", sw=3)
        c.path("M-170,-110 L120,-110 L118,-122 L-176,-122 Z", fill="#c88a52", stroke=INK, sw=3.5)
        c.rect(-20, -250, 12, 140, fill="#8a5a32", stroke=INK, sw=3.5)
        c.path("M-8,-246 Q70,-210 -4,-140 Z", fill="#f2ead2", stroke=INK, sw=3.5)
        for k in range(3):
            c.circle(-110 + k * 60, -64, 11, fill="#4a3020", stroke=INK, sw=3.5)
            c.circle(-110 + k * 60, -64, 6, fill="#6fb6dd")
        # the dark gap under the hull, where the chef naps until the bell rings
        c.path("M10,-10 Q50,-40 100,-10 Z", fill="#20140c", stroke=INK, sw=3)
        if n == 1:
            for dx in (36, 64):
                c.path(f"M{dx},-12 l-6,-16 l8,6 l6,-8 l4,10 Z", fill=C.CHEF, stroke=INK, sw=2.5)
            c.text(110, -60, "Z", size=22, weight="bold", fill="#6a7ab8")
            c.text(126, -82, "z", size=18, weight="bold", fill="#6a7ab8")
        else:
            with c.thing(hot="Zoom1Btn1"):
                c.path("M10,-10 Q50,-40 100,-10 Z", fill="#20140c", stroke=INK, sw=3)
                S.sparkle(c, 56, -22, 8, svg=True)
    return c


family([(f"East_01_Ship{n}", (n,)) for n in (1, 2)], ship_view)


def ucliff(n):
    c = Canvas()
    S.sky(c, 460)
    c.path(f"M0,0 L{SCREEN_W},0 L{SCREEN_W},{wy(-60)} L0,{wy(-60)} Z", fill="#b9956a", stroke=INK, sw=3)
    for k in range(7):
        c.path(f"M0,{wy(420 - k * 70)} q150,-14 300,4 t280,-6", stroke="#94744c", sw=3)
    c.rect(0, 0, SCREEN_W, 60, fill="#6aa84e", stroke=INK, sw=3)
    S.sand(c, -60, wet=False)
    # the blue drawers on the left
    with c.thing(hot="Zoom1Btn1"):
        S.cabinet(c, *centre("East_01_UCliff1", "Zoom1Btn1"), 200, 270, "#4f86d6", rows=3, dark="#2f5fa6")
    # the yellow paddle stuck upright in the sand
    if n != 5:
        with c.thing(hot="Zoom1Btn5"), c.atw(12, -80, 1.0):
            c.ellipse(0, 0, 60, 14, fill="#d9b26a", stroke=INK, sw=3)
            c.rect(-11, -300, 22, 300, fill="#f2c53d", stroke=INK, sw=3.5, rx=6)
            c.rect(-15, -322, 30, 26, fill="#e0a92a", stroke=INK, sw=3, rx=6)
            c.path("M-46,-20 Q-50,-200 0,-210 Q50,-200 46,-20", fill="#f2c53d", stroke=INK, sw=3.5, opacity=0)
            c.text(0, -150, "5", size=22, weight="bold")
            c.text(0, -124, "0", size=22, weight="bold")
            c.text(0, -98, "5", size=22, weight="bold")
            c.ellipse(0, -4, 50, 10, fill="#e0bd7c")
    else:
        with c.atw(12, -80, 1.0):
            c.ellipse(0, 0, 60, 16, fill="#c99a52", stroke="#a87a3a", sw=3)
    if n == 1:
        with c.thing(hot="Zoom1Btn2"):
            S.rock(c, 187, -110, 190, 170, seed=12)
    elif n == 6:
        # the stone pushed aside for good once the wooden box under it was opened
        with c.thing(hot="Zoom1Btn2"):
            with c.atw(170, -170, 1.0):
                c.ellipse(0, 0, 90, 50, fill="#b78f58")
            S.wood_box(c, 170, -170, 150, 90, lid=False)
            S.rock(c, 224, -40, 110, 90, seed=12)
    elif n == 2:
        with c.thing(hot="Zoom1Btn4"):
            S.bonfire(c, 187, -190, 1.0)
        with c.thing(hot="Zoom1Btn3"):
            fit(c, "chef", (160, 130, 204, 314), hold=I.skillet, arms=(20, 95), expr="happy")
    else:
        with c.thing(hot="Zoom1Btn4"):
            S.bonfire(c, 187, -170, 1.25, lit=False, ashes=True, torch=(n == 3))
    return c


family([(f"East_01_UCliff{n}", (n,)) for n in range(1, 7)], ucliff)


def ocliff(n):
    c = Canvas()
    S.sky(c, 120)
    S.cloud(c, -160, 420, 0.8)
    S.cloud(c, 150, 380, 0.6)
    S.sea(c, 120, -514)
    S.small_island(c, -200, 110, 0.3)
    # the grassy cliff top and its edge
    c.path(f"M0,{wy(-120)} Q{wx(-40)},{wy(-90)} {wx(60)},{wy(-60)} L{wx(289)},{wy(-40)} L{SCREEN_W},{SCREEN_H} L0,{SCREEN_H} Z",
           fill="#b9956a", stroke=INK, sw=3.5)
    c.path(f"M0,{wy(-120)} Q{wx(-40)},{wy(-90)} {wx(60)},{wy(-60)} L{wx(289)},{wy(-40)} L{SCREEN_W},{wy(-110)} "
           f"Q{wx(0)},{wy(-170)} 0,{wy(-180)} Z", fill="#6aa84e", stroke=INK, sw=3.5)
    # the slide groove and the wooden sign
    with c.thing(hot="Zoom1Btn2"), c.atw(-76, -60, 1.0):
        c.rect(-10, -120, 20, 120, fill="#8a5a32", stroke=INK, sw=3)
        c.rect(-130, -220, 260, 110, fill="#c89a5a", stroke=INK, sw=3.5, rx=10)
        c.text(0, -178, "カッパの", size=30, weight="bold")
        c.text(0, -138, "すべりだい", size=30, weight="bold")
        c.path("M100,-130 l20,14 l-22,10", stroke=INK, sw=3)
    if n == 1:
        with c.thing(hot="Zoom1Btn1"):
            fit(c, "kappa", spot("East_01_OCliff1", "Zoom1Btn1"), expr="smile", arms=(60, 150))
    elif n == 2:
        with c.atw(-130, 60, 1.0, rot=-28):
            leaf_shape(c, 0.8)
            with c.at(0, -6, 0.95):
                C.kappa_girl(c, expr="happy", arms=(140, 140), legs="sit")
        S.speed_lines(c, -20, 160, 3, 60)
    return c


family([(f"East_01_OCliff{n}", (n,)) for n in (1, 2, 3)], ocliff)


# --- south: palm tree, jungle, straw-mat place -----------------------------

def ptree(n):
    c = Canvas()
    S.sky(c, 100)
    c.rect(0, wy(100), SCREEN_W, SCREEN_H, fill="#2d6b3a")
    S.fern_wall(c, 140, -100, seed=5)
    # the ground comes up to the fallen coconut, and the crown hangs over the one still up
    S.ground(c, -96, "#7aa84a", "#5d8a3a")
    S.palm(c, -30, -220, h=550, lean=60, coconuts=0, s=1.0)
    if n == 1 or n == 2:
        with c.thing(hot="Zoom1Btn1"):
            coconut_big(c, *centre("South_01_PTree1", "Zoom1Btn1"))
    if n == 2:
        c.circle(wx(20), wy(200), 12, fill="#4fa8e8", stroke=INK, sw=3)
        c.path(f"M{wx(0)},{wy(-260)} Q{wx(40)},{wy(0)} {wx(20)},{wy(188)}", stroke="#ffffff", sw=4, stroke_dasharray="10 10")
        S.sparkle(c, 60, 280, 26, colour="#ffffff")
    if n == 3:
        with c.thing(hot="Zoom1Btn2"):
            coconut_big(c, *centre("South_01_PTree3", "Zoom1Btn2"))
    return c


def coconut_big(c, x, y):
    with c.atw(x, y, 1.5):
        I.coconut(c)


family([(f"South_01_PTree{n}", (n,)) for n in range(1, 5)], ptree)


def jungle_path_scene(c, seed=2, tint="#2d6b3a"):
    S.sky(c, 460)
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill=tint)
    S.fern_wall(c, 500, 150, seed=seed)
    S.ground(c, -150, "#7aa84a", "#5d8a3a")


def woods(n):
    c = Canvas()
    if n in (1, 2):
        jungle_path_scene(c, 4)
        way_in = c.thing(hot="Zoom1Btn1")
        way_in.__enter__()
        c.path(f"M{wx(-90)},{wy(-160)} Q{wx(-80)},{wy(0)} {wx(0)},{wy(16)} Q{wx(80)},{wy(0)} {wx(90)},{wy(-160)} Z",
               fill="#1a3f24", stroke=INK, sw=3)
        way_in.__exit__(None, None, None)
        c.path(f"M{wx(-140)},{wy(-514)} Q{wx(-30)},{wy(-200)} {wx(-20)},{wy(-100)} L{wx(20)},{wy(-100)} "
               f"Q{wx(30)},{wy(-200)} {wx(140)},{wy(-514)} Z", fill="#c9a46a")
        # the brown mushroom stands behind the rolled straw mat, as closer in
        S.mushroom(c, 0, -50, S.MUSHROOM["brown"], 0.7)
        if n == 1:
            with c.atw(0, -112, 0.5):
                I.straw_mat(c)
        for x in (-230, 230):
            c.rect(wx(x) - 30, 0, 60, wy(-150), fill="#6a4a2e", stroke=INK, sw=3)
        return c
    jungle_path_scene(c, {3: 7, 4: 9, 5: 12}[n], tint={3: "#2d6b3a", 4: "#295f3a", 5: "#31703a"}[n])
    for k in range(3):
        x, y = centre("South_01_Woods3", f"Zoom1Btn{k + 1}")
        with c.thing(hot=f"Zoom1Btn{k + 1}"):
            c.path(f"M{wx(x - 70)},{wy(y - 135)} Q{wx(x - 70)},{wy(y + 100)} {wx(x)},{wy(y + 130)} "
                   f"Q{wx(x + 70)},{wy(y + 100)} {wx(x + 70)},{wy(y - 135)} Z", fill="#173d22", stroke=INK, sw=3)
    c.path(f"M{wx(-200)},{wy(-514)} Q{wx(-20)},{wy(-220)} {wx(-170)},{wy(-170)} L{wx(170)},{wy(-170)} "
           f"Q{wx(20)},{wy(-220)} {wx(200)},{wy(-514)} Z", fill="#c9a46a")
    c.path(f"M{wx(-30)},{wy(-190)} L{wx(-30)},{wy(-66)} L{wx(30)},{wy(-66)} L{wx(30)},{wy(-190)} Z", fill="#c9a46a")
    deco = {3: ("#f2577a", -110), 4: ("#f5d033", 120), 5: ("#ffffff", -20)}[n]
    S.flower(c, deco[1], -250, deco[0], 0.7)
    big = {3: (-250, 300), 4: (250, 320), 5: (-240, 220)}[n]
    S.big_leaf_plant(c, big[0], big[1] - 200, 1.0, flip=big[0] > 0)
    return c


family([(f"South_01_Woods{n}", (n,)) for n in range(1, 6)], woods)


def arrow(c, x, y, d, s=1.0, fill="#ffe066"):
    """A fat arrow at world (x, y) pointing 'left', 'up' or 'right'."""
    rot = {"up": 0, "right": 90, "left": -90}[d]
    with c.atw(x, y, s, rot=rot):
        c.path("M0,-60 L50,-4 L20,-4 L20,56 L-20,56 L-20,-4 L-50,-4 Z", fill=fill, stroke=INK, sw=4)


@sprite("South_01_WoodsNum")
def woods_arrows(name):
    c = Canvas()
    # over the three ways of the fork
    for k, d in enumerate(("left", "up", "right")):
        x, y = centre("South_01_Woods3", f"Zoom1Btn{k + 1}")
        c.circle(wx(x), wy(y), 72, fill="#ffffff", opacity=0.35)
        arrow(c, x, y, d, 0.9)
    return c


def walking(n):
    d = {1: "left", 2: "up", 3: "right"}[n]
    c = Canvas()
    jungle_path_scene(c, 20 + n, tint="#1f4a2a")
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#000000", opacity=0.35)
    for k in range(10):
        y = 400 - k * 90
        c.line(0, wy(y), SCREEN_W, wy(y + (30 if d == "left" else -30 if d == "right" else 0)),
               stroke="#ffffff", sw=2, opacity=0.25)
    S.footprints(c, [(0, -300), (-10, -230), (0, -160)] if d == "up" else
                 [(60, -280), (10, -240), (-40, -200)] if d == "left" else [(-60, -280), (-10, -240), (40, -200)], 2.0)
    arrow(c, 0, 80, d, 2.0)
    return c


family([(f"South_01_WoodsNum{n}", (n,)) for n in (1, 2, 3)], walking)


def pond_view(n):
    c = Canvas()
    jungle_path_scene(c, 30, tint="#2a6a40")
    S.ground(c, 40, "#86b858", "#6a9a44")
    with c.thing(hot="Zoom1Btn5"), c.atw(*centre("South_01_Pond1", "Zoom1Btn5"), 1.0):
        c.ellipse(0, 0, 170, 58, fill="#5fb8d8", stroke=INK, sw=3.5)
        c.ellipse(-30, -10, 110, 32, fill="#8fd8ee", opacity=0.6)
        # four ripples, as the pond shows close up
        for k in range(4):
            c.ellipse(-90 + k * 60, 10, 18, 5, stroke="#ffffff", sw=2)
    if n == 1:
        with c.thing(hot="Zoom1Btn4"):
            c.rect(wx(-260), wy(150), 56, 310, fill="#8a5a32", stroke=INK, sw=3.5)
            S.blob(c, wx(-232), wy(140), 50, 40, "#3f8a3a", seed=4)
    else:
        c.rect(wx(-262), wy(-110), 62, 90, fill="#8a5a32", stroke=INK, sw=3.5)
        # the felled tree's cut face, on top of the stump
        c.ellipse(wx(-231), wy(-110), 31, 10, fill="#e2b77c", stroke=INK, sw=3)
        c.ellipse(wx(-231), wy(-110), 16, 5, stroke="#a0683a", sw=2)
    with c.thing(hot="Zoom1Btn6"):
        basket(c, *centre("South_01_Pond1", "Zoom1Btn6"), 0.8)
    return c


def basket(c, x, y, s=1.0, lifted=False):
    with c.atw(x, y, s):
        c.path("M-60,40 L-46,-40 L46,-40 L60,40 Z", fill="#c9914a", stroke=INK, sw=3.5, transform="rotate(180)")
        for k in range(-3, 4):
            c.line(k * 14, -36, k * 17, 38, stroke="#9a6a30", sw=2)
        c.path("M-50,-20 L50,-20 M-54,10 L54,10", stroke="#9a6a30", sw=2)


family([(f"South_01_Pond{n}", (n,)) for n in (1, 2)], pond_view)


def goza(n):
    c = Canvas()
    jungle_path_scene(c, 40, tint="#2a6a3a")
    S.ground(c, 200, *S.SAND_GROUND)   # the sandy clearing the mat is laid on
    mat = n in (3, 4, 5, 6, 7)
    if mat:
        c.path(f"M{wx(-250)},{wy(230)} L{wx(250)},{wy(230)} L{wx(285)},{wy(-260)} L{wx(-285)},{wy(-260)} Z",
               fill="#e8c57e", stroke=INK, sw=3.5)
        for k in range(-12, 13):
            c.line(wx(k * 20.8), wy(229), wx(k * 23.7), wy(-259), stroke="#c79a4c", sw=2)
        c.path(f"M{wx(-262)},{wy(140)} L{wx(262)},{wy(140)} M{wx(-278)},{wy(-170)} L{wx(278)},{wy(-170)}",
               stroke="#b33a2e", sw=5)
        x, y = centre("South_01_Goza3", "Zoom1Btn2")   # the bell's place
        with c.thing(hot="Zoom1Btn2" if n in (3, 6) else None):
            with c.atw(x, y, 2.6):
                I.bell_mark(c)
            if n in (4, 6):
                with c.atw(x, y + 12, 1.5):
                    I.bell(c)
        if n in (5, 7):
            # he slipped out from under his leaf and ran; it fell over the bell's place
            # (5 also follows a tap on him before the bell is put down)
            with c.atw(x, y + 4, 1.0):
                shark_leaf(c, 0, 0, 1.0)
        if n == 7:
            # once the chef has his skillet, the mat is laid for a meal
            laid_places(c, 60, 40, 2.2)
    else:
        with c.thing(hot="Zoom1Btn2" if n == 2 else None), c.atw(*centre("South_01_Goza2", "Zoom1Btn2"), 4.2):
            I.bell_mark(c)
        for k in range(5):
            S.big_leaf_plant(c, -260 + k * 130, -300, 0.5, flip=k % 2 == 0, fill="#4ea655")
    if n == 2:
        # he tripped over the bell mark and lies just past it, dizzy; his head is at (10, 84)
        with c.atw(-260, 60, 1.2, rot=80):
            C.shark_boy(c, expr="dizzy", arms=(160, 150))
        with c.thing(hot="Zoom1Btn4"):
            for k, (x, y) in enumerate(((-30, 140), (20, 152), (62, 128))):
                S.sparkle(c, x, y, 14, colour="#ffe066")
    if n in (3, 6):
        # asleep on the mat: face at (-144, 186), round belly at (112, 152) under a leaf
        with c.atw(130, 186, 1.8, rot=-90):
            C.shark_boy(c, expr="sleep", arms=(150, 30))
        with c.thing(hot="Zoom1Btn3"), c.atw(112, 150, 1.0):
            shark_leaf(c, 0, 0, 1.0)
        with c.thing(hot="Zoom1Btn4"):
            c.text(wx(-120), wy(250), "z", size=34, weight="bold", fill="#ffffff", stroke=INK, sw=5)
            c.text(wx(-90), wy(275), "z", size=26, weight="bold", fill="#ffffff", stroke=INK, sw=5)
    if n == 4:
        # the chef waits on the mat (his place is the straw-mat close-up); he hums at (158, 188)
        with c.thing(hot="Zoom1Btn2"), c.atw(-60, -40, 1.25):
            C.kappa_chef(c, expr="smile", arms=(30, 60))
        with c.thing(hot="Zoom1Btn4"):
            c.text(wx(150), wy(170), "♪", size=56, weight="bold", fill="#ffffff", stroke=INK, sw=5)
            c.text(wx(200), wy(215), "♪", size=40, weight="bold", fill="#ffffff", stroke=INK, sw=5)
    return c


family([(f"South_01_Goza{n}", (n,)) for n in range(1, 8)], goza)


# --- west: cave, lion statue with flowers, driftwood ----------------------

def cave(n):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#2a2420")
    if n == 1:
        c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#050404")
        c.path(f"M0,{wy(360)} Q{wx(0)},{wy(420)} {SCREEN_W},{wy(360)}", stroke="#201a16", sw=6)
        # the dark mouth the torch would light
        with c.thing(hot="Zoom1Btn1"):
            c.path(f"M{wx(-270)},{wy(-290)} L{wx(-270)},{wy(120)} Q{wx(0)},{wy(300)} {wx(270)},{wy(120)} "
                   f"L{wx(270)},{wy(-290)} Z", fill="#000000", stroke="#201a16", sw=6)
            # on the caption board the other captions use: ink on cream reads on black too
            S.frame_label(c, "まっくらで なにも見えない…", y=wy(0) + 9)
        return c
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill=c.rad("cavelight", [(0, "#8a7a62"), (0.6, "#4a4036"), (1, "#1e1a16")], cy=0.45))
    for k in range(8):
        c.path(f"M{wx(-289 + k * 80)},{wy(400)} l30,60 l30,-60", fill="#3a322a", stroke=INK, sw=2.5)
    c.rect(0, wy(-160), SCREEN_W, 400, fill="#5a4e42")
    # the torch on the wall
    with c.atw(60, 250, 1.4):
        I.torch(c)
    # crystals at the right
    with c.thing(hot="Zoom1Btn2"):
        crystal_column(c, *centre("West_01_Cave2", "Zoom1Btn2"), 0.9)
    # purple drawers at the left
    with c.thing(hot="Zoom1Btn3"):
        S.cabinet(c, *centre("West_01_Cave2", "Zoom1Btn3"), 130, 150, "#9b59c9", rows=3, dark="#6a3a96")
    # treasure chest in the middle
    with c.thing(hot="Zoom1Btn4"):
        chest(c, -40, -92, 0.75, open_=(n == 4), vines=(n == 2))
    return c


# the cave's crystals from the top: the middle purple drawer's code
CRYSTALS = [("blue", "#4a7fe0"), ("red", "#e5403b"), ("yellow", "#f5d033"), ("white", "#ffffff"), ("green", "#4fbf5a")]


def crystal(c, x, y, name, colour, s=1.0):
    """One crystal centred at world (x, y), with its colour's mark on its face."""
    with c.atw(x, y, s):
        c.path("M0,-38 L26,-6 L16,34 L-16,34 L-26,-6 Z", fill=colour, stroke=INK, sw=3.5, opacity=0.95)
        c.path("M0,-38 L0,34 M-26,-6 L26,-6", stroke="#ffffff", sw=2, opacity=0.6)
        c.path("M-6,-24 L-14,-4", stroke="#ffffff", sw=4, opacity=0.8)
    cues.mark(c, name, wx(x), wy(y) + 10 * s, 13 * s)


def crystal_column(c, x, y, s=1.0):
    """Five crystals from the top: blue, red, yellow, white, green."""
    for k, (name, col) in enumerate(CRYSTALS):
        crystal(c, x + (10 if k % 2 else -10) * s, y + 150 * s - k * 75 * s, name, col, s)


def chest(c, x, y, s=1.0, open_=False, vines=False, shovel=False, clasp=True):
    with c.atw(x, y, s):
        c.rect(-90, -70, 180, 110, fill="#9a5a2a", stroke=INK, sw=4, rx=6)
        for dx in (-60, 60):
            c.rect(dx - 8, -70, 16, 110, fill="#e0b340", stroke=INK, sw=3)
        if open_:
            c.path("M-90,-70 L-80,-140 L80,-140 L90,-70 Z", fill="#6a3a1a", stroke=INK, sw=4)
            c.rect(-80, -84, 160, 16, fill="#3a2010")
            if shovel:
                with c.at(0, -110, 1.2, rot=-30):
                    I.shovel(c)
        else:
            c.path("M-96,-70 Q0,-150 96,-70 Z", fill="#b06a34", stroke=INK, sw=4)
            if clasp:
                c.rect(-18, -78, 36, 34, fill="#e0b340", stroke=INK, sw=3, rx=4)
                c.rect(-6, -66, 12, 14, fill=INK, rx=3)
        if vines:
            for k in range(5):
                c.path(f"M{-110 + k * 50},40 Q{-80 + k * 50},-60 {-120 + k * 60},-130", stroke="#2f7a34", sw=8)
                c.path(f"M{-110 + k * 50},40 Q{-80 + k * 50},-60 {-120 + k * 60},-130", stroke="#4ea655", sw=4)
                c.ellipse(-90 + k * 50, -40, 10, 6, fill="#4ea655", stroke=INK, sw=2)


family([(f"West_01_Cave{n}", (n,)) for n in range(1, 5)], cave)

FLOWER_COLOURS = {"white": "#ffffff", "orange": "#f59a3a", "red": "#e5403b", "yellow": "#f5d033"}


def flower_bed(c, x, y, s=1.0):
    """The four flowers: top row white, orange; bottom row red, yellow."""
    for col, dx, dy in (("white", -1, 1), ("orange", 1, 1), ("red", -1, -1), ("yellow", 1, -1)):
        S.flower(c, x + dx * 90 * s, y + dy * 60 * s, FLOWER_COLOURS[col], 1.2 * s, mark=col)


@sprite("West_01_Flower1")
def flower_view(name):
    c = Canvas()
    S.sky(c, 300)
    S.sea(c, 300, 220)
    c.rect(0, wy(220), SCREEN_W, 800, fill="#8c8378")
    S.sand(c, 20, wet=False)
    with c.thing(hot="Zoom1Btn2"), c.atw(46, 50, 1.05):
        lion_statue(c)
    c.path(f"M{wx(-240)},{wy(-260)} L{wx(250)},{wy(-260)} L{wx(250)},{wy(10)} L{wx(-240)},{wy(10)} Z", fill="#6a4a2e",
           stroke=INK, sw=3.5, opacity=0.9)
    with c.thing(hot="Zoom1Btn1"):
        flower_bed(c, 6, -140, 1.0)
    return c


def dwood(n):
    c = Canvas()
    S.sky(c, 400)
    c.rect(0, 0, SCREEN_W, wy(-100), fill="#8c8378")
    S.sand(c, -100, wet=False)
    # the sunken door
    X, Y = wx(120), wy(384)
    door = c.thing(hot="Zoom1Btn2")
    door.__enter__()
    c.rect(X - 127, Y, 254, 470, fill="#7a7066", stroke=INK, sw=4, rx=10)
    c.path(f"M{X - 100},{Y + 470} L{X - 100},{Y + 60} Q{X},{Y} {X + 100},{Y + 60} L{X + 100},{Y + 470} Z",
           fill="#7a4a26", stroke=INK, sw=4)
    for k in (-50, 0, 50):
        c.line(X + k, Y + 40, X + k, Y + 470, stroke="#5a3418", sw=3)
    S.door_lock(c, 184, 124, 0.22, opened=n == 2)
    door.__exit__(None, None, None)
    c.rect(0, wy(-100), SCREEN_W, 600, fill=c.lin("sand", [(0, "#f9e4ad"), (1, "#efcb86")]))
    # driftwood with the rusted box
    with c.atw(-40, -150, 1.0, rot=-3):
        c.rect(-240, -30, 480, 60, fill="#b89a78", stroke=INK, sw=4, rx=28)
        c.path("M-200,-8 L150,-14 M-150,12 L200,8", stroke="#8a6e50", sw=3)
    with c.thing(hot="Zoom1Btn1"):
        rusted_box(c, *centre("West_01_DWood1", "Zoom1Btn1"), 1.0)
    return c


def rusted_box(c, x, y, s=1.0):
    with c.atw(x, y, s):
        c.rect(-60, -40, 120, 80, fill="#9a5a3a", stroke=INK, sw=3.5, rx=6)
        c.rect(-66, -50, 132, 20, fill="#b0683f", stroke=INK, sw=3, rx=5)
        for px, py, r in ((-40, 0, 8), (30, 20, 6), (44, -10, 5), (-10, 26, 5)):
            c.circle(px, py, r, fill="#c98a4a", opacity=0.8)


family([(f"West_01_DWood{n}", (n,)) for n in (1, 2)], dwood)

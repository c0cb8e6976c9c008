"""The four wall views.  Their hotspots are where the game places them (places.json)."""

from svg import Canvas, INK, wx, wy
from reg import family
import scenery as S
import chars as C
import items as I


def beach_bottle(c, x, y, s=1.0):
    """The glass bottle lying in the sand."""
    with c.atw(x, y, s, rot=-12):
        c.ellipse(0, 8, 42, 8, fill="#000000", opacity=0.12)
        c.path("M-38,-12 Q-38,-26 -24,-26 L14,-26 Q22,-26 28,-18 L40,-16 L40,-6 L28,-4 "
               "Q22,4 14,4 L-24,4 Q-38,4 -38,-12 Z", fill="#bfe8dc", stroke=INK, sw=3, opacity=0.95)
        c.path("M-28,-18 L10,-18", stroke="#ffffff", sw=3)
        c.rect(38, -18, 8, 14, fill="#a0683a", stroke=INK, sw=2.5, rx=2)


def knife_in_sand(c, x, y, s=1.0):
    with c.atw(x, y, s):
        c.ellipse(0, 2, 20, 6, fill="#d9b26a")
        c.path("M-6,0 L-2,-26 L8,-24 L6,0 Z", fill="#a0683a", stroke=INK, sw=2.5)
        S.sparkle(c, 14, -30, 8, svg=True)


def dug_hole(c, x, y, s=1.0):
    with c.atw(x, y, s):
        c.ellipse(0, 0, 22, 8, fill="#c99a52", stroke="#a87a3a", sw=2)
        c.ellipse(-26, -2, 10, 5, fill="#efd096")


# --- north: the sea and the beach -----------------------------------------

def north(n):
    f = {1: (), 2: (1,), 3: (14,), 4: (1, 14), 5: (20,), 6: (1, 20), 7: (24,), 8: (1, 24),
         9: (1, 34), 10: (1, 34, 50)}[n]
    c = Canvas()
    S.sky(c, 200)
    S.sun(c, -190, 410, 34)
    S.cloud(c, 30, 400, 0.9)
    S.cloud(c, 150, 320, 0.6)
    S.gull(c, -60, 330, 1.2)
    S.gull(c, -20, 350, 0.9)
    S.sea(c, 200, 40)
    with c.thing(hot="NorthBtn3"):
        S.small_island(c, 124, 70, 0.55, shark=False)
    with c.thing(hot="NorthBtn1"):
        S.reef(c, -145, 95, 0.7)
    S.shore(c, 40)
    S.sand(c, 40)
    if not (14 in f and 20 not in f and 24 not in f and 34 not in f):
        beach_bottle(c, -85, -195, 0.9)
    for x, y in ((-230, -120), (220, -240), (-160, -270)):
        c.ellipse(wx(x), wy(y), 9, 4, fill="#d9ae66")
    if 1 in f:
        dug_hole(c, 110, 12, 0.8)
    else:
        knife_in_sand(c, 110, 14, 0.8)
    if 34 in f:
        # the shark boy sits on his small island; the kappa girl stands on the reef
        with c.thing(hot="NorthBtn3"):
            from level1 import tv_set
            # beside the TV he set up on his island, as the island's close-up shows him
            C.place(c, "shark", 104, 100, 40, 36)
            with c.atw(134, 97, 0.3):
                tv_set(c, small=True)
        with c.thing(hot="NorthBtn1"):
            C.place(c, "kappa", -140, 145, 60, 70, arms=(150, 30))
        with c.thing(hot="NorthBtn2"):
            S.mooring(c, 0, -110, 0.8)
    if 50 in f:
        with c.atw(0, 70, 1.0):
            I.raft(c)
        c.path(f"M{wx(12)},{wy(-100)} Q{wx(30)},{wy(0)} {wx(20)},{wy(60)}", stroke="#c9a46a", sw=3)
    with c.thing(hot="NorthBtn2"):
        if not f or f == (1,):
            C.place(c, "shark", 0, -110, 160, 190)
        elif 14 in f and 20 not in f and 24 not in f and 34 not in f:
            S.footprints(c, [(20, -150), (50, -170), (80, -190), (105, -205), (125, -218)])
            beach_bottle(c, -85, -195, 0.9)
        if (20 in f or 24 in f) and 34 not in f:
            hold = (lambda cc: I.harpoon(cc)) if 24 in f else None
            C.place(c, "kappa", 0, -110, 160, 190, hold=hold, arms=(20, 150 if hold else 20))
    if (20 in f or 24 in f) and 34 not in f:
        # on the near shore facing his island: he swims out to it only once he has the squid
        with c.thing(hot="NorthBtn3"):
            C.place(c, "shark", 168, 64, 60, 66)
    return c


# --- east: the stranded ship ----------------------------------------------

def east(n):
    f = {1: (), 2: (16,), 3: (16, 20), 4: (16, 20, 23), 5: (16, 20, 23, 30), 6: (16, 20, 23, 30, 31),
         7: (16, 20, 23, 30, 31, 54), 8: (16, 20, 21)}[n]
    c = Canvas()
    S.sky(c, 60)
    S.cloud(c, -150, 400, 0.8)
    S.cloud(c, 40, 360, 0.5)
    S.sea(c, 60, -20)
    S.shore(c, -20)
    S.sand(c, -20)
    S.cliff(c, 40, 250, -60)
    with c.thing(hot="EastBtn2"):
        S.ship(c, -100, -30, 0.72, hatch_open=20 in f, snore=20 not in f)
    with c.thing(hot="EastBtn4"):
        slide_sign(c, 150, 262)
    # below the cliff: the blue drawers, the paddle, the stone or the bonfire
    below = c.thing(hot="EastBtn3")
    below.__enter__()
    S.cabinet(c, 75, -150, 64, 80, "#4f86d6", rows=3, dark="#2f5fa6")
    if 54 not in f:
        with c.atw(128, -130, 1.0):
            c.rect(-5, -60, 10, 56, fill="#f2c53d", stroke=INK, sw=2.5, rx=3)
            c.path("M-12,-60 Q-14,-96 0,-100 Q14,-96 12,-60 Z", fill="#f2c53d", stroke=INK, sw=2.5)
            c.ellipse(0, 0, 20, 6, fill="#d9b26a", stroke=INK, sw=2)
    else:
        with c.atw(128, -130, 1.0):
            c.ellipse(0, 0, 22, 8, fill="#c99a52", stroke="#a87a3a", sw=2)
    if 23 not in f and 21 in f:
        # the stone stays pushed aside from the wooden box it hid, opened
        S.wood_box(c, 170, -202, 44, 24, lid=False)
        S.rock(c, 204, -174, 40, 30, seed=4)
    elif 23 not in f:
        S.rock(c, 190, -190, 60, 44, seed=4)
    elif 30 not in f:
        S.bonfire(c, 180, -215, 0.55)
        C.place(c, "chef", 180, -140, 80, 110, hold=I.skillet, arms=(20, 100))
    else:
        S.bonfire(c, 195, -215, 0.55, lit=False, ashes=True, torch=31 not in f)
    below.__exit__(None, None, None)
    if 16 not in f:
        with c.thing(hot="EastBtn4"):
            C.place(c, "kappa", 185, 305, 70, 110, arms=(140, 140))
    elif 20 not in f:
        with c.thing(hot="EastBtn1"):
            with c.atw(-70, -230, 1.0, rot=-10):
                leaf_shape(c, 0.5)
            C.place(c, "kappa", -10, -200, 80, 120, arms=(20, 60))
    return c


def slide_sign(c, x, y, s=1.0):
    """The little sign on the cliff top where the kappa girl's slide starts."""
    with c.atw(x, y, s):
        c.rect(-3, -4, 6, 34, fill="#8a5a32", stroke=INK, sw=2)
        c.rect(-34, -30, 68, 30, fill="#c89a5a", stroke=INK, sw=2.5, rx=4)
        c.path("M-22,-15 L18,-15 M10,-22 L20,-15 L10,-8", stroke=INK, sw=2.5)


def leaf_shape(c, s=1.0, marks=False):
    """The kappa girl's big leaf, lying flat; its tip points right."""
    with c.group(transform=f"scale({s})"):
        c.path("M-150,0 Q-60,-90 110,-40 Q160,0 110,40 Q-60,90 -150,0 Z", fill="#57b04e", stroke=INK, sw=4)
        c.path("M-160,0 L130,0", stroke="#2f7a34", sw=4)
        c.path("M-190,4 L-150,0", stroke="#6a4a2a", sw=6)


# --- south: the jungle ----------------------------------------------------

# the clue's mushrooms (1 purple, 2 light blue, 3 brown, 4 yellow), placed clear of the straw
# mat, the characters beside it and the chef's dash, so their marks stay whole in every state
MUSHROOMS = [("purple", -55, -262),
             ("lightblue", 44, -236), ("lightblue", -232, -182),
             ("brown", -22, -88), ("brown", 124, -74), ("brown", -190, -286),
             ("yellow", 104, -290), ("yellow", 236, -250), ("yellow", -118, -212), ("yellow", -200, -110)]


def jungle_backdrop(c, seed=3):
    S.sky(c, 300)
    c.rect(0, wy(330), 578, 700, fill="#2d6b3a")
    for k, x in enumerate((-250, -60, 120, 260)):
        c.rect(wx(x) - 18, wy(360), 36, 380, fill="#6a4a2e", stroke=INK, sw=3)
    S.fern_wall(c, 380, 80, seed=seed)
    S.ground(c, -60, "#7aa84a", "#5d8a3a")
    c.path(f"M{wx(-70)},{wy(-60)} Q{wx(-20)},{wy(-300)} {wx(-110)},{wy(-514)} L{wx(130)},{wy(-514)} "
           f"Q{wx(40)},{wy(-300)} {wx(70)},{wy(-60)} Z", fill="#c9a46a", opacity=0.8)


def south_mat_place(c, f):
    """The clearing on the right of the jungle wall."""
    if 15 in f:
        with c.atw(150, -150, 1.0):
            c.path("M-70,-20 L70,-20 L82,30 L-82,30 Z", fill="#e8c57e", stroke=INK, sw=3)
            for k in range(-6, 7):
                c.line(k * 11, -19, k * 12.6, 29, stroke="#c79a4c", sw=1.5)
        if 20 not in f:
            # asleep across the back of the mat, head on the left, his belly under a
            # leaf, the bell's place in front of him: as his close-up shows him
            with c.atw(178, -128, 0.4, rot=-90):
                C.shark_boy(c, expr="sleep", arms=(150, 30))
            with c.atw(174, -131, 1.0):
                shark_leaf(c, 0, 0, 0.24)
        with c.atw(150, -150, 1.0):
            with c.at(-36, 8, 0.6):
                I.bell_mark(c)
            if 19 in f and 23 not in f:
                with c.at(-36, -2, 0.4):
                    I.bell(c)
            if 23 in f:
                # the leaf he slept under, left lying over the bell's place when he ran off
                shark_leaf(c, -36, 4, 0.3)
        if 23 in f:
            # the chef has laid the mat for a meal
            laid_places(c, 168, -146, 0.5)
    else:
        with c.atw(115, -158, 0.7):
            I.bell_mark(c, 22)
    if 14 in f and 15 not in f:
        # tripped over the mark: feet on the left, head on the right, as in his close-up
        with c.atw(84, -126, 0.5, rot=80):
            C.shark_boy(c, expr="dizzy", legs="stand")
    if 20 in f and 23 not in f:
        C.place(c, "chef", 165, -120, 100, 140)


def laid_places(c, x, y, s):
    """Two plates and two cups set out on the mat, centred at world (x, y)."""
    with c.atw(x, y, s):
        for dx in (-34, 34):
            c.ellipse(dx, 0, 26, 12, fill="#ffffff", stroke=INK, sw=3)
            c.ellipse(dx, 0, 16, 7, stroke="#c9d6e0", sw=2)
            c.rect(dx + (22 if dx > 0 else -30), -30, 10, 16, fill="#f2c53d", stroke=INK, sw=2.5, rx=2)


def shark_leaf(c, x, y, s):
    """The leaf the shark boy sleeps under, centred at (x, y) of the current frame."""
    S.blob(c, x, y, 110 * s, 70 * s, "#5fb85a", seed=12)
    c.path(f"M{x - 92 * s},{y} L{x + 92 * s},{y}", stroke="#2f7a34", sw=max(1.5, 4 * s))


def south(n):
    c = Canvas()
    jungle_backdrop(c)
    ground_coconut = n in (2, 4, 6, 8, 10, 12)
    stage = {1: (), 2: (), 3: (14,), 4: (14,), 5: (14, 15), 6: (14, 15), 7: (14, 15, 19), 8: (14, 15, 19),
             9: (14, 15, 19, 20), 10: (14, 15, 19, 20), 11: (14, 15, 19, 20, 23), 12: (14, 15, 19, 20, 23),
             13: (14, 15, 19, 20, 23)}[n]
    # the jungle entrance
    entrance = c.thing(hot="SouthBtn2")
    entrance.__enter__()
    c.path(f"M{wx(-60)},{wy(-90)} Q{wx(-70)},{wy(120)} {wx(0)},{wy(160)} Q{wx(70)},{wy(120)} {wx(60)},{wy(-90)} Z",
           fill="#173d22", stroke=INK, sw=3)
    c.path(f"M{wx(-40)},{wy(-90)} Q{wx(0)},{wy(40)} {wx(40)},{wy(-90)} Z", fill="#a88a52", opacity=0.7)
    entrance.__exit__(None, None, None)
    # no coconut shows in the crown: the same pictures serve before the shot and after the pick
    with c.thing(hot="SouthBtn1"):
        S.palm(c, -150, -70, h=600, lean=14, coconuts=0, s=0.6)
        if ground_coconut:
            # the fallen coconut is tapped as the palm, whose close-up holds it
            with c.thing(hot="SouthBtn1", who="coconut"):
                S.coconut_on_ground(c, -110, -80, 1.0)
    # the straw mat's place is a sandy clearing, as the hint says
    S.sand_patch(c, 150, -150, 118, 48)
    for colour, x, y in MUSHROOMS:
        S.mushroom(c, x, y, S.MUSHROOM[colour], 1.35)
    with c.thing(hot="SouthBtn3"):
        south_mat_place(c, stage)
    if n == 13:
        with c.atw(150, -150, 1.0):
            c.ellipse(-20, -26, 18, 7, fill="#ffffff", stroke=INK, sw=2)
            c.path("M10,-28 l30,0 M14,-34 l0,12 M22,-34 l0,12 M30,-34 l0,12", stroke="#ffffff", sw=2.5)
        with c.atw(10, -20, 0.5):
            C.kappa_chef(c, expr="happy", arms=(120, 60), legs="stand")
        S.speed_lines(c, 60, -40, 3, 50)
    return c


# --- west: the sunken door ------------------------------------------------

def west(n):
    c = Canvas()
    S.sky(c, 120, dusk=False)
    S.cloud(c, 60, 420, 0.7)
    S.sea(c, 120, 60)
    S.sand(c, 60)
    # the rock face with the cave at the left end
    c.path(f"M0,{wy(300)} Q{wx(-200)},{wy(330)} {wx(-90)},{wy(260)} L{wx(-70)},{wy(-40)} L0,{wy(-60)} Z",
           fill="#8c8378", stroke=INK, sw=3.5)
    with c.thing(hot="WestBtn1"):
        c.path(f"M{wx(-215)},{wy(0)} Q{wx(-215)},{wy(200)} {wx(-160)},{wy(205)} Q{wx(-105)},{wy(200)} {wx(-105)},{wy(0)} Z",
               fill="#3a2f28", stroke=INK, sw=3.5)
        # the passage bends away behind a shoulder of rock, so what the torch lit deep
        # inside cannot be seen from the beach, lit or not
        c.path(f"M{wx(-215)},{wy(0)} L{wx(-215)},{wy(120)} Q{wx(-190)},{wy(150)} {wx(-150)},{wy(110)} "
               f"Q{wx(-128)},{wy(60)} {wx(-150)},{wy(0)} Z", fill="#6e655b", stroke=INK, sw=3)
        c.path(f"M{wx(-150)},{wy(0)} Q{wx(-128)},{wy(60)} {wx(-150)},{wy(110)} Q{wx(-120)},{wy(150)} "
               f"{wx(-112)},{wy(100)} L{wx(-105)},{wy(0)} Z", fill="#1c1612")
    # the sunken door with its frame, half in the sand
    X, Y = wx(115), wy(210)
    door = c.thing(hot="WestBtn3")
    door.__enter__()
    c.rect(X - 88, Y, 176, 250, fill="#8c8378", stroke=INK, sw=3.5, rx=8)
    c.path(f"M{X - 70},{Y + 250} L{X - 70},{Y + 40} Q{X},{Y - 10} {X + 70},{Y + 40} L{X + 70},{Y + 250} Z",
           fill="#7a4a26", stroke=INK, sw=3.5)
    for k in (-35, 0, 35):
        c.line(X + k, Y + 30, X + k, Y + 250, stroke="#5a3418", sw=2.5)
    S.door_lock(c, 159, 50, 0.13, opened=n == 2)
    door.__exit__(None, None, None)
    c.rect(0, wy(-40), 578, 480, fill=c.lin("sand", [(0, "#f9e4ad"), (1, "#efcb86")]))
    # the driftwood with the rusted box
    with c.thing(hot="WestBtn3"), c.atw(115, -110, 1.0, rot=-4):
        c.rect(-95, -18, 190, 36, fill="#b89a78", stroke=INK, sw=3.5, rx=16)
        c.path("M-80,-4 L60,-8 M-60,8 L80,6", stroke="#8a6e50", sw=2.5)
        c.rect(-20, -52, 46, 34, fill="#9a5a3a", stroke=INK, sw=3, rx=4)
        c.rect(-24, -58, 54, 10, fill="#b0683f", stroke=INK, sw=2.5, rx=3)
    # the lion bronze statue and its flowers
    with c.thing(hot="WestBtn2"):
        with c.atw(-40, -95, 0.56):
            lion_statue(c)
        for col, dx, dy in (("#ffffff", -1, 1), ("#f59a3a", 1, 1), ("#e5403b", -1, -1), ("#f5d033", 1, -1)):
            S.flower(c, -40 + dx * 24, -128 + dy * 12, col, 0.42)
    return c


def lion_statue(c, plate=None):
    """The lion bronze statue, base at (0, 0) of its own frame, about 300 tall."""
    c.rect(-110, -60, 220, 60, fill="#8c7a5a", stroke=INK, sw=4, rx=6)
    c.path("M-80,-60 Q-90,-170 -40,-210 L60,-210 Q100,-170 90,-60 Z", fill="#b08a3e", stroke=INK, sw=4)
    c.circle(0, -230, 74, fill="#9a7330", stroke=INK, sw=4)
    for k in range(12):
        import math
        a = math.radians(k * 30)
        c.circle(70 * math.cos(a), -230 + 70 * math.sin(a), 16, fill="#8a6428", stroke=INK, sw=3)
    c.circle(0, -226, 52, fill="#c89a48", stroke=INK, sw=4)
    for sx in (-1, 1):
        c.ellipse(sx * 20, -240, 7, 9, fill="#3b2a12")
    c.path("M-14,-212 Q0,-200 14,-212 L0,-198 Z", fill="#5a3c14", stroke=INK, sw=2.5)
    c.path("M-20,-196 Q0,-184 20,-196", stroke=INK, sw=3)


family([(f"North_00_Bg{n}", (n,)) for n in range(1, 11)], north)
family([(f"East_00_Bg{n}", (n,)) for n in range(1, 9)], east)
family([(f"South_00_Bg{n}", (n,)) for n in range(1, 14)], south)
family([(f"West_00_Bg{n}", (n,)) for n in range(1, 3)], west)

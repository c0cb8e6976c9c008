"""The island's characters, drawn the same way in every picture.

Each figure is drawn in its own frame: feet at (0, 0), head up towards
negative y, about 200 units tall at scale 1.  Callers place it with
Canvas.at / Canvas.atw.  Arms are given as angles in degrees measured from
hanging straight down, positive turning outwards; `hold` draws an item in
the right hand (the hand on the picture's right).
"""

import math

from svg import INK

SW = 3.5

SHARK = "#5d93d9"
SHARK_DK = "#3f6fb4"
KAPPA = "#86c96f"
KAPPA_DK = "#5f9f4c"
CHEF = "#73b35f"
GODDESS = "#a9e3cc"
SKIN = "#f6cfa6"
BLUSH = "#f59aa5"
SHELL = "#9a7040"


def _hand(x, y, ang, length):
    a = math.radians(ang)
    return x + length * math.sin(a), y + length * math.cos(a)


def limb(c, x, y, ang, length, width, fill, side=1):
    """A rounded limb from (x, y); side -1 mirrors the angle to the left."""
    a = ang * side
    hx, hy = _hand(x, y, a, length)
    c.line(x, y, hx, hy, stroke=INK, sw=width + 2 * SW)
    c.line(x, y, hx, hy, stroke=fill, sw=width)
    return hx, hy


def eyes(c, x, y, gap, expr, r=10, lash=False):
    for sx in (-1, 1):
        ex = x + sx * gap
        if expr in ("happy", "proud"):
            c.path(f"M{ex - r},{y + 2} Q{ex},{y - r - 2} {ex + r},{y + 2}",
                   stroke=INK, sw=SW + 0.5)
        elif expr == "sleep":
            c.path(f"M{ex - r},{y} Q{ex},{y + r * 0.7} {ex + r},{y}",
                   stroke=INK, sw=SW)
        elif expr == "dizzy":
            c.path(f"M{ex - r * .7},{y - r * .7} L{ex + r * .7},{y + r * .7} "
                   f"M{ex + r * .7},{y - r * .7} L{ex - r * .7},{y + r * .7}",
                   stroke=INK, sw=SW)
        else:
            big = 1.25 if expr == "surprised" else 1.0
            c.ellipse(ex, y, r * big, r * 1.15 * big, fill="#ffffff",
                      stroke=INK, sw=SW - 1)
            look = 2 if expr != "surprised" else 0
            c.circle(ex + look * 0, y + look, r * (0.45 if expr == "surprised" else 0.62),
                     fill="#1f1a18")
            c.circle(ex + r * 0.22, y - r * 0.3, r * 0.22, fill="#ffffff")
            if lash:
                c.path(f"M{ex + sx * r * 0.7},{y - r * 0.9} l{sx * 5},{-6}",
                       stroke=INK, sw=2.5)
        if expr == "sad":
            c.path(f"M{ex + sx * 4},{y + r + 2} q{sx * 3},8 0,12 q-4,-4 0,-12",
                   fill="#8fd3ff", stroke="#4a90c8", sw=1.5)


def cheeks(c, x, y, gap, r=8):
    for sx in (-1, 1):
        c.ellipse(x + sx * gap, y, r, r * 0.6, fill=BLUSH, opacity=0.75)


# --- the shark boy --------------------------------------------------------

def shark_boy(c, expr="smile", arms=(20, 20), hold=None, legs="stand",
              mouth=None):
    """A round little shark boy: blue, white muzzle, fin on his head, red shorts."""
    # tail behind
    c.path("M34,-48 Q92,-58 98,-112 Q84,-70 40,-72 Z", fill=SHARK, stroke=INK, sw=SW)
    if legs == "run":
        limb(c, -14, -38, -35, 34, 22, SHARK)
        limb(c, 16, -38, -25, 34, 22, SHARK, -1)
    elif legs == "sit":
        c.ellipse(-26, -24, 24, 14, fill=SHARK, stroke=INK, sw=SW)
        c.ellipse(26, -24, 24, 14, fill=SHARK, stroke=INK, sw=SW)
    else:
        for sx in (-1, 1):
            c.rect(sx * 22 - 12, -42, 24, 36, fill=SHARK, stroke=INK, sw=SW, rx=10)
            c.ellipse(sx * 24, -6, 17, 8, fill=SHARK_DK, stroke=INK, sw=SW)
    la = limb(c, -42, -108, arms[0], 40, 20, SHARK, -1)
    ra = limb(c, 42, -108, arms[1], 40, 20, SHARK, 1)
    # body with belly and shorts
    c.ellipse(0, -82, 50, 46, fill=SHARK, stroke=INK, sw=SW)
    c.ellipse(0, -86, 31, 30, fill="#ffffff")
    c.path("M-49,-66 Q0,-54 49,-66 L46,-44 Q0,-30 -46,-44 Z", fill="#e8553f",
           stroke=INK, sw=SW)
    c.line(0, -58, 0, -38, stroke=INK, sw=2)
    # head with fin
    c.path("M-20,-198 Q2,-262 38,-246 Q20,-226 22,-196 Z", fill=SHARK,
           stroke=INK, sw=SW)
    c.circle(0, -152, 56, fill=SHARK, stroke=INK, sw=SW)
    c.path("M-44,-138 Q0,-92 44,-138 Q0,-120 -44,-138 Z", fill="#ffffff")
    for sx in (-1, 1):
        for k in range(3):
            gx = sx * (44 - k * 5)
            c.path(f"M{gx},{-160 + k * 9} q{sx * 5},4 0,8", stroke=SHARK_DK, sw=2)
    eyes(c, 0, -160, 20, expr, r=10)
    cheeks(c, 0, -140, 34, 8)
    m = mouth or ("o" if expr == "surprised" else "grin")
    if m == "o":
        c.ellipse(0, -124, 9, 11, fill="#b3343a", stroke=INK, sw=2.5)
    elif m == "sad":
        c.path("M-14,-120 Q0,-132 14,-120", stroke=INK, sw=SW)
    else:
        c.path("M-24,-132 Q0,-106 24,-132 Z", fill="#b3343a", stroke=INK, sw=2.5)
        c.path("M-20,-131 l5,7 l5,-7 l5,7 l5,-7 l5,7 l5,-7 Z", fill="#ffffff",
               stroke=INK, sw=1)
    if hold:
        with c.at(ra[0], ra[1], 0.9):
            hold(c)
    return la, ra


# --- the kappa girl -------------------------------------------------------

def kappa_girl(c, expr="smile", arms=(20, 20), hold=None, legs="stand"):
    """Green kappa girl: plate on her head, teal bob, red bow, pink dress, shell."""
    c.ellipse(0, -96, 54, 52, fill=SHELL, stroke=INK, sw=SW)
    c.ellipse(0, -96, 44, 42, fill="#c29a5b")
    if legs == "sit":
        for sx in (-1, 1):
            c.ellipse(sx * 22, -18, 22, 13, fill=KAPPA, stroke=INK, sw=SW)
    elif legs == "run":
        limb(c, -14, -40, -35, 34, 18, KAPPA)
        limb(c, 14, -40, -25, 34, 18, KAPPA, -1)
    else:
        for sx in (-1, 1):
            c.rect(sx * 16 - 9, -46, 18, 40, fill=KAPPA, stroke=INK, sw=SW, rx=8)
            c.path(f"M{sx * 16 - 15},-2 l6,-10 l6,8 l6,-8 l6,10 Z", fill=KAPPA_DK,
                   stroke=INK, sw=2.5)
    la = limb(c, -30, -116, arms[0], 42, 16, KAPPA, -1)
    ra = limb(c, 30, -116, arms[1], 42, 16, KAPPA, 1)
    c.path("M-27,-124 L27,-124 L48,-42 Q0,-28 -48,-42 Z", fill="#f48cb4",
           stroke=INK, sw=SW)
    c.path("M-44,-52 Q0,-40 44,-52", stroke="#ffffff", sw=4)
    c.path("M-14,-124 L0,-106 L14,-124", fill="#ffffff", stroke=INK, sw=2)
    # head
    c.circle(0, -160, 48, fill=KAPPA, stroke=INK, sw=SW)
    c.path("M-50,-150 Q-56,-212 0,-212 Q56,-212 50,-150 L42,-132 L38,-170 "
           "Q20,-182 12,-170 L4,-182 L-4,-170 L-12,-182 L-20,-170 Q-30,-180 -38,-170 "
           "L-42,-132 Z", fill="#2f6b5e", stroke=INK, sw=SW)
    c.ellipse(0, -212, 27, 9, fill="#f6f1d8", stroke=INK, sw=SW)
    c.ellipse(0, -213, 17, 5, fill="#dfe9ee")
    c.path("M30,-196 l18,-14 l2,20 Z M30,-196 l22,6 l-12,14 Z", fill="#e4413b",
           stroke=INK, sw=2.5)
    c.circle(30, -196, 5, fill="#c42c2a", stroke=INK, sw=2)
    eyes(c, 0, -156, 18, expr, r=10, lash=True)
    cheeks(c, 0, -138, 30, 7)
    if expr == "surprised":
        c.ellipse(0, -128, 10, 8, fill="#f5b335", stroke=INK, sw=2.5)
    else:
        c.path("M-15,-134 Q0,-124 15,-134 Q0,-116 -15,-134 Z", fill="#f5b335",
               stroke=INK, sw=2.5)
    if hold:
        with c.at(ra[0], ra[1], 0.9):
            hold(c)
    return la, ra


# --- the kappa chef -------------------------------------------------------

def kappa_chef(c, expr="smile", arms=(25, 25), hold=None, legs="stand"):
    """Stout kappa with a tall white toque, white moustache and apron."""
    c.ellipse(0, -88, 66, 62, fill=SHELL, stroke=INK, sw=SW)
    if legs != "sit":
        for sx in (-1, 1):
            c.rect(sx * 24 - 12, -40, 24, 36, fill=CHEF, stroke=INK, sw=SW, rx=10)
            c.path(f"M{sx * 24 - 17},-2 l6,-10 l6,8 l6,-8 l6,10 Z", fill=KAPPA_DK,
                   stroke=INK, sw=2.5)
    else:
        for sx in (-1, 1):
            c.ellipse(sx * 30, -16, 28, 15, fill=CHEF, stroke=INK, sw=SW)
    if legs == "run":
        pass
    la = limb(c, -50, -112, arms[0], 46, 20, CHEF, -1)
    ra = limb(c, 50, -112, arms[1], 46, 20, CHEF, 1)
    c.ellipse(0, -84, 60, 56, fill=CHEF, stroke=INK, sw=SW)
    c.path("M-36,-118 L36,-118 L44,-42 Q0,-30 -44,-42 Z", fill="#ffffff",
           stroke=INK, sw=SW)
    c.rect(-16, -90, 32, 18, fill="#f1e2c8", stroke=INK, sw=2, rx=4)
    c.path("M-36,-118 Q-56,-124 -60,-110 M36,-118 Q56,-124 60,-110", stroke=INK, sw=2)
    # head
    c.circle(0, -168, 52, fill=CHEF, stroke=INK, sw=SW)
    c.ellipse(0, -214, 30, 9, fill="#f6f1d8", stroke=INK, sw=SW)
    c.path("M-30,-220 Q-52,-250 -30,-266 Q-26,-292 0,-286 Q26,-292 30,-266 "
           "Q52,-250 30,-220 Z", fill="#ffffff", stroke=INK, sw=SW)
    c.rect(-30, -228, 60, 14, fill="#ffffff", stroke=INK, sw=SW, rx=3)
    eyes(c, 0, -172, 20, expr, r=8)
    c.path("M-34,-188 Q-20,-196 -8,-188 M8,-188 Q20,-196 34,-188", stroke=INK, sw=SW)
    cheeks(c, 0, -152, 34, 7)
    c.path("M-14,-146 Q0,-136 14,-146 Q0,-128 -14,-146 Z", fill="#f5b335",
           stroke=INK, sw=2.5)
    c.path("M0,-150 Q-14,-162 -36,-150 Q-24,-144 -12,-148 Q-4,-146 0,-150 "
           "Q4,-146 12,-148 Q24,-144 36,-150 Q14,-162 0,-150 Z", fill="#f7f7f7",
           stroke=INK, sw=2.5)
    if hold:
        with c.at(ra[0], ra[1], 0.9):
            hold(c)
    return la, ra


# --- the kappa goddess ----------------------------------------------------

def kappa_goddess(c, expr="happy", arms=(35, 35), hold_l=None, hold_r=None,
                  glow=True):
    """Tall pale kappa goddess: halo, long lavender hair, tiara, flowing robe."""
    if glow:
        c.circle(0, -190, 90, fill=c.rad("halo", [(0, "#fff6c8", 0.95),
                                                   (0.6, "#fff1a0", 0.5),
                                                   (1, "#fff1a0", 0)]))
    c.path("M-44,-184 Q-70,-120 -60,-60 Q-40,-90 -30,-130 Z M44,-184 Q70,-120 60,-60 "
           "Q40,-90 30,-130 Z", fill="#c9b3ea", stroke=INK, sw=SW)
    la = limb(c, -34, -124, arms[0], 48, 15, GODDESS, -1)
    ra = limb(c, 34, -124, arms[1], 48, 15, GODDESS, 1)
    c.path("M-30,-134 L30,-134 Q50,-60 64,0 L-64,0 Q-50,-60 -30,-134 Z",
           fill="#f2f7ff", stroke=INK, sw=SW)
    c.path("M-30,-134 Q0,-112 30,-134", stroke="#8fc4e8", sw=4)
    c.path("M-50,-40 Q0,-24 50,-40 M-58,-16 Q0,0 58,-16", stroke="#bcdaf0", sw=3)
    c.circle(0, -176, 44, fill=GODDESS, stroke=INK, sw=SW)
    c.path("M-46,-170 Q-50,-226 0,-226 Q50,-226 46,-170 Q30,-200 0,-200 Q-30,-200 "
           "-46,-170 Z", fill="#c9b3ea", stroke=INK, sw=SW)
    c.ellipse(0, -226, 24, 8, fill="#f6f1d8", stroke=INK, sw=SW)
    c.path("M-22,-230 L-16,-252 L-6,-236 L0,-258 L6,-236 L16,-252 L22,-230 Z",
           fill="#f4c542", stroke=INK, sw=2.5)
    c.circle(0, -240, 4, fill="#e0457b")
    eyes(c, 0, -174, 16, expr, r=8, lash=True)
    cheeks(c, 0, -156, 27, 6)
    c.path("M-10,-150 Q0,-142 10,-150 Q0,-136 -10,-150 Z", fill="#f3a86b",
           stroke=INK, sw=2.5)
    if hold_l:
        with c.at(la[0], la[1], 0.9):
            hold_l(c)
    if hold_r:
        with c.at(ra[0], ra[1], 0.9):
            hold_r(c)
    return la, ra


# --- the castaway (the player, seen only in the story pages) --------------

def castaway(c, expr="smile", arms=(20, 20), hold=None, legs="stand"):
    """A kid in a straw hat and striped shirt."""
    if legs == "sit":
        for sx in (-1, 1):
            c.ellipse(sx * 22, -16, 22, 12, fill="#3d6fb0", stroke=INK, sw=SW)
    else:
        for sx in (-1, 1):
            c.rect(sx * 15 - 9, -50, 18, 46, fill=SKIN, stroke=INK, sw=SW, rx=7)
            c.ellipse(sx * 17, -5, 13, 7, fill="#8a5a3a", stroke=INK, sw=SW)
    la = limb(c, -30, -118, arms[0], 44, 14, SKIN, -1)
    ra = limb(c, 30, -118, arms[1], 44, 14, SKIN, 1)
    c.path("M-30,-126 L30,-126 L34,-66 L-34,-66 Z", fill="#ffffff", stroke=INK, sw=SW)
    for k in range(4):
        c.line(-32, -112 + k * 13, 32, -112 + k * 13, stroke="#4b86d6", sw=5)
    c.path("M-34,-70 L34,-70 L36,-44 L-36,-44 Z", fill="#3d6fb0", stroke=INK, sw=SW)
    c.circle(0, -166, 42, fill=SKIN, stroke=INK, sw=SW)
    c.path("M-40,-176 Q-36,-210 0,-210 Q36,-210 40,-176 Q20,-190 0,-186 "
           "Q-20,-190 -40,-176 Z", fill="#6b4226")
    c.ellipse(0, -196, 66, 14, fill="#e9c66a", stroke=INK, sw=SW)
    c.path("M-34,-198 Q-32,-236 0,-236 Q32,-236 34,-198 Z", fill="#e9c66a",
           stroke=INK, sw=SW)
    c.path("M-33,-204 Q0,-196 33,-204", stroke="#d2463c", sw=6)
    eyes(c, 0, -164, 15, expr, r=7)
    cheeks(c, 0, -148, 26, 6)
    if expr == "surprised":
        c.ellipse(0, -140, 6, 7, fill="#b3343a", stroke=INK, sw=2)
    else:
        c.path("M-11,-146 Q0,-134 11,-146", stroke=INK, sw=SW)
    if hold:
        with c.at(ra[0], ra[1], 0.9):
            hold(c)
    return la, ra


FIGURE_HEIGHT = {"shark": 262, "kappa": 222, "chef": 292, "goddess": 262,
                 "castaway": 238}
def _marked(who, fn):
    """Every drawing of a character is recorded as that character."""
    def draw(c, *a, **kw):
        with c.thing(who=who):
            return fn(c, *a, **kw)
    return draw


shark_boy = _marked("shark", shark_boy)
kappa_girl = _marked("kappa", kappa_girl)
kappa_chef = _marked("chef", kappa_chef)
kappa_goddess = _marked("goddess", kappa_goddess)
castaway = _marked("castaway", castaway)
DRAW = {"shark": shark_boy, "kappa": kappa_girl, "chef": kappa_chef,
        "goddess": kappa_goddess, "castaway": castaway}


def place(c, who, X, Y, W, H, flip=False, rot=0, **kw):
    """Draw a character standing inside the world rectangle (X, Y, W, H)."""
    from svg import wx, wy
    s = min(H / FIGURE_HEIGHT[who], W / 150)
    with c.at(wx(X), wy(Y - H / 2), s, rot=rot, flip=flip):
        return DRAW[who](c, **kw)

"""The 26 items, each drawn centred on (0, 0) inside a 100 x 100 box.

The same drawing is used for the item-box slot, the enlarged item view and
wherever the item lies in a scene.
"""

from svg import INK

SW = 3


def oyster_knife(c):
    c.path("M-38,30 L-4,-4 L6,6 L-28,40 Q-40,44 -38,30 Z", fill="#a0683a", stroke=INK, sw=SW)
    c.line(-30, 28, -18, 16, stroke="#7a4a26", sw=2)
    c.path("M-6,-6 L22,-34 Q40,-44 36,-24 L8,8 Z", fill="#d9dee3", stroke=INK, sw=SW)
    c.path("M4,-6 L28,-30", stroke="#ffffff", sw=3)


def slingshot(c, marble=False):
    c.path("M-6,44 L-6,4 L-30,-30 M6,44 L6,4 L30,-30", stroke=INK, sw=18)
    c.path("M-6,44 L-6,4 L-30,-30 M6,44 L6,4 L30,-30", stroke="#b07a44", sw=12)
    c.path("M0,44 L0,2", stroke=INK, sw=2)
    c.path("M-30,-32 Q0,6 30,-32", stroke="#d9443b", sw=5)
    if marble:
        c.circle(0, -12, 11, fill="#4fa8e8", stroke=INK, sw=SW)
        c.circle(-4, -16, 3.5, fill="#ffffff")


def marble(c):
    c.circle(0, 0, 30, fill=c.rad("marble", [(0, "#c8ecff"), (0.7, "#4fa8e8"), (1, "#2d6fb6")], cx=0.4, cy=0.35), stroke=INK, sw=SW)
    c.path("M-18,8 Q0,-18 20,4", stroke="#ffffff", sw=4, opacity=0.8)
    c.circle(-10, -12, 6, fill="#ffffff")


def coconut(c):
    c.circle(0, 4, 36, fill="#8a5a32", stroke=INK, sw=SW)
    for a in range(-30, 31, 12):
        c.path(f"M{a},-26 q4,10 -2,18", stroke="#6a4124", sw=2)
    for x, y in ((-10, -10), (10, -10), (0, 6)):
        c.circle(x, y, 4.5, fill="#3c2414")
    c.path("M-6,-32 Q0,-46 10,-34", stroke="#5a8a3a", sw=4)


def opened_coconut(c):
    c.path("M-40,0 A40,34 0 0 0 40,0 Z", fill="#8a5a32", stroke=INK, sw=SW)
    c.ellipse(0, 0, 40, 12, fill="#ffffff", stroke=INK, sw=SW)
    c.ellipse(0, 1, 30, 7, fill="#e9f4f6")
    c.path("M10,0 L30,-40", stroke=INK, sw=8)
    c.path("M10,0 L30,-40", stroke="#f2a23a", sw=5)
    c.path("M26,-34 L38,-42", stroke=INK, sw=3)


def knife(c):
    c.path("M-42,36 L-16,10 L-8,18 L-34,44 Q-46,48 -42,36 Z", fill="#3b3b46", stroke=INK, sw=SW)
    c.circle(-30, 32, 2.5, fill="#dddddd")
    c.path("M-18,8 L34,-44 Q44,-36 30,-20 L-6,18 Z", fill="#e4e8ec", stroke=INK, sw=SW)
    c.path("M-10,8 L34,-38", stroke="#ffffff", sw=2.5)


def straw_mat(c):
    c.ellipse(-28, 0, 12, 28, fill="#d9b26a", stroke=INK, sw=SW)
    c.rect(-28, -28, 58, 56, fill="#e8c57e", stroke=None)
    c.path("M-28,-28 L30,-28 M-28,28 L30,28", stroke=INK, sw=SW)
    for x in range(-20, 30, 8):
        c.line(x, -27, x, 27, stroke="#c79a4c", sw=2)
    c.ellipse(30, 0, 12, 28, fill="#f0d49a", stroke=INK, sw=SW)
    c.path("M30,-14 a10,14 0 1 1 -1,28", stroke="#c79a4c", sw=2)
    c.path("M-4,-28 L-4,28 M14,-28 L14,28", stroke="#b33a2e", sw=4)


def bell_mark(c, r=18, fg="#1e1e1e", bg="#ffffff"):
    """The black-and-white bell mark: a bell inside a ring."""
    c.circle(0, 0, r, fill=bg, stroke=fg, sw=r * 0.14)
    s = r / 18
    c.path(f"M{-9 * s},{7 * s} Q{-9 * s},{-9 * s} 0,{-10 * s} Q{9 * s},{-9 * s} {9 * s},{7 * s} Z",
           fill=fg)
    c.rect(-12 * s, 6 * s, 24 * s, 3 * s, fill=fg)
    c.circle(0, 11 * s, 2.6 * s, fill=fg)


def straw_mat_open(c):
    c.rect(-44, -32, 88, 64, fill="#e8c57e", stroke=INK, sw=SW, rx=3)
    for x in range(-38, 44, 7):
        c.line(x, -31, x, 31, stroke="#c79a4c", sw=1.6)
    c.path("M-44,-22 L44,-22 M-44,22 L44,22", stroke="#b33a2e", sw=3)
    with c.at(0, 0, 0.85):
        bell_mark(c)


def straw_mat_back(c):
    c.rect(-44, -32, 88, 64, fill="#d8b066", stroke=INK, sw=SW, rx=3)
    for y in range(-26, 30, 7):
        c.line(-43, y, 43, y, stroke="#b88e44", sw=1.6)
    c.path("M-44,-32 L-30,-20 L44,-20", stroke="#b88e44", sw=2)
    c.path("M30,26 q6,-8 12,0", stroke="#7a5a2a", sw=2)


def bell(c):
    c.path("M-4,-34 Q-4,-44 6,-44 Q16,-44 16,-34", stroke=INK, sw=7)
    c.path("M-4,-34 Q-4,-44 6,-44 Q16,-44 16,-34", stroke="#a0683a", sw=4)
    c.path("M-28,24 Q-30,-30 6,-32 Q40,-30 38,24 Z", fill="#f2c53d", stroke=INK, sw=SW)
    c.rect(-34, 20, 78, 10, fill="#e0a92a", stroke=INK, sw=SW, rx=5)
    c.circle(5, 36, 7, fill="#e0a92a", stroke=INK, sw=SW)
    c.path("M-16,10 Q-16,-18 0,-22", stroke="#fff3b0", sw=4)


def skillet(c):
    c.path("M14,6 L48,-28", stroke=INK, sw=12)
    c.path("M14,6 L48,-28", stroke="#7a4a26", sw=7)
    c.ellipse(-14, 10, 34, 30, fill="#2f3136", stroke=INK, sw=SW)
    c.ellipse(-14, 10, 26, 22, fill="#4a4d55")
    c.path("M-30,0 Q-20,-8 -8,-6", stroke="#7d818b", sw=3)


def harpoon(c, tag=False):
    c.path("M-40,40 L30,-30", stroke=INK, sw=9)
    c.path("M-40,40 L30,-30", stroke="#b98a52", sw=5)
    c.path("M26,-26 L44,-44 L34,-20 Z M30,-30 L40,-40 L20,-36 Z", fill="#cfd6dc", stroke=INK, sw=2.5)
    c.path("M-30,30 q-10,-14 4,-18 q10,10 -4,18", stroke="#7a5a3a", sw=2.5)
    if tag:
        c.path("M-14,14 L-6,30", stroke="#b33a2e", sw=2)
        c.rect(-22, 28, 34, 16, fill="#fff6dc", stroke=INK, sw=2, rx=3)


def fish(c, grilled=False):
    body = "#8a5a2a" if grilled else "#5aa6e0"
    belly = "#c58a4a" if grilled else "#ffe6a8"
    c.path("M30,0 L48,-18 L46,18 Z", fill=body, stroke=INK, sw=SW)
    c.path("M-42,0 Q-10,-30 32,0 Q-10,30 -42,0 Z", fill=body, stroke=INK, sw=SW)
    c.path("M-38,4 Q-8,20 28,4 Q-8,10 -38,4 Z", fill=belly)
    c.path("M-2,-12 Q6,0 -2,12", stroke=INK, sw=2)
    c.circle(-28, -4, 4.5, fill="#ffffff", stroke=INK, sw=1.5)
    c.circle(-28, -4, 2, fill="#1e1e1e")
    if grilled:
        for x in (-14, 6, 20):
            c.line(x - 6, -10, x + 4, 8, stroke="#4a2a12", sw=3)


def stick(c):
    c.path("M-40,40 L40,-40", stroke=INK, sw=8)
    c.path("M-40,40 L40,-40", stroke="#c89a5a", sw=4)


def skewered_fish(c, grilled=False):
    c.path("M-44,44 L44,-44", stroke=INK, sw=7)
    c.path("M-44,44 L44,-44", stroke="#c89a5a", sw=3.5)
    with c.at(0, 0, 0.9, rot=-45):
        fish(c, grilled)
    if grilled:
        for k in (-14, 2, 18):
            c.path(f"M{k},-30 q-6,-8 0,-14 q6,-6 0,-12", stroke="#ffffff", sw=3, opacity=0.85)


def torch(c):
    c.path("M-12,44 L6,-6", stroke=INK, sw=12)
    c.path("M-12,44 L6,-6", stroke="#8a5a32", sw=8)
    c.rect(-4, -14, 20, 12, fill="#c9a46a", stroke=INK, sw=2.5, rx=3, transform="rotate(20 6 -8)")
    c.path("M8,-12 Q-12,-34 6,-48 Q4,-34 16,-30 Q22,-44 18,-52 Q38,-30 20,-12 Z", fill="#ff8a2a", stroke=INK, sw=2.5)
    c.path("M10,-16 Q2,-28 10,-36 Q14,-26 20,-22 Q20,-16 10,-16 Z", fill="#ffe066")


def squid(c):
    for k, x in enumerate((-16, -8, 0, 8, 16)):
        c.path(f"M{x},10 q{-4 + k * 2},16 {x * 0.3},34", stroke=INK, sw=7)
        c.path(f"M{x},10 q{-4 + k * 2},16 {x * 0.3},34", stroke="#f5d9e4", sw=4)
    c.path("M-22,14 Q-26,-26 0,-46 Q26,-26 22,14 Z", fill="#f5d9e4", stroke=INK, sw=SW)
    c.path("M-22,-18 L-34,-34 L-18,-34 Z M22,-18 L34,-34 L18,-34 Z", fill="#f0c3d4", stroke=INK, sw=2.5)
    c.circle(-8, 0, 4, fill="#1e1e1e")
    c.circle(8, 0, 4, fill="#1e1e1e")
    for x, y in ((-8, -20), (6, -28), (2, -12)):
        c.circle(x, y, 2.2, fill="#e49ab8")


def binoculars(c):
    for sx in (-1, 1):
        c.rect(sx * 20 - 14, -30, 28, 50, fill="#3a3d45", stroke=INK, sw=SW, rx=8)
        c.circle(sx * 20, 28, 16, fill="#4a4f5a", stroke=INK, sw=SW)
        c.circle(sx * 20, 28, 10, fill=c.rad("lens", [(0, "#dff4ff"), (1, "#5a8fc0")]))
    c.rect(-8, -16, 16, 22, fill="#5a5f6a", stroke=INK, sw=SW, rx=3)
    c.path("M-34,-30 Q0,-48 34,-30", stroke="#b33a2e", sw=3)


def axe(c, metal="#c8ced4", handle="#a0683a", edge="#ffffff"):
    c.path("M-34,44 L20,-34", stroke=INK, sw=11)
    c.path("M-34,44 L20,-34", stroke=handle, sw=7)
    c.path("M8,-40 Q34,-56 42,-30 Q40,-12 22,-4 L12,-18 Z", fill=metal, stroke=INK, sw=SW)
    c.path("M28,-46 Q44,-32 34,-12", stroke=edge, sw=3)


def gold_axe(c):
    axe(c, "#f4c542", "#e0a92a", "#fff3b0")


def silver_axe(c):
    axe(c, "#dfe6ee", "#9aa6b2", "#ffffff")


def three_axes(c):
    with c.at(-18, 4, 0.75, rot=-16):
        gold_axe(c)
    with c.at(18, 4, 0.75, rot=16, flip=True):
        silver_axe(c)
    with c.at(0, 10, 0.8):
        axe(c)


def log(c):
    c.rect(-40, -16, 74, 32, fill="#a0683a", stroke=INK, sw=SW)
    c.line(-30, -6, 20, -6, stroke="#7a4a26", sw=2)
    c.line(-20, 6, 26, 6, stroke="#7a4a26", sw=2)
    c.ellipse(34, 0, 9, 16, fill="#e2b77c", stroke=INK, sw=SW)
    c.ellipse(34, 0, 4, 8, stroke="#a0683a", sw=1.5)
    c.ellipse(-40, 0, 9, 16, fill="#a0683a", stroke=INK, sw=SW)


def key(c):
    c.circle(-22, -18, 16, fill="#e0b340", stroke=INK, sw=SW)
    c.circle(-22, -18, 7, fill="#fff7dc", stroke=INK, sw=2)
    c.path("M-10,-6 L36,40", stroke=INK, sw=11)
    c.path("M-10,-6 L36,40", stroke="#e0b340", sw=7)
    c.path("M22,26 L30,18 M30,34 L38,26", stroke=INK, sw=6)


def string(c):
    c.ellipse(0, 0, 34, 26, fill="#efe2c4", stroke=INK, sw=SW)
    for r in (24, 16, 8):
        c.ellipse(0, 0, r * 1.3, r, stroke="#c9ac7a", sw=2.5)
    c.path("M30,10 Q46,26 30,40", stroke=INK, sw=5)
    c.path("M30,10 Q46,26 30,40", stroke="#efe2c4", sw=2.5)


def shovel(c):
    c.path("M-30,-40 L14,10", stroke=INK, sw=10)
    c.path("M-30,-40 L14,10", stroke="#a0683a", sw=6)
    c.path("M-40,-48 L-22,-32", stroke=INK, sw=10)
    c.path("M-40,-48 L-22,-32", stroke="#a0683a", sw=6)
    c.path("M6,14 L20,0 Q44,14 46,44 Q16,42 6,14 Z", fill="#b9c2ca", stroke=INK, sw=SW)


def paddle(c, number=True):
    with c.group(transform="rotate(35)"):
        c.rect(-4, -48, 8, 54, fill="#f2c53d", stroke=INK, sw=SW, rx=3)
        c.rect(-7, -52, 14, 8, fill="#e0a92a", stroke=INK, sw=2.5, rx=3)
        c.path("M-14,6 Q-18,46 0,50 Q18,46 14,6 Z", fill="#f2c53d", stroke=INK, sw=SW)
        if number:
            c.text(0, 34, "505", size=11, weight="bold", fill=INK)


def raft(c):
    c.path("M-40,-4 L44,-4 L36,24 L-46,24 Z", fill="#b07a44", stroke=INK, sw=SW)
    for x in range(-30, 40, 14):
        c.line(x, -3, x - 6, 23, stroke="#7a4a26", sw=2.5)
    c.path("M-30,0 L-36,22 M22,0 L16,22", stroke="#efe2c4", sw=3)
    c.path("M0,-4 L0,-46", stroke=INK, sw=5)
    c.path("M2,-44 Q30,-30 2,-12 Z", fill="#f6f1d8", stroke=INK, sw=2.5)


def _marked(fn):
    """Every drawing of an item is recorded as that item, wherever it lies."""
    def draw(c, *a, **kw):
        with c.thing(who=fn.__name__):
            return fn(c, *a, **kw)
    return draw


(oyster_knife, slingshot, marble, coconut, opened_coconut, knife, straw_mat, bell, skillet, harpoon, fish,
 stick, skewered_fish, torch, squid, binoculars, axe, gold_axe, silver_axe, three_axes, log, key, string,
 shovel, paddle, raft) = map(_marked, (
    oyster_knife, slingshot, marble, coconut, opened_coconut, knife, straw_mat, bell, skillet, harpoon, fish,
    stick, skewered_fish, torch, squid, binoculars, axe, gold_axe, silver_axe, three_axes, log, key, string,
    shovel, paddle, raft))

ITEMS = {
    1: ("oyster knife", oyster_knife),
    2: ("slingshot", slingshot),
    3: ("marble", marble),
    4: ("coconut", coconut),
    5: ("knife", knife),
    6: ("straw mat", straw_mat),
    7: ("bell", bell),
    8: ("skillet", skillet),
    9: ("harpoon", harpoon),
    10: ("fish", fish),
    11: ("thin stick", stick),
    12: ("torch", torch),
    13: ("squid", squid),
    14: ("binoculars", binoculars),
    15: ("axe", axe),
    16: ("three axes", three_axes),
    17: ("log", log),
    18: ("key", key),
    19: ("string", string),
    20: ("shovel", shovel),
    21: ("paddle", paddle),
    22: ("slingshot with marble", lambda c: slingshot(c, True)),
    23: ("opened coconut", opened_coconut),
    24: ("skewered fish", skewered_fish),
    25: ("grilled fish", lambda c: skewered_fish(c, True)),
    26: ("raft", raft),
}


def draw(c, n, x, y, s=1.0, rot=0):
    with c.at(x, y, s, rot=rot):
        ITEMS[n][1](c)

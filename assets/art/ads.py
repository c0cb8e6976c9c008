"""House ads: the maker's own promotions for the ad slots (strips, rectangles, full screens)
and the frame of the rewarded video, whose pictures are the game's own."""

import math

from svg import Canvas, INK
from reg import family, sprite
import scenery as S
import chars as C
import ui as U

# name: colour, headline, second line, call to action, character
PROMOS = {
    "Apps": ("#4f86d6", "ほかの 脱出ゲームも あそんでね！", "Velmora Apps の ゲームが いっぱい", "アプリを見る", "shark"),
    "Line": ("#06c755", "LINEで 新作を お知らせ！", "友だち追加で 最新情報を GET", "友だち追加", "kappa"),
    "Share": ("#1d9bf0", "このゲームを シェアしよう！", "友だちと いっしょに 脱出！", "シェアする", "chef"),
    "Review": ("#f2a23a", "ゲームの 評価を おねがいします", "レビューが 次回作の 力に なります", "レビューする", "goddess"),
}


def fit(text, width, largest):
    """The largest type size up to `largest` at which text stays within width (Latin letters
    and spaces are about half as wide as Japanese ones)."""
    ems = sum(0.55 if ord(ch) < 0x2000 else 1.0 for ch in text)
    return min(largest, int(width / ems))


def icon(c, name, x, y, r):
    """The promotion's sign in a white disc of radius r centred on (x, y)."""
    colour = PROMOS[name][0]
    c.circle(x, y, r, fill="#ffffff", stroke=INK, sw=max(2, r / 10))
    k = r / 40
    if name == "Apps":
        c.rect(x - 17 * k, y - 28 * k, 34 * k, 56 * k, fill=colour, stroke=INK, sw=2 * k, rx=6 * k)
        c.rect(x - 12 * k, y - 20 * k, 24 * k, 36 * k, fill="#cdeeff")
        c.ellipse(x, y + 12 * k, 11 * k, 4 * k, fill="#f9e4ad")
        c.path(f"M{x},{y + 11 * k} q-2,-12 4,-20", stroke="#8a5a32", sw=3 * k)
        c.path(f"M{x + 4 * k},{y - 9 * k} q-10,-2 -12,6 M{x + 4 * k},{y - 9 * k} q10,-2 12,6",
               stroke="#4fae4a", sw=3 * k)
    elif name == "Line":
        c.rect(x - 30 * k, y - 22 * k, 60 * k, 40 * k, fill=colour, rx=18 * k)
        c.poly([(x - 6 * k, y + 16 * k), (x - 16 * k, y + 28 * k), (x + 6 * k, y + 16 * k)], fill=colour)
        c.text(x, y + 6 * k, "LINE", size=17 * k, weight="bold", fill="#ffffff")
    elif name == "Share":
        pts = [(x - 18 * k, y), (x + 16 * k, y - 18 * k), (x + 16 * k, y + 18 * k)]
        c.path(f"M{pts[1][0]},{pts[1][1]} L{pts[0][0]},{pts[0][1]} L{pts[2][0]},{pts[2][1]}", stroke=colour, sw=5 * k)
        for px, py in pts:
            c.circle(px, py, 9 * k, fill=colour, stroke=INK, sw=2 * k)
    else:
        for i in range(3):
            star(c, x - 22 * k + i * 22 * k, y + (4 if i != 1 else -4) * k, 11 * k)


def star(c, x, y, r, fill="#ffd23a"):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    c.poly(pts, fill=fill, stroke=INK, sw=max(1.5, r / 6))


def pill(c, x, y, w, h, label, colour, size):
    """A call-to-action button drawn into a picture, centred on (x, y)."""
    c.rect(x - w / 2, y - h / 2 + 3, w, h, fill="#000000", opacity=0.2, rx=h / 2)
    c.rect(x - w / 2, y - h / 2, w, h, fill="#ffffff", stroke=INK, sw=3, rx=h / 2)
    c.text(x, y + size * 0.35, label, size=size, weight="bold", fill=colour, fit=w - 16)


def pr_mark(c, x, y):
    c.rect(x, y, 30, 18, fill="#ffffff", opacity=0.85, rx=4)
    c.text(x + 15, y + 14, "PR", size=13, weight="bold", fill="#3a2a22")


def strip(name):
    colour, head, _, cta, _ = PROMOS[name]
    c = Canvas(578, 50)
    c.rect(0, 0, 578, 50, fill=colour)
    c.rect(0, 0, 578, 22, fill="#ffffff", opacity=0.18)
    c.line(0, 1, 578, 1, stroke=INK, sw=2)
    c.line(0, 49, 578, 49, stroke=INK, sw=2)
    icon(c, name, 28, 25, 19)
    c.text(56, 33, head, size=fit(head, 380, 22), weight="bold", fill="#ffffff", stroke=INK, sw=3, anchor="start",
           fit=380)
    pill(c, 508, 25, 128, 34, cta, colour, 16)
    return c


def rect(name):
    colour, head, sub, cta, who = PROMOS[name]
    c = Canvas(300, 250)
    c.rect(3, 3, 294, 244, fill=c.lin("r" + name, [(0, "#ffffff"), (1, colour)]), stroke=INK, sw=4, rx=14)
    c.text(150, 38, head, size=fit(head, 276, 24), weight="bold", fill=INK, fit=276)
    c.text(150, 66, sub, size=fit(sub, 280, 19), fill=INK, fit=280)
    icon(c, name, 90, 132, 40)
    with c.at(215, 200, 118 / C.FIGURE_HEIGHT[who]):
        C.DRAW[who](c, expr="happy", arms=(20, 150))
    pill(c, 150, 222, 170, 38, cta, colour, 19)
    pr_mark(c, 12, 216)
    return c


def screen(name):
    colour, head, sub, cta, who = PROMOS[name]
    c = Canvas()
    S.sky(c, 0)
    S.sun(c, 190, 400, 40)
    S.cloud(c, -170, 430, 0.8)
    S.sea(c, 0, -180)
    S.shore(c, -180)
    S.sand(c, -180)
    S.palm(c, -220, -230, h=380, lean=28, coconuts=3)
    c.rect(44, 150, 490, 560, fill="#fff8e6", stroke=INK, sw=6, rx=34, opacity=0.97)
    c.rect(58, 164, 462, 532, fill="none", stroke=colour, sw=4, rx=26)
    c.text(289, 238, head, size=fit(head, 450, 36), weight="bold", fill=INK, fit=450)
    c.text(289, 290, sub, size=fit(sub, 450, 28), fill=INK, fit=450)
    icon(c, name, 190, 470, 110)
    with c.at(400, 640, 270 / C.FIGURE_HEIGHT[who]):
        C.DRAW[who](c, expr="happy", arms=(20, 150))
    pill(c, 289, 800, 340, 86, cta, colour, 34)
    c.text(289, 900, "Velmora Apps", size=34, weight="bold", fill="#ffffff", stroke=INK, sw=6)
    pr_mark(c, 20, 20)
    return c


family([("HouseAd_Strip_" + n, (n,)) for n in PROMOS], strip)
family([("HouseAd_Rect_" + n, (n,)) for n in PROMOS], rect)
family([("HouseAd_Screen_" + n, (n,)) for n in PROMOS], screen)


@sprite("HouseAd_VideoBand")
def video_band(name):
    c = Canvas(578, 110)
    c.rect(0, 0, 578, 110, fill="#3a2a22", opacity=0.85)
    c.line(0, 108, 578, 108, stroke="#ffe066", sw=4)
    c.text(289, 50, "Velmora Apps の 脱出ゲーム", size=28, weight="bold", fill="#ffe066", stroke=INK, sw=6, fit=540)
    c.text(289, 88, "カッパと サメの 島から 脱出しよう！", size=22, weight="bold", fill="#ffffff", fit=540)
    pr_mark(c, 12, 10)
    return c


@sprite("HouseAd_Skip")
def skip(name):
    c = Canvas(72, 72)
    c.circle(36, 36, 30, fill="#3a2a22", stroke="#ffffff", sw=4, opacity=0.9)
    c.path("M24,24 L48,48 M48,24 L24,48", stroke="#ffffff", sw=6)
    return c


sprite("HouseAd_Close")(lambda name: U.button(260, 84, "とじる", "#4fbf5a"))

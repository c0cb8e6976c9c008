"""Story pages (the opening, the meal, the escape) and the help pages."""

import math

from svg import Canvas, INK, wx, wy, SCREEN_W, SCREEN_H
from reg import family
import scenery as S
import chars as C
import items as I
import ui as U
from level1 import small_island_big

# the picture area of a page, in svg units; the caption sits below it
PX, PY, PW, PH = 34, 90, 510, 620


def page(c, caption, bg="#fff8e6"):
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#3a2a22")
    c.rect(14, 66, SCREEN_W - 28, 900, fill=bg, stroke="#c89a5a", sw=6, rx=26)
    c.rect(PX, PY, PW, PH, fill="#ffffff", stroke=INK, sw=4, rx=14)
    size = min(30, int(510 / max(len(r) for r in caption)))
    c.lines(289, 778, caption, size=size, weight="bold", fit=510)
    c.text(289, 940, "▼ タップで つぎへ", size=20, fill="#9a7a5a")
    return c.clip("pic", f'<rect x="{PX}" y="{PY}" width="{PW}" height="{PH}" rx="14"/>')


def pic(c, clip):
    """Group for drawing inside the picture area; coordinates relative to its top-left."""
    return c.group(clip_path=clip)


def beach_scene(c, dusk=False, sea_top=300, shore=470):
    c.rect(PX, PY, PW, sea_top - PY, fill=c.lin("psky" + str(dusk), [(0, "#f49a6a" if dusk else "#5db7f0"), (1, "#ffe1a8" if dusk else "#cdeeff")]))
    c.rect(PX, sea_top, PW, shore - sea_top, fill=c.lin("psea", [(0, "#2f8fd6"), (1, "#7fd8ef")]))
    c.rect(PX, shore, PW, PY + PH - shore, fill=c.lin("psand", [(0, "#f9e4ad"), (1, "#efcb86")]))
    for k in range(5):
        c.path(f"M{60 + k * 100},{sea_top + 40 + (k % 2) * 50} q15,-8 30,0 q15,-8 30,0", stroke="#ffffff", sw=3, opacity=0.8)


def story(n):
    c = Canvas()
    caps = {
        1: ["大きな嵐の夜…", "乗っていた船が しずんでしまった！"],
        2: ["気がつくと 見知らぬ島に いた。", "島のなかまの 力を借りて 脱出しよう！"],
        5: ["ごはんの 準備が できた！", "焼き魚と ヤシの実ジュース！"],
        3: ["みんなで いただきます！"],
        4: ["ごちそうさま！ おなか いっぱい！", "シェフは ジャングルへ 帰っていった。"],
        6: ["イカダと パドルが そろった！", "これで 島から 出られる！"],
        7: ["島のみんなに", "お別れを 言おう。"],
        8: ["さあ、出発だ！"],
        9: ["イカダで 海へ こぎだした！"],
        10: ["波を こえて、", "ついに 家に 帰れるぞ！"],
        11: ["ありがとう、島のみんな！", "またね！"],
    }[n]
    clip = page(c, caps)
    with pic(c, clip):
        draw_story(c, n)
    return c


def draw_story(c, n):
    if n == 1:
        c.rect(PX, PY, PW, PH, fill=c.lin("storm", [(0, "#1d2440"), (1, "#3a4a70")]))
        c.path("M380,110 L340,220 L380,220 L330,340", stroke="#fff6a0", sw=8)
        for k in range(30):
            x = 40 + (k * 67) % 500
            y = 100 + (k * 41) % 500
            c.line(x, y, x - 10, y + 30, stroke="#9ab0d8", sw=2, opacity=0.7)
        c.path(f"M{PX},520 Q120,440 220,520 T420,500 T600,520 L600,720 L{PX},720 Z", fill="#23466e")
        with c.at(250, 500, 0.9, rot=-25):
            c.path("M-150,-10 L150,-10 L120,-110 L-170,-110 Z", fill="#9a6236", stroke=INK, sw=4)
            c.rect(-20, -250, 12, 140, fill="#8a5a32", stroke=INK, sw=4)
            c.path("M-8,-246 Q70,-210 -4,-140 Z", fill="#d8d0b8", stroke=INK, sw=4)
        c.path(f"M{PX},600 Q150,540 300,600 T600,590 L600,720 L{PX},720 Z", fill="#2f5f8e")
        with c.at(440, 600, 0.45, rot=15):
            C.castaway(c, expr="surprised", arms=(150, 150))
    elif n == 2:
        beach_scene(c)
        S.palm(c, 80 - 289, 514 - 560, h=300, lean=20, coconuts=2)
        with c.at(300, 640, 1.1, rot=-85):
            C.castaway(c, expr="sleep", arms=(20, 20))
        with c.at(470, 560, 0.75):
            C.shark_boy(c, expr="surprised", arms=(20, 140))
        with c.at(150, 540, 0.6):
            C.kappa_girl(c, expr="smile", arms=(20, 150))
        c.text(300, 430, "？", size=60, weight="bold", fill="#e5403b")
    elif n in (3, 4, 5):
        c.rect(PX, PY, PW, PH, fill="#2d6b3a")
        S.fern_wall(c, 514 - 90, 514 - 420, seed=60 + n)
        c.rect(PX, 470, PW, 260, fill="#86b858")
        # the mat and the meal sit wholly inside the picture's frame
        c.path("M70,520 L510,520 L540,680 L40,680 Z", fill="#e8c57e", stroke=INK, sw=4)
        if n == 5:
            with c.at(200, 590, 2.2):
                I.skewered_fish(c, True)
            with c.at(380, 600, 2.0):
                I.opened_coconut(c)
            for k in range(3):
                S.sparkle(c, 130 + k * 160, 470 - (k % 2) * 40, 20, svg=True)
        else:
            full = n == 4
            for who, x, s, arms in (("shark", 110, 0.7, (30, 130)), ("kappa", 230, 0.75, (30, 130)),
                                    ("castaway", 350, 0.7, (30, 130)), ("chef", 470, 0.65, (30, 130))):
                if full and who == "chef":
                    continue  # he has gone back to the jungle
                with c.at(x, 600, s):
                    C.DRAW[who](c, expr="happy", arms=(20, 20) if full else arms, legs="sit")
            if not full:
                with c.at(200, 640, 1.2):
                    I.skewered_fish(c, True)
                with c.at(380, 640, 1.2):
                    I.opened_coconut(c)
            else:
                c.text(289, 200, "ふ〜っ", size=50, weight="bold", fill="#ffffff", stroke=INK, sw=6)
    elif n in (6, 7, 8):
        beach_scene(c, sea_top=260, shore=480)
        with c.at(290 if n != 8 else 330, 520 if n != 8 else 460, 2.8):
            I.raft(c)
        if n == 6:
            with c.at(150, 560, 2.2):
                I.paddle(c)
            S.sparkle(c, 420, 380, 26, svg=True)
        elif n == 7:
            for who, x, s in (("shark", 100, 0.65), ("kappa", 210, 0.7), ("castaway", 320, 0.7), ("chef", 440, 0.62)):
                with c.at(x, 690, s):
                    C.DRAW[who](c, expr="happy" if who != "kappa" else "sad", arms=(20, 150))
        else:
            with c.at(320, 430, 0.55):
                C.castaway(c, expr="happy", arms=(20, 150), hold=lambda cc: I.paddle(cc, False))
            for who, x in (("kappa", 110), ("chef", 210)):
                with c.at(x, 690, 0.6):
                    C.DRAW[who](c, expr="happy", arms=(20, 160))
    elif n == 9:
        # off on the raft: the island and the friends waving from its beach fall behind
        beach_scene(c, sea_top=300, shore=900)
        with c.at(420, 330, 1.0):
            c.ellipse(0, 0, 110, 26, fill="#f5dc9c", stroke=INK, sw=3)
            c.ellipse(-10, -12, 80, 16, fill="#4fae4a", stroke=INK, sw=3)
        for who, x in (("shark", 380), ("kappa", 420), ("chef", 460)):
            with c.at(x, 322, 0.12):
                C.DRAW[who](c, expr="happy", arms=(20, 160))
        sail_away(c, 240, 560, 2.6)
    elif n == 10:
        # the open sea at dusk; far ahead, the shore of home
        beach_scene(c, dusk=True, sea_top=330, shore=900)
        c.path(f"M{PX + 260},330 Q{PX + 360},300 {PX + 420},312 Q{PX + 470},300 {PX + PW},318 L{PX + PW},330 Z",
               fill="#6a8a6a", stroke=INK, sw=3)
        for k in range(4):
            c.rect(PX + 330 + k * 34, 300 - (k % 2) * 12, 18, 22 + (k % 2) * 12, fill="#e8e0c8", stroke=INK, sw=2)
        sail_away(c, 260, 560, 2.8, expr="happy")
    elif n == 11:
        c.rect(PX, PY, PW, PH, fill=c.lin("psea2", [(0, "#2f8fd6"), (1, "#47b4e6")]))
        with c.at(290, 520, 1.0):
            c.ellipse(0, 0, 230, 110, fill="#f5dc9c", stroke=INK, sw=4)
            c.ellipse(-20, -30, 170, 70, fill="#4fae4a", stroke=INK, sw=4)
        for who, x, y in (("shark", 200, 590), ("kappa", 260, 600), ("chef", 330, 600), ("goddess", 400, 585)):
            with c.at(x, y, 0.28):
                C.DRAW[who](c, expr="happy", arms=(20, 160))
        # the raft sails on, waved off from the island's shore
        sail_away(c, 150, 220, 0.8)


def sail_away(c, x, y, s, expr="smile"):
    """The castaway on the raft at sea, paddle in hand, with a little wake behind."""
    with c.at(x, y, s):
        for k in range(3):
            c.path(f"M{-60 - k * 22},{20 + k * 6} q10,-6 20,0", stroke="#ffffff", sw=3, opacity=0.8)
        I.raft(c)
        with c.at(-6, 2, 0.16):
            C.castaway(c, expr=expr, arms=(20, 150), legs="sit", hold=lambda cc: I.paddle(cc, False))


family([(f"Story_Img_Bg{n}", (n,)) for n in range(1, 12)], story)


def phone(c, x, y, w, h):
    c.rect(x, y, w, h, fill="#2a2a30", stroke=INK, sw=4, rx=26)
    c.rect(x + 12, y + 30, w - 24, h - 60, fill="#ffffff", rx=8)


def finger(c, x, y, s=1.0):
    with c.at(x, y, s):
        c.path("M0,0 Q-10,-6 -8,20 L-6,70 Q20,96 44,70 L50,40 Q48,26 36,28 Q34,16 22,18 Q20,8 8,10 L8,-2 Q6,-10 0,0 Z",
               fill="#f6cfa6", stroke=INK, sw=3)
        for r in (18, 30):
            c.circle(0, -6, r, stroke="#e5403b", sw=3, opacity=0.7)


def help_page(n):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#fff8e6")
    c.rect(14, 66, SCREEN_W - 28, 900, fill="#fffdf6", stroke="#c89a5a", sw=6, rx=26)
    c.rect(150, 84, 278, 56, fill="#4f86d6", rx=28)
    c.text(289, 124, f"あそびかた {n}/3", size=30, weight="bold", fill="#ffffff")
    if n == 1:
        phone(c, 60, 170, 220, 390)
        c.rect(72, 200, 196, 330, fill="#cdeeff")
        c.rect(72, 380, 196, 150, fill="#f9e4ad")
        with c.at(170, 420, 0.5):
            C.shark_boy(c)
        finger(c, 180, 330, 0.8)
        c.path("M290,360 L330,360", stroke=INK, sw=6)
        c.path("M326,346 l18,14 l-18,14", fill=INK)
        phone(c, 350, 170, 200, 390)
        c.rect(362, 200, 176, 330, fill="#cdeeff")
        with c.at(450, 500, 1.1):
            C.shark_boy(c, expr="happy")
        c.rect(400, 496, 100, 26, fill="#8a5a32", stroke=INK, sw=2, rx=8)
        c.text(450, 516, "もどる", size=16, fill="#ffffff")
        c.lines(289, 640, ["気になる所を タップすると", "近くで 調べられるよ。", "", "画面の下の「もどる」で", "ひとつ前の 画面に もどるよ。"], size=28)
    elif n == 2:
        for k, item in enumerate((3, 2, 14, 0, 0, 0)):
            x = 70 + k * 76
            c.rect(x, 200, 70, 70, fill="#fff8e6", stroke="#b89a6a", sw=3, rx=10)
            if item:
                I.draw(c, item, x + 35, 235, 0.55)
        c.rect(146, 200, 70, 70, fill="none", stroke="#f5b335", sw=6, rx=10)
        finger(c, 190, 250, 0.7)
        c.text(181, 312, "えらぶ", size=24, weight="bold", fill="#e5403b")
        # use it on a spot ...
        c.rect(50, 340, 250, 230, fill="#cdeeff", stroke=INK, sw=3, rx=12)
        c.rect(50, 480, 250, 90, fill="#f9e4ad")
        with c.group(clip_path=c.clip("help2", '<rect x="50" y="340" width="250" height="230" rx="12"/>')):
            S.palm(c, 150 - 289, 514 - 560, h=150, lean=10, coconuts=1, s=1.0)
        c.rect(50, 340, 250, 230, fill="none", stroke=INK, sw=3, rx=12)
        finger(c, 162, 430, 0.6)
        c.text(175, 600, "使う", size=24, weight="bold", fill="#e5403b")
        # ... or tap it again to see it large
        c.rect(330, 340, 200, 230, fill="#fff8e6", stroke="#b89a6a", sw=4, rx=16)
        I.draw(c, 2, 430, 440, 1.6)
        c.text(430, 600, "もう一度 タップ", size=22, weight="bold", fill="#e5403b")
        c.lines(289, 680, ["アイテムを えらんでから", "使いたい所を タップ！", "", "えらんだアイテムを もう一度", "タップすると 大きく 見られるよ。"], size=28)
    else:
        c.rect(130, 180, 200, 200, fill="#fff8e6", stroke="#b89a6a", sw=4, rx=16)
        I.draw(c, 3, 230, 270, 1.5)
        c.rect(380, 300, 90, 90, fill="#fff8e6", stroke="#f5b335", sw=6, rx=12)
        I.draw(c, 2, 425, 345, 0.7)
        c.path("M380,330 Q340,290 320,300", stroke="#e5403b", sw=5, stroke_dasharray="10 8")
        c.text(400, 430, "かさねる", size=24, weight="bold", fill="#e5403b")
        # the menu button opens the menu with the hint and the answer
        with c.at(122, 484, 1.2):
            U.hamburger(c)
        finger(c, 200, 544, 0.55)
        c.path("M262,520 L298,520", stroke=INK, sw=6)
        c.path("M294,506 l18,14 l-18,14", fill=INK)
        c.rect(330, 458, 150, 124, fill="#fff8e6", stroke=INK, sw=4, rx=16)
        for k, (label, colour) in enumerate((("ヒント", "#f2a23a"), ("答え", "#e5403b"))):
            c.rect(346, 470 + k * 56, 118, 44, fill=colour, stroke=INK, sw=3, rx=20)
            c.text(405, 501 + k * 56, label, size=24, weight="bold", fill="#ffffff", stroke=INK, sw=4, fit=100)
        c.lines(289, 640, ["大きくしたアイテムに 別の", "アイテムを かさねて 組み合わせ。", "", "こまったら メニューの", "ヒントと 答えを 見てね！"], size=28)
    c.text(289, 940, "▼ タップで つぎへ", size=20, fill="#9a7a5a")
    return c


family([(f"Help_Img_Bg{n}", (n,)) for n in (1, 2, 3)], help_page)

"""Title, menu, loading and result pictures, and the buttons the scenes use."""

from svg import Canvas, INK, wx, wy, SCREEN_W, SCREEN_H
from reg import family, sprite
import scenery as S
import chars as C
import items as I


def button(w, h, label, fill="#f2a23a", size=None, fg="#ffffff", icon=None):
    c = Canvas(w, h)
    r = min(h / 2 - 4, 26)
    c.rect(4, 8, w - 8, h - 12, fill="#000000", opacity=0.2, rx=r)
    c.rect(4, 4, w - 8, h - 12, fill=fill, stroke=INK, sw=4, rx=r)
    c.rect(14, 10, w - 28, (h - 12) * 0.35, fill="#ffffff", opacity=0.25, rx=r * 0.6)
    size = size or int(h * 0.42)
    c.text(w / 2, h / 2 + size * 0.3, label, size=size, weight="bold", fill=fg, stroke=INK, sw=4, fit=w - 32)
    return c


BUTTONS = {
    # name: (w, h, label, colour[, label size])
    "Title_Btn_New": (320, 96, "はじめから", "#f2a23a"),
    "Title_Btn_Load": (320, 96, "つづきから", "#4fbf5a"),
    "Title_Btn_Apps_A": (220, 72, "他のアプリ", "#4f86d6"),
    "Menu_Btn_BGM1": (240, 84, "BGM  ON", "#4fbf5a"),
    "Menu_Btn_BGM2": (240, 84, "BGM  OFF", "#9aa3ad"),
    "Menu_Btn_SE1": (240, 84, "効果音  ON", "#4fbf5a"),
    "Menu_Btn_SE2": (240, 84, "効果音  OFF", "#9aa3ad"),
    "Title_Btn_Reset": (200, 64, "リセット", "#e5403b"),
    "Title_Btn_Credit": (200, 64, "クレジット", "#9b59c9"),
    "Title_Btn_Pp": (200, 64, "プライバシー", "#7d8791"),
    "Title_Btn_LINE": (200, 64, "LINE", "#06c755"),
    "Title_Btn_Yes": (180, 72, "はい", "#e5403b"),
    "Title_Btn_No": (180, 72, "いいえ", "#7d8791"),
    "Title_Btn_Close": (180, 72, "とじる", "#7d8791"),
    "Title_Btn_Link": (300, 64, "ウェブサイト", "#4f86d6"),
    "Menu_Btn_Close": (240, 84, "とじる", "#7d8791"),
    "Menu_Btn_Title": (240, 84, "タイトルへ", "#e5403b"),
    "Menu_Btn_Help": (240, 84, "あそびかた", "#4f86d6"),
    "Menu_Btn_Hint": (240, 84, "ヒント", "#f2a23a"),
    "Menu_Btn_Answer": (240, 84, "答え", "#e5403b"),
    "Menu_Btn_Twitter": (240, 84, "Twitter", "#1d9bf0"),
    "Menu_Btn_LINE": (240, 84, "LINE", "#06c755"),
    "Hint_Btn_Yes": (200, 80, "見る", "#f2a23a"),
    "Hint_Btn_No": (200, 80, "やめる", "#7d8791"),
    "Hint_Btn_Close": (200, 80, "とじる", "#7d8791"),
    "Help_Btn_Skip": (110, 50, "スキップ", "#7d8791", 19),
    "Result_Btn_Tweet": (300, 90, "シェアする", "#1d9bf0"),
    "Result_Btn_Review": (300, 90, "レビューする", "#f2a23a"),
    "Result_Btn_Title": (300, 90, "タイトルへ", "#4fbf5a"),
    "Result_Btn_Yes": (200, 80, "はい", "#f2a23a"),
    "Result_Btn_No": (200, 80, "あとで", "#7d8791"),
    "Result_Btn_LINE": (200, 80, "友だち追加", "#06c755"),
    "Pause_Btn_Close": (300, 90, "ゲームにもどる", "#4fbf5a"),
}

family([(n, v) for n, v in BUTTONS.items()], button)


def loading(name):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill=c.lin("load", [(0, "#5db7f0"), (1, "#fff1c8")]))
    S.sea(c, -100, -300)
    S.sand(c, -300)
    S.palm(c, -170, -320, h=360, lean=20, coconuts=3)
    for k, who in enumerate(("shark", "kappa", "chef")):
        with c.atw(-40 + k * 110, -330, 0.5):
            C.DRAW[who](c, expr="happy", arms=(20, 150) if k % 2 else (150, 20), legs="run" if who != "chef" else "stand")
    c.text(289, 300, "Now Loading…", size=46, weight="bold", fill="#ffffff", stroke=INK, sw=6)
    c.text(289, 360, "島へ むかっています", size=28, fill=INK)
    for k in range(5):
        c.circle(209 + k * 40, 410, 10, fill="#ffffff", stroke=INK, sw=3, opacity=0.4 + k * 0.15)
    return c


sprite("Title_Loading", "Game_Loading")(loading)


def logo(c, y, size=74):
    c.text(289, y, "Torvanel", size=size, weight="bold", fill="#ffe066", stroke=INK, sw=10)
    c.text(289, y + 54, "〜 カッパと サメの 島から 脱出 〜", size=26, weight="bold", fill="#ffffff", stroke=INK, sw=6)


@sprite("Title_Bg")
def title_bg(name):
    c = Canvas()
    S.sky(c, 0)
    S.sun(c, 180, 380, 40)
    S.cloud(c, -160, 420, 0.8)
    S.sea(c, 0, -180)
    S.small_island(c, 170, 10, 0.5)
    S.shore(c, -180)
    S.sand(c, -180)
    S.palm(c, -210, -200, h=420, lean=30, coconuts=3)
    logo(c, 210)
    C.place(c, "kappa", -120, -170, 150, 190, expr="happy", arms=(20, 150))
    C.place(c, "shark", 20, -180, 160, 200, expr="happy", arms=(150, 20))
    C.place(c, "chef", 160, -150, 160, 240, expr="happy", arms=(25, 150))
    return c


@sprite("Splash_Logo")
def splash(name):
    c = Canvas()
    c.rect(0, 0, SCREEN_W, SCREEN_H, fill="#ffffff")
    c.circle(289, 440, 110, fill="#4f86d6", stroke=INK, sw=6)
    with c.at(289, 520, 0.7):
        C.shark_boy(c, expr="happy", arms=(150, 150))
    c.text(289, 640, "Velmora Apps", size=48, weight="bold", fill="#2f5fa6")
    return c


@sprite("Result_Bg")
def result_bg(name):
    c = Canvas()
    S.sky(c, 0, dusk=True)
    S.sun(c, 0, 60, 60)
    S.sea(c, 0, -200)
    S.sand(c, -200)
    S.small_island(c, -150, 40, 0.7)
    from level1 import helicopter
    # whole inside the 578-unit width every phone shows, clear of the words
    helicopter(c, 145, 272, 0.8)
    # the castaway sails off on the raft, as the words say
    with c.atw(150, -22, 1.1):
        I.raft(c)
    with c.atw(147, -18, 0.19):
        C.castaway(c, expr="happy", arms=(20, 150), legs="sit", hold=lambda cc: I.paddle(cc, False))
    c.text(289, 170, "脱出成功！", size=80, weight="bold", fill="#ffe066", stroke=INK, sw=10)
    c.text(289, 236, "CLEAR", size=40, weight="bold", fill="#ffffff", stroke=INK, sw=6)
    for k, who in enumerate(("kappa", "shark", "chef", "goddess")):
        C.place(c, who, -200 + k * 130, -220, 120, 170, expr="happy", arms=(20, 160))
    return c


def panel(name, w=500, h=420, title=None):
    c = Canvas(w, h)
    c.rect(6, 6, w - 12, h - 12, fill="#fff8e6", stroke=INK, sw=5, rx=30)
    c.rect(20, 20, w - 40, h - 40, fill="none", stroke="#e8d2a4", sw=3, rx=22)
    if title:
        c.text(w / 2, 76, title, size=min(34, int((w - 60) / len(title))), weight="bold", fit=w - 60)
    return c


PANELS = {
    "Title_Reset_Bg": (500, 360, "データを リセットしますか？"),
    "Title_Credit_Bg": (520, 760, "クレジット"),
    "Title_DL_Bg": (500, 420, "ほかのゲームも あそんでね！"),
    "Title_ATT_Bg": (500, 420, "広告について"),
    "Hint_Bg": (520, 620, "ヒント"),
    "Menu_Bg": (520, 860, "メニュー"),
    "Pause_Bg": (520, 640, "一時停止中"),
    "Result_Review_Bg": (500, 380, "ゲームの評価を おねがいします"),
    "Result_LINE_Bg": (500, 380, "LINEで 新作を お知らせ！"),
}

family([(n, (n,) + v) for n, v in PANELS.items()], panel)


@sprite("AD_Notice")
def ad_notice(name):
    c = Canvas(420, 120)
    c.rect(4, 4, 412, 112, fill="#3a2a22", stroke="#ffe066", sw=4, rx=20)
    c.text(210, 72, "広告が 表示されます", size=32, weight="bold", fill="#ffffff")
    return c


def arrow_button(name):
    c = Canvas(60, 120)
    c.rect(4, 4, 52, 112, fill="#ffffff", stroke=INK, sw=4, rx=16, opacity=0.85)
    if name.endswith("L"):
        c.poly([(42, 30), (16, 60), (42, 90)], fill="#f2a23a", stroke=INK, sw=4)
    else:
        c.poly([(18, 30), (44, 60), (18, 90)], fill="#f2a23a", stroke=INK, sw=4)
    return c


sprite("UI_ArrowL", "UI_ArrowR")(arrow_button)


@sprite("UI_BackButton")
def back_button(name):
    c = Canvas(200, 56)
    c.rect(4, 4, 192, 48, fill="#8a5a32", stroke=INK, sw=4, rx=24)
    c.poly([(30, 28), (50, 14), (50, 42)], fill="#ffffff")
    c.text(112, 38, "もどる", size=26, weight="bold", fill="#ffffff")
    return c


def hamburger(c):
    """The game screen's menu button in an 80 x 60 box; the help pages show it too."""
    c.rect(4, 4, 72, 52, fill="#3a2a22", stroke="#ffffff", sw=3, rx=14, opacity=0.9)
    for k in range(3):
        c.rect(20, 15 + k * 11, 40, 6, fill="#ffffff", rx=3)


@sprite("UI_MenuButton")
def menu_button(name):
    c = Canvas(80, 60)
    hamburger(c)
    return c


@sprite("UI_SlotSelected")
def slot_selected(name):
    """The slot button's selected look: a glowing frame; the picture shows through."""
    c = Canvas(90, 90)
    c.rect(3, 3, 84, 84, fill="#fff1a0", opacity=0.35, rx=12)
    c.rect(4, 4, 82, 82, fill="none", stroke="#f5b335", sw=6, rx=12)
    return c


@sprite("UI_SlotWhite")
def slot_white(name):
    c = Canvas(90, 90)
    c.rect(3, 3, 84, 84, fill="none", stroke="#ffffff", sw=3, rx=12, opacity=0.9)
    return c


@sprite("UI_BubbleDots")
def bubble_dots(name):
    """The answer of a character to something that does nothing: a small balloon of three dots."""
    c = Canvas(200, 140)
    c.rect(10, 10, 180, 92, fill="#ffffff", stroke=INK, sw=5, rx=30)
    c.path("M44,98 L36,130 L72,98", fill="#ffffff", stroke=INK, sw=5)
    c.path("M47,97 L69,97", stroke="#ffffff", sw=7)
    for x in (64, 100, 136):
        c.circle(x, 56, 10, fill=INK)
    return c


@sprite("UI_LockPress")
def lock_press(name):
    """The touch on a spot painted on a lock: a dark round shade inside a bright rim."""
    c = Canvas(100, 100)
    c.circle(50, 50, 44, fill="#000000", opacity=0.4)
    c.circle(50, 50, 44, fill="none", stroke="#ffffff", sw=7)
    c.circle(50, 50, 36, fill="none", stroke="#ffd23a", sw=3)
    return c


@sprite("UI_SlotFlash")
def slot_flash(name):
    """The light over the slot a new item went into: a bright rim and a warm glow."""
    c = Canvas(90, 90)
    c.rect(2, 2, 86, 86, fill="#fff6c0", opacity=0.55, rx=13)
    c.rect(3, 3, 84, 84, fill="none", stroke="#ffffff", sw=6, rx=12)
    c.rect(8, 8, 74, 74, fill="none", stroke="#ffd23a", sw=3, rx=9)
    return c


# centres of the six slots across the 578-wide strip (the game places the slots there)
SLOT_XS = [289 - 240 + 96 * k for k in range(6)]


@sprite("UI_ItemBoxBg")
def item_box_bg(name):
    """The item box's strip with its six empty slots; a held item's slot covers its frame."""
    c = Canvas(578, 110)
    c.rect(0, 0, 578, 110, fill="#3a2a22", opacity=0.75)
    c.line(0, 2, 578, 2, stroke="#c89a5a", sw=4)
    for x in SLOT_XS:
        c.rect(x - 42, 13, 84, 84, fill="#140d09", opacity=0.55, rx=12)
        c.rect(x - 42, 13, 84, 84, fill="none", stroke="#e8d2a8", sw=3, rx=12)
        c.path(f"M{x - 36},{93} L{x + 36},{93}", stroke="#ffffff", sw=2, opacity=0.35)
    return c

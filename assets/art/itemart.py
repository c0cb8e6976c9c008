"""Item-box slot pictures (90 x 90) and item-view pictures (400 x 400)."""

from svg import Canvas, INK
from reg import family
import items as I
import scenery as S

NAMES_JA = {
    1: "オイスターナイフ", 2: "パチンコ", 3: "ビー玉", 4: "ヤシの実", 5: "ナイフ", 6: "ゴザ",
    7: "ベル", 8: "フライパン", 9: "モリ", 10: "魚", 11: "細い棒", 12: "たいまつ", 13: "イカ",
    14: "双眼鏡", 15: "斧", 16: "３本の斧", 17: "丸太", 18: "カギ", 19: "ひも", 20: "スコップ",
    21: "パドル", 22: "ビー玉つきパチンコ", 23: "割ったヤシの実", 24: "串にさした魚", 25: "焼き魚",
    26: "イカダ",
}


def slot(n):
    c = Canvas(90, 90)
    c.rect(3, 3, 84, 84, fill="#fff8e6", stroke="#b89a6a", sw=3, rx=12)
    c.rect(8, 8, 74, 74, fill="none", stroke="#ecdcb8", sw=2, rx=9)
    if n:
        I.draw(c, n, 45, 45, 0.72)
    return c


family([(f"ItemBoxImageC{n:02d}", (n,)) for n in range(27)], slot)


def card(c, title):
    c.rect(6, 6, 388, 388, fill=c.rad("card", [(0, "#ffffff"), (1, "#fbefd2")]), stroke="#b89a6a", sw=5, rx=28)
    c.rect(20, 330, 360, 50, fill="#f6e3b8", rx=18)
    # a long caption shrinks to keep a margin inside its label
    c.text(200, 366, title, size=min(30, 300 / max(1, sum(0.5 if ch == " " else 1 for ch in title))), weight="bold",
           fit=300)


def view(n, extra=None):
    c = Canvas(400, 400)
    if extra is None:
        card(c, NAMES_JA[n])
        I.draw(c, n, 200, 172, 2.9)
        return c
    if extra == "02x":
        card(c, "パチンコ ＋ ビー玉")
        I.draw(c, 2, 150, 170, 2.4)
        I.draw(c, 3, 270, 120, 1.3)
        c.text(230, 190, "＋", size=50, weight="bold", fill="#e5403b")
    elif extra == "04x":
        card(c, "ナイフで ヤシの実を 割る")
        I.draw(c, 4, 190, 190, 2.4)
        I.draw(c, 5, 260, 110, 1.8, rot=-30)
        S.sparkle(c, 200, 120, 24, svg=True)
    elif extra == "06x":
        card(c, "ゴザを広げた")
        I.draw(c, 6, 200, 170, 1.0)
        with c.at(200, 170, 3.6):
            I.straw_mat_open(c)
    elif extra == "06y":
        card(c, "ゴザのうら")
        with c.at(200, 170, 3.6):
            I.straw_mat_back(c)
    elif extra == "09x":
        card(c, "モリの ふだ")
        I.draw(c, 9, 200, 170, 2.9)
        c.rect(70, 200, 200, 80, fill="#fff6dc", stroke=INK, sw=4, rx=10, transform="rotate(-8 170 240)")
        c.text(170, 252, "カッパちゃんへ", size=26, weight="bold", transform="rotate(-8 170 240)")
    elif extra == "10x":
        card(c, "魚を 串にさす")
        I.draw(c, 10, 200, 180, 2.4)
        I.draw(c, 11, 210, 160, 2.8)
    elif extra == "17x":
        card(c, "丸太を ひもで しばる")
        for k in range(3):
            I.draw(c, 17, 190, 110 + k * 60, 2.2)
        I.draw(c, 19, 300, 260, 1.3)
    return c


family([(f"ItemBoxImageZ{n:02d}", (n,)) for n in range(1, 27)], view)
family([(f"ItemBoxImageZ{x}", (int(x[:2]), x)) for x in ("02x", "04x", "06x", "06y", "09x", "10x", "17x")], view)

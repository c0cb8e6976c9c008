"""The menu's save code page: its window, the code box and field, its buttons and its question."""

from svg import Canvas, INK
from reg import family, sprite
import ui as U

CODE_BUTTONS = {
    # name: (w, h, label, colour[, label size])
    "Menu_Btn_Code": (140, 56, "セーブコード", "#9b59c9", 21),
    "Code_Btn_Copy": (170, 64, "コピー", "#4f86d6"),
    "Code_Btn_Enter": (200, 72, "読みこむ", "#4fbf5a"),
    "Code_Btn_Close": (200, 72, "とじる", "#7d8791"),
    "Code_Btn_Yes": (180, 72, "はい", "#e5403b"),
    "Code_Btn_No": (180, 72, "いいえ", "#7d8791"),
}

family([(n, v) for n, v in CODE_BUTTONS.items()], U.button)


@sprite("Code_Bg")
def code_bg(name):
    # 560 x 668 like the hint window; the game writes the code and its texts over the boxes
    w, h = 560, 668
    c = U.panel(name, w, h, "セーブコード")
    # the code's box: three rows of four groups
    c.rect(30, 150, w - 60, 128, fill="#ffffff", stroke="#e8d2a4", sw=3, rx=16)
    # the line between showing a code and entering one
    for x in range(40, w - 40, 24):
        c.line(x, 372, x + 12, 372, stroke="#d9bf8c", sw=3)
    return c


@sprite("Code_Field")
def code_field(name):
    c = Canvas(500, 64)
    c.rect(3, 3, 494, 58, fill="#ffffff", stroke=INK, sw=3, rx=12)
    c.rect(10, 9, 480, 6, fill="#000000", opacity=0.06, rx=3)
    return c


@sprite("Code_Confirm_Bg")
def code_confirm_bg(name):
    return U.panel(name, 480, 330, "コードの ゲームで 遊びますか？")

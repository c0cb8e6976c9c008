"""The words of the pictures in English.

Every picture is drawn once per language from the same drawer: generate.py draws it in
Japanese (as written in the drawers) and again with `use("en")`, when every Japanese text a
drawer writes is looked up in the English catalogue, po/en.po (the game's own texts are
there too). A picture whose English words differ is written to sprites/en/<name>.svg, and the
game shows that one to English players. A text with Japanese in it and no English in the
catalogue stops the English drawing, so no picture can reach an English player with Japanese
words on it.

English is drawn in a proportional face (FONT_EN: the Japanese pictures' monospaced face
draws Latin letters with wide gaps), and its widths are measured from that face's own
advance widths, so a text can be sized to the room it has; SIZES gives the few English texts
a size of their own.

Texts drawn as rows (Canvas.lines, the bubbles) are one sentence: they are looked up whole,
their rows joined by line feeds, never row by row, and may come out as a different number of
rows.
"""

import os
import re
import struct
import sys
import unicodedata

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "po"))
import catalogue  # noqa: E402

_lang = "ja"
_changed = False
_collect = None
_words = None

CATALOGUE = os.path.join(os.path.dirname(catalogue.__file__), "en.po")

# kana and kanji: what an English player could not read
JAPANESE = re.compile("[\u3040-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff66-\uff9f]")
# what no English text may hold: CJK and full-width code points of any kind (the drawn
# symbols ★ ♪ ▼ … lie outside these ranges)
NOT_ENGLISH = re.compile("[\u2e80-\ua4cf\uf900-\ufaff\ufe30-\ufe4f\uff00-\uffef\U00020000-\U0003ffff]")

FONT_EN = "IPAPGothic"
FONT_EN_FILE = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"
# the renderer thickens each glyph of a face without a bold cut; an allowance per letter
BOLD_EM = 0.04


def use(lang):
    global _lang
    _lang = lang


def english():
    return _lang == "en"


def start_drawing():
    """Forgets whether a drawing's words changed; see changed()."""
    global _changed
    _changed = False


def changed():
    """Whether the English drawing since start_drawing() drew a text of the catalogue."""
    return _changed


# The English texts with a size of their own (the Japanese text, the size).
SIZES = {
    "船の底": 24,
    "あなたが落としたのは\n金の斧？ 銀の斧？": 34,
    "今日の フルコース": 36,
    "魚のソテー": 26,
    "魚は": 24,
}
# picture texts in Latin letters that English says otherwise, or (names) draws in its own face
# beside the words it translates
LATIN = {"BGM  ON", "BGM  OFF", "LINE", "Twitter"}


def words():
    """{Japanese: English} of the catalogue, as msgfmt reads it (fuzzy entries left out)."""
    global _words
    if _words is None:
        _words = catalogue.load(CATALOGUE)[0]
    return _words


def collect(sink):
    """While set, every text a drawer writes that English translates goes to sink(text)."""
    global _collect
    _collect = sink


def translated(s):
    """Whether the English of a picture text comes from the catalogue."""
    return bool(JAPANESE.search(s) or NOT_ENGLISH.search(s)) or s in LATIN


def _look_up(s):
    if _collect:
        _collect(s)
    if not english():
        return s, None
    if s not in words():
        raise KeyError(f"no English for the picture text {s!r} (po/en.po)")
    text, size = words()[s], SIZES.get(s)
    if NOT_ENGLISH.search(text):
        raise ValueError(f"the English of {s!r} holds CJK or full-width marks: {text!r}")
    # drawn in the English face, even where the words stay the same
    global _changed
    _changed = True
    return text, size


def width(s):
    """Width in ems in the Japanese pictures' font, which draws kana, kanji and full-width marks
    one em wide and Latin letters half an em."""
    return sum(1 if unicodedata.east_asian_width(ch) in "WFA" else 0.5 for ch in s)


_advances = None


def _font_advances():
    """{code point: advance in ems} of FONT_EN, read from its cmap and hmtx tables."""
    global _advances
    if _advances is None:
        with open(FONT_EN_FILE, "rb") as f:
            d = f.read()
        tables = {}
        for i in range(struct.unpack(">H", d[4:6])[0]):
            tag, _, off, _ = struct.unpack(">4sIII", d[12 + 16 * i:28 + 16 * i])
            tables[tag] = off
        upem = struct.unpack(">H", d[tables[b"head"] + 18:tables[b"head"] + 20])[0]
        metrics = struct.unpack(">H", d[tables[b"hhea"] + 34:tables[b"hhea"] + 36])[0]
        hmtx = tables[b"hmtx"]
        adv = [struct.unpack(">H", d[hmtx + 4 * i:hmtx + 4 * i + 2])[0] / upem for i in range(metrics)]
        cmap = tables[b"cmap"]
        _advances = {}
        for i in range(struct.unpack(">H", d[cmap + 2:cmap + 4])[0]):
            platform, _, off = struct.unpack(">HHI", d[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
            o = cmap + off
            if platform not in (0, 3) or struct.unpack(">H", d[o:o + 2])[0] != 4:
                continue
            n = struct.unpack(">H", d[o + 6:o + 8])[0] // 2
            ends = struct.unpack(f">{n}H", d[o + 14:o + 14 + 2 * n])
            starts = struct.unpack(f">{n}H", d[o + 16 + 2 * n:o + 16 + 4 * n])
            deltas = struct.unpack(f">{n}h", d[o + 16 + 4 * n:o + 16 + 6 * n])
            ro = o + 16 + 6 * n
            offsets = struct.unpack(f">{n}H", d[ro:ro + 2 * n])
            for k in range(n):
                for ch in range(starts[k], min(ends[k], 0xfffe) + 1):
                    if offsets[k]:
                        at = ro + 2 * k + offsets[k] + 2 * (ch - starts[k])
                        glyph = struct.unpack(">H", d[at:at + 2])[0]
                        glyph = (glyph + deltas[k]) & 0xffff if glyph else 0
                    else:
                        glyph = (ch + deltas[k]) & 0xffff
                    _advances.setdefault(ch, adv[min(glyph, len(adv) - 1)])
    return _advances


def width_en(s, bold=False):
    """Width in ems of an English text in FONT_EN."""
    adv = _font_advances()
    return sum(adv.get(ord(ch), 1.0) + (BOLD_EM if bold else 0) for ch in s)


def fitted(size, ja_rows, en_rows, fit, bold):
    """The English size and the width it may take: the Japanese size, smaller where the English
    would not fit the width given, or without one, where it would run wider than the Japanese."""
    room = fit if fit is not None else max(width(r) for r in ja_rows) * size
    wide_en = max(width_en(r, bold) for r in en_rows) or 1
    return (size if wide_en * size <= room else int(room / wide_en * 10) / 10), room


def say(s, size, fit=None, bold=False):
    """The text and font size to draw in the current language, and in English the width it may
    take (None where the text is drawn as the drawer wrote it)."""
    if not translated(s) or not (english() or _collect):
        return s, size, None
    text, sz = _look_up(s)
    if not english():
        return s, size, None
    if sz is not None:
        return text, sz, None
    size, room = fitted(size, [s], [text], fit, bold)
    return text, size, room


def say_rows(rows, size, fit=None, bold=False):
    """Rows of one text: looked up whole. Returns the rows, the size and the room as say()."""
    rows = list(rows)
    joined = "\n".join(rows)
    if not translated(joined) or not (english() or _collect):
        return rows, size, None
    text, sz = _look_up(joined)
    if not english():
        return rows, size, None
    out = text.split("\n")
    if sz is not None:
        return out, sz, None
    size, room = fitted(size, rows, out, fit, bold)
    return out, size, room

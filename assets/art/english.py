"""The words of the pictures in English.

Every picture is drawn once per language from the same drawer: generate.py draws it in
Japanese (as written in the drawers) and again with `use("en")`, when every text a drawer
writes is looked up in WORDS below. A picture whose English words differ is written to
sprites/en/<name>.svg, and the game shows that one to English players. A text with Japanese
in it and no English here stops the English drawing, so no picture can reach an English
player with Japanese words on it.

English is drawn in a proportional face (FONT_EN: the Japanese pictures' monospaced face
draws Latin letters with wide gaps), and its widths are measured from that face's own
advance widths, so a text can be sized to the room it has.

A WORDS value is the English text, or (text, size) where the English needs a font size of
its own. Texts drawn as rows (Canvas.lines, the bubbles) are one sentence: they are looked
up whole, their rows joined by line feeds, never row by row, and may come out as a different
number of rows.
"""

import re
import struct
import unicodedata

_lang = "ja"
_changed = False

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
    """Whether the English drawing since start_drawing() wrote a word the Japanese did not."""
    return _changed


def _look_up(s):
    if s not in WORDS:
        raise KeyError(f"no English for the picture text {s!r} (assets/art/english.py)")
    v = WORDS[s]
    text, size = v if isinstance(v, tuple) else (v, None)
    if NOT_ENGLISH.search(text):
        raise ValueError(f"the English of {s!r} holds CJK or full-width marks: {text!r}")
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


def _mark(before, after):
    global _changed
    _changed = _changed or before != after


def say(s, size, fit=None, bold=False):
    """The text and font size to draw in the current language, and in English the width it may
    take (None where the text is drawn as the drawer wrote it)."""
    if not english() or (s not in WORDS and not JAPANESE.search(s)):
        return s, size, None
    text, sz = _look_up(s)
    _mark(s, text)
    if sz is not None:
        return text, sz, None
    size, room = fitted(size, [s], [text], fit, bold)
    return text, size, room


def say_rows(rows, size, fit=None, bold=False):
    """Rows of one text: looked up whole. Returns the rows, the size and the room as say()."""
    rows = list(rows)
    joined = "\n".join(rows)
    if not english() or (joined not in WORDS and not any(JAPANESE.search(r) for r in rows)):
        return rows, size, None
    text, sz = _look_up(joined)
    _mark(joined, text)
    out = text.split("\n")
    if sz is not None:
        return out, sz, None
    size, room = fitted(size, rows, out, fit, bold)
    return out, size, room


WORDS = {
    # close-up views
    "バシャッ！": "Splash!",
    "カッパの": "Kappa",
    "すべりだい": "Slide",
    "まっくらで なにも見えない…": "It's pitch dark... I can't see a thing.",
    "料理": "Cooking",
    "船の底": ("Ship's hull", 24),
    "カッパの すべりだい": "Kappa Slide",
    "びゅーん！": "Wheee!",
    "もぐもぐ": "Munch",
    "ドボン！": "Splash!",
    "あなたが落としたのは\n金の斧？ 銀の斧？": ("Was it the gold axe\nor the silver one?", 34),
    "あなたが落としたのは\nこの斧ですか？": "Is this the axe\nyou dropped?",
    "クッキング島テレビ": "Cooking Island TV",
    "今日の フルコース": ("Today's Course Menu", 36),
    "ぜんぶで ６品！": "6 dishes in all!",
    "1品目  前菜": "1  Starter",
    "2品目  スープ": "2  Soup",
    "3品目  魚料理": "3  Fish dish",
    "4品目  肉料理": "4  Meat dish",
    "5品目  チーズ": "5  Cheese",
    "6品目  デザート": "6  Dessert",
    "やさいサラダ": "Salad",
    "コーンスープ": "Corn soup",
    "魚のソテー": ("Sautéed fish", 26),
    "ステーキ": "Steak",
    "チーズ": "Cheese",
    "りんごのタルト": "Apple tart",
    "やさいは": "Greens:",
    "とうもろこしは": "Corn:",
    "魚は": ("Fish:", 24),
    "牛肉は": "Beef:",
    "牛乳は": "Milk:",
    "りんごは": "Apples:",
    "「畑と木」から": "Field & Tree",
    "「海」から": "Sea",
    "「牧場」から": "Ranch",
    "★ の 位置は？": "Where are the ★?",
    "お宝 レア度表": "Treasure Rarity",
    "下から １・２・３・４": "Bottom up: 1, 2, 3, 4",
    "３ケタの 数字": "3-digit number",
    # bubbles: each one sentence, its rows joined by line feeds
    "おなか\nすいた〜！": "I'm so\nhungry!",
    "♪\nえへへ": "♪\nHehe",
    "呼んだかね？": "You rang?",
    "サメくんは 浜辺へ かけていった！": "Shark Boy ran off to the beach!",
    "料理番組\n見てるの！": "A cooking\nshow's on!",
    "カニさん\nはっけん！": "I found\na crab!",
    "まあ…！": "Oh my...!",
    "うそつき…": "Liar...",
    "正直者には\nぜんぶ\nあげましょう": "You're honest,\nso take\nthem all!",
    "いって\nきます！": "Off I\ngo!",
    "おして\nあげる！": "Let me\npush you!",
    "げんきでね！": "Take care!",
    "わしは\nカッパの\nシェフじゃ": "I'm the\nKappa\nChef!",
    "うまい料理を\n作って\nやろう": "I'll cook\nyou a\ntreat!",
    "じゃが\nフライパンが\nない…": "But I've\nno frying\npan...",
    "フライパンを\nさがして\nおくれ！": "Please\nfind me a\nfrying pan!",
    # items and the item card
    "オイスターナイフ": "Oyster Knife",
    "パチンコ": "Slingshot",
    "ビー玉": "Marble",
    "ヤシの実": "Coconut",
    "ナイフ": "Knife",
    "ゴザ": "Straw Mat",
    "ベル": "Bell",
    "フライパン": "Frying Pan",
    "モリ": "Harpoon",
    "魚": "Fish",
    "細い棒": "Thin Stick",
    "たいまつ": "Torch",
    "イカ": "Squid",
    "双眼鏡": "Binoculars",
    "斧": "Axe",
    "３本の斧": "Three Axes",
    "丸太": "Logs",
    "カギ": "Key",
    "ひも": "String",
    "スコップ": "Shovel",
    "パドル": "Paddle",
    "ビー玉つきパチンコ": "Loaded Slingshot",
    "割ったヤシの実": "Opened Coconut",
    "串にさした魚": "Fish on a Stick",
    "焼き魚": "Grilled Fish",
    "イカダ": "Raft",
    "パチンコ ＋ ビー玉": "Slingshot + Marble",
    "＋": "+",
    "ナイフで ヤシの実を 割る": "Cut the coconut open",
    "ゴザを広げた": "The mat spread out",
    "ゴザのうら": "Back of the mat",
    "モリの ふだ": "The harpoon's tag",
    "カッパちゃんへ": "To Kappa Girl",
    "魚を 串にさす": "Skewer the fish",
    "丸太を ひもで しばる": "Tie the logs together",
    # story pages: each caption one text, its rows joined by line feeds
    "大きな嵐の夜…\n乗っていた船が しずんでしまった！": "One stormy night...\nour ship went down!",
    "▼ タップで つぎへ": "▼ Tap to continue",
    "気がつくと 見知らぬ島に いた。\n島のなかまの 力を借りて 脱出しよう！":
        "I woke up on a strange island.\nEscape with help from your island friends!",
    "みんなで いただきます！": "Let's all eat!",
    "ごちそうさま！ おなか いっぱい！\nシェフは ジャングルへ 帰っていった。":
        "That was great! I'm full!\nThe chef went back to the jungle.",
    "ごはんの 準備が できた！\n焼き魚と ヤシの実ジュース！": "The meal is ready!\nGrilled fish and coconut juice!",
    "イカダと パドルが そろった！\nこれで 島から 出られる！": "A raft and a paddle at last!\nNow I can leave the island!",
    "島のみんなに\nお別れを 言おう。": "Time to say goodbye\nto my island friends.",
    "さあ、出発だ！": "Here I go!",
    "ふ〜っ": "Phew",
    "？": "?",
    "イカダで 海へ こぎだした！": "Out to sea on the raft!",
    "波を こえて、\nついに 家に 帰れるぞ！": "Over the waves,\nhome at last!",
    "ありがとう、島のみんな！\nまたね！": "Thank you, island friends!\nSee you!",
    # help pages
    "あそびかた 1/3": "How to Play 1/3",
    "あそびかた 2/3": "How to Play 2/3",
    "あそびかた 3/3": "How to Play 3/3",
    "もどる": "Back",
    "気になる所を タップすると\n近くで 調べられるよ。\n\n画面の下の「もどる」で\nひとつ前の 画面に もどるよ。":
        "Tap anything that catches\nyour eye to look closer.\n\n\"Back\" at the bottom takes\nyou to the view before.",
    "えらぶ": "Select",
    "使う": "Use",
    "もう一度 タップ": "Tap again",
    "アイテムを えらんでから\n使いたい所を タップ！\n\nえらんだアイテムを もう一度\nタップすると 大きく 見られるよ。":
        "Select an item, then tap\nwhere you want to use it!\n\nTap the selected item again\nto see it up close.",
    "かさねる": "Lay on",
    "ヒント": "Hint",
    "答え": "Answer",
    "大きくしたアイテムに 別の\nアイテムを かさねて 組み合わせ。\n\nこまったら メニューの\nヒントと 答えを 見てね！":
        "Lay another item on the\nenlarged one to combine them.\n\nStuck? See the hint and\nthe answer in the menu!",
    # buttons, title, panels
    "はじめから": "New Game",
    "つづきから": "Continue",
    "他のアプリ": "Other Apps",
    "島へ むかっています": "Heading for the island",
    "BGM  ON": "Music  ON",
    "BGM  OFF": "Music  OFF",
    "効果音  ON": "SFX  ON",
    "効果音  OFF": "SFX  OFF",
    "リセット": "Reset",
    "クレジット": "Credits",
    "プライバシー": "Privacy",
    "はい": "Yes",
    "いいえ": "No",
    "とじる": "Close",
    "ウェブサイト": "Website",
    "タイトルへ": "Title Screen",
    "あそびかた": "How to Play",
    "見る": "Watch",
    "やめる": "No Thanks",
    "スキップ": "Skip",
    "シェアする": "Share",
    "レビューする": "Review",
    "あとで": "Later",
    "友だち追加": "Add Friend",
    "ゲームにもどる": "Back to Game",
    "〜 カッパと サメの 島から 脱出 〜": "~ Escape from Kappa & Shark Island ~",
    "脱出成功！": "Escaped!",
    "データを リセットしますか？": "Reset your data?",
    "ほかのゲームも あそんでね！": "Try our other games too!",
    "広告について": "About Ads",
    "メニュー": "Menu",
    "一時停止中": "Paused",
    "ゲームの評価を おねがいします": "Please rate the game",
    "LINEで 新作を お知らせ！": "Get news of our new games on LINE!",
    "広告が 表示されます": "An ad will be shown",
    # the save code page
    "セーブコード": "Save code",
    "コピー": "Copy",
    "読みこむ": "Restore",
    "コードの ゲームで 遊びますか？": "Play the game in the code?",
    # house ads
    "ほかの 脱出ゲームも あそんでね！": "Try our other escape games!",
    "Velmora Apps の ゲームが いっぱい": "Lots of games by Velmora Apps",
    "アプリを見る": "See the apps",
    "友だち追加で 最新情報を GET": "Add us as a friend for news",
    "このゲームを シェアしよう！": "Share this game!",
    "友だちと いっしょに 脱出！": "Escape with your friends!",
    "ゲームの 評価を おねがいします": "Please rate the game",
    "レビューが 次回作の 力に なります": "Your review helps our next game",
    "Velmora Apps の 脱出ゲーム": "Escape games by Velmora Apps",
    "カッパと サメの 島から 脱出しよう！": "Escape from Kappa & Shark Island!",
}

"""The words of the pictures in English.

Every picture is drawn once per language from the same drawer: generate.py draws it in
Japanese (as written in the drawers) and again with `use("en")`, when every Japanese text
a drawer writes is looked up in WORDS below. A picture whose English drawing differs is
written to sprites/en/<name>.svg, and the game shows that one to English players. A text
with Japanese in it and no English here stops the English drawing, so no picture can
reach an English player with Japanese words on it.

A WORDS value is the English text, or (text, size) where the English needs another font
size to fit the space the Japanese was drawn for. Texts drawn as rows (Canvas.lines) are
looked up whole, their rows joined by line feeds, and may come out as a different number
of rows.
"""

import re
import unicodedata

_lang = "ja"

# kana and kanji: what an English player could not read
JAPANESE = re.compile("[\u3040-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff66-\uff9f]")


def use(lang):
    global _lang
    _lang = lang


def english():
    return _lang == "en"


def _look_up(s):
    if s not in WORDS:
        raise KeyError(f"no English for the picture text {s!r} (assets/art/english.py)")
    v = WORDS[s]
    return v if isinstance(v, tuple) else (v, None)


def width(s):
    """Width in ems in the pictures' font, which draws kana, kanji and full-width marks one em
    wide and Latin letters half an em."""
    return sum(1 if unicodedata.east_asian_width(ch) in "WFA" else 0.5 for ch in s)


def fitted(size, ja_rows, en_rows, fit):
    """The English size: the Japanese one, smaller where the English would not fit the width
    given, or without one, where it would run wider than the Japanese."""
    wide_en = max(width(r) for r in en_rows) or 1
    room = fit if fit is not None else max(width(r) for r in ja_rows) * size
    return size if wide_en * size <= room else round(room / wide_en, 1)


def say(s, size, fit=None):
    """The text and font size to draw in the current language."""
    if not english() or not JAPANESE.search(s):
        return s, size
    text, sz = _look_up(s)
    return text, fitted(size, [s], [text], fit) if sz is None else sz


def say_rows(rows, size, fit=None):
    rows = list(rows)
    if not english() or not any(JAPANESE.search(r) for r in rows):
        return rows, size
    joined = "\n".join(rows)
    if joined in WORDS:
        text, sz = _look_up(joined)
        out = text.split("\n")
        return out, fitted(size, rows, out, fit) if sz is None else sz
    out = [_look_up(r)[0] if JAPANESE.search(r) else r for r in rows]
    return out, fitted(size, rows, out, fit)


WORDS = {
    # close-up views
    "バシャッ！": "Splash!",
    "カッパの": "Kappa",
    "すべりだい": "Slide",
    "まっくらで なにも見えない…": "It's pitch dark...",
    "料理": "Cooking",
    "船の底": ("Ship's hull", 24),
    "カッパの すべりだい": "Kappa Slide",
    "びゅーん！": "Wheee!",
    "もぐもぐ": "Munch",
    "ドボン！": "Splash!",
    "あなたが落としたのは\n金の斧？ 銀の斧？": "Did you drop the\ngold axe? The silver axe?",
    "あなたが落としたのは\nこの斧ですか？": "Is this the axe\nyou dropped?",
    "クッキング島テレビ": "Cooking Island TV",
    "今日の フルコース": "Today's Full Course",
    "ぜんぶで ６品！": "6 dishes in all!",
    "1品目  前菜": "1  Starter",
    "2品目  スープ": "2  Soup",
    "3品目  魚料理": "3  Fish dish",
    "4品目  肉料理": "4  Meat dish",
    "5品目  チーズ": "5  Cheese",
    "6品目  デザート": "6  Dessert",
    "やさいサラダ": "Salad",
    "コーンスープ": "Corn soup",
    "魚のソテー": "Sauteed fish",
    "ステーキ": "Steak",
    "チーズ": "Cheese",
    "りんごのタルト": "Apple tart",
    "やさいは": "Greens:",
    "とうもろこしは": "Corn:",
    "魚は": "Fish:",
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
    # bubbles
    "おなか": "I'm so",
    "すいた〜！": "hungry!",
    "えへへ": "Hehe",
    "呼んだかね？": "You rang?",
    "サメくんは 浜辺へ かけていった！": "Shark Boy ran off to the beach!",
    "料理番組": "A cooking",
    "見てるの！": "show's on!",
    "カニさん": "I found",
    "はっけん！": "a crab!",
    "まあ…！": "Oh my...!",
    "うそつき…": "Liar...",
    "正直者には": "For honesty,",
    "ぜんぶ": "I give you",
    "あげましょう": "all of them",
    "いって": "Off I",
    "きます！": "go!",
    "おして": "I'll give",
    "あげる！": "a push!",
    "げんきでね！": "Take care!",
    "わしは": "I am",
    "シェフじゃ": "a chef",
    "うまい料理を": "I'll cook",
    "作って": "you something",
    "やろう": "tasty",
    "じゃが": "But I",
    "フライパンが": "have no",
    "ない…": "frying pan...",
    "フライパンを": "Find me",
    "さがして": "a frying",
    "おくれ！": "pan!",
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
    "丸太": "Log",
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
    "ナイフで ヤシの実を 割る": "Cut the coconut open",
    "ゴザを広げた": "The mat spread out",
    "ゴザのうら": "Back of the mat",
    "モリの ふだ": "The harpoon's tag",
    "カッパちゃんへ": "To Kappa Girl",
    "魚を 串にさす": "Skewer the fish",
    "丸太を ひもで しばる": "Tie the logs together",
    # story pages
    "大きな嵐の夜…": "One stormy night...",
    "乗っていた船が しずんでしまった！": "our ship went down!",
    "▼ タップで つぎへ": "▼ Tap to go on",
    "気がつくと 見知らぬ島に いた。": "I woke up on a strange island.",
    "島のなかまの 力を借りて 脱出しよう！": "Escape with help from island friends!",
    "みんなで いただきます！": "Let's all eat!",
    "ごちそうさま！ おなか いっぱい！": "That was great! I'm full!",
    "シェフは ジャングルへ 帰っていった。": "The chef went back to the jungle.",
    "ふ〜っ": "Phew",
    "ごはんの 準備が できた！": "The meal is ready!",
    "焼き魚と ヤシの実ジュース！": "Grilled fish and coconut juice!",
    "イカダと パドルが そろった！": "A raft and a paddle at last!",
    "これで 島から 出られる！": "Now I can leave the island!",
    "島のみんなに": "Time to say goodbye",
    "お別れを 言おう。": "to my island friends.",
    "さあ、出発だ！": "Here I go!",
    "イカダで 海へ こぎだした！": "Out to sea on the raft!",
    "波を こえて、": "Over the waves,",
    "ついに 家に 帰れるぞ！": "home at last!",
    "ありがとう、島のみんな！": "Thank you, island friends!",
    "またね！": "See you!",
    # help pages
    "あそびかた 1/3": "How to play 1/3",
    "あそびかた 2/3": "How to play 2/3",
    "あそびかた 3/3": "How to play 3/3",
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
    "効果音  ON": "Sound  ON",
    "効果音  OFF": "Sound  OFF",
    "リセット": "Reset",
    "クレジット": "Credits",
    "プライバシー": "Privacy",
    "はい": "Yes",
    "いいえ": "No",
    "とじる": "Close",
    "ウェブサイト": "Website",
    "タイトルへ": "Title",
    "あそびかた": "How to Play",
    "見る": "Watch",
    "やめる": "No thanks",
    "スキップ": "Skip",
    "シェアする": "Share",
    "レビューする": "Review",
    "あとで": "Later",
    "友だち追加": "Add friend",
    "ゲームにもどる": "Back to game",
    "〜 カッパと サメの 島から 脱出 〜": "~ Escape from Kappa & Shark Island ~",
    "脱出成功！": "Escaped!",
    "データを リセットしますか？": "Reset your data?",
    "ほかのゲームも あそんでね！": "Try our other games too!",
    "広告について": "About ads",
    "メニュー": "Menu",
    "一時停止中": "Paused",
    "ゲームの評価を おねがいします": "Please rate the game",
    "LINEで 新作を お知らせ！": "New games news on LINE!",
    "広告が 表示されます": "An ad will be shown",
    # house ads
    "ほかの 脱出ゲームも あそんでね！": "Try our other escape games!",
    "Velmora Apps の ゲームが いっぱい": "Lots of games by Velmora Apps",
    "アプリを見る": "See the apps",
    "友だち追加で 最新情報を GET": "Add us as a friend for news",
    "このゲームを シェアしよう！": "Share this game!",
    "友だちと いっしょに 脱出！": "Escape together with your friends!",
    "ゲームの 評価を おねがいします": "Please rate the game",
    "レビューが 次回作の 力に なります": "Your review helps our next game",
    "Velmora Apps の 脱出ゲーム": "Escape games by Velmora Apps",
    "カッパと サメの 島から 脱出しよう！": "Escape from Kappa & Shark Island!",
}

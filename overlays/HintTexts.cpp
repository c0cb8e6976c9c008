#include "overlays/HintTexts.h"

#include "platform/Engine.h"
#include "platform/Language.h"

#include <string_view>

namespace tv {
namespace {

constexpr const char* kHintHeading = "\u3000\u3000\u3000【脱出のヒント】";
constexpr const char* kAnswerHeading = " \u3000\u3000\u3000【脱出の答え】";

// The four item combinations have no hint of their own.
constexpr const char* kDefaultHint = "手持ちのアイテムを調べよう。";
// Going fishing for the squid and bringing it to the shark boy repeat the hints
// that first sent the player to the kappa girl and to the shark boy.
constexpr const char* kSharkHint = "サメくんに話しかけてみよう。";
constexpr const char* kKappaHint =
    "カッパちゃんに話しかけてみよ\n"
    "う。";

struct StageTexts {
  const char* hint;
  const char* answer;
};

// Bodies only; lines of at most 14 characters.
constexpr StageTexts kStages[kHintStageCount] = {
    // 1
    {"遠くに小さな島が見える。近く\n"
     "を調べよう。",
     "海の右側、小さな島が見える場\n"
     "所の手前、砂に埋まったオイス\n"
     "ターナイフを入手。"},
    // 2
    {"岩場に貝がたくさんある。\n"
     "でも固くて開けられない…",
     "海の左側の岩場、たくさんの\n"
     "貝に「オイスターナイフ」を\n"
     "使用。"},
    // 3
    {"貝が開いた！丸い真珠が入って\n"
     "いるのと入っていないのがある\n"
     "ね。",
     "座礁した船の右側、\n"
     "青色の引き出しの上段、\n"
     "上列左から丸無し・丸・丸、\n"
     "下列左から丸・丸無しを入力\n"
     "（貝の真珠の有無）"},
    // 4
    {"青色の引き出しの上段が開い\n"
     "た！中を調べよう。",
     "座礁した船の右側、\n"
     "青色の引き出しの上段から\n"
     "「パチンコ」を入手。"},
    // 5
    {"ライオン像の前に４色の花が\n"
     "咲いている。",
     "砂浜中央のビン、\n"
     "上列左から白・オレンジ、\n"
     "下列左から赤・黄を入力\n"
     "（ライオン像の前の花の色）"},
    // 6
    {"ビンのフタが取れた！\n"
     "中を調べよう。",
     "砂浜中央のビンの中から\n"
     "「ビー玉」を入手。"},
    // 7
    {kDefaultHint,
     "手持ちの「パチンコ」と「ビー\n"
     "玉」を組み合わせる（２回タッ\n"
     "プでアイテム拡大。もう一つの\n"
     "アイテムを選択して拡大したア\n"
     "イテムに重ねる）"},
    // 8
    {"ヤシの木の上に実がなってい\n"
     "る。でも高くて届かない…",
     "ジャングルの左のヤシの木、\n"
     "てっぺんのココナッツに\n"
     "「ビー玉付きパチンコ」を\n"
     "使用。"},
    // 9
    {"ココナッツが落ちた！\n"
     "拾いに行こう。",
     "ジャングルの左のヤシの木の\n"
     "下に落ちた「ココナッツ」を\n"
     "入手。"},
    // 10
    {"色とりどりのキノコがあちこ\n"
     "ちに生えている。色ごとに数\n"
     "が違うようだ。",
     "沈んだ扉の手前、流木の上の\n"
     "錆びた箱で、紫・水色・茶・\n"
     "黄の順に１回ずつタッチ\n"
     "（キノコの数の順）"},
    // 11
    {"錆びた箱が開いた！\n"
     "中を調べよう。",
     "沈んだ扉の手前、流木の上の\n"
     "錆びた箱から「ナイフ」を\n"
     "入手。"},
    // 12
    {kDefaultHint,
     "手持ちの「ココナッツ」と「ナ\n"
     "イフ」を組み合わせる（２回タ\n"
     "ップでアイテム拡大。もう一つ\n"
     "のアイテムを選択して拡大した\n"
     "アイテムに重ねる）"},
    // 13
    {"ジャングルの中を調べてみよ\n"
     "う。",
     "ジャングルの中央から中に入\n"
     "り、茶色のキノコの手前にあ\n"
     "る「ゴザ」を入手。"},
    // 14
    {kSharkHint,
     "砂浜中央にいる\n"
     "サメくんにタッチ。"},
    // 15
    {"サメくんが何かにつまずいて\n"
     "転んでしまった。大丈夫かな？",
     "ジャングルの右側、サメくん\n"
     "が転んだ白黒のベルマークの\n"
     "ところに「ゴザ」を使用。"},
    // 16
    {kKappaHint,
     "座礁した船の右端、崖の上に\n"
     "いるカッパちゃんにタッチ。"},
    // 17
    {"カッパちゃんは大きな葉っぱ\n"
     "でよく滑る。その葉っぱをよ\n"
     "く見てみよう。",
     "座礁した船の右側、\n"
     "青色の引き出しの下段、\n"
     "上列左から無し・右上、\n"
     "中列左から左上・右上、\n"
     "下列左から左上・無しを入力\n"
     "（カッパちゃんの葉っぱ）"},
    // 18
    {"青色の引き出しの下段が開い\n"
     "た！中を調べよう。",
     "座礁した船の右側、\n"
     "青色の引き出しの下段から\n"
     "「ベル」を入手。"},
    // 19
    {"砂の上に敷いたゴザを調べて\n"
     "みよう。",
     "ジャングルの右側、ゴザの\n"
     "ベルマークに「ベル」を使用。"},
    // 20
    {"ゴザにベルを置いた。鳴らし\n"
     "て誰かを呼んでみよう。",
     "ジャングルの右側、ゴザの上\n"
     "に置いた「ベル」にタッチ。"},
    // 21
    {"崖の下にある石を調べてみよ\n"
     "う。",
     "崖の下の石をタッチして動か\n"
     "し、下の木箱の星を上から\n"
     "中央・右・左・中央・中央に\n"
     "合わせる\n"
     "（船の下のヒトデの位置）"},
    // 22
    {"木箱が開いた！\n"
     "中を調べよう。",
     "崖の下、石の下の木箱から\n"
     "「フライパン」を入手。"},
    // 23
    {"フライパンを欲しがっていた\n"
     "人がいなかったかな？",
     "ジャングルの右側、ゴザの上\n"
     "のカッパシェフに\n"
     "「フライパン」を使用。"},
    // 24
    {"カッパちゃんが海で何かをし\n"
     "たがっているみたい。",
     "砂浜中央のカッパちゃんに\n"
     "「モリ」を使用。"},
    // 25
    {"モリがよく似合うカッパちゃ\n"
     "ん。これで魚が捕れるかな？",
     "砂浜中央のカッパちゃんに\n"
     "タッチすると海へ出る。泳ぐ\n"
     "魚をタイミングよくタッチ。"},
    // 26
    {"カッパシェフが料理をしてい\n"
     "る。何を作っているのかな？",
     "沈んだ扉の左のライオンの銅\n"
     "像、黄色の丸を左上は小、\n"
     "左下は中、右は大にする\n"
     "（フライパンの目玉焼き）"},
    // 27
    {"ライオン像のお皿が開いた！\n"
     "中を調べよう。",
     "ライオンの銅像のお皿から\n"
     "「細い棒」を入手。"},
    // 28
    {kDefaultHint,
     "手持ちの「魚」と「細い棒」を\n"
     "組み合わせる（２回タップでア\n"
     "イテム拡大。もう一つのアイテ\n"
     "ムを選択して拡大したアイテム\n"
     "に重ねる）"},
    // 29
    {"魚は生のままでは食べられな\n"
     "い…",
     "崖の下のカッパシェフのたき\n"
     "火に「串刺しの魚」を使用。"},
    // 30
    {"食べ物も飲み物もそろった！\n"
     "さあ、食事にしよう。",
     "ジャングルのある壁へ\n"
     "画面を移動する。"},
    // 31
    {"カッパシェフはジャングルに\n"
     "入っていった。たき火はどう\n"
     "なったかな？",
     "崖の下のたき火の跡から\n"
     "「たいまつ」を入手。"},
    // 32
    {"洞窟の中は真っ暗で何も見え\n"
     "ない…",
     "沈んだ扉の壁の左端、洞窟の\n"
     "真っ暗な部分に「たいまつ」\n"
     "を使用。"},
    // 33
    {kKappaHint,
     "砂浜中央のカッパちゃんに\n"
     "タッチすると海へ出る。泳ぐ\n"
     "イカをタイミングよくタッチ。"},
    // 34
    {kSharkHint,
     "小さな島が見える場所の手前\n"
     "のサメくんに「イカ」を使用。"},
    // 35
    {"洞窟の中にいろいろな色の水\n"
     "晶がある。",
     "洞窟の左、紫色の引き出しの\n"
     "中段、上から青・赤・黄・\n"
     "白・緑を入力\n"
     "（洞窟の水晶の色）"},
    // 36
    {"紫色の引き出しの中段が開い\n"
     "た！中を調べよう。",
     "洞窟の左、紫色の引き出しの\n"
     "中段から「双眼鏡」を入手。"},
    // 37
    {"サメくんのいる島は遠すぎて\n"
     "よく見えない…",
     "小さな島が見える場所で、\n"
     "サメくんのいる小さな島に\n"
     "「双眼鏡」を使用。"},
    // 38
    {"サメくんのテレビで、いろい\n"
     "ろな場所の食材を使ったコー\n"
     "ス料理を紹介している。",
     "洞窟の左、紫色の引き出しの\n"
     "下段で、\n"
     "畑と木・畑と木・海・\n"
     "牧場・牧場・畑と木\n"
     "の順にタッチ\n"
     "（テレビの料理の食材の産地）"},
    // 39
    {"紫色の引き出しの下段が開い\n"
     "た！中を調べよう。",
     "洞窟の左、紫色の引き出しの\n"
     "下段から「オノ」を入手。"},
    // 40
    {"カッパちゃんがカニを見つけ\n"
     "た！上や左右に走っている。",
     "ジャングルに入り、分かれ道\n"
     "の矢印を\n"
     "上・左・右・右・上・右\n"
     "の順にタッチ\n"
     "（カニの動き）"},
    // 41
    {"ジャングルの奥にたどり着い\n"
     "た。あの木はイカダの材料に\n"
     "なりそうだ。",
     "ジャングルの奥、池の左の木\n"
     "に「オノ」を使用。"},
    // 42
    {"池からカッパの女神が現れた！\n"
     "落としたのはどのオノだった\n"
     "かな？",
     "ジャングルの奥の池にタッチ。\n"
     "女神が金と銀のオノを出した\n"
     "ら、下の戻るボタンを押す。\n"
     "次に女神が持ってくるオノに\n"
     "タッチ。"},
    // 43
    {"立派なオノだ！\n"
     "とてもよく切れそう。",
     "ジャングルの奥、池の左の木\n"
     "に「三本のオノ」を使用。"},
    // 44
    {"ジャングルの中をもう一度よ\n"
     "く調べてみよう。",
     "座礁した船の右側、\n"
     "青色の引き出しの中段、\n"
     "一番下を１として、左から\n"
     "３・２・４・２・１にする\n"
     "（池の右のカゴの下にある\n"
     "お宝のレア度表）"},
    // 45
    {"青色の引き出しの中段が開い\n"
     "た！中を調べよう。",
     "座礁した船の右側、\n"
     "青色の引き出しの中段から\n"
     "「カギ」を入手。"},
    // 46
    {"カギで開けられそうな場所は\n"
     "どこだろう？",
     "沈んだ扉の鍵穴に\n"
     "「カギ」を使用。"},
    // 47
    {"古い扉のドアノブがカギごと\n"
     "取れてしまった。取れた跡を\n"
     "よく見てみよう。",
     "洞窟の紫色の引き出しの上段、\n"
     "上列左から左上欠け・右上欠け\n"
     "下列左から右下欠け・右下欠け\n"
     "を入力（ドアノブの取れた跡）\n"
     "※白いＬ字の線は右上欠け"},
    // 48
    {"紫色の引き出しの上段が開い\n"
     "た！中を調べよう。",
     "洞窟の左、紫色の引き出しの\n"
     "上段から「ヒモ」を入手。"},
    // 49
    {kDefaultHint,
     "手持ちの「丸太」と「ヒモ」を\n"
     "組み合わせる（２回タップでア\n"
     "イテム拡大。もう一つのアイテ\n"
     "ムを選択して拡大したアイテム\n"
     "に重ねる）"},
    // 50
    {"イカダが完成した！\n"
     "さっそくあの場所へ運ぼう。",
     "砂浜中央の先の海に\n"
     "「イカダ」を使用。"},
    // 51
    {"ツタが絡まった宝箱がある。\n"
     "ツタを何とかできないかな？",
     "洞窟の中央の宝箱に絡まった\n"
     "ツタに「ナイフ」を使用。"},
    // 52
    {"崖のまわりを調べてみよう。",
     "洞窟の中央の宝箱、\n"
     "左から５・０・５を入力\n"
     "（パドルに書かれた数字）"},
    // 53
    {"宝箱が開いた！\n"
     "中を調べよう。",
     "洞窟の中央の宝箱の中から\n"
     "「スコップ」を入手。"},
    // 54
    {"スコップであれを掘り出せな\n"
     "いかな？",
     "崖の下、青色の引き出しの右\n"
     "にある黄色いパドルに\n"
     "「スコップ」を使用。"},
    // 55
    {"イカダとパドル！これでやっと\n"
     "島から抜け出せる！",
     "砂浜中央の先の海にあるイカダ\n"
     "にパドルを使用して脱出！"},
};


// English: the same clue in a player's words, wrapped into lines of at most kEnglishLine
// characters when the texts are built (the font draws a Latin letter half as wide as a kana,
// so the lines come out as wide as the Japanese ones).
// plain words, indented to stand over the middle of the lines as the Japanese headings do
constexpr const char* kHintHeadingEn = "            Hint";
constexpr const char* kAnswerHeadingEn = "           Answer";
constexpr std::size_t kEnglishLine = 28;

constexpr const char* kDefaultHintEn = "Take a look at the items you have.";
constexpr const char* kSharkHintEn = "Try talking to Shark Boy.";
constexpr const char* kKappaHintEn = "Try talking to Kappa Girl.";

constexpr StageTexts kStagesEn[kHintStageCount] = {
    // 1
    {"You can see a small island in the distance. Look around nearby.",
     "Right side of the sea, in front of where you can see the small island: take the “Oyster Knife” "
     "buried in the sand."},
    // 2
    {"Lots of shells on the rocks, but they are too hard to open...",
     "On the rocks at the left side of the sea, use the “Oyster Knife” on the shells."},
    // 3
    {"The shells opened! Some hold a round pearl and some don't.",
     "Top blue drawer, right of the stranded ship. Top row from the left: no circle, circle, circle. "
     "Bottom row from the left: circle, no circle. (The pearls in the shells)"},
    // 4
    {"The top blue drawer opened! Look inside.",
     "Take the “Slingshot” from the top blue drawer, right of the stranded ship."},
    // 5
    {"Flowers of four colours bloom in front of the bronze lion statue.",
     "Bottle in the middle of the beach. Top row from the left: white, orange. Bottom row from the "
     "left: red, yellow. (The colours of the flowers by the bronze lion statue)"},
    // 6
    {"The bottle's cap came off! Look inside.",
     "Take the “Marble” from inside the bottle in the middle of the beach."},
    // 7
    {kDefaultHintEn,
     "Combine the “Slingshot” and the “Marble” you have. (Tap an item twice to enlarge it, "
     "select the other item and lay it on the enlarged one.)"},
    // 8
    {"There's fruit at the top of the palm tree, but it's too high to reach...",
     "Use the “Loaded Slingshot” on the coconut at the top of the palm tree left of the jungle."},
    // 9
    {"The coconut fell! Go and pick it up.",
     "Take the “Coconut” that fell under the palm tree left of the jungle."},
    // 10
    {"Colourful mushrooms grow all around. There's a different number of each colour.",
     "Rusty box on the driftwood before the sunken door: tap purple, light blue, brown, yellow once "
     "each. (In the order of the mushroom counts)"},
    // 11
    {"The rusty box opened! Look inside.",
     "Take the “Knife” from the rusty box on the driftwood before the sunken door."},
    // 12
    {kDefaultHintEn,
     "Combine the “Coconut” and the “Knife” you have. (Tap an item twice to enlarge it, select "
     "the other item and lay it on the enlarged one.)"},
    // 13
    {"Try looking inside the jungle.",
     "Enter the jungle at its centre and take the “Straw Mat” in front of the brown mushroom."},
    // 14
    {kSharkHintEn, "Tap Shark Boy in the middle of the beach."},
    // 15
    {"Shark Boy tripped over something and fell. Is he all right?",
     "Right side of the jungle: use the “Straw Mat” on the black-and-white bell mark where Shark "
     "Boy fell."},
    // 16
    {kKappaHintEn, "Tap Kappa Girl on top of the cliff at the right end of the stranded ship."},
    // 17
    {"Kappa Girl loves sliding down on a big leaf. Take a good look at that leaf.",
     "Bottom blue drawer, right of the stranded ship. Top row from the left: none, upper right. "
     "Middle row: upper left, upper right. Bottom row: upper left, none. (Kappa Girl's leaf)"},
    // 18
    {"The bottom blue drawer opened! Look inside.",
     "Take the “Bell” from the bottom blue drawer, right of the stranded ship."},
    // 19
    {"Take a look at the straw mat spread on the sand.",
     "Right side of the jungle: use the “Bell” on the bell mark of the straw mat."},
    // 20
    {"The bell is on the straw mat. Ring it to call someone.",
     "Right side of the jungle: tap the “Bell” placed on the straw mat."},
    // 21
    {"Take a look at the stone below the cliff.",
     "Tap the stone below the cliff to move it. On the wooden box beneath, set the stars from the "
     "top: centre, right, left, centre, centre. (Where the starfish are under the ship)"},
    // 22
    {"The wooden box opened! Look inside.",
     "Take the “Frying Pan” from the wooden box under the stone below the cliff."},
    // 23
    {"Didn't someone want a frying pan?",
     "Right side of the jungle: use the “Frying Pan” on Kappa Chef on the straw mat."},
    // 24
    {"Kappa Girl seems to want to do something in the sea.",
     "Use the “Harpoon” on Kappa Girl in the middle of the beach."},
    // 25
    {"The harpoon suits Kappa Girl. Can she catch a fish now?",
     "Tap Kappa Girl in the middle of the beach and she heads out to sea. Tap the swimming fish at "
     "the right moment."},
    // 26
    {"Kappa Chef is cooking. What is he making?",
     "Bronze lion statue left of the sunken door: make the yellow circles small at upper left, "
     "medium at lower left and large at right. (The fried eggs in the frying pan)"},
    // 27
    {"The bronze lion statue's plate opened! Look inside.",
     "Take the “Thin Stick” from the plate of the bronze lion statue."},
    // 28
    {kDefaultHintEn,
     "Combine the “Fish” and the “Thin Stick” you have. (Tap an item twice to enlarge it, "
     "select the other item and lay it on the enlarged one.)"},
    // 29
    {"The fish can't be eaten raw...",
     "Use the “Fish on a Stick” on Kappa Chef's bonfire below the cliff."},
    // 30
    {"Food and drink are ready! Time to eat.", "Turn to face the jungle."},
    // 31
    {"Kappa Chef went into the jungle. What became of the bonfire?",
     "Take the “Torch” from what is left of the bonfire below the cliff."},
    // 32
    {"It is pitch dark in the cave. You can't see a thing...",
     "Use the “Torch” on the dark part of the cave at the left end of the sunken door's wall."},
    // 33
    {kKappaHintEn,
     "Tap Kappa Girl in the middle of the beach and she heads out to sea. Tap the swimming squid at "
     "the right moment."},
    // 34
    {kSharkHintEn, "Use the “Squid” on Shark Boy in front of where you can see the small island."},
    // 35
    {"There are crystals of many colours in the cave.",
     "Middle purple drawer, left of the cave. From the top: blue, red, yellow, white, green. (The "
     "colours of the crystals in the cave)"},
    // 36
    {"The middle purple drawer opened! Look inside.",
     "Take the “Binoculars” from the middle purple drawer, left of the cave."},
    // 37
    {"Shark Boy's island is too far away to see well...",
     "Where you can see the small island, use the “Binoculars” on the small island with Shark Boy."},
    // 38
    {"Shark Boy's TV shows a full-course meal made from foods of many places.",
     // no-break spaces keep each place of the TV on one line
     "Bottom purple drawer, left of the cave. Tap in this order: field\u00a0&\u00a0tree, "
     "field\u00a0&\u00a0tree, sea, ranch, ranch, field\u00a0&\u00a0tree. (Where the foods of the TV meal come "
     "from)"},
    // 39
    {"The bottom purple drawer opened! Look inside.",
     "Take the “Axe” from the bottom purple drawer, left of the cave."},
    // 40
    {"Kappa Girl found a crab! It runs up, left and right.",
     "Enter the jungle and at the fork tap the arrows: up, left, right, right, up, right. (The "
     "crab's moves)"},
    // 41
    {"You reached the heart of the jungle. That tree could become part of a raft.",
     "Deep in the jungle, use the “Axe” on the tree left of the pond."},
    // 42
    {"The Kappa Goddess rose from the pond! Which axe did you drop?",
     "Tap the pond deep in the jungle. When the goddess offers the gold and silver axes, press “Back” at "
     "the bottom. Then tap the axe she brings next."},
    // 43
    {"What a fine axe! It looks very sharp.",
     "Deep in the jungle, use the “Three Axes” on the tree left of the pond."},
    // 44
    {"Take another good look inside the jungle.",
     "Middle blue drawer, right of the stranded ship. Counting the lowest as 1, from the left: 3, "
     "2, 4, 2, 1. (The treasure rarity chart under the basket right of the pond)"},
    // 45
    {"The middle blue drawer opened! Look inside.",
     "Take the “Key” from the middle blue drawer, right of the stranded ship."},
    // 46
    {"What could this key open?", "Use the “Key” on the keyhole of the sunken door."},
    // 47
    {"The old door's knob came off with the key. Look closely at where it broke off.",
     "Top purple drawer in the cave. Top row from the left: upper left missing, upper right "
     "missing. Bottom row: lower right missing, lower right missing. (Where the knob broke off) "
     "Note: a white L-shaped line counts as ‘upper right missing’."},
    // 48
    {"The top purple drawer opened! Look inside.",
     "Take the “String” from the top purple drawer, left of the cave."},
    // 49
    {kDefaultHintEn,
     "Combine the “Logs” and the “String” you have. (Tap an item twice to enlarge it, select "
     "the other item and lay it on the enlarged one.)"},
    // 50
    {"The raft is finished! Let's take it there!",
     "Use the “Raft” on the sea beyond the middle of the beach."},
    // 51
    {"A treasure chest tangled in vines. Can you do something about the vines?",
     "Use the “Knife” on the vines tangled around the treasure chest in the middle of the cave."},
    // 52
    {"Take a look around the cliff.",
     "Treasure chest in the middle of the cave: from the left enter 5, 0, 5. (The number written "
     "on the paddle)"},
    // 53
    {"The treasure chest opened! Look inside.",
     "Take the “Shovel” from inside the treasure chest in the middle of the cave."},
    // 54
    {"Could the shovel dig that out?",
     "Below the cliff, use the “Shovel” on the yellow paddle right of the blue drawers."},
    // 55
    {"A raft and a paddle! At last you can get off the island!",
     "Use the “Paddle” on the raft in the sea beyond the middle of the beach and escape!"},
};

// Greedy word wrap; a word longer than a line stands alone on its line.
std::string wrapped(std::string_view text) {
  std::string out;
  std::size_t lineStart = 0;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    if (word.empty()) continue;
    if (out.size() > lineStart) {
      if (out.size() - lineStart + 1 + word.size() > kEnglishLine) {
        out.push_back('\n');
        lineStart = out.size();
      } else {
        out.push_back(' ');
      }
    }
    out.append(word);
  }
  return out;
}

std::string headed(std::string_view heading, std::string_view body) {
  std::string text;
  text.reserve(heading.size() + 1 + body.size());
  text.append(heading).append(1, '\n').append(body);
  return text;
}

struct Texts {
  std::string hints[kHintStageCount];
  std::string answers[kHintStageCount];
};

const Texts& texts(bool english) {
  static const Texts japanese = [] {
    Texts t;
    for (int i = 0; i < kHintStageCount; ++i) {
      t.hints[i] = headed(kHintHeading, kStages[i].hint);
      t.answers[i] = headed(kAnswerHeading, kStages[i].answer);
    }
    return t;
  }();
  static const Texts inEnglish = [] {
    Texts t;
    for (int i = 0; i < kHintStageCount; ++i) {
      t.hints[i] = headed(kHintHeadingEn, wrapped(kStagesEn[i].hint));
      t.answers[i] = headed(kAnswerHeadingEn, wrapped(kStagesEn[i].answer));
    }
    return t;
  }();
  return english ? inEnglish : japanese;
}

bool isStage(int stage) { return stage >= 1 && stage <= kHintStageCount; }

}  // namespace

const std::string* hintText(int stage) {
  return isStage(stage) ? &texts(engine().language().english()).hints[stage - 1] : nullptr;
}

const std::string* answerText(int stage) {
  return isStage(stage) ? &texts(engine().language().english()).answers[stage - 1] : nullptr;
}

}  // namespace tv

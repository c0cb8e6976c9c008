/*
 * Turns a stage number into the finished hint or answer text, heading included. The texts stand in
 * one constant table in Japanese. The first request for a valid stage runs that whole table
 * through translate, once for Japanese and once for English, joins each result to its heading and
 * keeps the strings until the program ends. After that a lookup only checks the number, picks the
 * set for the language being played and returns a pointer into it. The Japanese literal is also
 * what translate is given to find the English, so rewording a literal here affects both languages.
 */
#include "overlays/HintTexts.h"

#include "platform/Engine.h"
#include "platform/Language.h"

#include <string_view>

namespace tv {
namespace {

// The headings: the word behind its indent, which stands it over the middle of the lines.
constexpr const char* kHintWord = N_("【脱出のヒント】");
// N_ leaves the literal usable as a constant. The translation itself is fetched later, in textsIn,
// when a language is known.
constexpr const char* kAnswerWord = N_("【脱出の答え】");
constexpr const char* kHintIndent = "\u3000\u3000\u3000";
// Wider than the hint's indent by one plain space, because the word is shorter. On a line of 14
// the hint's word takes 8 characters and leaves 6, so 3 go in front. The answer's word takes 7 and
// leaves 7, so 3.5 are wanted, and the narrow space supplies roughly the half.
constexpr const char* kAnswerIndent = " \u3000\u3000\u3000";

// The four item combinations have no hint of their own.
constexpr const char* kDefaultHint = N_("手持ちのアイテムを調べよう。");
// Going fishing for the squid and bringing it to the shark boy repeat the hints
// that first sent the player to the kappa girl and to the shark boy.
constexpr const char* kSharkHint = N_("サメくんに話しかけてみよう。");
// The sentence has 16 characters, so it breaks after the 14th even though that splits a word, and
// two characters are left for the second line. The newline is part of the text handed to
// translate: moving a break changes the lookup just as changing a word does.
constexpr const char* kKappaHint =
    N_("カッパちゃんに話しかけてみよ\n"
       "う。");

// One row of kStages. Its position alone decides its stage, row 0 being stage 1; the numbers
// written beside the rows are only for the reader, so a row put in the middle shifts all later
// stages. One row too many does not compile, but one too few does, and leaves null pointers at the
// end that textsIn would pass to translate. Change the rows and kHintStageCount together.
struct StageTexts {
  // Several rows may point at the same literal, since textsIn makes a separate string for each
  // stage.
  const char* hint;
  const char* answer;
};

// Bodies only; lines of at most 14 characters.
constexpr StageTexts kStages[kHintStageCount] = {
    // 1
    {N_("遠くに小さな島が見える。近く\n"
        "を調べよう。"),
     N_("海の右側、小さな島が見える場\n"
        "所の手前、砂に埋まったオイス\n"
        "ターナイフを入手。")},
    // 2
    {N_("岩場に貝がたくさんある。\n"
        "でも固くて開けられない…"),
     N_("海の左側の岩場、たくさんの\n"
        "貝に「オイスターナイフ」を\n"
        "使用。")},
    // 3
    {N_("貝が開いた！丸い真珠が入って\n"
        "いるのと入っていないのがある\n"
        "ね。"),
     N_("座礁した船の右側、\n"
        "青色の引き出しの上段、\n"
        "上列左から丸無し・丸・丸、\n"
        "下列左から丸・丸無しを入力\n"
        "（貝の真珠の有無）")},
    // 4
    {N_("青色の引き出しの上段が開い\n"
        "た！中を調べよう。"),
     N_("座礁した船の右側、\n"
        "青色の引き出しの上段から\n"
        "「パチンコ」を入手。")},
    // 5
    {N_("ライオン像の前に４色の花が\n"
        "咲いている。"),
     N_("砂浜中央のビン、\n"
        "上列左から白・オレンジ、\n"
        "下列左から赤・黄を入力\n"
        "（ライオン像の前の花の色）")},
    // 6
    {N_("ビンのフタが取れた！\n"
        "中を調べよう。"),
     N_("砂浜中央のビンの中から\n"
        "「ビー玉」を入手。")},
    // 7
    {kDefaultHint, N_("手持ちの「パチンコ」と「ビー\n"
                      "玉」を組み合わせる（２回タッ\n"
                      "プでアイテム拡大。もう一つの\n"
                      "アイテムを選択して拡大したア\n"
                      "イテムに重ねる）")},
    // 8
    {N_("ヤシの木の上に実がなってい\n"
        "る。でも高くて届かない…"),
     N_("ジャングルの左のヤシの木、\n"
        "てっぺんのココナッツに\n"
        "「ビー玉付きパチンコ」を\n"
        "使用。")},
    // 9
    {N_("ココナッツが落ちた！\n"
        "拾いに行こう。"),
     N_("ジャングルの左のヤシの木の\n"
        "下に落ちた「ココナッツ」を\n"
        "入手。")},
    // 10
    {N_("色とりどりのキノコがあちこ\n"
        "ちに生えている。色ごとに数\n"
        "が違うようだ。"),
     N_("沈んだ扉の手前、流木の上の\n"
        "錆びた箱で、紫・水色・茶・\n"
        "黄の順に１回ずつタッチ\n"
        "（キノコの数の順）")},
    // 11
    {N_("錆びた箱が開いた！\n"
        "中を調べよう。"),
     N_("沈んだ扉の手前、流木の上の\n"
        "錆びた箱から「ナイフ」を\n"
        "入手。")},
    // 12
    {kDefaultHint, N_("手持ちの「ココナッツ」と「ナ\n"
                      "イフ」を組み合わせる（２回タ\n"
                      "ップでアイテム拡大。もう一つ\n"
                      "のアイテムを選択して拡大した\n"
                      "アイテムに重ねる）")},
    // 13
    {N_("ジャングルの中を調べてみよ\n"
        "う。"),
     N_("ジャングルの中央から中に入\n"
        "り、茶色のキノコの手前にあ\n"
        "る「ゴザ」を入手。")},
    // 14
    {kSharkHint, N_("砂浜中央にいる\n"
                    "サメくんにタッチ。")},
    // 15
    {N_("サメくんが何かにつまずいて\n"
        "転んでしまった。大丈夫かな？"),
     N_("ジャングルの右側、サメくん\n"
        "が転んだ白黒のベルマークの\n"
        "ところに「ゴザ」を使用。")},
    // 16
    {kKappaHint, N_("座礁した船の右端、崖の上に\n"
                    "いるカッパちゃんにタッチ。")},
    // 17
    {N_("カッパちゃんは大きな葉っぱ\n"
        "でよく滑る。その葉っぱをよ\n"
        "く見てみよう。"),
     N_("座礁した船の右側、\n"
        "青色の引き出しの下段、\n"
        "上列左から無し・右上、\n"
        "中列左から左上・右上、\n"
        "下列左から左上・無しを入力\n"
        "（カッパちゃんの葉っぱ）")},
    // 18
    {N_("青色の引き出しの下段が開い\n"
        "た！中を調べよう。"),
     N_("座礁した船の右側、\n"
        "青色の引き出しの下段から\n"
        "「ベル」を入手。")},
    // 19
    {N_("砂の上に敷いたゴザを調べて\n"
        "みよう。"),
     N_("ジャングルの右側、ゴザの\n"
        "ベルマークに「ベル」を使用。")},
    // 20
    {N_("ゴザにベルを置いた。鳴らし\n"
        "て誰かを呼んでみよう。"),
     N_("ジャングルの右側、ゴザの上\n"
        "に置いた「ベル」にタッチ。")},
    // 21
    {N_("崖の下にある石を調べてみよ\n"
        "う。"),
     N_("崖の下の石をタッチして動か\n"
        "し、下の木箱の星を上から\n"
        "中央・右・左・中央・中央に\n"
        "合わせる\n"
        "（船の下のヒトデの位置）")},
    // 22
    {N_("木箱が開いた！\n"
        "中を調べよう。"),
     N_("崖の下、石の下の木箱から\n"
        "「フライパン」を入手。")},
    // 23
    {N_("フライパンを欲しがっていた\n"
        "人がいなかったかな？"),
     N_("ジャングルの右側、ゴザの上\n"
        "のカッパシェフに\n"
        "「フライパン」を使用。")},
    // 24
    {N_("カッパちゃんが海で何かをし\n"
        "たがっているみたい。"),
     N_("砂浜中央のカッパちゃんに\n"
        "「モリ」を使用。")},
    // 25
    {N_("モリがよく似合うカッパちゃ\n"
        "ん。これで魚が捕れるかな？"),
     N_("砂浜中央のカッパちゃんに\n"
        "タッチすると海へ出る。泳ぐ\n"
        "魚をタイミングよくタッチ。")},
    // 26
    {N_("カッパシェフが料理をしてい\n"
        "る。何を作っているのかな？"),
     N_("沈んだ扉の左のライオンの銅\n"
        "像、黄色の丸を左上は小、\n"
        "左下は中、右は大にする\n"
        "（フライパンの目玉焼き）")},
    // 27
    {N_("ライオン像のお皿が開いた！\n"
        "中を調べよう。"),
     N_("ライオンの銅像のお皿から\n"
        "「細い棒」を入手。")},
    // 28
    {kDefaultHint, N_("手持ちの「魚」と「細い棒」を\n"
                      "組み合わせる（２回タップでア\n"
                      "イテム拡大。もう一つのアイテ\n"
                      "ムを選択して拡大したアイテム\n"
                      "に重ねる）")},
    // 29
    {N_("魚は生のままでは食べられな\n"
        "い…"),
     N_("崖の下のカッパシェフのたき\n"
        "火に「串刺しの魚」を使用。")},
    // 30
    {N_("食べ物も飲み物もそろった！\n"
        "さあ、食事にしよう。"),
     N_("ジャングルのある壁へ\n"
        "画面を移動する。")},
    // 31
    {N_("カッパシェフはジャングルに\n"
        "入っていった。たき火はどう\n"
        "なったかな？"),
     N_("崖の下のたき火の跡から\n"
        "「たいまつ」を入手。")},
    // 32
    {N_("洞窟の中は真っ暗で何も見え\n"
        "ない…"),
     N_("沈んだ扉の壁の左端、洞窟の\n"
        "真っ暗な部分に「たいまつ」\n"
        "を使用。")},
    // 33
    {kKappaHint, N_("砂浜中央のカッパちゃんに\n"
                    "タッチすると海へ出る。泳ぐ\n"
                    "イカをタイミングよくタッチ。")},
    // 34
    {kSharkHint, N_("小さな島が見える場所の手前\n"
                    "のサメくんに「イカ」を使用。")},
    // 35
    {N_("洞窟の中にいろいろな色の水\n"
        "晶がある。"),
     N_("洞窟の左、紫色の引き出しの\n"
        "中段、上から青・赤・黄・\n"
        "白・緑を入力\n"
        "（洞窟の水晶の色）")},
    // 36
    {N_("紫色の引き出しの中段が開い\n"
        "た！中を調べよう。"),
     N_("洞窟の左、紫色の引き出しの\n"
        "中段から「双眼鏡」を入手。")},
    // 37
    {N_("サメくんのいる島は遠すぎて\n"
        "よく見えない…"),
     N_("小さな島が見える場所で、\n"
        "サメくんのいる小さな島に\n"
        "「双眼鏡」を使用。")},
    // 38
    {N_("サメくんのテレビで、いろい\n"
        "ろな場所の食材を使ったコー\n"
        "ス料理を紹介している。"),
     N_("洞窟の左、紫色の引き出しの\n"
        "下段で、\n"
        "畑と木・畑と木・海・\n"
        "牧場・牧場・畑と木\n"
        "の順にタッチ\n"
        "（テレビの料理の食材の産地）")},
    // 39
    {N_("紫色の引き出しの下段が開い\n"
        "た！中を調べよう。"),
     N_("洞窟の左、紫色の引き出しの\n"
        "下段から「オノ」を入手。")},
    // 40
    {N_("カッパちゃんがカニを見つけ\n"
        "た！上や左右に走っている。"),
     N_("ジャングルに入り、分かれ道\n"
        "の矢印を\n"
        "上・左・右・右・上・右\n"
        "の順にタッチ\n"
        "（カニの動き）")},
    // 41
    {N_("ジャングルの奥にたどり着い\n"
        "た。あの木はイカダの材料に\n"
        "なりそうだ。"),
     N_("ジャングルの奥、池の左の木\n"
        "に「オノ」を使用。")},
    // 42
    {N_("池からカッパの女神が現れた！\n"
        "落としたのはどのオノだった\n"
        "かな？"),
     N_("ジャングルの奥の池にタッチ。\n"
        "女神が金と銀のオノを出した\n"
        "ら、下の戻るボタンを押す。\n"
        "次に女神が持ってくるオノに\n"
        "タッチ。")},
    // 43
    {N_("立派なオノだ！\n"
        "とてもよく切れそう。"),
     N_("ジャングルの奥、池の左の木\n"
        "に「三本のオノ」を使用。")},
    // 44
    {N_("ジャングルの中をもう一度よ\n"
        "く調べてみよう。"),
     N_("座礁した船の右側、\n"
        "青色の引き出しの中段、\n"
        "一番下を１として、左から\n"
        "３・２・４・２・１にする\n"
        "（池の右のカゴの下にある\n"
        "お宝のレア度表）")},
    // 45
    {N_("青色の引き出しの中段が開い\n"
        "た！中を調べよう。"),
     N_("座礁した船の右側、\n"
        "青色の引き出しの中段から\n"
        "「カギ」を入手。")},
    // 46
    {N_("カギで開けられそうな場所は\n"
        "どこだろう？"),
     N_("沈んだ扉の鍵穴に\n"
        "「カギ」を使用。")},
    // 47
    {N_("古い扉のドアノブがカギごと\n"
        "取れてしまった。取れた跡を\n"
        "よく見てみよう。"),
     N_("洞窟の紫色の引き出しの上段、\n"
        "上列左から左上欠け・右上欠け\n"
        "下列左から右下欠け・右下欠け\n"
        "を入力（ドアノブの取れた跡）\n"
        "※白いＬ字の線は右上欠け")},
    // 48
    {N_("紫色の引き出しの上段が開い\n"
        "た！中を調べよう。"),
     N_("洞窟の左、紫色の引き出しの\n"
        "上段から「ヒモ」を入手。")},
    // 49
    {kDefaultHint, N_("手持ちの「丸太」と「ヒモ」を\n"
                      "組み合わせる（２回タップでア\n"
                      "イテム拡大。もう一つのアイテ\n"
                      "ムを選択して拡大したアイテム\n"
                      "に重ねる）")},
    // 50
    {N_("イカダが完成した！\n"
        "さっそくあの場所へ運ぼう。"),
     N_("砂浜中央の先の海に\n"
        "「イカダ」を使用。")},
    // 51
    {N_("ツタが絡まった宝箱がある。\n"
        "ツタを何とかできないかな？"),
     N_("洞窟の中央の宝箱に絡まった\n"
        "ツタに「ナイフ」を使用。")},
    // 52
    {N_("崖のまわりを調べてみよう。"), N_("洞窟の中央の宝箱、\n"
                                          "左から５・０・５を入力\n"
                                          "（パドルに書かれた数字）")},
    // 53
    {N_("宝箱が開いた！\n"
        "中を調べよう。"),
     N_("洞窟の中央の宝箱の中から\n"
        "「スコップ」を入手。")},
    // 54
    {N_("スコップであれを掘り出せな\n"
        "いかな？"),
     N_("崖の下、青色の引き出しの右\n"
        "にある黄色いパドルに\n"
        "「スコップ」を使用。")},
    // 55
    {N_("イカダとパドル！これでやっと\n"
        "島から抜け出せる！"),
     N_("砂浜中央の先の海にあるイカダ\n"
        "にパドルを使用して脱出！")},
};

// heading: its indent and its word
std::string headed(const std::string_view (&heading)[2], std::string_view body) {
  // The parts arrive as views and are copied here, so the result owns its text and no longer
  // depends on where they came from.
  std::string text;
  // The exact length is reserved first, so the appends below do not reallocate. Sizes are bytes of
  // UTF-8, not characters: for the hint of stage 14 in Japanese the indent is 9, the word 24, the
  // newline 1 and the body 42, together 76.
  text.reserve(heading[0].size() + heading[1].size() + 1 + body.size());
  text.append(heading[0]).append(heading[1]).append(1, '\n').append(body);
  return text;
}

// The finished strings of one language, index 0 for stage 1. hintText and answerText give out
// addresses of these strings, so a set must neither move nor change once texts has returned it.
struct Texts {
  std::string hints[kHintStageCount];
  std::string answers[kHintStageCount];
};

// Japanese as written, its lines typed fourteen characters wide; another language from its
// catalogue, in lines the renderer wraps at the overlay's width.
Texts textsIn(Lang lang) {
  Texts t;
  // Japanese goes through translate like any other language; this flag decides only the indent.
  // The indent is measured for typed lines of 14 characters, a width that wrapped text does not
  // have, so other languages get none.
  const bool japanese = lang == Lang::Japanese;
  // The headings are the same for all stages, so they are translated once, before the loop.
  const std::string_view hint[] = {japanese ? kHintIndent : "", translate(lang, kHintWord)};
  const std::string_view answer[] = {japanese ? kAnswerIndent : "", translate(lang, kAnswerWord)};
  for (int i = 0; i < kHintStageCount; ++i) {
    // Index i is stage i + 1. Stage 33 shares its literal with stage 16, so hints[32] and
    // hints[15] end up equal in content but are separate strings.
    t.hints[i] = headed(hint, translate(lang, kStages[i].hint));
    t.answers[i] = headed(answer, translate(lang, kStages[i].answer));
  }
  return t;
}

// The first call builds both languages, whichever one is asked for: 2 sets of 110 strings. C++
// runs each initialiser once, even if several threads call together, and later calls only choose a
// reference. The sets live until the program ends, so a pointer into one stays valid after a
// change of language, but it still shows the former language; ask again to get the new one.
const Texts& texts(bool english) {
  static const Texts japanese = textsIn(Lang::Japanese);
  static const Texts inEnglish = textsIn(Lang::English);
  return english ? inEnglish : japanese;
}

// Guards the stage - 1 index used below: 1 and 55 pass, 0 and 56 do not. Without it, stage 0 would
// reach index -1.
bool isStage(int stage) { return stage >= 1 && stage <= kHintStageCount; }

}  // namespace

const std::string* hintText(int stage) {
  // The range is tested first, so a number outside it neither builds the tables nor asks for the
  // language. The language is read anew at each call. Stage 16 gives hints[15]; the string stays
  // the table's, and the caller must not delete it.
  return isStage(stage) ? &texts(engine().language().english()).hints[stage - 1] : nullptr;
}

const std::string* answerText(int stage) {
  // Uses the same test as hintText, so for a given stage the two are either both null or both
  // present. Stage 55, the last, gives answers[54].
  return isStage(stage) ? &texts(engine().language().english()).answers[stage - 1] : nullptr;
}

}  // namespace tv

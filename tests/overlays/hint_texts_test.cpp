/*
 * Checks the hint and answer texts that the tv functions return for stages 1 to 55. One test
 * compares a chosen set of texts character by character, while the others loop over the stages and
 * check form, uniqueness or a key phrase. The helpers at the top build an expected text from a
 * heading and body lines, or take a returned text apart again. A stage without a text is reported
 * by a null pointer, so the tests of exact text and form assert on the pointer before reading
 * through it.
 */
#include "overlays/HintTexts.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kHintHeading = "\u3000\u3000\u3000【脱出のヒント】";
const std::string kAnswerHeading = " \u3000\u3000\u3000【脱出の答え】";

enum class Kind { Hint, Answer };

const std::string* textOf(Kind kind, int stage) {
  return kind == Kind::Hint ? tv::hintText(stage) : tv::answerText(stage);
}

// Starts with one empty line, so the result is never empty and lines.back() is valid from the
// first character. A line feed at the end of the text leaves an empty last line: "a\n" gives "a"
// and "".
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}

// Code points of a UTF-8 line, or nothing when the bytes are not UTF-8.
std::optional<size_t> codePoints(const std::string& s) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++count) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // This check comes before the continuation bytes are read, so a sequence cut off at the end of
    // the string is refused without reading past it.
    if (len == 0 || i + len > s.size()) return std::nullopt;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return std::nullopt;
    i += len;
  }
  return count;
}

// Each body line brings its own line feed in front, so the result has none at the end and a text
// that ends in one fails the comparison.
std::string join(const std::string& heading, const std::vector<std::string>& body) {
  std::string text = heading;
  for (const auto& line : body) text += "\n" + line;
  return text;
}

std::string withoutLineFeeds(const std::string& text) {
  std::string flat;
  for (char c : text)
    if (c != '\n') flat += c;
  return flat;
}

struct Quoted {
  Kind kind;
  int stage;
  std::vector<std::string> body;
};

const std::vector<std::string> kDefaultHint = {"手持ちのアイテムを調べよう。"};
const std::vector<std::string> kSharkHint = {"サメくんに話しかけてみよう。"};
const std::vector<std::string> kKappaHint = {"カッパちゃんに話しかけてみよ", "う。"};

TEST(HintTexts, QuotedTextsAreExact) {
  const std::vector<Quoted> quoted = {
      {Kind::Hint, 1, {"遠くに小さな島が見える。近く", "を調べよう。"}},
      {Kind::Answer, 1, {"海の右側、小さな島が見える場", "所の手前、砂に埋まったオイス", "ターナイフを入手。"}},
      {Kind::Hint, 3, {"貝が開いた！丸い真珠が入って", "いるのと入っていないのがある", "ね。"}},
      {Kind::Answer,
       3,
       {"座礁した船の右側、", "青色の引き出しの上段、", "上列左から丸無し・丸・丸、", "下列左から丸・丸無しを入力",
        "（貝の真珠の有無）"}},
      {Kind::Answer,
       7,
       {"手持ちの「パチンコ」と「ビー", "玉」を組み合わせる（２回タッ", "プでアイテム拡大。もう一つの",
        "アイテムを選択して拡大したア", "イテムに重ねる）"}},
      {Kind::Hint, 7, kDefaultHint},
      {Kind::Hint, 12, kDefaultHint},
      {Kind::Hint, 28, kDefaultHint},
      {Kind::Hint, 49, kDefaultHint},
      {Kind::Hint, 14, kSharkHint},
      {Kind::Hint, 34, kSharkHint},
      {Kind::Hint, 16, kKappaHint},
      {Kind::Hint, 33, kKappaHint},
      {Kind::Hint, 55, {"イカダとパドル！これでやっと", "島から抜け出せる！"}},
      {Kind::Answer, 55, {"砂浜中央の先の海にあるイカダ", "にパドルを使用して脱出！"}},
  };
  for (const auto& q : quoted) {
    const bool hint = q.kind == Kind::Hint;
    SCOPED_TRACE((hint ? "hint of stage " : "answer of stage ") + std::to_string(q.stage));
    const std::string* text = textOf(q.kind, q.stage);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, join(hint ? kHintHeading : kAnswerHeading, q.body));
  }
}

TEST(HintTexts, EveryTextHasItsHeadingAndFitsItsLines) {
  struct Form {
    Kind kind;
    const std::string& heading;
    size_t minLines, maxLines;
  };
  const Form forms[] = {{Kind::Hint, kHintHeading, 1, 4}, {Kind::Answer, kAnswerHeading, 2, 6}};
  for (const auto& form : forms) {
    for (int stage = 1; stage <= tv::kHintStageCount; ++stage) {
      SCOPED_TRACE((form.kind == Kind::Hint ? "hint of stage " : "answer of stage ") + std::to_string(stage));
      const std::string* text = textOf(form.kind, stage);
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->find('\r'), std::string::npos);
      const auto lines = splitLines(*text);
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.front(), form.heading);
      const size_t body = lines.size() - 1;
      EXPECT_GE(body, form.minLines);
      EXPECT_LE(body, form.maxLines);
      for (size_t i = 1; i < lines.size(); ++i) {
        const auto n = codePoints(lines[i]);
        ASSERT_TRUE(n.has_value()) << "not UTF-8: " << lines[i];
        EXPECT_GE(*n, 1u) << "empty line " << i;  // also catches a line feed at the end
        EXPECT_LE(*n, 14u) << lines[i];
      }
    }
  }
}

TEST(HintTexts, OnlyTheListedStagesShareAHint) {
  const std::string defaultHint = join(kHintHeading, kDefaultHint);
  // These four stages must carry the default hint. Stages 33 and 34 are compared with 16 and 14
  // instead and stay out of ownHints, because inserting a shared text a second time would fail.
  const std::set<int> combinations = {7, 12, 28, 49};
  std::set<std::string> ownHints;
  for (int stage = 1; stage <= tv::kHintStageCount; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const std::string& hint = *tv::hintText(stage);
    if (combinations.count(stage)) {
      EXPECT_EQ(hint, defaultHint);
    } else if (stage == 33) {
      EXPECT_EQ(hint, *tv::hintText(16));
    } else if (stage == 34) {
      EXPECT_EQ(hint, *tv::hintText(14));
    } else {
      EXPECT_NE(hint, defaultHint);
      EXPECT_TRUE(ownHints.insert(hint).second) << "hint repeated from another stage";
    }
  }
  // Of 55 stages, four use the default and two borrow, which leaves 49 distinct texts. The literal
  // 55 also ties kHintStageCount down, since the loop inserts once for each remaining stage.
  EXPECT_EQ(ownHints.size(), 55u - 4u - 2u);
}

TEST(HintTexts, EveryAnswerIsItsOwn) {
  std::set<std::string> answers;
  for (int stage = 1; stage <= tv::kHintStageCount; ++stage)
    EXPECT_TRUE(answers.insert(*tv::answerText(stage)).second) << "answer of stage " << stage << " repeated";
}

TEST(HintTexts, NoTextOutsideTheStages) {
  // 0 and 56 lie just outside the range at either end.
  for (int stage : {-1, 0, 56, 1000}) {
    EXPECT_EQ(tv::hintText(stage), nullptr) << stage;
    EXPECT_EQ(tv::answerText(stage), nullptr) << stage;
  }
}

// The solution each lock, the fishing and the pond want, read across line breaks.
TEST(HintTexts, AnswersTellTheirStagesSolution) {
  const std::vector<std::pair<int, std::string>> solutions = {
      {5, "上列左から白・オレンジ、下列左から赤・黄を入力"},
      {10, "紫・水色・茶・黄の順に１回ずつタッチ"},
      {17, "上列左から無し・右上、中列左から左上・右上、下列左から左上・無しを入力"},
      {21, "上から中央・右・左・中央・中央に合わせる"},
      {25, "泳ぐ魚をタイミングよくタッチ"},
      {26, "黄色の丸を左上は小、左下は中、右は大にする"},
      {33, "泳ぐイカをタイミングよくタッチ"},
      {35, "上から青・赤・黄・白・緑を入力"},
      {38, "畑と木・畑と木・海・牧場・牧場・畑と木の順にタッチ"},
      {40, "上・左・右・右・上・右の順にタッチ"},
      {42, "下の戻るボタンを押す"},
      {44, "左から３・２・４・２・１にする"},
      {47, "上列左から左上欠け・右上欠け下列左から右下欠け・右下欠けを入力"},
      {52, "左から５・０・５を入力"},
  };
  // The heading stays in the flattened text, which does not matter because find looks for the
  // phrase at any position.
  for (const auto& [stage, solution] : solutions)
    EXPECT_NE(withoutLineFeeds(*tv::answerText(stage)).find(solution), std::string::npos)
        << "answer of stage " << stage << " lacks " << solution;
}

}  // namespace

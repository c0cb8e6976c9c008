// The game's own texts in English: the hint and answer of every stage, the hint overlay's
// questions and messages, the title's and the result's prompts. Each reads without Japanese
// and fits its box as the window draws it.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "overlays/HintBtnController.h"
#include "overlays/HintTexts.h"
#include "platform/Language.h"
#include "scenes/ResultBtnController.h"
#include "state/SaveNotice.h"
#include "support/GameFixture.h"
#include "support/Japanese.h"
#include "support/TextFit.h"

namespace tv::test {
namespace {

class EnglishTexts : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine().language().current = Lang::English;
  }
  // Every text object of the running scene, shown or not: English, and inside its box. The
  // language button names Japanese in Japanese, for the players who read it.
  void expectEveryTextEnglishAndFitting() {
    int checked = 0;
    for (const auto& r : engine().scene()->roots())
      visitTree(*r, [&](GameObject& o) {
        if (!o.text() || o.text()->text.empty()) return;
        SCOPED_TRACE(o.name + ": " + o.text()->text);
        ++checked;
        if (o.name == "LangBtnLabel") {
          EXPECT_EQ(o.text()->text, "日本語");
        } else {
          EXPECT_FALSE(hasCjkOrFullWidth(o.text()->text));
        }
        EXPECT_EQ(overflow(o), "");
      });
    EXPECT_GT(checked, 0) << "the scene has texts";
  }
};

TEST_F(EnglishTexts, EveryHintAndAnswerFitsTheOverlayUnderItsHeading) {
  startGame();
  const GameObject& box = *obj("HintText3");
  struct Kind {
    const std::string* (*text)(int);
    const char* heading;
  };
  const Kind kinds[] = {{hintText, "Hint"}, {answerText, "Answer"}};
  for (const Kind& kind : kinds)
    for (int stage = 1; stage <= kHintStageCount; ++stage) {
      const std::string& text = *kind.text(stage);
      SCOPED_TRACE(text);
      std::vector<std::string> lines;
      std::istringstream in(text);
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      // the plain word over one paragraph, which the renderer wraps at the box's width; nothing an
      // English reader would not write
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_EQ(lines[0], kind.heading);
      EXPECT_FALSE(lines[1].empty());
      EXPECT_EQ(lines[1].find("  "), std::string::npos) << "no gaps left by typed line breaks";
      EXPECT_FALSE(hasCjkOrFullWidth(text));
      EXPECT_EQ(text.back() == '\n', false);
      EXPECT_EQ(overflow(text, *box.text(), box.worldSize()), "");
    }
}

// The English texts are shared exactly where the Japanese are (the default hint of the four
// combinations, the repeated hints of stages 33 and 34), and no English text is a Japanese one.
TEST_F(EnglishTexts, ShareWhereTheJapaneseShare) {
  std::vector<std::string> en, ja;
  for (auto text : {hintText, answerText})
    for (int stage = 1; stage <= kHintStageCount; ++stage) en.push_back(*text(stage));
  engine().language().current = Lang::Japanese;
  for (auto text : {hintText, answerText})
    for (int stage = 1; stage <= kHintStageCount; ++stage) ja.push_back(*text(stage));
  ASSERT_EQ(en.size(), ja.size());
  int shared = 0;
  for (size_t a = 0; a < en.size(); ++a) {
    EXPECT_NE(en[a], ja[a]);
    for (size_t b = a + 1; b < en.size(); ++b) {
      EXPECT_EQ(en[a] == en[b], ja[a] == ja[b]) << "texts " << a << " and " << b << "\n" << en[a] << "\n" << en[b];
      shared += ja[a] == ja[b];
    }
  }
  EXPECT_EQ(shared, 6 + 1 + 1) << "the default hint four times, and two repeated hints";
}

TEST_F(EnglishTexts, TheHintOverlayAsksAndExplainsInEnglish) {
  startGame();
  press("MenuButton");
  press("HintBtn");
  EXPECT_EQ(obj("HintTitle")->text()->text, "Hint");
  EXPECT_EQ(obj("HintText1")->text()->text, "Watch a video ad to see the hint?");
  expectEveryTextEnglishAndFitting();
  press("HintNoBtn");
  press("AnswerBtn");
  EXPECT_EQ(obj("HintTitle")->text()->text, "Answer");
  EXPECT_EQ(obj("HintText1")->text()->text, "Watch a video ad to see the answer?");
  expectEveryTextEnglishAndFitting();
  controller<HintBtnController>()->notrewardHint();
  EXPECT_TRUE(obj("HintText4")->activeInHierarchy());
  expectEveryTextEnglishAndFitting();
}

// The share text in English keeps the Japanese one's form: the same lines empty, the same store
// links on the same lines, each followed by its space.
TEST_F(EnglishTexts, TheShareTextKeepsItsFormAndItsStoreLinks) {
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  };
  const std::string android = "https://vlm.example/a", iphone = "https://vlm.example/i";
  const auto en = lines(ResultBtnController::shareText(android, iphone));
  engine().language().current = Lang::Japanese;
  const auto ja = lines(ResultBtnController::shareText(android, iphone));
  ASSERT_EQ(en.size(), ja.size());
  for (size_t i = 0; i < en.size(); ++i) {
    SCOPED_TRACE(en[i]);
    EXPECT_EQ(en[i].empty(), ja[i].empty());
    EXPECT_FALSE(hasCjkOrFullWidth(en[i]));
    for (const std::string& link : {android, iphone})
      EXPECT_EQ(en[i].find(link + " ") != std::string::npos, ja[i].find(link + " ") != std::string::npos);
  }
  EXPECT_NE(en, ja);
}

TEST_F(EnglishTexts, TheCouldNotSaveNoticeSpeaksEnglish) {
  startGame();
  showSaveNotice();
  ASSERT_TRUE(obj("SaveNoticeText"));
  expectEveryTextEnglishAndFitting();
}

TEST_F(EnglishTexts, TheTitleResultAndDemoScreensSpeakEnglish) {
  for (const char* scene : {"02_TitleScene", "04_ResultScene", "00_DemoScene"}) {
    SCOPED_TRACE(scene);
    engine().loadScene(scene);
    wait(9);
    expectEveryTextEnglishAndFitting();
  }
}

}  // namespace
}  // namespace tv::test

/*
 * Drives the hint overlay of a running game by pressing its buttons, then checks which of its
 * objects are active and what they say. The save record sets the starting point: HintNum picks the
 * stage, and Hint tells whether that stage is already unlocked. A locked stage leads to the
 * question and from there to a video, while an unlocked one goes straight to its text. The fixture
 * opens the overlay and has one check for each of those two states. Texts are compared either with
 * strings quoted here or with what hintText and answerText return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exploration/GameDirector.h"
#include "overlays/HintBtnController.h"
#include "overlays/HintTexts.h"
#include "platform/Device.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

// The answer's heading starts with an ordinary space before its three full-width ones and the
// hint's does not. The comparisons are exact, so neither prefix can be made from the other by
// swapping the word.
const std::string kHint = "\u3000\u3000\u3000【脱出のヒント】\n";
const std::string kAnswer = " \u3000\u3000\u3000【脱出の答え】\n";
const char* kHintQuestion = "動画広告を視聴してヒントを見ますか？";
const char* kAnswerQuestion = "動画広告を視聴して答えを見ますか？";

class HintOverlayTest : public GameFixture {
 protected:
  // Opens the menu and presses its hint (0) or answer (1) button.
  void openOverlay(int num) {
    // The menu button is pressed only while the menu takes no input, so a test can call this again
    // after closing the overlay, whether or not the menu stayed open behind it.
    if (!takesInput(*obj("MenuCanvas")->group())) press("MenuButton");
    press(num == 0 ? "HintBtn" : "AnswerBtn");
  }
  CanvasGroup& overlay() { return *obj("HintCanvas")->group(); }
  bool active(const std::string& name) const { return obj(name)->activeInHierarchy(); }
  // Reads the text even when the object is hidden, so a test that needs it on screen also calls
  // expectShowingText.
  const std::string& shown() const { return obj("HintText3")->text()->text; }

  void expectAsking(const std::string& question) {
    EXPECT_TRUE(takesInput(overlay()));
    EXPECT_FLOAT_EQ(overlay().alpha, 1);
    for (const char* o : {"HintText1", "HintText2", "HintNoBtn", "HintYesBtn"}) EXPECT_TRUE(active(o)) << o;
    for (const char* o : {"HintText3", "HintText4", "HintCloseBtn"}) EXPECT_FALSE(active(o)) << o;
    EXPECT_EQ(obj("HintText1")->text()->text, question);
  }
  // HintText4, the message for a missing video, shares the close button with this state, so it has
  // to be checked as hidden here.
  void expectShowingText() {
    EXPECT_TRUE(takesInput(overlay()));
    for (const char* o : {"HintText3", "HintCloseBtn"}) EXPECT_TRUE(active(o)) << o;
    for (const char* o : {"HintText1", "HintText2", "HintText4", "HintNoBtn", "HintYesBtn"})
      EXPECT_FALSE(active(o)) << o;
  }
};

TEST_F(HintOverlayTest, AsksBeforeALockedStage) {
  startGame();
  EXPECT_FLOAT_EQ(overlay().alpha, 0);
  EXPECT_FALSE(takesInput(overlay()));
  openOverlay(0);
  expectAsking(kHintQuestion);
  press("HintNoBtn");
  EXPECT_FALSE(takesInput(overlay()));
  EXPECT_FLOAT_EQ(overlay().alpha, 0);
  openOverlay(1);
  expectAsking(kAnswerQuestion);
  // Dropping the lines recorded so far makes the counts below cover the No press alone, without
  // the presses that opened the overlay.
  lines.clear();
  press("HintNoBtn");
  EXPECT_EQ(count("se SE/SE_Common_Select"), 1);
  EXPECT_EQ(count("ad rewarded show"), 0);
}

struct QuotedCase {
  int stage;
  int num;  // 0 the hint, 1 the answer
  std::string text;
};

class HintQuotedTest : public HintOverlayTest, public testing::WithParamInterface<QuotedCase> {};

// An unlocked stage shows its text at once, exactly as written.
TEST_P(HintQuotedTest, ShowsTheTextOfTheStage) {
  const QuotedCase c = GetParam();
  // Builds the record of a player who has reached the stage: for stage 3, flags 1 and 2 are set
  // and HintNum is 3. Hint being true is what skips the question.
  startGame([&](SaveData& s) {
    for (int n = 1; n < c.stage; ++n) s.setFlag(n, true);
    s.HintNum = c.stage;
    s.Hint = true;
  });
  openOverlay(c.num);
  expectShowingText();
  EXPECT_EQ(shown(), c.text);
  // the window's heading says what was asked for
  EXPECT_EQ(obj("HintTitle")->text()->text, c.num == 0 ? "ヒント" : "答え");
}

// Line breaks are part of the expected text, even inside a word, as in the last of these three.
const std::string kDefaultHint = kHint + "手持ちのアイテムを調べよう。";
const std::string kSharkHint = kHint + "サメくんに話しかけてみよう。";
const std::string kKappaHint = kHint + "カッパちゃんに話しかけてみよ\nう。";

INSTANTIATE_TEST_SUITE_P(
    Quoted, HintQuotedTest,
    testing::Values(
        QuotedCase{1, 0, kHint + "遠くに小さな島が見える。近く\nを調べよう。"},
        QuotedCase{1, 1, kAnswer + "海の右側、小さな島が見える場\n所の手前、砂に埋まったオイス\nターナイフを入手。"},
        QuotedCase{3, 0, kHint + "貝が開いた！丸い真珠が入って\nいるのと入っていないのがある\nね。"},
        QuotedCase{3, 1,
                   kAnswer + "座礁した船の右側、\n青色の引き出しの上段、\n上列左から丸無し・丸・丸、\n"
                             "下列左から丸・丸無しを入力\n（貝の真珠の有無）"},
        QuotedCase{7, 1,
                   kAnswer +
                       "手持ちの「パチンコ」と「ビー\n玉」を組み合わせる（２回タッ\nプでアイテム拡大。もう一つの\n"
                       "アイテムを選択して拡大したア\nイテムに重ねる）"},
        QuotedCase{7, 0, kDefaultHint}, QuotedCase{12, 0, kDefaultHint}, QuotedCase{28, 0, kDefaultHint},
        QuotedCase{49, 0, kDefaultHint}, QuotedCase{14, 0, kSharkHint}, QuotedCase{34, 0, kSharkHint},
        QuotedCase{16, 0, kKappaHint}, QuotedCase{33, 0, kKappaHint},
        QuotedCase{55, 0, kHint + "イカダとパドル！これでやっと\n島から抜け出せる！"},
        QuotedCase{55, 1, kAnswer + "砂浜中央の先の海にあるイカダ\nにパドルを使用して脱出！"}),
    [](const testing::TestParamInfo<QuotedCase>& i) {
      // The test framework needs distinct names within a suite. Stage and kind together give them,
      // such as Stage7Hint and Stage7Answer, so a second case with the same pair would clash.
      return "Stage" + std::to_string(i.param.stage) + (i.param.num == 0 ? "Hint" : "Answer");
    });

// Stages that share a hint still tell their own answer.
TEST_F(HintOverlayTest, SharedHintsKeepTheirOwnAnswers) {
  for (int stage : {14, 16, 33, 34}) {
    SCOPED_TRACE(stage);
    startGame([&](SaveData& s) {
      for (int n = 1; n < stage; ++n) s.setFlag(n, true);
      s.HintNum = stage;
      s.Hint = true;
      // every opening of the menu counts towards its interstitial
      s.Admob_I = 0;
    });
    openOverlay(1);
    EXPECT_EQ(shown(), *answerText(stage));
  }
  // Stages 33 and 16 show one hint, and 34 and 14 another, so these are the pairs where an answer
  // looked up by its hint would come out wrong.
  EXPECT_NE(*answerText(33), *answerText(16));
  EXPECT_NE(*answerText(34), *answerText(14));
}

// A watched video unlocks the stage: saved, and the answer then opens without asking.
TEST_F(HintOverlayTest, AVideoUnlocksTheHintAndTheAnswer) {
  startGame();
  openOverlay(0);
  lines.clear();
  press("HintYesBtn");
  EXPECT_EQ(count("se SE/SE_Common_Select"), 1);
  EXPECT_EQ(count("ad rewarded show"), 1) << traceText();
  // Long enough for the reward to arrive while the ad is still open. The text is checked before
  // AdClose is pressed, so the unlock does not depend on closing the ad.
  wait(5.1);
  EXPECT_TRUE(save().Hint);
  ASSERT_TRUE(readSaveFile().has_value());
  EXPECT_NE(readSaveFile()->find("\"Hint\":true"), std::string::npos);
  expectShowingText();
  EXPECT_EQ(shown(), *hintText(1));
  press("AdClose");
  wait(0.1);
  press("HintCloseBtn");
  EXPECT_FALSE(takesInput(overlay()));
  EXPECT_FLOAT_EQ(overlay().alpha, 0);

  openOverlay(1);
  expectShowingText();
  EXPECT_EQ(shown(), *answerText(1));
}

TEST_F(HintOverlayTest, AVideoClosedEarlyLeavesTheQuestion) {
  startGame();
  openOverlay(1);
  press("HintYesBtn");
  wait(2);
  press("AdClose");
  wait(1);
  EXPECT_FALSE(save().Hint);
  expectAsking(kAnswerQuestion);
  lines.clear();
  // Clearing the lines first means the one ad counted belongs to this second press, which shows
  // that a video given up early can be tried again.
  press("HintYesBtn");
  EXPECT_EQ(count("ad rewarded show"), 1) << traceText();
}

TEST_F(HintOverlayTest, NoVideoShowsTheMessageAndAsksAgainNextTime) {
  // Set before the game starts, so the whole run of the game has no ad to show.
  device().adNetworkFills = false;
  startGame();
  openOverlay(0);
  press("HintYesBtn");
  for (const char* o : {"HintText4", "HintCloseBtn"}) EXPECT_TRUE(active(o)) << o;
  for (const char* o : {"HintText1", "HintText2", "HintText3", "HintNoBtn", "HintYesBtn"}) EXPECT_FALSE(active(o)) << o;
  EXPECT_FALSE(save().Hint);
  press("HintCloseBtn");
  openOverlay(0);
  expectAsking(kHintQuestion);
}

// The text follows the stage at the moment it is shown, not the one the overlay opened on.
TEST_F(HintOverlayTest, RewardReadsTheStageWhenItArrives) {
  startGame();
  openOverlay(0);
  save().HintNum = 2;
  // Calling the reward directly leaves room to change HintNum between opening the overlay and the
  // reward, with no video in between.
  controller<HintBtnController>()->rewardHint();
  EXPECT_EQ(shown(), *hintText(2));
}

TEST_F(HintOverlayTest, AStageOutsideTheTablesKeepsTheLastText) {
  startGame([](SaveData& s) { s.Hint = true; });
  openOverlay(0);
  ASSERT_EQ(shown(), *hintText(1));
  press("HintCloseBtn");
  // These lie just outside the stages 1 to 55. The answer is asked for, yet the hint of stage 1
  // stays, because a stage without a text leaves the last one in place.
  for (int stage : {0, 56}) {
    save().HintNum = stage;
    openOverlay(1);
    expectShowingText();
    EXPECT_EQ(shown(), *hintText(1)) << stage;
    press("HintCloseBtn");
  }
}

// Releasing some other step leaves the unlocked stage alone; its own step moves the stage on.
TEST_F(HintOverlayTest, HintSurvivesAnOutOfOrderRelease) {
  startGame([](SaveData& s) {
    s.setDone(Step::OysterKnifeFound);
    s.setDone(Step::ShellsOpened);
    s.HintNum = 3;
    s.Hint = true;
  });
  auto* director = controller<GameDirector>();
  ASSERT_NE(director, nullptr);
  director->releaseFlag(Step::BottleOpen);
  wait(3);
  EXPECT_TRUE(save().Hint);
  EXPECT_EQ(save().HintNum, 3);
  openOverlay(1);
  expectShowingText();
  EXPECT_EQ(shown(), *answerText(3));
  press("HintCloseBtn");

  // This is the step stage 3 waits for. Its release moves HintNum to 4 and clears Hint, so the
  // next stage has to be unlocked anew.
  director->releaseFlag(Step::TopBlueDrawerOpen);
  wait(3);
  EXPECT_FALSE(save().Hint);
  EXPECT_EQ(save().HintNum, 4);
  openOverlay(0);
  expectAsking(kHintQuestion);
}

}  // namespace
}  // namespace tv::test

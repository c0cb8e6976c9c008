#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Settings.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

class ResultTest : public GameFixture {
 protected:
  void startResult(bool clearedBefore, double settle = 0) {
    startFrom([&](SaveData& s) { s.Clear = clearedBefore; });
    engine().loadScene("04_ResultScene");
    engine().advance(settle);
  }
  CanvasGroup& group(const std::string& name) { return *obj(name)->group(); }
  static constexpr double kReviewFade = 0.18;
  // a prompt answers a second after it starts to show: the review from 9 s into the scene
  static constexpr double kReviewAnswers = 9.01;
  // from the answer to the review until the LINE prompt answers
  static constexpr double kLineShown = 0.7 + 1 + 0.01;
};

TEST_F(ResultTest, FadesInPlaysTheJingleAndShowsTheButtonsAtSevenSeconds) {
  startResult(true);
  EXPECT_FALSE(obj("ADImageResult1")->activeSelf());
  EXPECT_FALSE(obj("ADImageResult2")->activeSelf());
  // Alpha and input are checked apart, because a fully transparent group could still catch taps.
  for (const char* c : {"ResultButtonCanvas", "LINECanvas", "ReviewCanvas"}) {
    EXPECT_FLOAT_EQ(group(c).alpha, 0) << c;
    EXPECT_FALSE(takesInput(group(c))) << c;
  }
  wait(1.5);
  EXPECT_NEAR(group("CanvasWhiteResult").alpha, 0.5f, 0.01f);
  EXPECT_DOUBLE_EQ(timeOf("se SE/SE_Result"), 0.5);
  wait(1.5);
  EXPECT_FLOAT_EQ(group("CanvasWhiteResult").alpha, 0);
  // The waits add up to 1.5 + 1.5 + 3.99 = 6.99 s, just before the buttons start to appear. The
  // next wait reaches 7.5 s, halfway through a fade of one second.
  wait(3.99);
  EXPECT_FLOAT_EQ(group("ResultButtonCanvas").alpha, 0);
  wait(0.51);
  EXPECT_NEAR(group("ResultButtonCanvas").alpha, 0.5f, 0.01f);
  // visible but not yet tappable
  lines.clear();
  // The tap falls through the half-faded button to the background, and no button sound is played.
  EXPECT_EQ(press("TitleBtn")->name, "ResultBgImage");
  EXPECT_TRUE(linesMatching("se SE/").empty());
  wait(0.5);
  EXPECT_FLOAT_EQ(group("ResultButtonCanvas").alpha, 1);
  EXPECT_TRUE(takesInput(group("ResultButtonCanvas")));
  EXPECT_EQ(press("TitleBtn")->name, "TitleBtn");
  EXPECT_EQ(count("se SE/SE_Common_Select"), 1);
}

TEST_F(ResultTest, FirstCompletionSavesClearAndAsksForAReviewOnce) {
  startResult(false, 6.9);
  EXPECT_EQ(count("save"), 0);
  wait(0.1);
  EXPECT_DOUBLE_EQ(timeOf("save"), 7.0);
  EXPECT_TRUE(save().Clear);
  ASSERT_TRUE(readSaveFile().has_value());
  EXPECT_NE(readSaveFile()->find("\"Clear\":true"), std::string::npos);
  wait(0.99);
  EXPECT_FLOAT_EQ(group("ReviewCanvas").alpha, 0);
  wait(0.21);
  EXPECT_FLOAT_EQ(group("ReviewCanvas").alpha, 1);
  EXPECT_FALSE(takesInput(group("ReviewCanvas")));
  wait(0.81);
  EXPECT_TRUE(takesInput(group("ReviewCanvas")));
  // the prompt covers the result buttons
  EXPECT_EQ(press("TitleBtn")->name, "ReviewBg");

  // the next completion, after a restart, asks nothing and writes nothing
  SaveData::ResetForTests();
  lines.clear();
  engine().loadScene("04_ResultScene");
  wait(10);
  EXPECT_FLOAT_EQ(group("ReviewCanvas").alpha, 0);
  EXPECT_FALSE(takesInput(group("ReviewCanvas")));
  EXPECT_EQ(count("save"), 0);
}

// A prompt covers the result buttons from its first frame; its own buttons answer only a second
// after it starts to show. So a tap meant for the result screen cannot answer the once-only
// review prompt, nor the LINE prompt that follows it.
TEST_F(ResultTest, PromptsHoldTapsForTheirFirstSecond) {
  engine().settings().set("link_store_app", "https://store.example/store/apps/details?id=game");
  engine().settings().set("link_line_add_friend", "https://line.example/@maker");
  startResult(false, 8.05);
  lines.clear();
  ASSERT_GT(group("ReviewCanvas").alpha, 0);
  ASSERT_LT(group("ReviewCanvas").alpha, 1);
  for (double at : {8.05, 8.5, 8.95}) {
    wait(at - engine().now());
    EXPECT_EQ(press("TitleBtn")->name, "ReviewBg") << at;
    press("ReviewBtnYes");
  }
  EXPECT_EQ(count("url https://store.example/store/apps/details?id=game"), 0);
  EXPECT_TRUE(linesMatching("se SE/").empty());
  EXPECT_FLOAT_EQ(group("ReviewCanvas").alpha, 1);
  EXPECT_FLOAT_EQ(group("LINECanvas").alpha, 0);

  // the LINE prompt that follows the answer holds taps through the pause and its first second
  wait(kReviewAnswers - engine().now());
  EXPECT_EQ(press("ReviewBtnNo")->name, "ReviewBtnNo");
  const double answered = engine().now();
  for (double at : {0.05, 0.6, 0.75, 1.2, 1.65}) {
    wait(answered + at - engine().now());
    EXPECT_EQ(press("ReviewBtn")->name, "LINEBg") << at;
    press("LINEBtn1");
  }
  EXPECT_EQ(count("url https://store.example/store/apps/details?id=game"), 0);
  EXPECT_EQ(count("url https://line.example/@maker"), 0);
  wait(answered + kLineShown - engine().now());
  EXPECT_FLOAT_EQ(group("LINECanvas").alpha, 1);
  EXPECT_TRUE(takesInput(group("LINECanvas")));
}

// The second prompt waits half a second after the first is gone, so the tap that answered the
// review cannot answer the LINE prompt too.
TEST_F(ResultTest, TheLinePromptShowsHalfASecondAfterTheReviewIsGone) {
  startResult(false, kReviewAnswers);
  press("ReviewBtnNo");
  const double answered = engine().now();
  wait(kReviewFade + 1e-3);
  EXPECT_FLOAT_EQ(group("ReviewCanvas").alpha, 0);
  for (double t = kReviewFade; t < kReviewFade + 0.5; t += 0.05) {
    EXPECT_FLOAT_EQ(group("LINECanvas").alpha, 0) << t;
    wait(0.05);
  }
  wait(0.3);
  EXPECT_FLOAT_EQ(group("LINECanvas").alpha, 1) << engine().now() - answered;
  wait(answered + kLineShown - engine().now());
  EXPECT_TRUE(takesInput(group("LINECanvas")));
}

// Either answer to the review prompt brings up the LINE prompt.
TEST_F(ResultTest, ReviewPromptLeadsToTheLinePrompt) {
  engine().settings().set("link_store_app", "https://store.example/store/apps/details?id=game");
  struct Case {
    const char* button;
    int urls;
  };
  for (Case c : {Case{"ReviewBtnYes", 1}, Case{"ReviewBtnNo", 0}}) {
    SCOPED_TRACE(c.button);
    startResult(false, kReviewAnswers);
    lines.clear();
    EXPECT_EQ(press(c.button)->name, c.button);
    EXPECT_EQ(count("url https://store.example/store/apps/details?id=game"), c.urls);
    EXPECT_FALSE(takesInput(group("ReviewCanvas")));
    EXPECT_FALSE(takesInput(group("LINECanvas")));
    wait(0.2);
    EXPECT_FLOAT_EQ(group("ReviewCanvas").alpha, 0);
    wait(kLineShown - 0.2);
    EXPECT_FLOAT_EQ(group("LINECanvas").alpha, 1);
    EXPECT_TRUE(takesInput(group("LINECanvas")));
  }
}

TEST_F(ResultTest, LinePromptButtonsCloseIt) {
  engine().settings().set("link_line_add_friend", "https://line.example/@maker");
  struct Case {
    const char* button;
    int urls;
  };
  for (Case c : {Case{"LINEBtn1", 1}, Case{"LINEBtn2", 0}}) {
    SCOPED_TRACE(c.button);
    startResult(false, kReviewAnswers);
    press("ReviewBtnNo");
    wait(kLineShown);
    lines.clear();
    EXPECT_EQ(press(c.button)->name, c.button);
    EXPECT_EQ(count("url https://line.example/@maker"), c.urls);
    EXPECT_FALSE(takesInput(group("LINECanvas")));
    wait(0.2);
    EXPECT_FLOAT_EQ(group("LINECanvas").alpha, 0);
    EXPECT_EQ(press("ReviewBtn")->name, "ReviewBtn");
  }
}

TEST_F(ResultTest, ShareOpensTheTweetIntentWithTheEncodedText) {
  engine().settings().set("link_tweet_intent", "https://twitter.com/intent/tweet");
  engine().settings().set("share_link_android", "https://vlm.example/a");
  engine().settings().set("share_link_iphone", "https://vlm.example/i");
  startResult(true, 8);
  lines.clear();
  press("TweetBtn");
  ASSERT_EQ(linesMatching("url ").size(), 1u) << traceText();
  // event leaves out the time in front of the line. The address from the settings stays as it is,
  // while everything after "text=" is encoded, the two links included: their ":" and "/" become
  // %3A and %2F, line breaks %0A and spaces "+".
  EXPECT_EQ(event(linesMatching("url ")[0]),
            "url https://twitter.com/intent/tweet?text="
            "%E8%84%B1%E5%87%BA%E6%88%90%E5%8A%9F%EF%BC%81%0A%0A%E3%80%90Torvanel%E3%80%91%0A"
            "Android%EF%BC%9Ahttps%3A%2F%2Fvlm.example%2Fa+%0A"
            "iPhone%EF%BC%9Ahttps%3A%2F%2Fvlm.example%2Fi+%0A%0A"
            "%23%E8%84%B1%E5%87%BA%E3%82%B2%E3%83%BC%E3%83%A0+%23VelmoraApps");
  EXPECT_TRUE(linesMatching("se SE/").empty());
}

TEST_F(ResultTest, ReviewButtonOpensTheStorePage) {
  engine().settings().set("link_store_app", "https://store.example/store/apps/details?id=game");
  startResult(true, 8);
  press("ReviewBtn");
  EXPECT_EQ(count("url https://store.example/store/apps/details?id=game"), 1);
}

// With no ad to show, the title follows 1.5 s after the tap.
TEST_F(ResultTest, BackToTheTitleWithoutAnAd) {
  // Being offline keeps an ad from being ready, and has to be set before the scene loads.
  device().internetReachable = false;
  startResult(true, 8);
  lines.clear();
  press("TitleBtn");
  // The time of the tap, from which the 1.5 s are counted.
  const double t = engine().now();
  EXPECT_TRUE(obj("ADImageResult1")->activeSelf());
  EXPECT_TRUE(obj("ADImageResult2")->activeSelf());
  // The ad image now lies over the buttons and takes the tap, so nothing else can be started while
  // the title is awaited.
  EXPECT_EQ(press("TweetBtn")->name, "ADImageResult1");
  EXPECT_TRUE(linesMatching("url ").empty());
  // 1.49 s and then 0.02 s more bracket the change at 1.5 s from both sides.
  wait(1.49);
  EXPECT_EQ(engine().scene()->name, "04_ResultScene");
  wait(0.02);
  EXPECT_DOUBLE_EQ(timeOf("scene 02_TitleScene"), t + 1.5);
  EXPECT_EQ(count("se SE/SE_Common_Select"), 1);
  EXPECT_EQ(count("save"), 0);
}

// A loaded interstitial is shown first; the title follows when it closes, and the ad is gone.
TEST_F(ResultTest, BackToTheTitleThroughTheInterstitial) {
  startResult(true, 8);
  press("TitleBtn");
  wait(1.5);
  EXPECT_EQ(count("ad interstitial show"), 1) << traceText();
  // The scene must not change while the ad is up: closing the ad is what leads on to the title.
  EXPECT_EQ(engine().scene()->name, "04_ResultScene");
  EXPECT_FALSE(obj("ADImageResult1")->activeSelf());
  EXPECT_FALSE(obj("ADImageResult2")->activeSelf());
  // The white canvas is opaque and takes input, so the result screen can be neither seen nor
  // tapped behind the ad.
  EXPECT_FLOAT_EQ(group("CanvasWhiteResult").alpha, 1);
  EXPECT_TRUE(takesInput(group("CanvasWhiteResult")));
  wait(1);
  press("AdClose");
  wait(0.1);
  EXPECT_EQ(engine().scene()->name, "02_TitleScene");
  EXPECT_EQ(count("ad interstitial destroy"), 1) << traceText();
}

TEST_F(ResultTest, FitsTallScreens) {
  device().screenWidth = 1080;
  device().screenHeight = 2400;
  startResult(true);
  // 627.13 would show only 564 of the 578 units across: the camera grows to fit them
  EXPECT_NEAR(engine().scene()->camera->orthographicSize, 642.22, 0.01);
  // The canvases follow the camera. Half of 578 units is 289, and 289 * 2400 / 1080 = 642.22 is
  // the camera's half height; twice that is the 1284.44 expected here.
  for (const char* c : {"ResultBgCanvas", "ResultButtonCanvas", "LINECanvas", "ReviewCanvas", "CanvasWhiteResult"})
    EXPECT_NEAR(obj(c)->canvas()->referenceResolution.y, 1284.44, 0.02) << c;
}

}  // namespace
}  // namespace tv::test

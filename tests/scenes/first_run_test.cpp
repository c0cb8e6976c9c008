// A whole first run from no save file, played as a driver script.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace tv::test {
namespace {

// Adds an ordered search of the trace to the fixture. Other lines may stand between the wanted
// ones, so the test does not break when a scene traces something more.
class FirstRun : public GameFixture {
 protected:
  // Every `want` line is in the trace, each after the one before.
  void expectInOrder(const std::vector<std::string>& want) const {
    auto at = lines.begin();
    for (const std::string& w : want) {
      at = std::find(at, lines.end(), w);
      // A failed ASSERT leaves this helper but not the test that called it, so the checks after
      // the call still run.
      ASSERT_NE(at, lines.end()) << "missing or out of order: " << w << "\n" << traceText();
      // Stepping past the match means that a line wanted twice must also be traced twice.
      ++at;
    }
  }
};

TEST_F(FirstRun, SplashTitleGameMenuAndHintQuestion) {
  engine().loadScene("01_SplashScene");
  engine().advance(0);
  playScript(TV_SOURCE_DIR "/tests/scenes/first_run.script");
  // HintText1 is wanted twice with different texts, first offering a hint for watching a video ad,
  // then the answer. Their order shows that the same window is filled anew for each button. The
  // object lines carry no time, so only their place in the list dates them.
  expectInOrder({
      "0.000 scene 01_SplashScene",
      "0.000 fps 60",
      "0.200 volume bgm 1",
      "0.200 volume se 1",
      "0.500 se SE/SE_Splash_Logo",
      "1.500 analytics app_open",
      "2.400 scene 02_TitleScene",
      "4.000 tap 0.0 125.0 Btn_New",
      "4.000 se SE/SE_Title_Start",
      "4.000 se-fade SE/SE_Title_Start 2",
      "5.000 scene 03_GameScene",
      "9.500 bgm BGM/BGM_Game",
      "10.000 tap 0.0 0.0 StoryImages",
      "12.900 tap 0.0 0.0 HelpImages",
      R"(object {"name":"NorthImage","parent":"NorthCanvas","active":true,"x":0,"y":0,"w":578,"h":1028,"sprite":"North_00_Bg1","alpha":1})",
      "13.500 tap 240.0 420.0 MenuButton",
      "13.500 ad banner2 hide",
      "13.500 ad banner3 show",
      "13.500 tap -130.0 280.0 HintBtn",
      "13.500 se SE/SE_Common_Select",
      R"(object {"name":"HintText1","parent":"HintWindow","active":true,"x":0,"y":320,"w":510,"h":70,"text":"動画広告を視聴してヒントを見ますか？"})",
      "13.500 tap 120.0 -10.0 HintNoBtn",
      "13.500 tap 130.0 280.0 AnswerBtn",
      R"(object {"name":"HintText1","parent":"HintWindow","active":true,"x":0,"y":320,"w":510,"h":70,"text":"動画広告を視聴して答えを見ますか？"})",
  });
  // a first run writes no save file on the way
  EXPECT_EQ(count("save"), 0) << traceText();
  EXPECT_TRUE(linesMatching("error").empty()) << traceText();
}

}  // namespace
}  // namespace tv::test

// The driver scripts beside this file, each one ad path as the trace shows it.

#include <algorithm>
#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace tv::test {
namespace {

// Runs driver scripts against a game scene and checks the ad behaviour by the trace they leave. A
// test calls play first, since the later checks read what the script recorded in the fixture's
// lines. Event order and times are checked as whole lines, object state by fragments of the dumped
// objects, and absent or repeated events by counts. The times are exact text, so a changed delay
// in the game or in a script breaks the expected lines.
class AdScripts : public GameFixture {
 protected:
  void play(const std::string& scene, const std::string& script) {
    engine().loadScene(scene);
    engine().advance(0);
    // TV_SOURCE_DIR must expand to a quoted literal, because it is joined to the path by literal
    // concatenation.
    playScript(std::string(TV_SOURCE_DIR "/tests/ads/") + script);
  }

  // Every `want` line is in the trace, each after the one before.
  void expectInOrder(const std::vector<std::string>& want) const {
    // The position is kept between searches, so other lines may lie between two wanted ones, and a
    // line wanted twice must occur twice.
    auto at = lines.begin();
    for (const std::string& w : want) {
      at = std::find(at, lines.end(), w);
      // A failed ASSERT leaves only this helper; the calling test goes on to its remaining checks.
      ASSERT_NE(at, lines.end()) << "missing or out of order: " << w << "\n" << traceText();
      ++at;
    }
  }

  // Matches a dump from any moment of the run, so it proves that a state occurred, not when or for
  // how long.
  bool dumped(const std::string& part) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.rfind("object ", 0) == 0 && l.find(part) != std::string::npos;
    });
  }
};

// The banners are asked for at 4.500 and hidden at once, so banner1 is still inactive in the dump
// after its load at 5.000 and appears only with the show at 8.400.
TEST_F(AdScripts, FirstRunAndTheMenusInterstitial) {
  play("03_GameScene", "first_run_and_menu.script");
  expectInOrder({
      "4.500 ad banner1 load",
      "4.500 ad banner1 hide",
      "4.500 ad banner2 hide",
      "4.500 ad banner3 hide",
      "4.500 ad banner4 hide",
      "5.000 ad banner1 loaded",
      R"(object {"name":"bannerView1","parent":"AdCanvas","active":false,"x":0,"y":489,"w":578,"h":50,"sprite":"","alpha":1})",
      "8.400 ad banner1 show",
      "8.400 ad banner2 show",
      R"(object {"name":"bannerView1","parent":"AdCanvas","active":true,"x":0,"y":489,"w":578,"h":50,"sprite":"","alpha":1})",
      "11.100 ad interstitial show",
      "11.100 ad interstitial opened",
      "11.100 volume bgm 0",
      "11.100 pause",
      "14.200 tap 239.0 464.0 AdClose",
      "14.200 resume",
      "14.200 ad interstitial closed",
      "14.200 volume bgm 1",
      "14.200 ad interstitial destroy",
      "14.200 ad interstitial load",
      // music off: the second interstitial leaves the volume alone
      "14.200 volume bgm 0",
      "15.700 ad interstitial opened",
      "18.800 ad interstitial closed",
  });
  EXPECT_TRUE(dumped(
      R"("name":"BackgroundCanvas","parent":null,"active":true,"x":0,"y":0,"w":578,"h":1028,"group":{"alpha":0)"));
  EXPECT_TRUE(dumped(R"("name":"bannerView3","parent":"AdCanvas","active":true)"));
  // The single 1 comes from closing the first interstitial; the two 0s are its opening and the
  // music being turned off. A second interstitial that touched the volume would raise a count.
  EXPECT_EQ(count("volume bgm 1"), 1);
  EXPECT_EQ(count("volume bgm 0"), 2);
}

// The first video runs from 8.600 to 11.600, 3 seconds, and earns nothing; the second opens at
// 12.200 and pays at 17.200, after 5 seconds.
TEST_F(AdScripts, TheVideoForAHint) {
  play("03_GameScene", "hint_video.script");
  expectInOrder({
      "8.600 ad rewarded show",
      "8.600 ad rewarded opened",
      "11.600 resume",
      "11.600 ad rewarded closed",
      "11.600 ad rewarded load",
      "12.100 ad rewarded loaded",
      "12.200 ad rewarded opened",
      "17.200 ad rewarded reward",
      "17.200 log HandleRewardedAdRewarded event received for 1 Reward",
      "17.200 save",
      "17.400 ad rewarded closed",
  });
  EXPECT_EQ(count("ad rewarded reward"), 1);
  EXPECT_TRUE(dumped(R"("name":"HintYesBtn","parent":"HintWindow","active":true)"));
  EXPECT_TRUE(dumped(
      R"("name":"HintText3","parent":"HintWindow","active":true,"x":28,"y":130,"w":500,"h":420,"text":"　　　【脱出のヒント】)"));
  // This text begins with an ordinary space before the wide ones, unlike the hint above, and the
  // match is exact.
  EXPECT_TRUE(dumped(
      R"("name":"HintText3","parent":"HintWindow","active":true,"x":28,"y":130,"w":500,"h":420,"text":" 　　　【脱出の答え】)"));
}

// Both loads fail at 5.000 and are repeated 30 seconds later. The video is closed after 1 second
// and its successor fails at 37.600, so an interstitial stands in, and the save follows its
// closing.
TEST_F(AdScripts, NoVideoThenAnInterstitialInItsPlace) {
  play("03_GameScene", "hint_fallbacks.script");
  EXPECT_TRUE(dumped(R"("name":"HintText4","parent":"HintWindow","active":true)"));
  expectInOrder({
      "5.000 ad interstitial failed",
      "5.000 ad rewarded failed",
      "35.000 ad interstitial destroy",
      "35.000 ad interstitial load",
      "35.000 ad rewarded load",
      "36.100 ad rewarded opened",
      "37.100 ad rewarded closed",
      "37.600 ad rewarded failed",
      "38.100 ad interstitial show",
      "38.100 ad interstitial opened",
      "44.100 ad interstitial closed",
      "44.100 save",
  });
  EXPECT_EQ(count("ad rewarded reward"), 0);
  // HintText3 must appear both inactive and active among the dumps; the order of the two is not
  // checked here.
  EXPECT_TRUE(dumped(R"("name":"HintText3","parent":"HintWindow","active":false)"));
  EXPECT_TRUE(dumped(
      R"("name":"HintText3","parent":"HintWindow","active":true,"x":28,"y":130,"w":500,"h":420,"text":"　　　【脱出のヒント】)"));
}

TEST_F(AdScripts, NoNetworkNoRequestUntilThirtySecondsAfterItReturns) {
  play("03_GameScene", "network_off.script");
  expectInOrder({"5.000 ad interstitial failed", "5.000 ad rewarded failed", "65.000 ad interstitial destroy",
                 "65.000 ad interstitial load", "65.000 ad rewarded load", "65.500 ad interstitial loaded",
                 "65.500 ad rewarded loaded"});
  // Two loads are the first and the one at 65.000. The ordered list tolerates extra lines, so only
  // these counts show that nothing was requested in between.
  EXPECT_EQ(count("ad interstitial load"), 2);
  EXPECT_EQ(count("ad rewarded load"), 2);
}

// The interstitial comes 1.5 seconds after the tap, and the title scene loads only once it is
// closed, at 16.800.
TEST_F(AdScripts, TheResultScenesWayBackThroughItsInterstitial) {
  play("04_ResultScene", "result_scene.script");
  expectInOrder({"0.000 ad interstitial load", "0.500 ad interstitial loaded", "11.200 tap 0.0 -352.0 TitleBtn",
                 "12.700 ad interstitial show", "12.700 ad interstitial opened", "12.700 pause",
                 "16.800 tap 239.0 464.0 AdClose", "16.800 resume", "16.800 ad interstitial closed",
                 "16.800 scene 02_TitleScene"});
}

TEST_F(AdScripts, TheResultScenesWayBackWithoutANetwork) {
  play("04_ResultScene", "result_scene_offline.script");
  // With no ad to show, the scene changes at 12.700, the moment the interstitial would have
  // opened.
  expectInOrder({"0.500 ad interstitial failed", "11.200 tap 0.0 -352.0 TitleBtn", "12.700 scene 02_TitleScene"});
  EXPECT_EQ(count("ad interstitial show"), 0);
}

}  // namespace
}  // namespace tv::test

// The result scene's way back to the title: through its interstitial when one has loaded,
// straight away when none has.

#include <string>

#include "platform/Device.h"
#include "platform/Sound.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

class ResultAds : public GameFixture {
 protected:
  // A later completion (no review prompt), the result buttons ready to take taps.
  void reachResult(bool music) {
    sound().SetBaseVolumeBGM(music ? 1 : 0);
    startFrom([&](SaveData& s) {
      s.Clear = true;
      s.BGM = music;
    });
    engine().loadScene("04_ResultScene");
    wait(9);
  }
  std::string sceneName() const { return engine().scene()->name; }
  // How often `ev` happened while the result scene ran.
  int countInResult(const std::string& ev) const {
    int n = 0;
    for (const auto& e : events()) {
      if (e == "scene 02_TitleScene") break;
      n += e == ev;
    }
    return n;
  }
};

TEST_F(ResultAds, TheTitleButtonLeadsThroughTheLoadedInterstitial) {
  for (bool music : {true, false}) {
    SCOPED_TRACE(music ? "music on" : "music off");
    TearDown();
    SetUp();
    reachResult(music);
    EXPECT_EQ(count("ad interstitial loaded"), 1);
    press("TitleBtn");
    wait(1.49);
    EXPECT_EQ(count("ad interstitial show"), 0);
    wait(0.02);
    EXPECT_EQ(count("ad interstitial opened"), 1);
    EXPECT_TRUE(engine().paused());
    EXPECT_EQ(countInResult("volume bgm 0"), music ? 1 : 0);
    wait(10);
    EXPECT_EQ(sceneName(), "04_ResultScene") << "the title waits for the ad";
    press("AdClose");
    wait(0.1);
    EXPECT_EQ(sceneName(), "02_TitleScene");
    EXPECT_FALSE(engine().paused());
    EXPECT_EQ(countInResult("volume bgm 1"), music ? 1 : 0);
    EXPECT_EQ(countInResult("resume"), 1);
    EXPECT_EQ(obj("AdScreen"), nullptr);
  }
}

TEST_F(ResultAds, WithNoNetworkTheTitleFollowsOneAndAHalfSecondsAfterTheTap) {
  device().internetReachable = false;
  reachResult(true);
  EXPECT_EQ(count("ad interstitial failed"), 1);
  press("TitleBtn");
  double tapped = engine().now();
  wait(3);
  EXPECT_EQ(sceneName(), "02_TitleScene");
  EXPECT_NEAR(timeOf("scene 02_TitleScene"), tapped + 1.5, 1e-6);
  EXPECT_EQ(count("ad interstitial show"), 0);
}

TEST_F(ResultAds, AFailedInterstitialIsAskedForAgainOnceTheNetworkIsBack) {
  device().internetReachable = false;
  reachResult(true);
  wait(40);  // 49 s: the check at 30.5 s found no network
  EXPECT_EQ(count("ad interstitial load"), 1);
  device().internetReachable = true;
  wait(12);  // the check at 60.5 s
  EXPECT_EQ(count("ad interstitial load"), 2);
  EXPECT_EQ(count("ad interstitial destroy"), 1);
  EXPECT_EQ(count("ad interstitial loaded"), 1);
  press("TitleBtn");
  wait(1.6);
  EXPECT_EQ(count("ad interstitial opened"), 1);
}

}  // namespace
}  // namespace tv::test

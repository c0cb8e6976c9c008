// The game scene's ads as a player meets them: banners, the menu's interstitial, the video
// for a hint, and what happens without a network.

#include <algorithm>
#include <string>

#include "ads/GameGoogleMobileAds.h"
#include "overlays/MenuBtnController.h"
#include "platform/Device.h"
#include "platform/Sound.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

// Drives the running game scene by pressing named buttons and advancing simulated time, then
// checks the event trace, the objects on screen, the sound volume and the save data. Tests that
// need the timing of the first ad requests use startFrom, set the device's network state and then
// call loadGame with the seconds to run; the others start from startGame. Waits are chosen to land
// just before and just after a deadline, so changing a delay in the ad code moves the numbers
// here. Loops that need a fresh game for each case call TearDown and SetUp themselves, because
// gtest runs them only once around a whole test.
class GameAds : public GameFixture {
 protected:
  // False both for an object that is hidden, itself or through a parent, and for one that does not
  // exist.
  bool visible(const std::string& name) const {
    GameObject* o = obj(name);
    return o && o->activeInHierarchy();
  }

  // Menu, hint button, yes: asks for a video.
  void askForHintVideo() {
    press("MenuButton");
    press("HintBtn");
    press("HintYesBtn");
  }

  GameGoogleMobileAds* gameAds() const { return controller<GameGoogleMobileAds>(); }
};

TEST_F(GameAds, NothingLoadsBeforeFourAndAHalfSecondsThenEverything) {
  startFrom([](SaveData& s) { s.Tutorial = false; });
  loadGame(6);
  for (const char* ev : {"ad banner1 load", "ad banner2 load", "ad banner3 load", "ad banner4 load",
                         "ad interstitial load", "ad rewarded load"})
    EXPECT_NEAR(timeOf(ev), 4.5, 1e-6) << ev;
  auto ev = events();
  // Position in the trace, needed because all six loads carry the same time, 4.5 s, and only their
  // order tells them apart.
  auto at = [&](const char* e) { return std::find(ev.begin(), ev.end(), e) - ev.begin(); };
  EXPECT_LT(at("ad banner4 load"), at("ad interstitial load"));
  EXPECT_LT(at("ad interstitial load"), at("ad rewarded load"));
  EXPECT_NEAR(timeOf("ad rewarded loaded"), 5.0, 1e-6);
}

TEST_F(GameAds, StripsWaitForTheFirstRunHelpAndRectanglesStayHidden) {
  for (bool tutorial : {true, false}) {
    SCOPED_TRACE(tutorial ? "first run" : "help already read");
    TearDown();
    SetUp();
    startFrom([&](SaveData& s) { s.Tutorial = tutorial; });
    loadGame(6);
    EXPECT_EQ(visible("bannerView1"), !tutorial);
    EXPECT_EQ(visible("bannerView2"), !tutorial);
    EXPECT_FALSE(visible("bannerView3"));
    EXPECT_FALSE(visible("bannerView4"));
    // A missing object also counts as not visible, so this makes sure the rectangles were created
    // and are merely hidden.
    ASSERT_NE(obj("bannerView3"), nullptr);
    ASSERT_NE(obj("bannerView4"), nullptr);
  }
}

TEST_F(GameAds, TheMenusThirdOpeningShowsTheInterstitialAndTheReturnShowsNoPauseOverlay) {
  startGame();
  for (int i = 0; i < 2; ++i) {
    press("MenuButton");
    wait(2);
    press("CloseBtn");
  }
  EXPECT_EQ(count("ad interstitial show"), 0);
  press("MenuButton");
  EXPECT_TRUE(visible("ADImage1"));
  // 1.49 s and then 0.02 s more bracket the 1.5 s between opening the menu and the interstitial.
  wait(1.49);
  EXPECT_EQ(count("ad interstitial show"), 0);
  wait(0.02);
  EXPECT_EQ(count("ad interstitial opened"), 1);
  EXPECT_TRUE(engine().paused());
  EXPECT_FALSE(visible("bannerView1"));
  EXPECT_FALSE(visible("bannerView3"));
  EXPECT_EQ(sound().BaseVolumeBGM(), 0);

  wait(8);
  press("AdClose");
  EXPECT_FALSE(engine().paused());
  EXPECT_EQ(obj("BackgroundCanvas")->group()->alpha, 0) << "a pause overlay after the game's own ad";
  EXPECT_FALSE(controller<MenuBtnController>()->isnotBg);
  EXPECT_TRUE(visible("bannerView1"));
  EXPECT_TRUE(visible("bannerView3"));
  EXPECT_EQ(sound().BaseVolumeBGM(), 1);
  EXPECT_FALSE(save().Hint) << "the menu's interstitial unlocks nothing";
  // a fresh interstitial straight away
  EXPECT_EQ(count("ad interstitial destroy"), 1);
  wait(0.5);
  EXPECT_EQ(count("ad interstitial loaded"), 1);

  // the next plain trip to the background shows the overlay again
  engine().setPaused(true);
  engine().setPaused(false);
  EXPECT_EQ(obj("BackgroundCanvas")->group()->alpha, 1);
}

TEST_F(GameAds, AVideoWatchedToTheEndUnlocksTheHintAndTheAnswer) {
  startGame();
  askForHintVideo();
  // A step of no length lets the requested ad open without using up any of the video's time.
  engine().advance(0);
  EXPECT_EQ(count("ad rewarded opened"), 1);
  // The reward falls 5 s after opening: 4.9 s is too early, 5.1 s is past it.
  wait(4.9);
  EXPECT_FALSE(save().Hint);
  wait(0.2);
  EXPECT_TRUE(save().Hint);
  EXPECT_EQ(count("log HandleRewardedAdRewarded event received for 1 Reward"), 1);
  // Read before the ad is closed, so it is the reward itself that must write the file, not the
  // return to the game.
  ASSERT_TRUE(readSaveFile().has_value());
  EXPECT_NE(readSaveFile()->find("\"Hint\":true"), std::string::npos) << "the reward is saved at once";
  press("AdClose");
  EXPECT_TRUE(visible("HintText3"));
  EXPECT_FALSE(visible("HintYesBtn"));
  // Copied now because the answer later appears in the same HintText3 object, and the two texts
  // must differ.
  const std::string hint = obj("HintText3")->text()->text;
  EXPECT_FALSE(hint.empty());

  press("HintCloseBtn");
  press("AnswerBtn");
  EXPECT_TRUE(visible("HintText3")) << "the answer needs no second video";
  EXPECT_NE(obj("HintText3")->text()->text, hint);
  EXPECT_EQ(count("ad rewarded show"), 1);
  wait(0.5);
  EXPECT_EQ(count("ad rewarded loaded"), 1) << "a fresh video once the old one closed";
}

TEST_F(GameAds, AVideoClosedEarlyUnlocksNothingAndLeavesTheQuestion) {
  startGame();
  askForHintVideo();
  wait(4);
  press("AdClose");
  wait(10);
  EXPECT_FALSE(save().Hint);
  EXPECT_EQ(count("ad rewarded reward"), 0);
  EXPECT_TRUE(visible("HintYesBtn"));
  EXPECT_TRUE(visible("HintText2"));
  EXPECT_FALSE(visible("HintText3"));
  EXPECT_EQ(count("ad rewarded loaded"), 1) << "a fresh video once the old one closed";
}

TEST_F(GameAds, AnInterstitialStandsInForAMissingVideoAndUnlocksOnlyWhenClosed) {
  startGame();
  askForHintVideo();
  wait(1);
  // Set before the close, since closing the video is what requests the next one.
  device().adNetworkFills = false;  // the next video does not come
  press("AdClose");
  wait(1);
  // The failed request stays failed: filling again helps only later requests, so the second yes
  // still finds no video.
  device().adNetworkFills = true;
  EXPECT_EQ(count("ad rewarded failed"), 1);

  press("HintYesBtn");
  engine().advance(0);
  EXPECT_EQ(count("ad interstitial opened"), 1);
  // Far longer than the 5 s that earn a video's reward; with the interstitial, time alone must
  // unlock nothing.
  wait(20);
  EXPECT_FALSE(save().Hint) << "unlocked while the interstitial still plays";
  press("AdClose");
  EXPECT_TRUE(save().Hint);
  EXPECT_TRUE(visible("HintText3"));
  ASSERT_TRUE(readSaveFile().has_value());
  EXPECT_NE(readSaveFile()->find("\"Hint\":true"), std::string::npos);
}

TEST_F(GameAds, WithNoVideoAtAllThePlayerIsToldSo) {
  startFrom([](SaveData& s) { s.Tutorial = false; });
  device().adNetworkFills = false;
  loadGame(6);
  askForHintVideo();
  EXPECT_TRUE(visible("HintText4"));
  EXPECT_FALSE(visible("HintYesBtn"));
  EXPECT_EQ(count("ad rewarded show"), 0);
  EXPECT_EQ(count("ad interstitial show"), 0);
  EXPECT_FALSE(save().Hint);
}

TEST_F(GameAds, WithoutANetworkNothingIsAskedForUntilThirtySecondsAfterItReturns) {
  startFrom([](SaveData& s) { s.Tutorial = false; });
  device().internetReachable = false;
  loadGame(6);
  EXPECT_EQ(count("ad interstitial failed"), 1);
  EXPECT_EQ(count("ad rewarded failed"), 1);
  wait(44);  // 50 s: the checks at 35 s found nothing
  EXPECT_EQ(count("ad interstitial load"), 1);
  EXPECT_EQ(count("ad rewarded load"), 1);
  device().internetReachable = true;
  // The checks keep their own 30 s rhythm, 35 s and then 65 s, wherever in between the network
  // returns. It returns at 50 s here, so 64.9 s shows no new request and 65.1 s shows the second.
  wait(14.9);
  EXPECT_EQ(count("ad interstitial load"), 1);
  wait(0.2);
  EXPECT_EQ(count("ad interstitial load"), 2);
  EXPECT_EQ(count("ad rewarded load"), 2);
  EXPECT_NEAR(timeOf("ad interstitial destroy"), 65, 1e-6) << "the failed one goes first";
  wait(0.5);
  EXPECT_TRUE(gameAds()->interstitial->IsLoaded());
  EXPECT_TRUE(gameAds()->rewardedAd->IsLoaded());
  // Long enough for several more 30 s checks, had the loop gone on after the successful load.
  wait(120);
  EXPECT_EQ(count("ad interstitial load"), 2) << "one retry, then the loop ends";
}

TEST_F(GameAds, WithMusicOffAFullScreenAdLeavesTheMusicVolumeAlone) {
  struct Case {
    bool music;
    bool video;  // the hint's video, else the menu's interstitial
  };
  for (Case c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
    SCOPED_TRACE(std::string(c.music ? "music on, " : "music off, ") + (c.video ? "video" : "interstitial"));
    TearDown();
    SetUp();
    startGame([&](SaveData& s) {
      s.BGM = c.music;
      // Two openings already counted, so the next press of the menu button is the third and brings
      // the interstitial.
      s.Admob_I = 2;
    });
    sound().SetBaseVolumeBGM(c.music ? 1 : 0);
    // Only volume changes made from here on may count, not those of the setup.
    lines.clear();
    if (c.video) {
      press("MenuButton");  // shows the interstitial too, 1.5 s later: see it out first
      wait(2);
      press("AdClose");
      press("HintBtn");
      press("HintYesBtn");
    } else {
      press("MenuButton");
    }
    // Covers both cases: the interstitial's 1.5 s delay and the video's 5 s.
    wait(6);
    EXPECT_EQ(count("ad " + std::string(c.video ? "rewarded" : "interstitial") + " opened"), 1);
    press("AdClose");
    // Tested as more than zero because the video case passes through two full-screen ads, each of
    // which may change the volume.
    EXPECT_EQ(count("volume bgm 0") > 0, c.music);
    EXPECT_EQ(count("volume bgm 1") > 0, c.music);
    EXPECT_EQ(sound().BaseVolumeBGM(), c.music ? 1 : 0);
  }
}

TEST_F(GameAds, APendingShowWaitsUpToASecondForItsInterstitial) {
  struct Case {
    double at;  // when the show is asked for; the interstitial arrives at 5 s
    bool shown;
  };
  // Asked for at 4.6 s, the show has 0.4 s to wait and succeeds; asked for at 3.9 s, its second is
  // over at 4.9 s, just before the interstitial arrives.
  for (Case c : {Case{4.6, true}, Case{3.9, false}}) {
    SCOPED_TRACE(c.at);
    TearDown();
    SetUp();
    startFrom([](SaveData& s) { s.Tutorial = false; });
    loadGame(c.at);
    gameAds()->showIS();
    // A minute on, the show that gave up must not have been made good by the interstitial that
    // arrived after it.
    wait(60);
    EXPECT_EQ(count("ad interstitial show"), c.shown ? 1 : 0);
    if (c.shown) {
      EXPECT_LE(timeOf("ad interstitial show"), 5.11);
    }
  }
}

TEST_F(GameAds, TheWayBackToTheTitleTakesTheBannersAndTheInterstitialAlong) {
  startGame();
  press("MenuButton");
  press("TitleBtn");
  // Checked straight after the tap, before any time passes: the ads go at once and not with the
  // later change of scene.
  for (const char* ev : {"ad banner1 destroy", "ad banner2 destroy", "ad banner3 destroy", "ad banner4 destroy",
                         "ad interstitial destroy"})
    EXPECT_EQ(count(ev), 1) << ev;
  wait(1);
  EXPECT_EQ(engine().scene()->name, "02_TitleScene");
  for (const char* name : {"bannerView1", "bannerView2", "bannerView3", "bannerView4"})
    EXPECT_EQ(obj(name), nullptr) << name;
}

}  // namespace
}  // namespace tv::test

// The simulated ad network: load answers, banners on screen, full-screen ads covering the game.

#include <memory>
#include <string>
#include <vector>

#include "platform/Ads.h"
#include "platform/Device.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

// A bare scene with one big button, so that taps the ads swallow can be told from taps that land.
class AdsSim : public GameFixture {
 protected:
  // The button fills the whole 578 by 1028 canvas, so a tap that no ad catches raises gameTaps
  // wherever it lands.
  void SetUp() override {
    GameFixture::SetUp();
    engine().registerScene("AdTest", [this](Scene& s) {
      GameObject& cam = s.add("Main Camera");
      s.camera = &cam.addCamera();
      GameObject& c = s.add("GameCanvas");
      c.addCanvas();
      c.size = {578, 1028};
      GameObject& b = c.addChild("GameButton");
      b.size = {578, 1028};
      b.addImage();
      b.addButton([this] { ++gameTaps; });
    });
    // This scene has no canvas or camera of its own, so a banner found in it cannot depend on the
    // scene to supply them.
    engine().registerScene("AdTest2", [](Scene& s) { s.add("Other"); });
    engine().loadScene("AdTest");
    engine().advance(0);
  }

  // Keeps only ad, pause and resume events, in their order, so that a test can compare the
  // complete list without unrelated events getting in.
  std::vector<std::string> adEvents() const {
    std::vector<std::string> out;
    for (const auto& e : events())
      if (e.rfind("ad ", 0) == 0 || e == "pause" || e == "resume") out.push_back(e);
    return out;
  }

  int gameTaps = 0;
};

// Checks the answer just before and just after the half second, at 0.49 and 0.51. With both the
// network and the fill missing, the network error is the one reported.
TEST_F(AdsSim, LoadsAnswerAfterHalfASecondByNetworkAndFill) {
  struct Case {
    bool online, fills;
    const char* answer;
    const char* error;
  };
  for (Case c :
       {Case{true, true, "ad interstitial loaded", ""}, Case{false, true, "ad interstitial failed", "Network error"},
        Case{true, false, "ad interstitial failed", "No fill"},
        Case{false, false, "ad interstitial failed", "Network error"}}) {
    SCOPED_TRACE(std::string("online ") + (c.online ? "yes" : "no") + ", fills " + (c.fills ? "yes" : "no"));
    // Each case starts with an empty trace, or count and timeOf could find the answer of an
    // earlier case.
    lines.clear();
    device().internetReachable = c.online;
    device().adNetworkFills = c.fills;
    auto ad = ads().CreateInterstitialAd("unit");
    std::string error;
    int failures = 0;
    ad->OnAdFailedToLoad = [&](const std::string& e) {
      error = e;
      ++failures;
    };
    double t0 = engine().now();
    ad->LoadAd(AdRequest{});
    engine().advance(0.49);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(count(c.answer), 0);
    engine().advance(0.02);
    EXPECT_NEAR(timeOf(c.answer), t0 + 0.5, 1e-6) << traceText();
    EXPECT_EQ(ad->IsLoaded(), std::string(c.error).empty());
    EXPECT_EQ(failures, std::string(c.error).empty() ? 0 : 1);
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(AdsSim, BannersSitAtTheirEdgesAndShowOnceLoadedUnlessHidden) {
  struct Case {
    AdSize size;
    AdPosition position;
    const char* name;
    float y, w, h;
  };
  // Positions are centres measured from the middle of a screen 1028 high, whose half is 514. A top
  // banner 50 high sits at 514 - 25 = 489, and a bottom rectangle 250 high at -514 + 125 = -389.
  const Case cases[] = {
      {AdSize::AdaptiveFullWidth, AdPosition::Top, "bannerView1", 489, 578, 50},
      {AdSize::AdaptiveFullWidth, AdPosition::Bottom, "bannerView2", -489, 578, 50},
      {AdSize::MediumRectangle, AdPosition::Bottom, "bannerView3", -389, 300, 250},
      {AdSize::MediumRectangle, AdPosition::Center, "bannerView4", 0, 300, 250},
  };
  std::vector<std::unique_ptr<BannerView>> views;
  for (const Case& c : cases) views.push_back(ads().CreateBannerView("unit", c.size, c.position, c.name));
  for (auto& v : views) v->LoadAd(AdRequest{});
  views[1]->Hide();  // before its load: stays hidden once loaded
  for (const Case& c : cases) {
    // The banner's object exists from its creation or load on, but stays inactive until the answer
    // arrives.
    GameObject* o = obj(c.name);
    ASSERT_NE(o, nullptr) << c.name;
    EXPECT_FALSE(o->activeInHierarchy()) << c.name << " shows before it has loaded";
  }
  engine().advance(0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = obj(c.name);
    EXPECT_EQ(o->parent()->name, "AdCanvas");
    EXPECT_FLOAT_EQ(o->position().y, c.y);
    EXPECT_FLOAT_EQ(o->position().x, 0);
    EXPECT_FLOAT_EQ(o->worldSize().x, c.w);
    EXPECT_FLOAT_EQ(o->worldSize().y, c.h);
  }
  EXPECT_TRUE(obj("bannerView1")->activeInHierarchy());
  EXPECT_FALSE(obj("bannerView2")->activeInHierarchy());
  views[1]->Show();
  EXPECT_TRUE(obj("bannerView2")->activeInHierarchy());
  views[0]->Hide();
  EXPECT_FALSE(obj("bannerView1")->activeInHierarchy());
  // Above the save notice's canvas, which sorts at 150.
  EXPECT_EQ(obj("AdCanvas")->canvas()->sortingOrder, 200);
  EXPECT_EQ(count("ad banner1 load"), 1);
  EXPECT_EQ(count("ad banner2 hide"), 1);
  EXPECT_EQ(count("ad banner4 loaded"), 1);
}

TEST_F(AdsSim, ABannerFollowsTheEdgeOfATallScreen) {
  // The camera's orthographic size is half the visible height, so the top edge is at 627.13 and
  // the centre of a banner 50 high at 627.13 - 25 = 602.13.
  engine().scene()->camera->orthographicSize = 627.13f;
  auto top = ads().CreateBannerView("unit", AdSize::AdaptiveFullWidth, AdPosition::Top, "bannerView1");
  top->LoadAd(AdRequest{});
  engine().advance(0.5);
  EXPECT_NEAR(obj("bannerView1")->position().y, 602.13f, 0.01f);
}

TEST_F(AdsSim, ABannerCoversTheGameBeneathIt) {
  auto bottom = ads().CreateBannerView("unit", AdSize::MediumRectangle, AdPosition::Bottom, "bannerView3");
  bottom->LoadAd(AdRequest{});
  engine().advance(0.5);
  // The tap goes to the centre of the banner and returns the object it hit. The same tap reaches
  // the button once the banner is hidden.
  EXPECT_EQ(engine().tap({0, -389})->name, "bannerView3");
  EXPECT_EQ(gameTaps, 0);
  bottom->Hide();
  engine().tap({0, -389});
  EXPECT_EQ(gameTaps, 1);
}

TEST_F(AdsSim, ADestroyedBannerLeavesTheSceneAndAKeptOneFollowsIntoTheNext) {
  auto kept = ads().CreateBannerView("unit", AdSize::AdaptiveFullWidth, AdPosition::Top, "bannerView1");
  auto gone = ads().CreateBannerView("unit", AdSize::AdaptiveFullWidth, AdPosition::Bottom, "bannerView2");
  kept->LoadAd(AdRequest{});
  gone->LoadAd(AdRequest{});
  engine().advance(0.5);
  gone->Destroy();
  EXPECT_EQ(obj("bannerView2"), nullptr);
  EXPECT_EQ(count("ad banner2 destroy"), 1);
  // Show after Destroy must neither bring the object back nor leave a trace line.
  gone->Show();  // a destroyed banner stays gone
  EXPECT_EQ(obj("bannerView2"), nullptr);
  EXPECT_EQ(count("ad banner2 show"), 0);

  engine().loadScene("AdTest2");
  engine().advance(0.1);
  ASSERT_NE(obj("bannerView1"), nullptr);
  EXPECT_TRUE(obj("bannerView1")->activeInHierarchy());
  EXPECT_EQ(obj("bannerView1")->parent()->name, "AdCanvas");
  // Hiding through the old view shows that it still controls the banner carried into the new
  // scene.
  kept->Hide();
  EXPECT_FALSE(obj("bannerView1")->activeInHierarchy());
}

TEST_F(AdsSim, ALoadPendingAcrossASceneChangeStillAnswers) {
  auto ad = ads().CreateRewardedAd("unit");
  ad->LoadAd(AdRequest{});
  engine().advance(0.2);
  engine().loadScene("AdTest2");
  // 0.2 seconds before the change and 0.4 after it pass the half second together: the answer keeps
  // its original time and the wait does not start over.
  engine().advance(0.4);
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_NEAR(timeOf("ad rewarded loaded"), 0.5, 1e-9);
}

// The opening event runs before the engine pauses and the closed event after it resumes, so both
// callbacks see a running game.
TEST_F(AdsSim, AnInterstitialCoversTheGamePausesItAndResumesItWhenClosed) {
  auto ad = ads().CreateInterstitialAd("unit");
  std::vector<std::string> calls;
  ad->OnAdOpening = [&] { calls.push_back(std::string("opening, paused ") + (engine().paused() ? "yes" : "no")); };
  ad->OnAdClosed = [&] { calls.push_back(std::string("closed, paused ") + (engine().paused() ? "yes" : "no")); };
  // A Show before the load is dropped, not queued: the event list below holds a single show.
  ad->Show();  // not loaded yet: nothing
  EXPECT_EQ(obj("AdScreen"), nullptr);
  ad->LoadAd(AdRequest{});
  engine().advance(0.5);
  ad->Show();
  engine().advance(0);
  // Showing uses up the loaded ad, so another Show needs a new load.
  EXPECT_FALSE(ad->IsLoaded());
  ASSERT_NE(obj("AdScreen"), nullptr);
  EXPECT_TRUE(engine().paused());
  EXPECT_EQ(engine().tap({0, 0})->name, "AdScreen");
  EXPECT_EQ(gameTaps, 0);

  press("AdClose");
  EXPECT_EQ(obj("AdScreen"), nullptr);
  EXPECT_FALSE(engine().paused());
  EXPECT_EQ(calls, (std::vector<std::string>{"opening, paused no", "closed, paused no"}));
  EXPECT_EQ(adEvents(),
            (std::vector<std::string>{"ad interstitial load", "ad interstitial loaded", "ad interstitial show",
                                      "ad interstitial opened", "pause", "resume", "ad interstitial closed"}));
  ad->Show();  // used up
  EXPECT_EQ(obj("AdScreen"), nullptr);
}

TEST_F(AdsSim, ARewardedVideoEarnsItsRewardAfterFiveSecondsOfPlay) {
  // The two times lie on either side of the 5 second mark: closing at 4.9 forfeits the reward,
  // closing at 5.1 keeps it.
  for (double closeAfter : {4.9, 5.1}) {
    SCOPED_TRACE(closeAfter);
    lines.clear();
    auto ad = ads().CreateRewardedAd("unit");
    std::vector<Reward> rewards;
    bool closed = false;
    ad->OnUserEarnedReward = [&](const Reward& r) {
      // The reward must arrive while the video is still open, before the closed event.
      EXPECT_FALSE(closed);
      rewards.push_back(r);
    };
    ad->OnAdClosed = [&] { closed = true; };
    ad->LoadAd(AdRequest{});
    engine().advance(0.5);
    ad->Show();
    double opened = engine().now();
    engine().advance(closeAfter);
    press("AdClose");
    // The long wait after closing shows that an early close cancels the reward for good and that a
    // reward already paid is not paid again.
    engine().advance(10);
    EXPECT_TRUE(closed);
    if (closeAfter < 5) {
      EXPECT_TRUE(rewards.empty());
      EXPECT_EQ(count("ad rewarded reward"), 0);
    } else {
      ASSERT_EQ(rewards.size(), 1u);
      EXPECT_EQ(rewards[0].Amount, 1);
      EXPECT_NEAR(timeOf("ad rewarded reward"), opened + 5, 1e-9);
    }
  }
}

// The game makes a fresh ad from inside the closed event of the old one.
TEST_F(AdsSim, AnAdMayBeReplacedFromItsOwnEvent) {
  std::unique_ptr<InterstitialAd> ad;
  int made = 0;
  // A std::function, because the closed handler has to call it again. That call destroys and
  // replaces the ad whose handler is still running, so whatever raises the event must not touch
  // the old ad afterwards.
  std::function<void()> make = [&] {
    if (ad) ad->Destroy();
    ad = ads().CreateInterstitialAd("unit");
    ad->OnAdClosed = [&] { make(); };
    ad->LoadAd(AdRequest{});
    ++made;
  };
  make();
  engine().advance(0.5);
  ad->Show();
  engine().advance(1);
  press("AdClose");
  // Gives the replacement's load its half second to answer.
  engine().advance(0.5);
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(ad->IsLoaded());
  // The first call finds no ad to destroy, so two ads made leave one destroy.
  EXPECT_EQ(count("ad interstitial destroy"), 1);
}

// A Show while another full-screen ad is up is ignored and does not use up the refused ad, which
// can be shown later without a new load.
TEST_F(AdsSim, OnlyOneFullScreenAdAtATimeAndDestroyTakesItDown) {
  auto a = ads().CreateInterstitialAd("unit");
  auto b = ads().CreateRewardedAd("unit");
  a->LoadAd(AdRequest{});
  b->LoadAd(AdRequest{});
  engine().advance(0.5);
  a->Show();
  b->Show();
  engine().advance(0);
  EXPECT_EQ(count("ad rewarded show"), 0);
  EXPECT_TRUE(b->IsLoaded());
  // Destroying the ad on screen, without a tap on its close button, must also take the screen down
  // and resume the game.
  a->Destroy();
  EXPECT_EQ(obj("AdScreen"), nullptr);
  EXPECT_FALSE(engine().paused());
  b->Show();
  engine().advance(0);
  EXPECT_EQ(count("ad rewarded opened"), 1);
}

}  // namespace
}  // namespace tv::test

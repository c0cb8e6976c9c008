// House ads, what players get: the maker's promotions in every slot, with the simulated
// network's events and timings, so the game's ad code works unchanged.

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "ads/GameGoogleMobileAds.h"
#include "frontends/App.h"
#include "platform/Ads.h"
#include "platform/AdsHouse.h"
#include "platform/AdsSim.h"
#include "platform/Device.h"
#include "platform/Language.h"
#include "platform/Settings.h"
#include "support/GameFixture.h"
#include "support/Japanese.h"
#include "support/TextFit.h"

namespace tv::test {
namespace {

// Drives the game on a clock the tests step themselves and checks banners, interstitials and
// rewarded videos by the sprites and texts on screen and by the recorded trace. The fixture puts
// house ads in place after the base set-up, so each test starts with them; one test also swaps in
// the simulated network to compare. Taps and waits add trace lines such as "url ..." or "ad
// rewarded reward" to `lines`, so a test clears it before counting what a single action caused.
// The last test uses no fixture: it starts an engine of its own for each combination of options
// and clears up after itself.
class HouseAds : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The promotions' links, share texts and music are read from these settings, and the tests
    // compare against the same values rather than copies of them.
    engine().settings().loadFile(TV_BINARY_DIR "/assets/settings.json");
    engine().setAds(makeHouseAds(engine()));
  }

  std::string setting(const char* key) const { return engine().settings().get(key); }
  std::string sprite(const std::string& name) const { return obj(name)->image()->sprite; }
  GameGoogleMobileAds& gameAds() const { return *controller<GameGoogleMobileAds>(); }

  // Every active text or sprite name of the running scene with "test" in it, any case.
  std::vector<std::string> testOnScreen() const {
    std::vector<std::string> found;
    // The bytes go through unsigned char because tolower is undefined for negative values, which
    // the UTF-8 bytes of Japanese text would be where char is signed.
    auto lower = [](std::string s) {
      std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
      return s;
    };
    for (const auto& r : engine().scene()->roots())
      visitTree(*r, [&](GameObject& o) {
        // Hidden objects are not on the player's screen, so a label waiting in an inactive object
        // does not count.
        if (!o.activeInHierarchy()) return;
        // This is a plain substring search, so a word such as "latest" would count as a find too.
        // An object with both a matching text and a matching sprite is listed twice.
        if (o.text() && lower(o.text()->text).find("test") != std::string::npos) found.push_back(o.text()->text);
        if (o.image() && lower(o.image()->sprite).find("test") != std::string::npos) found.push_back(o.image()->sprite);
      });
    return found;
  }

  // Plays a script of this folder, looking at the screen after every command of it.
  std::vector<std::string> testSeenDuring(const std::string& scene, const std::string& script) {
    engine().loadScene(scene);
    // A step of no length lets the new scene run before the first look at it.
    engine().advance(0);
    std::ifstream in(std::string(TV_SOURCE_DIR "/tests/ads/") + script);
    // The driver's output goes into the same `lines` as the rest of the trace, so counts made
    // after a walk cover it.
    ScriptDriver driver(in, [this](const std::string& line) { lines.push_back(line); });
    std::vector<std::string> seen;
    // The look comes before the next command, so the first pass sees the scene as loaded and each
    // later pass sees what the previous command left behind.
    for (;;) {
      for (const std::string& s : testOnScreen()) seen.push_back(script + ": " + s);
      auto step = driver.next(engine());
      // Anything but a wait ends the run. At the script's normal end the error is empty; a command
      // that failed leaves its message here and fails the test.
      if (step.kind != ScriptDriver::Step::Kind::Wait) {
        EXPECT_EQ(step.error, "") << script;
        return seen;
      }
      // a video's countdown and a close button's delay fall inside waits
      for (double t = 0; t < step.seconds; t += 0.25) {
        // The last slice is cut to what remains, so the script's timing stays exact: a wait of 0.6
        // s runs as 0.25, 0.25 and 0.1.
        engine().advance(std::min(0.25, step.seconds - t));
        for (const std::string& s : testOnScreen()) seen.push_back(script + ": " + s);
      }
    }
  }
};

// The same walk through every ad of the game finds the simulated network's labels, so the
// search does find a "Test" when there is one.
TEST_F(HouseAds, NoScreenShowsTheWordTest) {
  struct Walk {
    const char* scene;
    const char* script;
  };
  const Walk walks[] = {{"01_SplashScene", "to_the_title.script"},
                        {"03_GameScene", "first_run_and_menu.script"},
                        {"03_GameScene", "hint_video.script"},
                        {"03_GameScene", "hint_fallbacks.script"},
                        {"04_ResultScene", "result_scene.script"}};
  for (bool house : {true, false}) {
    SCOPED_TRACE(house ? "house ads" : "simulated network");
    std::vector<std::string> seen;
    for (const Walk& w : walks) {
      // Both the save in memory and its file go, or progress from one walk, such as an unlocked
      // hint, would change what the next one meets.
      SaveData::ResetForTests();
      std::filesystem::remove(saveFilePath());
      engine().setAds(house ? makeHouseAds(engine()) : makeSimulatedAds(engine()));
      for (const std::string& s : testSeenDuring(w.scene, w.script)) seen.push_back(s);
    }
    if (house) {
      EXPECT_EQ(seen, std::vector<std::string>{});
      // An empty list proves little if no ad ever ran, so the walks must also have shown ads. The
      // house round comes first, so no simulated ad can have added to these counts.
      EXPECT_GE(count("ad rewarded reward"), 1) << "the walk saw no whole video";
      EXPECT_GE(count("ad interstitial opened"), 2) << "the walk saw no interstitial";
    } else {
      EXPECT_FALSE(seen.empty());
    }
  }
}

// Each slot shows its promotion, a tap opens that promotion's link, and every 30 s a banner
// moves on to the next promotion.
TEST_F(HouseAds, EachSlotShowsItsPromotionAndATapOpensItsLink) {
  startGame();
  // Built as the tap should build it: the text is URL-encoded so that its spaces, line breaks and
  // Japanese survive as one query value.
  const std::string share = setting("link_tweet_intent") + "?text=" + urlEncode(setting("ads.house.share_text"));
  struct Promo {
    const char* name;
    std::string link;
  };
  const Promo promos[] = {{"Apps", setting("link_store_developer")},
                          {"Line", setting("link_line_add_friend")},
                          {"Share", share},
                          {"Review", setting("link_store_app")}};
  // An empty setting would make the comparisons below pass on nothing. The share link is never
  // empty itself, but ends in "=" when its text is missing; empty() is tested first because back()
  // needs at least one character.
  for (const Promo& p : promos) EXPECT_FALSE(p.link.empty() || p.link.back() == '=') << p.name << " has no link";

  struct Slot {
    const char* view;
    const char* prefix;
    Vec2 size;
  };
  const Slot slots[] = {{"bannerView1", "HouseAd_Strip_", {578, 50}},
                        {"bannerView2", "HouseAd_Strip_", {578, 50}},
                        {"bannerView3", "HouseAd_Rect_", {300, 250}},
                        {"bannerView4", "HouseAd_Rect_", {300, 250}}};
  for (int turn = 0; turn < 2; ++turn) {
    for (int k = 0; k < 4; ++k) {
      // Each slot starts one promotion further on and all move together. In turn 0 the slots show
      // Apps, Line, Share and Review; in turn 1 they show Line, Share, Review and Apps.
      const Promo& p = promos[(k + turn) % 4];
      SCOPED_TRACE(std::string(slots[k].view) + " in turn " + std::to_string(turn));
      // the menu rectangle takes the bottom strip's place, as when the menu opens
      if (k == 2) {
        gameAds().hideBanner(2);
        gameAds().showBanner(3);
      }
      if (k == 3) gameAds().showBanner(4);
      GameObject* view = obj(slots[k].view);
      // The view is used through its pointer below, so a missing one must stop the test here.
      ASSERT_TRUE(view && view->activeInHierarchy());
      EXPECT_EQ(view->image()->sprite, slots[k].prefix + std::string(p.name));
      EXPECT_EQ(view->worldSize(), slots[k].size);
      // the picture itself opens nothing: only its drawn button does
      lines.clear();
      EXPECT_EQ(press(slots[k].view)->name, slots[k].view);
      EXPECT_TRUE(linesMatching("url ").empty()) << traceText();
      // The button is an object of its own, named after its view: "bannerView1Open" for
      // "bannerView1".
      const std::string open = slots[k].view + std::string("Open");
      EXPECT_EQ(press(open)->name, open);
      EXPECT_EQ(count("url " + p.link), 1) << traceText();
      // With the count above, this shows that the tap opened the promotion's link once and nothing
      // else.
      EXPECT_EQ(linesMatching("url ").size(), 1u);
    }
    // Puts the slots back as the turn began. Without it bannerView2 would still be hidden when the
    // second turn reaches it.
    gameAds().hideBanner(3);
    gameAds().hideBanner(4);
    gameAds().showBanner(2);
    wait(30);
  }
}

// For English players the share promotion shares its English text, with the same store links.
TEST_F(HouseAds, InEnglishTheSharePromotionSharesItsEnglishText) {
  engine().language().current = Lang::English;
  startGame();
  gameAds().hideBanner(2);
  gameAds().showBanner(3);
  // The third slot starts on the third promotion, so Share is there without waiting for a change.
  ASSERT_EQ(sprite("bannerView3"), "HouseAd_Rect_Share");
  lines.clear();
  press("bannerView3Open");
  const std::string english = setting("ads.house.share_text.en");
  EXPECT_FALSE(hasCjkOrFullWidth(english));
  EXPECT_EQ(count("url " + setting("link_tweet_intent") + "?text=" + urlEncode(english)), 1) << traceText();
  auto links = [](const std::string& text) {
    std::vector<std::string> out;
    // A link runs to the next whitespace. Text written straight after one would be taken as part
    // of it, so both languages' texts need whitespace or the end of the text after each link.
    static const std::regex link(R"(https?://\S+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it)
      out.push_back(it->str());
    return out;
  };
  // Two texts without links would also compare equal below, so there must be at least one.
  EXPECT_FALSE(links(english).empty());
  EXPECT_EQ(links(english), links(setting("ads.house.share_text")));
}

// The waits add up to 0.99 s and then 1.01 s, so the buttons' appearance is pinned to within a
// hundredth of a second on either side of one second.
TEST_F(HouseAds, TheInterstitialIsAPromotionWhoseCloseButtonComesAfterASecond) {
  startGame();
  gameAds().showIS();
  wait(0);
  ASSERT_NE(obj("AdScreen"), nullptr);
  EXPECT_EQ(sprite("AdPicture"), "HouseAd_Screen_Apps");
  EXPECT_FALSE(obj("AdClose")->activeInHierarchy());
  // for its first second the screen takes no tap: neither its picture nor its drawn button opens
  EXPECT_EQ(press("AdPicture")->name, "AdPicture");
  EXPECT_FALSE(obj("AdOpen")->activeInHierarchy());
  // The tap goes to the place where the button will be. Since it is still inactive, the picture
  // beneath must take the tap.
  EXPECT_EQ(engine().tap(obj("AdOpen")->position())->name, "AdPicture");
  wait(0.99);
  EXPECT_FALSE(obj("AdClose")->activeInHierarchy());
  EXPECT_FALSE(obj("AdOpen")->activeInHierarchy());
  wait(0.02);
  EXPECT_TRUE(obj("AdClose")->activeInHierarchy());
  press("AdPicture");
  EXPECT_TRUE(linesMatching("url ").empty());
  EXPECT_EQ(press("AdOpen")->name, "AdOpen");
  EXPECT_EQ(count("url " + setting("link_store_developer")), 1);
  press("AdClose");
  wait(0);
  EXPECT_EQ(obj("AdScreen"), nullptr);
  // The whole sequence is compared, so order counts. banner1 and banner3 are hidden twice, after
  // the ad opens and again after the pause, and shown twice on the way back. banner2 is hidden
  // once and not shown again. The five taps are the ones made above, and the old ad is destroyed
  // before the next load begins.
  EXPECT_EQ(events(), (std::vector<std::string>{"ad interstitial show",
                                                "ad interstitial opened",
                                                "ad banner1 hide",
                                                "ad banner3 hide",
                                                "volume bgm 0",
                                                "pause",
                                                "log バックグラウンドへ移行",
                                                "ad banner1 hide",
                                                "ad banner2 hide",
                                                "ad banner3 hide",
                                                "save",
                                                "tap 0.0 0.0 AdPicture",
                                                "tap 0.0 -286.0 AdPicture",
                                                "tap 0.0 0.0 AdPicture",
                                                "tap 0.0 -286.0 AdOpen",
                                                "url " + setting("link_store_developer"),
                                                "tap 239.0 464.0 AdClose",
                                                "resume",
                                                "log バックグラウンドから復帰",
                                                "ad banner1 show",
                                                "ad banner3 show",
                                                "ad interstitial closed",
                                                "ad banner1 show",
                                                "ad banner3 show",
                                                "volume bgm 1",
                                                "ad interstitial destroy",
                                                "ad interstitial load"}));
  // the next one promotes the next thing
  wait(0.5);
  gameAds().showIS();
  wait(0);
  EXPECT_EQ(sprite("AdPicture"), "HouseAd_Screen_Line");
}

// The video: the game's pictures in turn to the game's music, a countdown, the reward at 5 s
// and then the close button; closed before that, nothing is earned.
TEST_F(HouseAds, TheRewardedPromotionPaysAfterFiveSecondsAndNotWhenClosedEarly) {
  // A scene with nothing but a camera keeps the game's own objects and sounds out of the way of
  // the video.
  engine().registerScene("Empty", [](Scene& s) { s.camera = &s.add("Main Camera").addCamera(); });
  engine().loadScene("Empty");
  wait(0);
  const std::string music = setting("ads.house.video_music");
  ASSERT_FALSE(music.empty());
  // One pass closes just before the reward is due and the other just after it.
  for (double closeAfter : {4.9, 5.1}) {
    SCOPED_TRACE(closeAfter);
    lines.clear();
    auto ad = ads().CreateRewardedAd("unit");
    int rewards = 0;
    ad->OnUserEarnedReward = [&](const Reward&) { ++rewards; };
    ad->LoadAd(AdRequest{});
    wait(0.5);
    ad->Show();
    wait(0);
    // Taken once the video is on screen, as the reward is timed from here and not from the load.
    const double opened = engine().now();
    EXPECT_EQ(count("se " + music), 1);
    EXPECT_EQ(obj("AdTimer")->text()->text, "あと 5 秒で 報酬を獲得");
    EXPECT_EQ(sprite("AdClose"), "HouseAd_Skip");
    // five pictures over five seconds, each fading in over the one before
    EXPECT_EQ(sprite("AdSlide1"), "North_00_Bg1");
    EXPECT_EQ(sprite("AdSlide5"), "Title_Bg");
    EXPECT_FLOAT_EQ(obj("AdSlide2")->image()->color.a, 0);
    // At one second a picture, the second is due at 1 s, so 1.2 s catches it about half faded in
    // while the third, due at 2 s, is still clear.
    wait(1.2);
    EXPECT_NEAR(obj("AdSlide2")->image()->color.a, 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(obj("AdSlide3")->image()->color.a, 0);
    EXPECT_GT(obj("AdSlide1")->localScale.x, 1);
    wait(closeAfter - 1.2);
    // The countdown rounds up: at 4.9 s a tenth of a second is left and the line still says 1. It
    // never has to show 0, because at 5 s the thanks replace it.
    EXPECT_EQ(obj("AdTimer")->text()->text, closeAfter < 5 ? "あと 1 秒で 報酬を獲得" : "報酬を 獲得しました！");
    EXPECT_EQ(sprite("AdClose"), closeAfter < 5 ? "HouseAd_Skip" : "HouseAd_Close");
    press("AdClose");
    // Long enough to pass the 5 s mark after an early close, so a reward still pending would show
    // up in the count below.
    wait(10);
    EXPECT_EQ(obj("AdScreen"), nullptr);
    EXPECT_EQ(count("se-fade " + music + " 0.5"), 1);
    EXPECT_EQ(rewards, closeAfter < 5 ? 0 : 1);
    if (closeAfter > 5) {
      // The tight tolerance requires the reward at 5 s itself, not at the end of whichever wait
      // contains it.
      EXPECT_NEAR(timeOf("ad rewarded reward"), opened + 5, 1e-9);
    }
  }
}

// For English players the video's line counts down and thanks in English, within its footer.
TEST_F(HouseAds, InEnglishTheRewardedVideoCountsDownInEnglish) {
  engine().language().current = Lang::English;
  engine().registerScene("Empty", [](Scene& s) { s.camera = &s.add("Main Camera").addCamera(); });
  engine().loadScene("Empty");
  wait(0);
  auto ad = ads().CreateRewardedAd("unit");
  ad->LoadAd(AdRequest{});
  wait(0.5);
  ad->Show();
  std::vector<std::string> said;
  // The first reading comes with no time passed and the others a second apart, so `second` is the
  // video's age. The fifth reading also checks the singular "1 second".
  for (int second = 0; second <= 5; ++second) {
    wait(second == 0 ? 0 : 1);
    said.push_back(obj("AdTimer")->text()->text);
  }
  EXPECT_EQ(said, (std::vector<std::string>{"Reward in 5 seconds", "Reward in 4 seconds", "Reward in 3 seconds",
                                            "Reward in 2 seconds", "Reward in 1 second", "Reward earned!"}));
  // overflow() gives an empty string for a line that fits, so a failure prints what ran over.
  for (const std::string& line : said)
    EXPECT_EQ(overflow(line, *obj("AdTimer")->text(), obj("AdTimer")->worldSize()), "") << line;
}

// The game's own hint path: a video closed early unlocks nothing, a watched one the hint.
TEST_F(HouseAds, TheHintVideoScriptPlaysTheSameWithHouseAds) {
  engine().loadScene("03_GameScene");
  wait(0);
  playScript(TV_SOURCE_DIR "/tests/ads/hint_video.script");
  // Both videos close but only one pays, which tells the early close from the watched one.
  EXPECT_EQ(count("ad rewarded closed"), 2);
  EXPECT_EQ(count("ad rewarded reward"), 1);
  EXPECT_TRUE(save().Hint);
}

// The two causes are tried one at a time: first no connection at all, then a reachable network
// with no ad to give. Either must leave the views in the scene but inactive.
TEST_F(HouseAds, NoFillLeavesTheSlotsEmpty) {
  for (const char* cause : {"network off", "ads nofill"}) {
    SCOPED_TRACE(cause);
    startFrom([](SaveData& s) { s.Tutorial = false; });
    // The switch is set before the scene loads, so the very first requests for ads already fail.
    if (std::string(cause) == "network off") {
      device().internetReachable = false;
    } else {
      device().adNetworkFills = false;
    }
    loadGame(5.5);
    // Asking for the rectangles must not bring up an empty frame when nothing was loaded for them.
    gameAds().showBanner(3);
    gameAds().showBanner(4);
    for (const char* view : {"bannerView1", "bannerView2", "bannerView3", "bannerView4"}) {
      ASSERT_NE(obj(view), nullptr) << view;
      EXPECT_FALSE(obj(view)->activeInHierarchy()) << view;
    }
    // the game beneath takes the taps where the strips would be
    GameObject* hit = engine().tap({0, 489});
    // rfind with position 0 matches only at the start of the name, so this reads "does not begin
    // with bannerView".
    EXPECT_TRUE(hit && hit->name.rfind("bannerView", 0) != 0) << (hit ? hit->name : "nothing");
    EXPECT_EQ(count("url "), 0);
    // Both switches go back on, so the second pass tests its own cause alone.
    device().internetReachable = true;
    device().adNetworkFills = true;
  }
}

// Players get house ads; headless runs and development builds the simulated network, unless
// the settings say otherwise.
TEST(AdsProvider, ChosenByTheFrontendAndTheSettings) {
  struct Case {
    bool headless, devBuild;
    const char* provider;  // "ads.provider" in a --settings file, empty for none
    bool house;
  };
  // "house" and "test" override what the build would choose, as in a headless run with "house". An
  // unknown name such as "elsewhere" changes nothing, so a plain window still gets house ads.
  const Case cases[] = {{false, false, "", true},     {true, false, "", false},      {false, true, "", false},
                        {true, false, "house", true}, {false, false, "test", false}, {false, false, "elsewhere", true},
                        {true, true, "house", true}};
  std::string dir = (std::filesystem::temp_directory_path() / "tv-ads-provider-XXXXXX").string();
  // mkdtemp writes the final name over the X's in `dir` itself, so it needs the string's own
  // buffer and `dir` is the real path afterwards.
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.headless ? "headless" : "window") + (c.devBuild ? " dev" : "") + " " + c.provider);
    Options opt;
    opt.headless = c.headless;
    opt.devBuild = c.devBuild;
    opt.assetsDir = TV_BINARY_DIR "/assets";
    opt.dataDir = dir;
    if (*c.provider) {
      opt.settings = dir + "/settings.json";
      // The stream is a temporary, closed at the end of this statement, so the file is complete
      // before startEngine reads it.
      std::ofstream(opt.settings) << R"({"ads.provider": ")" << c.provider << R"("})";
    }
    startEngine(opt, ".");
    Engine::get().setTraceSink([](const std::string&) {});
    auto banner = ads().CreateBannerView("unit", AdSize::AdaptiveFullWidth, AdPosition::Top, "bannerView1");
    banner->LoadAd(AdRequest{});
    Engine::get().advance(0.5);
    GameObject* view = Engine::get().scene()->find("bannerView1");
    ASSERT_NE(view, nullptr);
    // The two networks are told apart by the view: a house banner has a promotion's sprite and no
    // label, a simulated one has no sprite but a label child.
    EXPECT_EQ(view->image()->sprite, c.house ? "HouseAd_Strip_Apps" : "");
    EXPECT_EQ(view->findChild("bannerView1Label") != nullptr, !c.house);
    banner.reset();
  }
  // No fixture does this here. The engine goes first, then the save data and the folder it was
  // given, so later tests find nothing left over.
  Engine::reset();
  SaveData::ResetForTests();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tv::test

/*
 * Checks how the game scene fits the camera and canvases to the screen, when its music starts, and
 * what happens when the app goes to the background and returns. The fixture saves a game with the
 * tutorial off, and each test then loads the scene itself, after any change to the device. Pausing
 * and resuming go through the engine, and results are read from the trace, the canvas groups, the
 * sound state and the save file. Many tests clear the trace just before the step they examine, so
 * the exact event lists hold only that step's events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "overlays/MenuBtnController.h"
#include "platform/Device.h"
#include "platform/Sound.h"
#include "state/SaveData.h"
#include "support/GameFixture.h"

namespace tv {
namespace {

// These canvases must all get the same reference resolution, or their contents would no longer
// line up with the camera's picture.
const char* const kCanvases[] = {"CanvasGame",     "CanvasFlame",      "NorthCanvas",     "EastCanvas",
                                 "SouthCanvas",    "WestCanvas",       "Zoom1Canvas",     "Zoom2Canvas",
                                 "Zoom3Canvas",    "GameButtonCanvas", "MenuCanvas",      "HintCanvas",
                                 "HelpCanvas",     "StoryCanvas",      "CanvasBlackGame", "CanvasWhiteGame",
                                 "CanvasLoading2", "BackgroundCanvas", "ForegroundCanvas"};

// Provides the started save, the pause overlay's group and a round trip to the background.
class GameDirectorTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    startFrom([](SaveData& s) { s.Tutorial = false; });
  }
  // Looked up on each call, because loading the scene again replaces the objects. It needs a
  // loaded scene.
  CanvasGroup& pause() { return *obj("BackgroundCanvas")->group(); }
  void leaveAndReturn() {
    engine().setPaused(true);
    engine().setPaused(false);
  }
};

// Loads the scene once for each screen size and checks the camera, the canvases, the arrows and
// the blocker against it.
TEST_F(GameDirectorTest, TallScreensSeeMoreOfThePictures) {
  struct Case {
    int w, h;
    // 514 on a wide screen, 627.13 on a tall one, more where those would cut the sides
    float ortho, referenceHeight;
  };
  // A ratio of up to 0.55 counts as tall. At 1080x2400, 627.13 would cut the sides, so the size is
  // 289 * 2400 / 1080 = 642.22 and the height twice that. At 1080x2340, 627.13 would leave a half
  // width of 289.44, a band of 0.44, so the size drops to 626.17 for an exact fit while the canvas
  // height stays 1254.26. At 5501x10000, just past the limit, 514 would cut the sides and 525.36
  // fits them.
  for (const Case& c :
       {Case{550, 1000, 627.13f, 1254.26f}, Case{5501, 10000, 525.36f, 1028}, Case{1080, 1920, 514, 1028},
        Case{1080, 2340, 626.17f, 1254.26f}, Case{1080, 2160, 627.13f, 1254.26f}, Case{390, 844, 625.42f, 1254.26f},
        Case{1440, 3200, 642.22f, 1284.44f}, Case{1536, 2048, 514, 1028}, Case{1080, 2400, 642.22f, 1284.44f},
        Case{824, 1830, 641.83f, 1283.66f}, Case{600, 1600, 770.67f, 1541.33f}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    engine().device().screenWidth = c.w;
    engine().device().screenHeight = c.h;
    // The screen size has to be set before the load, so that the scene starts up with it.
    loadGame(0.1);
    const float ortho = engine().scene()->camera->orthographicSize;
    EXPECT_NEAR(ortho, c.ortho, 0.01);
    for (const char* name : kCanvases) {
      ASSERT_NE(obj(name), nullptr) << name;
      Vec2 res = obj(name)->canvas()->referenceResolution;
      EXPECT_FLOAT_EQ(res.x, 578) << name;
      EXPECT_NEAR(res.y, c.referenceHeight, 0.02) << name;
    }
    // the whole width is on the screen, the wall arrows with it, and the blocker covers it all
    const float halfW = ortho * static_cast<float>(c.w) / static_cast<float>(c.h);
    // 289 is half the canvas width of 578, so a smaller value would cut the picture's sides.
    EXPECT_GE(halfW, 289 - 0.01f);
    // a tall screen shows the width exactly or bands at least a unit wide, never hairlines
    if (c.w <= 0.55 * c.h) {
      EXPECT_TRUE(halfW < 289.01f || halfW > 290) << halfW;
    }
    for (const char* arrow : {"LButton", "RButton"}) {
      const GameObject& a = *obj(arrow);
      // Measures the arrow's outer edge, its centre's distance from the middle plus half its
      // width.
      EXPECT_LE(std::abs(a.position().x) + a.worldSize().x / 2, halfW) << arrow;
    }
    // The orthographic size is half the visible height, hence the factor of two.
    EXPECT_GE(obj("ForegroundImage")->worldSize().y, 2 * ortho - 0.01f);
  }
}

// The trace is kept over both loads, so a count of 1 at the end means the second scene started
// nothing.
TEST_F(GameDirectorTest, MusicStartsOnceWhenTheLoadingScreenLifts) {
  loadGame(4.49);
  EXPECT_EQ(count("bgm BGM/BGM_Game"), 0);
  wait(0.02);
  EXPECT_DOUBLE_EQ(timeOf("bgm BGM/BGM_Game"), 4.5);
  EXPECT_EQ(sound().playingMusic(), "BGM/BGM_Game");

  // a second game scene while the music plays keeps the one copy going
  loadGame(6);
  // Six seconds take the second scene past its own 4.5 s mark, so a second start would have shown
  // by now.
  EXPECT_EQ(count("bgm BGM/BGM_Game"), 1) << traceText();
}

// The first pause comes with nothing changed and must still save. The second must write a value
// that was changed only in memory.
TEST_F(GameDirectorTest, GoingToTheBackgroundSavesEvenWithoutChanges) {
  loadGame();
  lines.clear();
  engine().setPaused(true);
  // The order counts as well: the banners are hidden first and the save comes last.
  EXPECT_EQ(events(), (std::vector<std::string>{"pause", "log バックグラウンドへ移行", "ad banner1 hide",
                                                "ad banner2 hide", "ad banner3 hide", "save"}))
      << traceText();
  // A missing file reads as empty text, which fails the comparison instead of ending the test with
  // an exception.
  EXPECT_EQ(readSaveFile().value_or(""), save().toJson());

  engine().setPaused(false);
  save().DraBx1 = 3;  // a lock state, which nothing else writes
  engine().setPaused(true);
  EXPECT_EQ(count("save"), 2);
  // The comma after the 3 keeps a longer number such as 30 from matching.
  EXPECT_NE(readSaveFile().value_or("").find("\"DraBx1\":3,"), std::string::npos);
}

// Follows the overlay from hidden, to shown on return, to closed by its button, with a press on
// the left arrow before and after closing.
TEST_F(GameDirectorTest, ReturningShowsThePauseOverlayOverTheGame) {
  loadGame();
  EXPECT_FLOAT_EQ(pause().alpha, 0);
  EXPECT_FALSE(pause().interactable);

  engine().setPaused(true);
  lines.clear();
  engine().setPaused(false);
  // the pause rectangle comes up alone; the other banners wait for the overlay to close
  EXPECT_EQ(events(), (std::vector<std::string>{"resume", "log バックグラウンドから復帰", "ad banner4 show"}))
      << traceText();
  EXPECT_FLOAT_EQ(pause().alpha, 1);
  EXPECT_TRUE(pause().interactable);
  EXPECT_TRUE(pause().blocksRaycasts);

  // the game underneath takes no taps while the overlay is up
  GameObject* took = press("LButton");
  // press returns the object that took the tap. Something must take it, but not the arrow beneath
  // the overlay.
  ASSERT_NE(took, nullptr);
  EXPECT_NE(took->name, "LButton");
  EXPECT_EQ(count("se SE/SE_Common_Move"), 0);

  lines.clear();
  EXPECT_EQ(press("CloseBackgroundBtn")->name, "CloseBackgroundBtn");
  EXPECT_EQ(linesMatching("ad "),
            (std::vector<std::string>{"5.000 ad banner4 hide", "5.000 ad banner1 show", "5.000 ad banner2 show"}));
  EXPECT_EQ(count("se SE/SE_Common_Select"), 1);
  EXPECT_FLOAT_EQ(pause().alpha, 0);
  EXPECT_FALSE(pause().interactable);
  EXPECT_FALSE(pause().blocksRaycasts);
  EXPECT_EQ(press("LButton")->name, "LButton");
}

// The flag covers a single return: the first resume uses it up and shows the banners at once, and
// the next round trip brings the overlay as usual.
TEST_F(GameDirectorTest, AReturnTheGameCausedShowsNoOverlayOnce) {
  loadGame();
  auto* menu = controller<MenuBtnController>();
  ASSERT_NE(menu, nullptr);
  menu->isnotBg = true;
  engine().setPaused(true);
  lines.clear();
  engine().setPaused(false);
  EXPECT_FALSE(menu->isnotBg);
  EXPECT_FLOAT_EQ(pause().alpha, 0);
  EXPECT_FALSE(pause().interactable);
  EXPECT_EQ(events(),
            (std::vector<std::string>{"resume", "log バックグラウンドから復帰", "ad banner1 show", "ad banner3 show"}))
      << traceText();

  leaveAndReturn();
  EXPECT_FLOAT_EQ(pause().alpha, 1);
  EXPECT_TRUE(pause().interactable);
}

TEST_F(GameDirectorTest, ClosingTheOverlayBringsBackTheBannersOfWhatIsOpen) {
  struct Case {
    bool menu, help;
    const char* lower;
  };
  // The lower banner is 3 in one case only, with the menu open and help closed. Open help gives
  // banner 2 even over an open menu.
  for (const Case& c : {Case{true, false, "ad banner3 show"}, Case{true, true, "ad banner2 show"},
                        Case{false, false, "ad banner2 show"}, Case{false, true, "ad banner2 show"}}) {
    SCOPED_TRACE(std::string(c.menu ? "menu open" : "menu closed") + (c.help ? ", help open" : ", help closed"));
    loadGame();
    leaveAndReturn();
    // Set once the overlay is up and before it closes, since what is open is judged at the closing
    // press.
    obj("MenuCanvas")->group()->interactable = c.menu;
    obj("HelpCanvas")->group()->interactable = c.help;
    lines.clear();
    press("CloseBackgroundBtn");
    std::vector<std::string> ads;
    for (const auto& l : linesMatching("ad ")) ads.push_back(event(l));
    EXPECT_EQ(ads, (std::vector<std::string>{"ad banner4 hide", "ad banner1 show", c.lower}));
  }
}

// Covers all four pairs of settings, so that swapping music and effects would be noticed.
TEST_F(GameDirectorTest, ClosingTheOverlayRestoresTheSavedVolumes) {
  struct Case {
    bool bgm, se;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(std::to_string(c.bgm) + std::to_string(c.se));
    loadGame();
    // The save is changed without touching the sound, so the volumes checked below must come from
    // closing the overlay.
    save().BGM = c.bgm;
    save().SE = c.se;
    leaveAndReturn();
    lines.clear();
    press("CloseBackgroundBtn");
    EXPECT_FLOAT_EQ(sound().BaseVolumeBGM(), c.bgm ? 1 : 0);
    EXPECT_FLOAT_EQ(sound().BaseVolumeSE(), c.se ? 1 : 0);
    // Each volume must be set exactly once by the press.
    EXPECT_EQ(count(std::string("volume bgm ") + (c.bgm ? "1" : "0")), 1) << traceText();
    EXPECT_EQ(count(std::string("volume se ") + (c.se ? "1" : "0")), 1) << traceText();
  }
}

}  // namespace
}  // namespace tv

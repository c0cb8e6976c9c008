/*
 * Plays the four-wall screen through simulated taps and waits, and checks what a player would see:
 * wall positions, pictures, hotspots, arrows, the loading screen and the meal story. A test first
 * builds a save and loads the scene, then presses objects by name, moves the engine's clock with
 * wait, and reads the object tree, the save record and the traced lines. The clock moves in these
 * explicit steps, so a pair of checks just before and just after a moment pins down a delay. Scene
 * objects are looked up after the load, and the trace is cleared where only later lines should
 * count.
 */
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "closeups/Zoom1BtnController.h"
#include "exploration/GameBtnController.h"
#include "exploration/MyCanvas.h"
#include "inventory/ItemImageController.h"
#include "support/GameFixture.h"
#include "support/Places.h"

namespace tv::test {
namespace {

// The order is that of right turns from the north, so an index here is also the number of right
// turns that leads to the wall: 2 is the south. Turn::wall and HotspotCase::rightTurns rely on it.
const char* const kWalls[] = {"NorthImage", "EastImage", "SouthImage", "WestImage"};

// Shared base of the plain and the parameterized wall tests. It adds a start without the first-run
// story and short readings of where the walls stand.
class Walls : public GameFixture {
 protected:
  // A returning player: no first-run story over the walls.
  void startReturning(std::initializer_list<int> flags = {}) {
    // The save is edited before loadGame, so the scene already starts with these flags. Tests that
    // set flags after this call check code that reads the record later, at a turn or a redraw.
    startFrom([&](SaveData& s) {
      s.Tutorial = false;
      for (int f : flags) s.setFlag(f, true);
    });
    loadGame();
  }
  float x(const char* name) { return obj(name)->position().x; }
  // The wall whose picture is on screen; -1 if none is.
  int facing() {
    // The walls are judged by position alone: the one in view stands at x exactly 0, the others a
    // screen width of 578 to a side. In the middle of a slide no wall is at 0 and the result is
    // -1.
    int seen = -1;
    for (int w = 0; w < 4; ++w)
      if (x(kWalls[w]) == 0) {
        // Two walls at 0 would lie over each other. The separate value -2 matches no wall index,
        // so a comparison with an expected wall fails instead of accepting the first one found.
        if (seen >= 0) return -2;
        seen = w;
      }
    return seen;
  }
  // The blocker is told by its canvas being enabled; while it is, its ForegroundImage takes the
  // taps meant for the buttons below.
  bool blocked() { return obj("ForegroundCanvas")->canvas()->enabled; }
  GameBtnController& nav() { return *controller<GameBtnController>(); }
};

TEST_F(Walls, FourTurnsEachWayComeBackToTheNorth) {
  startReturning();
  ASSERT_EQ(facing(), 0);
  struct Turn {
    const char* arrow;
    int wall;
  };
  // Four turns right and then four left pass the wrap in both directions: 3 to 0 with the right
  // arrow and 0 to 3 with the left one.
  const Turn turns[] = {{"RButton", 1}, {"RButton", 2}, {"RButton", 3}, {"RButton", 0},
                        {"LButton", 3}, {"LButton", 2}, {"LButton", 1}, {"LButton", 0}};
  for (const Turn& t : turns) {
    press(t.arrow);
    // Longer than the 0.27 s slide, so the next tap isn't swallowed by the blocker.
    wait(0.3);
    EXPECT_EQ(facing(), t.wall) << t.arrow;
  }
  EXPECT_EQ(count("se SE/SE_Common_Move"), 8);
}

TEST_F(Walls, ATurnSlidesBothPicturesWithInOutSineAndBlocksTapsFor027Seconds) {
  startReturning();
  press("RButton");
  EXPECT_TRUE(blocked());
  // No time has passed since the tap, yet the incoming wall already stands a full width to the
  // right, where its slide begins.
  EXPECT_FLOAT_EQ(x("EastImage"), 578);
  // a quarter of the way in time, in-out-sine has covered 14.6 % of the way (linear would be 25 %)
  wait(0.0675);
  // 0.0675 s of 0.27 s is a quarter, so eased is (1 - cos 45°) / 2 = 0.146. The east wall is then
  // near 493 and the north wall near -85, still 578 apart.
  float eased = (1 - std::cos(3.14159265f * 0.25f)) / 2;
  EXPECT_NEAR(x("EastImage"), 578 * (1 - eased), 0.5);
  EXPECT_NEAR(x("NorthImage"), -578 * eased, 0.5);
  // a second tap during the slide is swallowed by the blocker
  EXPECT_EQ(press("RButton")->name, "ForegroundImage");
  // The two waits add up to 0.2675 s, just short of the end of the slide; the 0.005 s that follow
  // carry it to 0.2725 s, just past it.
  wait(0.2);
  EXPECT_TRUE(blocked());
  wait(0.005);
  EXPECT_FALSE(blocked());
  EXPECT_FLOAT_EQ(x("EastImage"), 0);
  EXPECT_FLOAT_EQ(x("NorthImage"), -578);
  // One sound for two taps: the swallowed one did not start a turn of its own.
  EXPECT_EQ(count("se SE/SE_Common_Move"), 1);
}

TEST_F(Walls, TheSceneAlwaysStartsOnTheNorthWall) {
  startReturning();
  press("LButton");
  wait(0.3);
  ASSERT_EQ(facing(), 3);
  engine().loadScene("03_GameScene");
  wait(5);
  EXPECT_EQ(facing(), 0);
  // Checks the remembered wall as well as the pictures. If the reload had kept the west as the
  // current wall, this turn would lead to the north instead of the east.
  press("RButton");
  wait(0.3);
  EXPECT_EQ(facing(), 1);
}

TEST_F(Walls, MoveBgZeroJumpsToTheSouthAndTheTurnsGoOnFromThere) {
  startReturning();
  // A full round puts the walls where right turns leave them: each went out to the left, so the
  // east wall waits at -578 and not at its starting side.
  for (int i = 0; i < 4; ++i) {
    press("RButton");
    wait(0.3);
  }
  ASSERT_EQ(facing(), 0);
  ASSERT_FLOAT_EQ(x("EastImage"), -578);
  // An argument of 1 leaves the north wall in view; it is 0 that jumps to the south.
  nav().moveBg(1);
  EXPECT_EQ(facing(), 0);
  // Drops the sounds of the four turns, so the empty trace below shows that the jump itself is
  // silent.
  lines.clear();
  nav().moveBg(0);
  EXPECT_EQ(facing(), 2);
  EXPECT_FLOAT_EQ(x("NorthImage"), 578);
  EXPECT_FLOAT_EQ(x("WestImage"), 578);
  EXPECT_FLOAT_EQ(x("EastImage"), -578);
  EXPECT_TRUE(lines.empty()) << traceText();
  EXPECT_FALSE(blocked());

  // left from the south: the east wall comes in from the left
  press("LButton");
  EXPECT_FLOAT_EQ(x("EastImage"), -578);
  wait(0.3);
  EXPECT_EQ(facing(), 1);

  press("LButton");
  wait(0.3);
  ASSERT_EQ(facing(), 0);
  nav().moveBg(0);
  // right from the south: the west wall comes in from the right
  press("RButton");
  EXPECT_FLOAT_EQ(x("WestImage"), 578);
  // Half of the slide's time, where in-out-sine is also halfway: the west wall is still right of
  // the centre and the south wall already left of it.
  wait(0.135);
  EXPECT_GT(x("WestImage"), 0);
  EXPECT_LT(x("SouthImage"), 0);
  wait(0.2);
  EXPECT_EQ(facing(), 3);
}

// One row of the meal check: the steps done, the way taken into the south and whether the story
// should start there.
struct MealCase {
  std::vector<int> flags;
  const char* arrow;  // pressed twice from the north: via east (R) or via west (L) into the south
  bool meal;
};

class MealCheck : public Walls, public ::testing::WithParamInterface<MealCase> {};

TEST_P(MealCheck, StartsOnlyWhenTurningIntoTheSouthWithStepsTwelveAndTwentyNineButNotThirty) {
  const MealCase& c = GetParam();
  startReturning();
  // Set on the live record after the scene has loaded, so the meal can only start if the flags are
  // read later than the load.
  for (int f : c.flags) save().setFlag(f, true);
  CanvasGroup* story = obj("StoryCanvas")->group();
  press(c.arrow);
  wait(0.3);
  // The first turn ends on the east or west wall, where no story may start even with the right
  // flags.
  EXPECT_FALSE(story->interactable);
  press(c.arrow);
  // The story opens 0.25 s after the tap, shortly before the slide ends at 0.27 s. The checks at
  // 0.249 s and 0.251 s enclose that moment.
  wait(0.249);
  EXPECT_FALSE(story->interactable);
  wait(0.002);
  EXPECT_EQ(story->interactable, c.meal);
  if (c.meal) {
    EXPECT_EQ(obj("StoryImages")->image()->sprite, "Story_Img_Bg5");
  }
}

INSTANTIATE_TEST_SUITE_P(Walls, MealCheck,
                         ::testing::Values(MealCase{{12, 29}, "RButton", true}, MealCase{{12, 29}, "LButton", true},
                                           MealCase{{12, 29, 30}, "RButton", false},
                                           MealCase{{12, 29, 30}, "LButton", false}, MealCase{{12}, "RButton", false},
                                           MealCase{{29}, "LButton", false}),
                         [](const ::testing::TestParamInfo<MealCase>& p) {
                           // GoogleTest needs a unique name of letters, digits and underscores for
                           // each case. Arrow and flags give one, such as RButton_12_29_30.
                           std::string name = p.param.arrow;
                           for (int f : p.param.flags) name += "_" + std::to_string(f);
                           return name;
                         });

TEST_F(Walls, LeavingTheSouthWallStartsNoMeal) {
  startReturning({12, 29});
  // The jump reaches the south without a turn, and the flags would allow a meal. The 0.5 s waited
  // after each tap outlast the 0.25 s delay, so a story begun by the jump or by leaving would
  // show.
  controller<GameBtnController>()->moveBg(0);
  for (const char* arrow : {"RButton", "LButton"}) {
    press(arrow);
    wait(0.5);
    EXPECT_FALSE(obj("StoryCanvas")->group()->interactable) << arrow;
    controller<GameBtnController>()->moveBg(0);
  }
}

// A set of done steps with the picture expected on each wall. Steps not listed count as not done.
struct PictureCase {
  std::vector<int> flags;
  const char* north;
  const char* east;
  const char* south;
  const char* west;
  bool leaf;  // EastBtn1 shown
};

// The rows with several flags fix which one wins. Step 8 alone gives the south picture 2, and step
// 9 on top takes it back to 1; step 21 changes the east picture after 20, but with 23 done the
// picture of 23 stays.
TEST_F(Walls, PicturesFollowTheFlagsInTableOrder) {
  const PictureCase cases[] = {
      {{}, "North_00_Bg1", "East_00_Bg1", "South_00_Bg1", "West_00_Bg1", false},
      {{1}, "North_00_Bg2", "East_00_Bg1", "South_00_Bg1", "West_00_Bg1", false},
      {{8}, "North_00_Bg1", "East_00_Bg1", "South_00_Bg2", "West_00_Bg1", false},
      {{8, 9}, "North_00_Bg1", "East_00_Bg1", "South_00_Bg1", "West_00_Bg1", false},
      {{14}, "North_00_Bg3", "East_00_Bg1", "South_00_Bg3", "West_00_Bg1", false},
      {{8, 14}, "North_00_Bg3", "East_00_Bg1", "South_00_Bg4", "West_00_Bg1", false},
      {{8, 9, 14}, "North_00_Bg3", "East_00_Bg1", "South_00_Bg3", "West_00_Bg1", false},
      {{1, 14}, "North_00_Bg4", "East_00_Bg1", "South_00_Bg3", "West_00_Bg1", false},
      {{15}, "North_00_Bg1", "East_00_Bg1", "South_00_Bg5", "West_00_Bg1", false},
      {{8, 15}, "North_00_Bg1", "East_00_Bg1", "South_00_Bg6", "West_00_Bg1", false},
      {{16}, "North_00_Bg1", "East_00_Bg2", "South_00_Bg1", "West_00_Bg1", true},
      {{19}, "North_00_Bg1", "East_00_Bg1", "South_00_Bg7", "West_00_Bg1", false},
      {{8, 19}, "North_00_Bg1", "East_00_Bg1", "South_00_Bg8", "West_00_Bg1", false},
      {{16, 20}, "North_00_Bg5", "East_00_Bg3", "South_00_Bg9", "West_00_Bg1", false},
      {{1, 8, 20}, "North_00_Bg6", "East_00_Bg3", "South_00_Bg10", "West_00_Bg1", false},
      {{16, 20, 21}, "North_00_Bg5", "East_00_Bg8", "South_00_Bg9", "West_00_Bg1", false},
      {{16, 23}, "North_00_Bg1", "East_00_Bg4", "South_00_Bg11", "West_00_Bg1", true},
      {{16, 21, 23}, "North_00_Bg1", "East_00_Bg4", "South_00_Bg11", "West_00_Bg1", true},
      {{8, 23}, "North_00_Bg1", "East_00_Bg4", "South_00_Bg12", "West_00_Bg1", false},
      {{8, 9, 20, 23}, "North_00_Bg5", "East_00_Bg4", "South_00_Bg11", "West_00_Bg1", false},
      {{24}, "North_00_Bg7", "East_00_Bg1", "South_00_Bg1", "West_00_Bg1", false},
      {{1, 24}, "North_00_Bg8", "East_00_Bg1", "South_00_Bg1", "West_00_Bg1", false},
      {{30}, "North_00_Bg1", "East_00_Bg5", "South_00_Bg1", "West_00_Bg1", false},
      {{30, 31}, "North_00_Bg1", "East_00_Bg6", "South_00_Bg1", "West_00_Bg1", false},
      {{34}, "North_00_Bg9", "East_00_Bg1", "South_00_Bg1", "West_00_Bg1", false},
      {{1, 24, 34}, "North_00_Bg9", "East_00_Bg1", "South_00_Bg1", "West_00_Bg1", false},
      {{46}, "North_00_Bg1", "East_00_Bg1", "South_00_Bg1", "West_00_Bg2", false},
      {{34, 50}, "North_00_Bg10", "East_00_Bg1", "South_00_Bg1", "West_00_Bg1", false},
      {{31, 54}, "North_00_Bg1", "East_00_Bg7", "South_00_Bg1", "West_00_Bg1", false},
  };
  startReturning();
  for (const PictureCase& c : cases) {
    std::string name;
    for (int f : c.flags) name += std::to_string(f) + " ";
    SCOPED_TRACE("steps " + name);
    // The scene is loaded once for the whole table, so each row clears every step first; otherwise
    // flags of earlier rows would mix into its pictures.
    for (int f = 1; f <= 54; ++f) save().setFlag(f, false);
    for (int f : c.flags) save().setFlag(f, true);
    // Setting a flag doesn't by itself count as a redraw here; changeBg is called to pick the
    // pictures and the leaf button anew from the record.
    nav().changeBg();
    EXPECT_EQ(obj("NorthImage")->image()->sprite, c.north);
    EXPECT_EQ(obj("EastImage")->image()->sprite, c.east);
    EXPECT_EQ(obj("SouthImage")->image()->sprite, c.south);
    EXPECT_EQ(obj("WestImage")->image()->sprite, c.west);
    EXPECT_EQ(obj("EastBtn1")->activeSelf(), c.leaf);
  }
}

// No changeBg call here: the pictures must come from the scene's own start. The flags combine rows
// of the table above, for example 1 with 14 for the north and 8 with 14 for the south.
TEST_F(Walls, EachWallDrawsItselfFromTheSavedFlagsWhenTheSceneStarts) {
  startReturning({8, 14, 16, 46, 1});
  EXPECT_EQ(obj("NorthImage")->image()->sprite, "North_00_Bg4");
  EXPECT_EQ(obj("EastImage")->image()->sprite, "East_00_Bg2");
  EXPECT_EQ(obj("SouthImage")->image()->sprite, "South_00_Bg4");
  EXPECT_EQ(obj("WestImage")->image()->sprite, "West_00_Bg2");
  EXPECT_TRUE(obj("EastBtn1")->activeSelf());
}

const char* const kWallHotspots[] = {"NorthBtn1", "NorthBtn2", "NorthBtn3", "EastBtn1",  "EastBtn2",
                                     "EastBtn3",  "EastBtn4",  "SouthBtn1", "SouthBtn2", "SouthBtn3",
                                     "WestBtn1",  "WestBtn2",  "WestBtn3"};

class HotspotTint : public Walls, public ::testing::WithParamInterface<bool> {};

TEST_P(HotspotTint, FaintInADevelopmentBuildAndInvisibleOtherwise) {
  bool dev = GetParam();
  // Set before the load, so the scene is built with the build kind already known.
  engine().device().developmentBuild = dev;
  startReturning();
  for (const char* h : kWallHotspots) {
    Image* img = obj(h)->image();
    EXPECT_EQ(img->color, (Color{1, 1, 1, dev ? 0.3f : 0.0f})) << h;
    EXPECT_TRUE(img->raycastTarget) << h;
  }
  // invisible or not, a hotspot takes the tap
  EXPECT_EQ(press("NorthBtn2")->name, "NorthBtn2");
}

INSTANTIATE_TEST_SUITE_P(Walls, HotspotTint, ::testing::Bool());

TEST_F(Walls, HotspotsLieWhereTheWallPicturesAreDrawnToThem) {
  // Step 16 brings the east picture with the big leaf, so EastBtn1 is compared with a picture that
  // has it.
  startReturning({16});
  for (const char* name : kWallHotspots) {
    SCOPED_TRACE(name);
    GameObject* h = obj(name);
    ASSERT_NE(h, nullptr);
    GameObject* wall = h->parent();
    ASSERT_NE(wall, nullptr);
    // Four letters are enough to tell the walls apart: Nort, East, Sout and West.
    EXPECT_EQ(wall->name.substr(0, 4), std::string(name).substr(0, 4));  // a child of its wall's picture
    // The wall's own position goes in as well, because three of the four walls stand off the
    // centre and their hotspots with them.
    expectPlacedAsDrawn(*h, wall->image()->sprite, wall->position());
  }
}

TEST_F(Walls, ArrowsOffAndOnThroughTheirNames) {
  startReturning();
  GameObject* l = obj("LButton");
  GameObject* r = obj("RButton");
  nav().offLRBtn();
  for (GameObject* a : {l, r}) {
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(a->button()->interactable);
    EXPECT_EQ(a->image()->color, (Color{1, 1, 1, 0}));
  }
  nav().onLRBtn();
  for (GameObject* a : {l, r}) {
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(a->button()->interactable);
    EXPECT_EQ(a->image()->color, (Color{1, 1, 1, 1}));
  }
  // The flags alone don't prove a working arrow; the move sound shows that a tap gets through
  // again.
  press("LButton");
  EXPECT_EQ(count("se SE/SE_Common_Move"), 1);
}

TEST_F(Walls, MyCanvasFindsOnlyDirectChildrenOfTheGameButtonCanvas) {
  startReturning();
  // Removes the lines of the start, so that the trace holds only what the MyCanvas calls write:
  // nothing for a name that is found, one warning for each that isn't.
  lines.clear();
  MyCanvas::SetActive("ItemPanel", true);
  EXPECT_TRUE(obj("ItemPanel")->activeSelf());
  MyCanvas::SetInteractive("BackButton", false);
  EXPECT_FALSE(obj("BackButton")->button()->interactable);
  EXPECT_TRUE(lines.empty()) << traceText();

  // a grandchild and an object of another canvas are out of reach
  GameObject* label = obj("LButtonLabel");
  MyCanvas::SetActive("LButtonLabel", false);
  MyCanvas::SetActive("NorthBtn1", false);
  MyCanvas::SetInteractive("NoSuchThing", true);
  EXPECT_TRUE(label->activeSelf());
  EXPECT_TRUE(obj("NorthBtn1")->activeSelf());
  EXPECT_EQ(events(),
            (std::vector<std::string>{"warning Not found objname:LButtonLabel", "warning Not found objname:NorthBtn1",
                                      "warning Not found objname:NoSuchThing"}));
}

TEST_F(Walls, LoadingScreenFadesFromThreeAndAHalfSecondsAndLetsTapsThroughAtFourAndAHalf) {
  startFrom([](SaveData& s) { s.Tutorial = false; });
  // Loaded directly, not through loadGame, so the test can follow the loading screen from its
  // start.
  engine().loadScene("03_GameScene");
  wait(0.01);
  CanvasGroup* loading = obj("CanvasLoading2")->group();
  EXPECT_EQ(obj("Game_ImgNowLoading")->image()->sprite, "Game_Loading");
  for (const char* overlay : {"Zoom1Canvas", "Zoom2Canvas", "Zoom3Canvas", "MenuCanvas", "HelpCanvas", "HintCanvas",
                              "StoryCanvas", "CanvasBlackGame", "CanvasWhiteGame", "BackgroundCanvas"}) {
    CanvasGroup* g = obj(overlay)->group();
    EXPECT_EQ(g->alpha, 0) << overlay;
    EXPECT_FALSE(g->interactable) << overlay;
    EXPECT_FALSE(g->blocksRaycasts) << overlay;
  }
  EXPECT_FALSE(blocked());
  // The ForegroundCanvas blocker is off, so it is the loading picture itself that takes this tap.
  EXPECT_EQ(press("RButton")->name, "Game_ImgNowLoading");
  // The waits lead to 3.50, 4.00, 4.49 and 4.51 s. Alpha falls evenly over one second from 3.5 s
  // on: 1, 0.5, 0.01 and 0. At 4.49 s the screen is all but invisible and still holds taps back.
  wait(3.49);
  EXPECT_FLOAT_EQ(loading->alpha, 1);
  wait(0.5);
  EXPECT_NEAR(loading->alpha, 0.5, 0.01);
  wait(0.49);
  EXPECT_NEAR(loading->alpha, 0.01, 0.001);
  EXPECT_TRUE(loading->blocksRaycasts);
  wait(0.02);
  EXPECT_FLOAT_EQ(loading->alpha, 0);
  EXPECT_FALSE(loading->blocksRaycasts);
  EXPECT_FALSE(loading->interactable);
  EXPECT_FALSE(obj("StoryCanvas")->group()->interactable);  // no first run
  EXPECT_EQ(press("RButton")->name, "RButton");
  // Only the second tap on the arrow turned the wall; the one during loading left no sound.
  EXPECT_EQ(count("se SE/SE_Common_Move"), 1);
}

// One hotspot, the wall it lies on and the close-up it must open.
struct HotspotCase {
  int rightTurns;  // from the north
  const char* hotspot;
  Zoom1View view;
};

class WallHotspot : public Walls, public ::testing::WithParamInterface<HotspotCase> {};

TEST_P(WallHotspot, OpensItsFirstLevelViewAndTheBackButtonLeavesIt) {
  const HotspotCase& c = GetParam();
  startReturning({16});  // the big leaf lies on the east wall
  // Brings the hotspot's wall into view first, one finished slide at a time.
  for (int i = 0; i < c.rightTurns; ++i) {
    press("RButton");
    wait(0.3);
  }
  CanvasGroup* level1 = obj("Zoom1Canvas")->group();
  ASSERT_FALSE(level1->interactable);
  EXPECT_EQ(press(c.hotspot)->name, c.hotspot);
  EXPECT_TRUE(level1->interactable);
  EXPECT_EQ(controller<Zoom1BtnController>()->Zoom1Num, c.view);
  EXPECT_FALSE(obj("LButton")->activeSelf());
  EXPECT_TRUE(obj("BackButton")->activeSelf());
  wait(0.3);
  press("BackButton");
  wait(0.05);
  EXPECT_FALSE(level1->interactable);
  EXPECT_TRUE(obj("LButton")->activeSelf());
  EXPECT_FALSE(obj("BackButton")->activeSelf());
  // Leaving the close-up returns to the wall it was opened from, whose index equals the number of
  // right turns.
  EXPECT_EQ(facing(), c.rightTurns);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, WallHotspot,
    ::testing::Values(HotspotCase{0, "NorthBtn1", Zoom1View::Reef}, HotspotCase{0, "NorthBtn2", Zoom1View::Beach},
                      HotspotCase{0, "NorthBtn3", Zoom1View::SmallIsland},
                      HotspotCase{1, "EastBtn1", Zoom1View::BigLeaf}, HotspotCase{1, "EastBtn2", Zoom1View::Ship},
                      HotspotCase{1, "EastBtn3", Zoom1View::CliffFoot}, HotspotCase{1, "EastBtn4", Zoom1View::CliffTop},
                      HotspotCase{2, "SouthBtn1", Zoom1View::PalmTree}, HotspotCase{2, "SouthBtn2", Zoom1View::Jungle},
                      HotspotCase{2, "SouthBtn3", Zoom1View::StrawMatPlace},
                      HotspotCase{3, "WestBtn1", Zoom1View::Cave}, HotspotCase{3, "WestBtn2", Zoom1View::LionStatue},
                      HotspotCase{3, "WestBtn3", Zoom1View::Driftwood}),
    [](const ::testing::TestParamInfo<HotspotCase>& p) { return std::string(p.param.hotspot); });

TEST_F(Walls, TheMealRunsFromTheTurnToStepThirtyOnItsTimeline) {
  // The two steps are the ones the meal needs, with the items they yield held in the box. The
  // knife is there to show that the meal uses up only the food.
  startFrom([](SaveData& s) {
    s.Tutorial = false;
    s.setDone(Step::CoconutOpened);
    s.setDone(Step::FishGrilled);
    s.Item5 = 1;   // the knife stays
    s.Item23 = 1;  // the opened coconut
    s.Item25 = 1;  // the grilled fish
  });
  loadGame();
  CanvasGroup* story = obj("StoryCanvas")->group();
  CanvasGroup* white = obj("CanvasWhiteGame")->group();
  press("RButton");
  wait(0.3);
  press("RButton");
  wait(0.26);
  // first the box goes away and story 2 tells of the meal
  ASSERT_TRUE(story->interactable);
  EXPECT_EQ(obj("StoryImages")->image()->sprite, "Story_Img_Bg5");
  for (const char* slot : {"ItemBoxImage1", "ItemButton1", "ItemWhiteButton1", "ItemButton3"})
    EXPECT_FALSE(obj(slot)->activeSelf()) << slot;
  wait(0.5);
  press("StoryImages");

  // 0.5 s after its last tap: blocked, white over 2 s, and back 3 s after that began
  wait(0.49);
  EXPECT_FALSE(blocked());
  wait(0.02);
  EXPECT_TRUE(blocked());
  EXPECT_FALSE(story->interactable);
  wait(0.99);
  // The white began at 0.5 s and takes 2 s, so at 1.5 s it is half there.
  EXPECT_NEAR(white->alpha, 0.5, 0.01);
  wait(1.0);
  EXPECT_FLOAT_EQ(white->alpha, 1);
  EXPECT_TRUE(blocked());
  wait(0.98);  // 3.49 s after story 2's last tap
  EXPECT_FALSE(story->interactable);
  wait(0.02);
  EXPECT_FALSE(blocked());
  ASSERT_TRUE(story->interactable);
  EXPECT_EQ(obj("StoryImages")->image()->sprite, "Story_Img_Bg3");
  wait(0.09);
  // The way back is much quicker than the 2 s of whitening: about half gone here and fully gone
  // 0.1 s later.
  EXPECT_NEAR(white->alpha, 0.5, 0.06);
  wait(0.1);
  EXPECT_FLOAT_EQ(white->alpha, 0);

  // story 1 has two pages; the run starts 0.5 s after its last
  wait(0.4);
  press("StoryImages");
  wait(0.5);
  // Cleared just before the last tap, so the times and counts below find only lines of the meal's
  // run.
  lines.clear();
  press("StoryImages");
  // Read before the clock moves on; the run's sound at 0.5 s and its save at 2.9 s are measured
  // from here.
  const double story1Closed = engine().now();
  wait(0.51);
  EXPECT_TRUE(blocked());
  EXPECT_EQ(obj("SouthImage")->image()->sprite, "South_00_Bg13");
  // The run has begun with its own south picture, but the step is recorded only at its end,
  // together with the save.
  EXPECT_FALSE(save().done(Step::MealEaten));
  wait(2.4);
  EXPECT_TRUE(save().done(Step::MealEaten));
  EXPECT_FALSE(blocked());
  EXPECT_EQ(save().Item23, 2);
  // State 1 is an item in the box and 2 one used up, so coconut and fish are gone and the knife,
  // item 5, moves up as the only one left.
  EXPECT_EQ(save().Item25, 2);
  EXPECT_NEAR(timeOf("se SE/SE_Game_Run") - story1Closed, 0.5, 1e-6);
  EXPECT_NEAR(timeOf("save") - story1Closed, 2.9, 1e-6);
  EXPECT_EQ(count("se SE/SE_Game_getItem"), 0);
  // the box is back with what is left, and the walls are redrawn after the meal
  EXPECT_TRUE(obj("ItemButton1")->activeSelf());
  EXPECT_EQ(save().Box1, 5);
  EXPECT_FALSE(obj("ItemButton2")->activeSelf());
  EXPECT_EQ(obj("SouthImage")->image()->sprite, "South_00_Bg1");
  EXPECT_EQ(obj("EastImage")->image()->sprite, "East_00_Bg5");

  // once eaten, turning into the south again starts nothing
  press("LButton");
  wait(0.3);
  press("RButton");
  // Twice the delay after which the story would open; step 30 now holds it back.
  wait(0.5);
  EXPECT_FALSE(story->interactable);
}

}  // namespace
}  // namespace tv::test

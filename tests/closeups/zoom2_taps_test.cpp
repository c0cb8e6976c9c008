// Taps on the second level: deeper views, items asked for with the wrong one, none and the
// right one, and the reaction bubble's one-at-a-time rule.

#include <algorithm>
#include <vector>

#include "closeups/Zoom3BtnController.h"
#include "zoom2_fixture.h"

namespace tv::test {
namespace {

class Zoom2Taps : public Zoom2Fixture {
 protected:
  bool level3Open() const { return obj("Zoom3Canvas")->group()->interactable; }
  Zoom3View level3View() { return controller<Zoom3BtnController>()->Zoom3Num; }
  int seCount() const { return static_cast<int>(linesMatching("se ").size()); }
};

TEST_F(Zoom2Taps, HotspotsOpenTheirThirdLevelViews) {
  struct Row {
    Zoom2View view;
    std::vector<int> flags;
    std::vector<const char*> presses;
    Zoom3View level3;
  };
  const std::vector<Row> rows = {
      {Zoom2View::Rocks, {}, {"Zoom2Btn1"}, Zoom3View::Crab},
      {Zoom2View::SmallIsland, {}, {"Zoom2Btn1"}, Zoom3View::Tv},
      {Zoom2View::BlueDrawers, {}, {"Zoom2Btn1"}, Zoom3View::TopBlueDrawer},
      {Zoom2View::BlueDrawers, {}, {"Zoom2Btn2"}, Zoom3View::MiddleBlueDrawer},
      {Zoom2View::BlueDrawers, {}, {"Zoom2Btn3"}, Zoom3View::BottomBlueDrawer},
      {Zoom2View::Stone, {}, {"Zoom2Btn1", "Zoom2Btn2"}, Zoom3View::WoodenBox},
      {Zoom2View::Basket, {}, {"Zoom2Btn1", "Zoom2Btn2"}, Zoom3View::RarityChart},
      {Zoom2View::PurpleDrawers, {}, {"Zoom2Btn1"}, Zoom3View::TopPurpleDrawer},
      {Zoom2View::PurpleDrawers, {}, {"Zoom2Btn2"}, Zoom3View::MiddlePurpleDrawer},
      {Zoom2View::PurpleDrawers, {}, {"Zoom2Btn3"}, Zoom3View::BottomPurpleDrawer},
      {Zoom2View::Chest, {51}, {"Zoom2Btn2"}, Zoom3View::ChestDials},
      {Zoom2View::RustedBox, {}, {"Zoom2Btn1"}, Zoom3View::RustedBox},
  };
  startWith({});
  for (const Row& r : rows) {
    SCOPED_TRACE("view " + std::to_string(number(r.view)) + " level 3 " + std::to_string(number(r.level3)));
    for (int f = 1; f <= 54; ++f) save().setFlag(f, false);
    for (int f : r.flags) save().setFlag(f, true);
    openView(r.view);
    for (const char* p : r.presses) press(p);
    EXPECT_TRUE(level3Open());
    EXPECT_EQ(level3View(), r.level3);
    // the second level stays open beneath the third
    EXPECT_TRUE(levelOpen());
    press("BackButton");
    EXPECT_FALSE(level3Open());
    EXPECT_TRUE(levelOpen());
    press("BackButton");
  }
}

// ---- hotspots that want an item ---------------------------------------------------

struct ItemRow {
  Zoom2View view;
  std::vector<int> flags;
  int hotspot;
  int item;
  const char* firstSound;
  const char* picture;  // shown at once; null when the picture waits for the release
  int releasedAtOnce;   // the step released in the tap itself, 0 for a sequence
};

class Zoom2ItemSpots : public Zoom2Taps, public ::testing::WithParamInterface<ItemRow> {};

TEST_P(Zoom2ItemSpots, NothingWithoutTheItemAndItsActionWithIt) {
  const ItemRow& r = GetParam();
  const int wrong = r.item == 3 ? 2 : 3;
  startWith(r.flags, {r.item, wrong});
  openView(r.view);
  const std::string before = picture();
  const std::string spot = "Zoom2Btn" + std::to_string(r.hotspot);
  ASSERT_TRUE(active(spot));

  // nothing selected, then the wrong item: no sound, no picture, no step, no blocker
  int se = seCount();
  press(spot);
  select(wrong);
  int afterSelect = seCount();
  press(spot);
  wait(8);
  EXPECT_EQ(seCount() - se, afterSelect - se) << traceText();
  EXPECT_EQ(picture(), before);
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(active("Zoom2F"));
  for (int f = 1; f <= 54; ++f) {
    if (std::find(r.flags.begin(), r.flags.end(), f) == r.flags.end()) {
      EXPECT_FALSE(save().flag(f)) << f;
    }
  }

  // the right item
  select(r.item);
  size_t from = lines.size();
  double t0 = engine().now();
  press(spot);
  auto sounds = soundsSince(from, t0);
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds[0].second, r.firstSound);
  if (r.picture) {
    EXPECT_EQ(picture(), r.picture);
  }
  if (r.releasedAtOnce) {
    EXPECT_TRUE(save().flag(r.releasedAtOnce));
    EXPECT_FALSE(blocked());
  } else {
    EXPECT_TRUE(blocked());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Items, Zoom2ItemSpots,
    ::testing::Values(ItemRow{Zoom2View::Shells, {1}, 1, 1, "SE/SE_Game_Knife", "North_02_Shell2", 0},
                      ItemRow{Zoom2View::Paddle, {}, 1, 20, "SE/SE_Game_Scoop", "East_02_Padd2", 0},
                      ItemRow{Zoom2View::Bonfire, {}, 1, 24, "SE/SE_Game_Motion", "East_02_Fire2", 0},
                      ItemRow{Zoom2View::StrawMat, {14}, 1, 6, "SE/SE_Game_Cushion", nullptr, 15},
                      ItemRow{Zoom2View::StrawMat, {14, 15}, 2, 7, "SE/SE_Game_putItems", nullptr, 19},
                      ItemRow{Zoom2View::Tree, {}, 1, 15, "SE/SE_Game_Axe1", "South_02_Wood2", 0},
                      ItemRow{Zoom2View::Tree, {41, 42}, 1, 16, "SE/SE_Game_Axe3", nullptr, 0},
                      ItemRow{Zoom2View::Chest, {32}, 1, 5, "SE/SE_Game_Knife", nullptr, 51},
                      ItemRow{Zoom2View::SunkenDoor, {}, 1, 18, "SE/SE_Game_putItems", "West_02_Door2", 0}));

// Both axes held: the selected one decides, although the three axes are asked first.
class Zoom2BothAxes : public Zoom2Taps, public ::testing::WithParamInterface<int> {};

TEST_P(Zoom2BothAxes, TheSelectedOneDecides) {
  const int chosen = GetParam();
  startWith({39, 40, 41, 42}, {15, 16});
  openView(Zoom2View::Tree);
  select(chosen);
  size_t from = lines.size();
  press("Zoom2Btn1");
  auto sounds = soundsSince(from, 0);
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds[0].second, chosen == 16 ? "SE/SE_Game_Axe3" : "SE/SE_Game_Axe1");
  wait(7);
  EXPECT_EQ(save().done(Step::LogCut), chosen == 16);
  EXPECT_EQ(save().Item16, chosen == 16 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(AxeOrThreeAxes, Zoom2BothAxes, ::testing::Values(15, 16));

// Once the bell lies on the mat, H2 rings it; the bell test is not made, so the bell still
// selected neither puts it down again nor stops the ringing.
TEST_F(Zoom2Taps, BellOnTheMatRingsEvenWithTheBellSelected) {
  startWith({13, 14, 15, 19}, {7});
  openView(Zoom2View::StrawMat);
  select(7);
  size_t from = lines.size();
  press("Zoom2Btn2");
  auto sounds = soundsSince(from, 0);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].second, "SE/SE_Game_Bell");
  EXPECT_TRUE(blocked());
  wait(25.1);
  EXPECT_TRUE(save().done(Step::BellRung));
  EXPECT_EQ(count("se SE/SE_Game_putItems"), 0);
}

// ---- the reaction bubble -----------------------------------------------------------

struct BubbleRow {
  Zoom2View view;
  std::vector<int> flags;
  const char* spot;
  const char* sprite;
  float x, y;
};

class Zoom2Bubbles : public Zoom2Taps, public ::testing::WithParamInterface<BubbleRow> {};

TEST_P(Zoom2Bubbles, TappedTwiceWithinItsLifeItShowsOnceWithOneSound) {
  const BubbleRow& r = GetParam();
  startWith(r.flags);
  openView(r.view);
  size_t from = lines.size();
  press(r.spot);
  wait(0.6);
  ASSERT_TRUE(active("Zoom2F"));
  EXPECT_EQ(obj("Zoom2F")->image()->sprite, r.sprite);
  EXPECT_NEAR(obj("Zoom2F")->position().x, r.x, 0.01);
  EXPECT_NEAR(obj("Zoom2F")->position().y, r.y, 0.5);
  EXPECT_NEAR(obj("Zoom2F")->image()->color.a, 1.0, 0.01);
  press(r.spot);  // 0.6 s in: dropped
  wait(1.5);      // 2.1 s in: fading, still there
  EXPECT_TRUE(active("Zoom2F"));
  press(r.spot);  // dropped as well
  wait(0.15);     // 2.25 s in: gone
  EXPECT_FALSE(active("Zoom2F"));
  auto sounds = soundsSince(from, 0);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].second, "SE/SE_Game_Touch");
  press(r.spot);  // ready again
  EXPECT_TRUE(active("Zoom2F"));
  EXPECT_EQ(soundsSince(from, 0).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Spots, Zoom2Bubbles,
                         ::testing::Values(BubbleRow{Zoom2View::Rocks, {}, "Zoom2Btn2", "F13", -150, 214},
                                           BubbleRow{Zoom2View::SmallIsland, {}, "Zoom2Btn2", "F12", 72, 82},
                                           BubbleRow{Zoom2View::StrawMat, {15, 19, 20}, "Zoom2Btn3", "F8", 158, 330}));

TEST_F(Zoom2Taps, ClosingTheLevelEndsTheBubbleAndReopeningAllowsANewOne) {
  startWith({13, 14, 15, 19, 20});
  openView(Zoom2View::StrawMat);
  press("Zoom2Btn3");  // the kappa chef waits for something
  wait(0.3);
  press("BackButton");
  wait(0.1);
  EXPECT_FALSE(active("Zoom2F"));
  press("Zoom1Btn2");  // the straw mat again
  ASSERT_TRUE(levelOpen());
  press("Zoom2Btn3");
  EXPECT_TRUE(active("Zoom2F"));
  EXPECT_EQ(count("se SE/SE_Game_Touch"), 2);
}

// The old bubble's loop ends with the level: reopened at once, the level's new bubble is
// counted by its own loop alone and lasts its full 2.2 s.
TEST_F(Zoom2Taps, ABubbleAfterClosingAndReopeningAtOnceLastsItsFullTime) {
  startWith({13, 14, 15, 19, 20});
  openView(Zoom2View::StrawMat);
  press("Zoom2Btn3");
  wait(0.35);
  press("BackButton");
  EXPECT_FALSE(active("Zoom2F"));
  press("Zoom1Btn2");
  press("Zoom2Btn3");
  ASSERT_TRUE(active("Zoom2F"));
  EXPECT_EQ(count("se SE/SE_Game_Touch"), 2);
  wait(2.15);
  EXPECT_TRUE(active("Zoom2F"));
  wait(0.1);
  EXPECT_FALSE(active("Zoom2F"));
}

// A refresh hides the bubble at once, yet a new one waits until the old loop ends.
TEST_F(Zoom2Taps, ARefreshHidesTheBubbleButItsLoopStillHoldsTheNextOne) {
  startWith({});
  openView(Zoom2View::Rocks);
  press("Zoom2Btn2");
  wait(0.5);
  z2->changeBgZoom2();
  EXPECT_FALSE(active("Zoom2F"));
  press("Zoom2Btn2");
  EXPECT_FALSE(active("Zoom2F"));
  wait(1.75);  // 2.25 s after the first bubble
  press("Zoom2Btn2");
  EXPECT_TRUE(active("Zoom2F"));
  EXPECT_EQ(count("se SE/SE_Game_Touch"), 2);
}

// Handing over the skillet cancels the chef's bubble still showing from an earlier tap.
TEST_F(Zoom2Taps, TheSkilletHandOverCancelsAShowingBubble) {
  startWith({13, 14, 15, 19, 20, 21, 22}, {8});
  openView(Zoom2View::StrawMat);
  press("Zoom2Btn3");  // nothing selected: bubble 8
  wait(0.5);
  ASSERT_TRUE(active("Zoom2F"));
  select(8);
  press("Zoom2Btn3");
  EXPECT_EQ(picture(), "South_02_GozaZ11");
  wait(0.11);
  EXPECT_FALSE(active("Zoom2F"));
}

}  // namespace
}  // namespace tv::test

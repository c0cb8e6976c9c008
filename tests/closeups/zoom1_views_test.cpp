// What each first-level view shows: the picture and the hotspots placed, state by state, each
// where the table the pictures are drawn to puts it.

#include <algorithm>
#include <vector>

#include "support/Places.h"
#include "zoom1_helpers.h"

namespace tv::test {
namespace {

// Drives one parameterised test over a table of saved states, then checks three behaviours the
// table cannot hold. Each row's flags go into the save before the game loads, the view is opened,
// and the picture and all six hotspots are read back from the scene. A hotspot's place is compared
// with the drawing table under the row's own sprite unless placedAs overrides it: nullptr means
// the same sprite, a name means that picture's places, and "" skips the place check.
struct ViewCase {
  const char* name;
  Zoom1View view;
  std::vector<int> flags;
  const char* sprite;
  std::vector<int> spots;  // every hotspot not listed must be inactive
  // The walk of the views plays the steps in their order, so a few pictures of steps played in
  // another order are not in the table: the picture whose places this one shares, or "" where
  // none does (then only which hotspots show is checked).
  const char* placedAs = nullptr;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// failure messages instead of a dump of its bytes.
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

// The flags of a row are set exactly as listed, with no earlier step implied, so {34} alone is a
// different state from {2, 34}. For example, BeachBellRung expects the picture North_01_Beach13
// but compares hotspots 1 and 3 with the places of North_01_Beach15, while IslaSharkBoyThere only
// checks that 1 and 2 show. Names become part of the test names, so they must be unique and made
// of letters, digits or underscores.
const std::vector<ViewCase> kCases = {
    {"ReefAtStart", Zoom1View::Reef, {}, "North_01_Rocky1", {1}},
    {"ReefShellsOpened", Zoom1View::Reef, {2}, "North_01_Rocky3", {1}},
    {"ReefAfterSquid", Zoom1View::Reef, {2, 34}, "North_01_Rocky2", {1, 2}},
    {"ReefAfterSquidShellsShut", Zoom1View::Reef, {34}, "North_01_Rocky4", {1, 2}},

    {"BeachAtStart", Zoom1View::Beach, {}, "North_01_Beach1", {1, 2}},
    {"BeachBottleOpen", Zoom1View::Beach, {5}, "North_01_Beach2", {1, 2}},
    {"BeachMarbleTaken", Zoom1View::Beach, {5, 6}, "North_01_Beach3", {1, 2}},
    {"BeachSharkFallen", Zoom1View::Beach, {14}, "North_01_Beach8", {1}},
    {"BeachSharkFallenBottleOpen", Zoom1View::Beach, {5, 14}, "North_01_Beach9", {1}},
    {"BeachSharkFallenMarbleTaken", Zoom1View::Beach, {5, 6, 14}, "North_01_Beach10", {1}},
    {"BeachBellRung", Zoom1View::Beach, {14, 20}, "North_01_Beach13", {1, 3}, "North_01_Beach15"},
    {"BeachBellRungBottleOpen", Zoom1View::Beach, {5, 14, 20}, "North_01_Beach14", {1, 3}, "North_01_Beach15"},
    {"BeachBellRungMarbleTaken", Zoom1View::Beach, {5, 6, 14, 20}, "North_01_Beach15", {1, 3}},
    {"BeachHarpoonGiven", Zoom1View::Beach, {14, 20, 24}, "North_01_Beach16", {1, 3}, "North_01_Beach18"},
    {"BeachHarpoonGivenBottleOpen", Zoom1View::Beach, {5, 14, 20, 24}, "North_01_Beach17", {1, 3}, "North_01_Beach18"},
    {"BeachHarpoonGivenMarbleTaken", Zoom1View::Beach, {5, 6, 14, 20, 24}, "North_01_Beach18", {1, 3}},
    {"BeachSquidGiven", Zoom1View::Beach, {6, 14, 20, 24, 25, 30, 33, 34}, "North_01_Beach23", {4}},
    {"BeachRaftAfloat", Zoom1View::Beach, {6, 14, 20, 24, 25, 30, 33, 34, 50}, "North_01_Beach24", {5}},

    {"IslaAtStart", Zoom1View::SmallIsland, {}, "North_01_Isla1", {1}},
    {"IslaKnifeTaken", Zoom1View::SmallIsland, {1}, "North_01_Isla2", {}},
    {"IslaSharkBoyThere", Zoom1View::SmallIsland, {14, 20}, "North_01_Isla3", {1, 2}, ""},
    {"IslaSharkBoyThereKnifeTaken", Zoom1View::SmallIsland, {1, 14, 20}, "North_01_Isla4", {2}},
    {"IslaSquidGiven", Zoom1View::SmallIsland, {1, 20, 34}, "North_01_Isla7", {3}},
    {"IslaSquidGivenKnifeStillThere", Zoom1View::SmallIsland, {20, 34}, "North_01_Isla7", {1, 3}, ""},

    {"Leaf", Zoom1View::BigLeaf, {16}, "East_01_Leaf1", {1, 2}},
    {"ShipAtStart", Zoom1View::Ship, {}, "East_01_Ship1", {2}},
    {"ShipBellRung", Zoom1View::Ship, {20}, "East_01_Ship2", {1}},

    {"CliffFootAtStart", Zoom1View::CliffFoot, {}, "East_01_UCliff1", {1, 2, 5}},
    {"CliffFootBoxOpened", Zoom1View::CliffFoot, {21}, "East_01_UCliff6", {1, 2, 5}},
    {"CliffFootChefThere", Zoom1View::CliffFoot, {23}, "East_01_UCliff2", {1, 3, 4, 5}},
    {"CliffFootAfterMeal", Zoom1View::CliffFoot, {23, 30}, "East_01_UCliff3", {1, 4, 5}},
    {"CliffFootTorchTaken", Zoom1View::CliffFoot, {23, 30, 31}, "East_01_UCliff4", {1, 4, 5}},
    {"CliffFootPaddleTaken", Zoom1View::CliffFoot, {23, 30, 31, 54}, "East_01_UCliff5", {1, 4}},

    {"CliffTopAtStart", Zoom1View::CliffTop, {}, "East_01_OCliff1", {1, 2}},
    {"CliffTopKappaGone", Zoom1View::CliffTop, {16}, "East_01_OCliff3", {2}},

    {"PalmAtStart", Zoom1View::PalmTree, {}, "South_01_PTree1", {1}},
    {"PalmCoconutDown", Zoom1View::PalmTree, {8}, "South_01_PTree3", {2}},
    {"PalmCoconutTaken", Zoom1View::PalmTree, {8, 9}, "South_01_PTree4", {}},

    {"JungleAtStart", Zoom1View::Jungle, {}, "South_01_Woods1", {1}},
    {"JungleMatTaken", Zoom1View::Jungle, {13}, "South_01_Woods2", {1}},
    {"JungleFork", Zoom1View::Jungle, {13, 30}, "South_01_Woods3", {1, 2, 3}},
    {"Pond", Zoom1View::Jungle, {13, 30, 40}, "South_01_Pond1", {4, 5, 6}},
    {"PondTreeFelled", Zoom1View::Jungle, {13, 30, 40, 43}, "South_01_Pond2", {5, 6}},

    {"MatPlaceAtStart", Zoom1View::StrawMatPlace, {}, "South_01_Goza1", {}},
    {"MatPlaceSharkFallen", Zoom1View::StrawMatPlace, {14}, "South_01_Goza2", {2, 4}},
    {"MatPlaceMatLaid", Zoom1View::StrawMatPlace, {14, 15}, "South_01_Goza3", {2, 3, 4}},
    {"MatPlaceBellPut", Zoom1View::StrawMatPlace, {14, 15, 19}, "South_01_Goza6", {2, 3, 4}},
    {"MatPlaceBellRung", Zoom1View::StrawMatPlace, {14, 15, 19, 20}, "South_01_Goza4", {2, 4}},
    {"MatPlaceChefGone", Zoom1View::StrawMatPlace, {14, 15, 19, 20, 23}, "South_01_Goza7", {}},

    {"CaveDark", Zoom1View::Cave, {}, "West_01_Cave1", {1}},
    {"CaveLit", Zoom1View::Cave, {32}, "West_01_Cave2", {2, 3, 4}},
    {"CaveVinesCut", Zoom1View::Cave, {32, 51}, "West_01_Cave3", {2, 3, 4}},
    {"CaveChestOpen", Zoom1View::Cave, {32, 51, 52}, "West_01_Cave4", {2, 3, 4}},

    {"Flowers", Zoom1View::LionStatue, {}, "West_01_Flower1", {1, 2}},
    {"DriftwoodAtStart", Zoom1View::Driftwood, {}, "West_01_DWood1", {1, 2}},
    {"DriftwoodDoorOpen", Zoom1View::Driftwood, {46}, "West_01_DWood2", {1, 2}},
};

class Zoom1Views : public Zoom1Test, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(Zoom1Views, PictureAndHotspotsFollowTheFlags) {
  const ViewCase& c = GetParam();
  // The edit is handed over before loadGame, so the view is opened on a game that already has
  // these flags rather than one changed afterwards.
  startFrom([&](SaveData& s) {
    s.Tutorial = false;
    for (int f : c.flags) s.setFlag(f, true);
  });
  loadGame();
  openView(c.view);
  // Fatal, because with the view closed every later check would only report the same failure
  // again.
  ASSERT_TRUE(zoom1Open());
  EXPECT_EQ(zoom1()->Zoom1Num, c.view);
  EXPECT_EQ(picture(), c.sprite);

  // The null test has to come first, since building a std::string from a null pointer is
  // undefined. An empty string passes through unchanged and turns off the place check below.
  const std::string placedAs = c.placedAs ? c.placedAs : c.sprite;
  // Runs over all six hotspots and not just the listed ones, so a hotspot left on by mistake fails
  // too. With spots {1, 3}, numbers 2, 4, 5 and 6 must be inactive.
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE("hotspot " + std::to_string(k));
    GameObject* h = obj("Zoom1Btn" + std::to_string(k));
    // Stops here if the object is missing, because the next lines dereference it.
    ASSERT_NE(h, nullptr);
    bool listed = std::find(c.spots.begin(), c.spots.end(), k) != c.spots.end();
    // Being fatal, the first wrong hotspot ends the test for this row, and later hotspots are not
    // reported.
    ASSERT_EQ(h->activeInHierarchy(), listed);
    if (listed && !placedAs.empty()) expectPlacedAsDrawn(*h, placedAs);
  }
  // the fishing pieces never show on opening; the fork arrows only at the fork
  EXPECT_FALSE(active("BeachBtn1"));
  EXPECT_FALSE(active("BeachBtn2"));
  EXPECT_FALSE(active("North_01_BeachNumM"));
  // The std::string makes this a comparison of text; two plain char pointers would be compared by
  // address. Of the table's rows only JungleFork meets both conditions: the pond rows use the same
  // view but another picture, so the arrows must be hidden there.
  EXPECT_EQ(active("South_01_WoodsNum"), c.view == Zoom1View::Jungle && c.sprite == std::string("South_01_Woods3"));
}

// Builds each test's name from its row, so a failing state can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(AllViews, Zoom1Views, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ViewCase>& i) { return std::string(i.param.name); });

// Checks the arrows both ways: gone while the view is open, back once it closes. The first
// assertion makes sure the left arrow was showing to begin with, otherwise its absence later would
// prove nothing.
TEST_F(Zoom1Test, OpeningHidesTheWallArrowsAndShowsTheBackButton) {
  startWith({});
  ASSERT_TRUE(active("LButton"));
  openView(Zoom1View::Reef);
  EXPECT_FALSE(active("LButton"));
  EXPECT_FALSE(active("RButton"));
  EXPECT_TRUE(active("BackButton"));
  press("BackButton");
  wait(0.1);
  EXPECT_FALSE(zoom1Open());
  EXPECT_TRUE(active("LButton"));
}

// Setting the step changes only the save; the test then calls changeBgZoom1 itself to have the
// picture and hotspots worked out again. The result matches the table's ReefAfterSquidShellsShut
// row, so a refresh and a fresh opening must agree on the same state.
TEST_F(Zoom1Test, ARefreshFollowsAFlagReleasedWhileTheViewIsOpen) {
  startWith({});
  openView(Zoom1View::Reef);
  EXPECT_EQ(picture(), "North_01_Rocky1");
  save().setDone(Step::SquidGiven);
  zoom1()->changeBgZoom1();
  EXPECT_EQ(picture(), "North_01_Rocky4");
  EXPECT_TRUE(active("Zoom1Btn2"));
}

// The alpha must be exactly 0 in the ordinary build, so the hotspots are invisible but still
// there.
TEST_F(Zoom1Test, HotspotsAreFaintOnlyInADevelopmentBuild) {
  startWith({});
  EXPECT_EQ(obj("Zoom1Btn1")->image()->color.a, 0.0f);
  engine().device().developmentBuild = true;
  // The build setting is changed first and the scene loaded after it, so the hotspots are set up
  // under the new setting. The objects are looked up again by name instead of being kept across
  // the load.
  engine().loadScene("03_GameScene");
  wait(1);
  EXPECT_NEAR(obj("Zoom1Btn1")->image()->color.a, 0.3f, 1e-6);
  EXPECT_EQ(obj("Zoom1Btn6")->image()->color, (Color{1, 1, 1, 0.3f}));
}

}  // namespace
}  // namespace tv::test

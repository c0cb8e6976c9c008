// What each first-level view shows: the picture and the hotspots placed, state by state, each
// where the table the pictures are drawn to puts it.

#include <algorithm>
#include <vector>

#include "support/Places.h"
#include "zoom1_helpers.h"

namespace tv::test {
namespace {

struct ViewCase {
  const char* name;
  int view;
  std::vector<int> flags;
  const char* sprite;
  std::vector<int> spots;  // every hotspot not listed must be inactive
  // The walk of the views plays the steps in their order, so a few pictures of steps played in
  // another order are not in the table: the picture whose places this one shares, or "" where
  // none does (then only which hotspots show is checked).
  const char* placedAs = nullptr;
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

const std::vector<ViewCase> kCases = {
    {"ReefAtStart", 0, {}, "North_01_Rocky1", {1}},
    {"ReefShellsOpened", 0, {2}, "North_01_Rocky3", {1}},
    {"ReefAfterSquid", 0, {2, 34}, "North_01_Rocky2", {1, 2}},
    {"ReefAfterSquidShellsShut", 0, {34}, "North_01_Rocky4", {1, 2}},

    {"BeachAtStart", 1, {}, "North_01_Beach1", {1, 2}},
    {"BeachBottleOpen", 1, {5}, "North_01_Beach2", {1, 2}},
    {"BeachMarbleTaken", 1, {5, 6}, "North_01_Beach3", {1, 2}},
    {"BeachSharkFallen", 1, {14}, "North_01_Beach8", {1}},
    {"BeachSharkFallenBottleOpen", 1, {5, 14}, "North_01_Beach9", {1}},
    {"BeachSharkFallenMarbleTaken", 1, {5, 6, 14}, "North_01_Beach10", {1}},
    {"BeachBellRung", 1, {14, 20}, "North_01_Beach13", {1, 3}, "North_01_Beach15"},
    {"BeachBellRungBottleOpen", 1, {5, 14, 20}, "North_01_Beach14", {1, 3}, "North_01_Beach15"},
    {"BeachBellRungMarbleTaken", 1, {5, 6, 14, 20}, "North_01_Beach15", {1, 3}},
    {"BeachHarpoonGiven", 1, {14, 20, 24}, "North_01_Beach16", {1, 3}, "North_01_Beach18"},
    {"BeachHarpoonGivenBottleOpen", 1, {5, 14, 20, 24}, "North_01_Beach17", {1, 3}, "North_01_Beach18"},
    {"BeachHarpoonGivenMarbleTaken", 1, {5, 6, 14, 20, 24}, "North_01_Beach18", {1, 3}},
    {"BeachSquidGiven", 1, {6, 14, 20, 24, 25, 30, 33, 34}, "North_01_Beach23", {4}},
    {"BeachRaftAfloat", 1, {6, 14, 20, 24, 25, 30, 33, 34, 50}, "North_01_Beach24", {5}},

    {"IslaAtStart", 2, {}, "North_01_Isla1", {1}},
    {"IslaKnifeTaken", 2, {1}, "North_01_Isla2", {}},
    {"IslaSharkBoyThere", 2, {14, 20}, "North_01_Isla3", {1, 2}, ""},
    {"IslaSharkBoyThereKnifeTaken", 2, {1, 14, 20}, "North_01_Isla4", {2}},
    {"IslaSquidGiven", 2, {1, 20, 34}, "North_01_Isla7", {3}},
    {"IslaSquidGivenKnifeStillThere", 2, {20, 34}, "North_01_Isla7", {1, 3}, ""},

    {"Leaf", 3, {16}, "East_01_Leaf1", {1, 2}},
    {"ShipAtStart", 4, {}, "East_01_Ship1", {2}},
    {"ShipBellRung", 4, {20}, "East_01_Ship2", {1}},

    {"CliffFootAtStart", 5, {}, "East_01_UCliff1", {1, 2, 5}},
    {"CliffFootBoxOpened", 5, {21}, "East_01_UCliff6", {1, 2, 5}},
    {"CliffFootChefThere", 5, {23}, "East_01_UCliff2", {1, 3, 4, 5}},
    {"CliffFootAfterMeal", 5, {23, 30}, "East_01_UCliff3", {1, 4, 5}},
    {"CliffFootTorchTaken", 5, {23, 30, 31}, "East_01_UCliff4", {1, 4, 5}},
    {"CliffFootPaddleTaken", 5, {23, 30, 31, 54}, "East_01_UCliff5", {1, 4}},

    {"CliffTopAtStart", 6, {}, "East_01_OCliff1", {1, 2}},
    {"CliffTopKappaGone", 6, {16}, "East_01_OCliff3", {2}},

    {"PalmAtStart", 7, {}, "South_01_PTree1", {1}},
    {"PalmCoconutDown", 7, {8}, "South_01_PTree3", {2}},
    {"PalmCoconutTaken", 7, {8, 9}, "South_01_PTree4", {}},

    {"JungleAtStart", 8, {}, "South_01_Woods1", {1}},
    {"JungleMatTaken", 8, {13}, "South_01_Woods2", {1}},
    {"JungleFork", 8, {13, 30}, "South_01_Woods3", {1, 2, 3}},
    {"Pond", 8, {13, 30, 40}, "South_01_Pond1", {4, 5, 6}},
    {"PondTreeFelled", 8, {13, 30, 40, 43}, "South_01_Pond2", {5, 6}},

    {"MatPlaceAtStart", 9, {}, "South_01_Goza1", {}},
    {"MatPlaceSharkFallen", 9, {14}, "South_01_Goza2", {2, 4}},
    {"MatPlaceMatLaid", 9, {14, 15}, "South_01_Goza3", {2, 3, 4}},
    {"MatPlaceBellPut", 9, {14, 15, 19}, "South_01_Goza6", {2, 3, 4}},
    {"MatPlaceBellRung", 9, {14, 15, 19, 20}, "South_01_Goza4", {2, 4}},
    {"MatPlaceChefGone", 9, {14, 15, 19, 20, 23}, "South_01_Goza7", {}},

    {"CaveDark", 10, {}, "West_01_Cave1", {1}},
    {"CaveLit", 10, {32}, "West_01_Cave2", {2, 3, 4}},
    {"CaveVinesCut", 10, {32, 51}, "West_01_Cave3", {2, 3, 4}},
    {"CaveChestOpen", 10, {32, 51, 52}, "West_01_Cave4", {2, 3, 4}},

    {"Flowers", 11, {}, "West_01_Flower1", {1, 2}},
    {"DriftwoodAtStart", 12, {}, "West_01_DWood1", {1, 2}},
    {"DriftwoodDoorOpen", 12, {46}, "West_01_DWood2", {1, 2}},
};

class Zoom1Views : public Zoom1Test, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(Zoom1Views, PictureAndHotspotsFollowTheFlags) {
  const ViewCase& c = GetParam();
  startFrom([&](SaveData& s) {
    s.Tutorial = false;
    for (int f : c.flags) s.setFlag(f, true);
  });
  loadGame();
  openView(c.view);
  ASSERT_TRUE(zoom1Open());
  EXPECT_EQ(zoom1()->Zoom1Num, c.view);
  EXPECT_EQ(picture(), c.sprite);

  const std::string placedAs = c.placedAs ? c.placedAs : c.sprite;
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE("hotspot " + std::to_string(k));
    GameObject* h = obj("Zoom1Btn" + std::to_string(k));
    ASSERT_NE(h, nullptr);
    bool listed = std::find(c.spots.begin(), c.spots.end(), k) != c.spots.end();
    ASSERT_EQ(h->activeInHierarchy(), listed);
    if (listed && !placedAs.empty()) expectPlacedAsDrawn(*h, placedAs);
  }
  // the fishing pieces never show on opening; the fork arrows only at the fork
  EXPECT_FALSE(active("BeachBtn1"));
  EXPECT_FALSE(active("BeachBtn2"));
  EXPECT_FALSE(active("North_01_BeachNumM"));
  EXPECT_EQ(active("South_01_WoodsNum"), c.view == 8 && c.sprite == std::string("South_01_Woods3"));
}

INSTANTIATE_TEST_SUITE_P(AllViews, Zoom1Views, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ViewCase>& i) { return std::string(i.param.name); });

TEST_F(Zoom1Test, OpeningHidesTheWallArrowsAndShowsTheBackButton) {
  startWith({});
  ASSERT_TRUE(active("LButton"));
  openView(0);
  EXPECT_FALSE(active("LButton"));
  EXPECT_FALSE(active("RButton"));
  EXPECT_TRUE(active("BackButton"));
  press("BackButton");
  wait(0.1);
  EXPECT_FALSE(zoom1Open());
  EXPECT_TRUE(active("LButton"));
}

TEST_F(Zoom1Test, ARefreshFollowsAFlagReleasedWhileTheViewIsOpen) {
  startWith({});
  openView(0);
  EXPECT_EQ(picture(), "North_01_Rocky1");
  save().Flag34 = true;
  zoom1()->changeBgZoom1();
  EXPECT_EQ(picture(), "North_01_Rocky4");
  EXPECT_TRUE(active("Zoom1Btn2"));
}

TEST_F(Zoom1Test, HotspotsAreFaintOnlyInADevelopmentBuild) {
  startWith({});
  EXPECT_EQ(obj("Zoom1Btn1")->image()->color.a, 0.0f);
  engine().device().developmentBuild = true;
  engine().loadScene("03_GameScene");
  wait(1);
  EXPECT_NEAR(obj("Zoom1Btn1")->image()->color.a, 0.3f, 1e-6);
  EXPECT_EQ(obj("Zoom1Btn6")->image()->color, (Color{1, 1, 1, 0.3f}));
}

}  // namespace
}  // namespace tv::test

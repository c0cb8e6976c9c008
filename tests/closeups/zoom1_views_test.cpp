// What each first-level view shows: the picture and the placed hotspots, state by state.

#include <vector>

#include "zoom1_helpers.h"

namespace tv::test {
namespace {

struct Spot {
  int k;
  float x, y, w, h;
};

struct ViewCase {
  const char* name;
  int view;
  std::vector<int> flags;
  const char* sprite;
  std::vector<Spot> spots;  // every hotspot not listed must be inactive
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

const Spot beachH1Start{1, -138, -46, 158, 94}, beachH1Fallen{1, -110, -118, 326, 160},
    beachH1Bell{1, -134, -124, 180, 104}, beachH2{2, 120, 50, 338, 396}, beachH3{3, 118, 42, 314, 520};
const Spot clH1{1, -174, -12, 230, 280}, clH5{5, 12, 154, 136, 484}, clH4Low{4, 187, -100, 204, 260};
const Spot gozaH4{4, -144, 186, 220, 214}, gozaH2{2, -176, -130, 200, 200}, gozaH3{3, 112, 152, 286, 320};
const Spot caveH2{2, 185, 16, 208, 386}, caveH3{3, -217, -96, 144, 158}, caveH4{4, -40, -48, 176, 164};
const Spot pondH5{5, 0, -90, 340, 120}, pondH6{6, 233, -143, 112, 142};

const std::vector<ViewCase> kCases = {
    {"ReefAtStart", 0, {}, "North_01_Rocky1", {{1, 156, -120, 250, 258}}},
    {"ReefShellsOpened", 0, {2}, "North_01_Rocky3", {{1, 156, -120, 250, 258}}},
    {"ReefAfterSquid", 0, {2, 34}, "North_01_Rocky2", {{2, -90, 292, 176, 228}, {1, 156, -120, 250, 258}}},
    {"ReefAfterSquidShellsShut", 0, {34}, "North_01_Rocky4", {{2, -90, 292, 176, 228}, {1, 156, -120, 250, 258}}},

    {"BeachAtStart", 1, {}, "North_01_Beach1", {beachH1Start, beachH2}},
    {"BeachBottleOpen", 1, {5}, "North_01_Beach2", {beachH1Start, beachH2}},
    {"BeachMarbleTaken", 1, {5, 6}, "North_01_Beach3", {beachH1Start, beachH2}},
    {"BeachSharkFallen", 1, {14}, "North_01_Beach8", {beachH1Fallen}},
    {"BeachSharkFallenBottleOpen", 1, {5, 14}, "North_01_Beach9", {beachH1Fallen}},
    {"BeachSharkFallenMarbleTaken", 1, {5, 6, 14}, "North_01_Beach10", {beachH1Fallen}},
    {"BeachBellRung", 1, {14, 20}, "North_01_Beach13", {beachH1Bell, beachH3}},
    {"BeachBellRungBottleOpen", 1, {5, 14, 20}, "North_01_Beach14", {beachH1Bell, beachH3}},
    {"BeachBellRungMarbleTaken", 1, {5, 6, 14, 20}, "North_01_Beach15", {beachH1Bell, beachH3}},
    {"BeachHarpoonGiven", 1, {14, 20, 24}, "North_01_Beach16", {beachH1Bell, beachH3}},
    {"BeachHarpoonGivenBottleOpen", 1, {5, 14, 20, 24}, "North_01_Beach17", {beachH1Bell, beachH3}},
    {"BeachHarpoonGivenMarbleTaken", 1, {5, 6, 14, 20, 24}, "North_01_Beach18", {beachH1Bell, beachH3}},
    {"BeachSquidGiven", 1, {6, 14, 20, 24, 25, 30, 33, 34}, "North_01_Beach23", {{4, 0, 227, 578, 380}}},
    {"BeachRaftAfloat", 1, {6, 14, 20, 24, 25, 30, 33, 34, 50}, "North_01_Beach24", {{5, 0, 238, 300, 250}}},

    {"IslaAtStart", 2, {}, "North_01_Isla1", {{1, -154, -134, 100, 140}}},
    {"IslaKnifeTaken", 2, {1}, "North_01_Isla2", {}},
    {"IslaSharkBoyThere", 2, {14, 20}, "North_01_Isla3", {{1, -170, -182, 100, 120}, {2, 91, 191, 396, 452}}},
    {"IslaSharkBoyThereKnifeTaken", 2, {1, 14, 20}, "North_01_Isla4", {{2, 91, 191, 396, 452}}},
    {"IslaSquidGiven", 2, {1, 20, 34}, "North_01_Isla7", {{3, 114, 240, 270, 270}}},
    {"IslaSquidGivenKnifeStillThere",
     2,
     {20, 34},
     "North_01_Isla7",
     {{3, 114, 240, 270, 270}, {1, -170, -182, 100, 120}}},

    {"Leaf", 3, {16}, "East_01_Leaf1", {{1, -128, 68, 286, 368}, {2, 142, 4, 250, 380}}},
    {"ShipAtStart", 4, {}, "East_01_Ship1", {{2, -70, -10, 374, 314}}},
    {"ShipBellRung", 4, {20}, "East_01_Ship2", {{1, 0, -30, 200, 200}}},

    {"CliffFootAtStart", 5, {}, "East_01_UCliff1", {{2, 187, -100, 204, 260}, clH1, clH5}},
    {"CliffFootBoxOpened", 5, {21}, "East_01_UCliff6", {{2, 187, -100, 204, 260}, clH1, clH5}},
    {"CliffFootChefThere", 5, {23}, "East_01_UCliff2", {{3, 187, 130, 204, 314}, {4, 187, -142, 204, 228}, clH1, clH5}},
    {"CliffFootAfterMeal", 5, {23, 30}, "East_01_UCliff3", {clH1, clH4Low, clH5}},
    {"CliffFootTorchTaken", 5, {23, 30, 31}, "East_01_UCliff4", {clH1, clH4Low, clH5}},
    {"CliffFootPaddleTaken", 5, {23, 30, 31, 54}, "East_01_UCliff5", {clH1, clH4Low}},

    {"CliffTopAtStart", 6, {}, "East_01_OCliff1", {{1, 186, 94, 206, 324}, {2, -76, 38, 314, 260}}},
    {"CliffTopKappaGone", 6, {16}, "East_01_OCliff3", {{2, -76, 38, 314, 260}}},

    {"PalmAtStart", 7, {}, "South_01_PTree1", {{1, 36, 288, 200, 180}}},
    {"PalmCoconutDown", 7, {8}, "South_01_PTree3", {{2, 164, -114, 200, 180}}},
    {"PalmCoconutTaken", 7, {8, 9}, "South_01_PTree4", {}},

    {"JungleAtStart", 8, {}, "South_01_Woods1", {{1, 0, -70, 180, 180}}},
    {"JungleMatTaken", 8, {13}, "South_01_Woods2", {{1, 0, -70, 180, 180}}},
    {"JungleFork",
     8,
     {13, 30},
     "South_01_Woods3",
     {{1, -204, -34, 170, 270}, {2, 0, 68, 170, 270}, {3, 204, -34, 170, 270}}},
    {"Pond", 8, {13, 30, 40}, "South_01_Pond1", {{4, -232, -18, 114, 370}, pondH5, pondH6}},
    {"PondTreeFelled", 8, {13, 30, 40, 43}, "South_01_Pond2", {pondH5, pondH6}},

    {"MatPlaceAtStart", 9, {}, "South_01_Goza1", {}},
    {"MatPlaceSharkFallen", 9, {14}, "South_01_Goza2", {{4, 10, 84, 170, 164}, {2, -99, -48, 380, 286}}},
    {"MatPlaceMatLaid", 9, {14, 15}, "South_01_Goza3", {gozaH4, gozaH2, gozaH3}},
    {"MatPlaceBellPut", 9, {14, 15, 19}, "South_01_Goza6", {gozaH4, gozaH2, gozaH3}},
    {"MatPlaceBellRung", 9, {14, 15, 19, 20}, "South_01_Goza4", {{4, 158, 188, 224, 214}, {2, -92, 129, 394, 576}}},
    {"MatPlaceChefGone", 9, {14, 15, 19, 20, 23}, "South_01_Goza7", {}},

    {"CaveDark", 10, {}, "West_01_Cave1", {{1, 0, 0, 578, 600}}},
    {"CaveLit", 10, {32}, "West_01_Cave2", {caveH2, caveH3, caveH4}},
    {"CaveVinesCut", 10, {32, 51}, "West_01_Cave3", {caveH2, caveH3, caveH4}},
    {"CaveChestOpen", 10, {32, 51, 52}, "West_01_Cave4", {caveH2, caveH3, caveH4}},

    {"Flowers", 11, {}, "West_01_Flower1", {{1, 6, -120, 506, 314}, {2, 46, 216, 410, 346}}},
    {"DriftwoodAtStart", 12, {}, "West_01_DWood1", {{1, -94, -62, 142, 130}, {2, 120, 154, 254, 460}}},
    {"DriftwoodDoorOpen", 12, {46}, "West_01_DWood2", {{1, -94, -62, 142, 130}, {2, 120, 154, 254, 460}}},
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

  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE("hotspot " + std::to_string(k));
    GameObject* h = obj("Zoom1Btn" + std::to_string(k));
    ASSERT_NE(h, nullptr);
    const Spot* want = nullptr;
    for (const Spot& s : c.spots)
      if (s.k == k) want = &s;
    ASSERT_EQ(h->activeInHierarchy(), want != nullptr);
    if (!want) continue;
    EXPECT_NEAR(h->position().x, want->x, 0.01);
    EXPECT_NEAR(h->position().y, want->y, 0.01);
    EXPECT_NEAR(h->worldSize().x, want->w, 0.01);
    EXPECT_NEAR(h->worldSize().y, want->h, 0.01);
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

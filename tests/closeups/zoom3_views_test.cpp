// What each third-level view shows, the drawer sound on opening, the hotspot's releases and
// closing.

#include <algorithm>
#include <string>
#include <vector>

#include "exploration/GameDirector.h"
#include "support/Places.h"
#include "zoom3_helpers.h"

namespace tv::test {
namespace {

struct ViewCase {
  const char* name;
  int view;
  std::vector<int> flags;
  const char* picture;
  bool hotspot;
  std::vector<std::string> shown;  // lock buttons and overlays; every other one must be hidden
  bool drawerSound;
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> family(const std::string& prefix, int n) {
  std::vector<std::string> out;
  for (int k = 1; k <= n; ++k) out.push_back(prefix + std::to_string(k));
  return out;
}

std::vector<std::string> plus(std::vector<std::string> a, const std::string& b) {
  a.push_back(b);
  return a;
}

const std::vector<std::string> kAllPuzzleObjects = [] {
  std::vector<std::string> all;
  for (auto [p, n] : std::vector<std::pair<std::string, int>>{{"DraBxBtn", 5},
                                                              {"DraBzBtn", 6},
                                                              {"StoneZBtn", 5},
                                                              {"MBoxZBtn", 4},
                                                              {"DraByBtn", 4},
                                                              {"DraPxBtn", 4},
                                                              {"DraPyBtn", 5},
                                                              {"ChestZBtn", 3},
                                                              {"DraPzBtn", 3}})
    for (const auto& s : family(p, n)) all.push_back(s);
  all.push_back("East_03_DraByNum");
  all.push_back("North_03_TvNum");
  all.push_back("North_03_RockyZZ_O");
  return all;
}();

const std::vector<ViewCase> kViews = {
    {"Crab", 0, {}, "North_03_RockyZZ1", false, {"North_03_RockyZZ_O"}, false},
    {"Tv", 1, {}, "North_03_Tv1", false, {"North_03_TvNum"}, false},

    {"TopBlueLocked", 2, {2}, "East_03_DraBx1", false, family("DraBxBtn", 5), false},
    {"TopBlueOpen", 2, {2, 3}, "East_03_DraBx2", true, {}, true},
    {"TopBlueEmpty", 2, {2, 3, 4}, "East_03_DraBx3", false, {}, true},

    {"MiddleBlueLocked", 3, {}, "East_03_DraBy1", false, plus(family("DraByBtn", 4), "East_03_DraByNum"), false},
    {"MiddleBlueOpen", 3, {40, 44}, "East_03_DraBy2", true, {}, true},
    {"MiddleBlueEmpty", 3, {40, 44, 45}, "East_03_DraBy3", false, {}, true},

    {"BottomBlueLocked", 4, {}, "East_03_DraBz1", false, family("DraBzBtn", 6), false},
    {"BottomBlueOpen", 4, {17}, "East_03_DraBz2", true, {}, true},
    {"BottomBlueEmpty", 4, {17, 18}, "East_03_DraBz3", false, {}, true},

    {"WoodenBoxLocked", 6, {20}, "East_03_StoneZ1", false, family("StoneZBtn", 5), false},
    {"WoodenBoxOpen", 6, {21}, "East_03_StoneZ2", true, {}, false},
    {"WoodenBoxEmpty", 6, {21, 22}, "East_03_StoneZ3", false, {}, false},

    {"Paper", 7, {}, "South_03_PaperZ1", false, {}, false},

    {"RustedBoxLocked", 8, {}, "West_03_MBoxZ1", false, family("MBoxZBtn", 4), false},
    {"RustedBoxOpen", 8, {10}, "West_03_MBoxZ2", true, {}, false},
    {"RustedBoxEmpty", 8, {10, 11}, "West_03_MBoxZ3", false, {}, false},

    {"TopPurpleLocked", 9, {46}, "West_03_DraPx1", false, family("DraPxBtn", 4), false},
    {"TopPurpleOpen", 9, {47}, "West_03_DraPx2", true, {}, true},
    {"TopPurpleEmpty", 9, {47, 48}, "West_03_DraPx3", false, {}, true},

    {"MiddlePurpleLocked", 10, {}, "West_03_DraPy1", false, family("DraPyBtn", 5), false},
    {"MiddlePurpleOpen", 10, {35}, "West_03_DraPy2", true, {}, true},
    {"MiddlePurpleEmpty", 10, {35, 36}, "West_03_DraPy3", false, {}, true},

    {"BottomPurpleLocked", 11, {37}, "West_03_DraPz1", false, family("DraPzBtn", 3), false},
    {"BottomPurpleOpen", 11, {38}, "West_03_DraPz2", true, {}, true},
    {"BottomPurpleEmpty", 11, {38, 39}, "West_03_DraPz3", false, {}, true},

    {"Chest", 12, {51}, "West_03_ChestZ1", false, family("ChestZBtn", 3), false},
};

class Zoom3Views : public Zoom3Test, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(Zoom3Views, PictureHotspotLockAndDrawerSound) {
  const ViewCase& c = GetParam();
  startWith({});
  for (int f : c.flags) save().setFlag(f, true);
  lines.clear();
  open3(c.view);
  ASSERT_TRUE(zoom3Open());
  EXPECT_EQ(zoom3()->Zoom3Num, c.view);
  EXPECT_EQ(picture(), c.picture);
  EXPECT_EQ(count("se SE/SE_Game_Drawer"), c.drawerSound ? 1 : 0);

  GameObject* h = obj("Zoom3Btn1");
  ASSERT_EQ(h->activeInHierarchy(), c.hotspot);
  if (c.hotspot) expectPlacedAsDrawn(*h, c.picture);
  for (const std::string& name : kAllPuzzleObjects) {
    bool want = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
    EXPECT_EQ(active(name), want) << name;
    // lock buttons and tap-order spots where the picture has their place
    if (want && obj(name)->button()) expectPlacedAsDrawn(*obj(name), c.picture);
  }
  EXPECT_FALSE(active("Zoom3F"));
}

INSTANTIATE_TEST_SUITE_P(AllViews, Zoom3Views, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<ViewCase>& i) { return std::string(i.param.name); });

struct TakeCase {
  const char* name;
  int view;
  int lockFlag;
  int contentFlag;
  int item;
  const char* empty;
};

void PrintTo(const TakeCase& c, std::ostream* os) { *os << c.name; }

const std::vector<TakeCase> kTakes = {
    {"Slingshot", 2, 3, 4, 2, "East_03_DraBx3"},      {"Key", 3, 44, 45, 18, "East_03_DraBy3"},
    {"Bell", 4, 17, 18, 7, "East_03_DraBz3"},         {"Skillet", 6, 21, 22, 8, "East_03_StoneZ3"},
    {"Knife", 8, 10, 11, 5, "West_03_MBoxZ3"},        {"String", 9, 47, 48, 19, "West_03_DraPx3"},
    {"Binoculars", 10, 35, 36, 14, "West_03_DraPy3"}, {"Axe", 11, 38, 39, 15, "West_03_DraPz3"},
};

class Zoom3Takes : public Zoom3Test, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(Zoom3Takes, TheHotspotTakesTheContentAndLeavesTheDrawerEmpty) {
  const TakeCase& c = GetParam();
  startWith({c.lockFlag});
  open3(c.view);
  ASSERT_TRUE(active("Zoom3Btn1"));
  press("Zoom3Btn1");
  EXPECT_TRUE(save().flag(c.contentFlag));
  EXPECT_EQ(save().item(c.item), 1);
  EXPECT_EQ(picture(), c.empty);
  EXPECT_FALSE(active("Zoom3Btn1"));
  EXPECT_TRUE(zoom3Open());
}

INSTANTIATE_TEST_SUITE_P(AllContents, Zoom3Takes, ::testing::ValuesIn(kTakes),
                         [](const ::testing::TestParamInfo<TakeCase>& i) { return std::string(i.param.name); });

TEST_F(Zoom3Test, TheHotspotDoesNothingInViewsWithoutContent) {
  startWith({51});
  for (int view : {0, 1, 5, 7, 12}) {
    SCOPED_TRACE(view);
    open3(view);
    std::string before = save().toJson();
    size_t traced = lines.size();
    zoom3()->Zoom3Btn1Down();
    EXPECT_EQ(save().toJson(), before);
    EXPECT_EQ(lines.size(), traced) << "no sound, no save";
    zoom3()->closeZoom3();
  }
}

TEST_F(Zoom3Test, AnUnusedViewKeepsThePictureAndShowsNothing) {
  startWith({});
  open3(2);
  open3(5);
  EXPECT_EQ(picture(), "East_03_DraBx1");
  EXPECT_FALSE(active("Zoom3Btn1"));
  for (const std::string& name : kAllPuzzleObjects) EXPECT_FALSE(active(name)) << name;
}

TEST_F(Zoom3Test, ClosingHidesThePanelAndStopsTakingTaps) {
  startWith({3});
  open3(2);
  CanvasGroup* g = obj("Zoom3Canvas")->group();
  EXPECT_TRUE(g->interactable && g->blocksRaycasts);
  EXPECT_EQ(g->alpha, 1);
  zoom3()->closeZoom3();
  EXPECT_FALSE(g->interactable || g->blocksRaycasts);
  EXPECT_EQ(g->alpha, 0);
  EXPECT_EQ(zoom3()->Zoom3Num, 2) << "the level remembers its last view";
  press("Zoom3Btn1");
  EXPECT_FALSE(save().done(Step::SlingshotFound)) << "a closed level takes no taps";
}

TEST_F(Zoom3Test, AReleaseWhileClosedRedrawsTheLastViewBehindTheHiddenPanel) {
  startWith({2});
  open3(2);
  zoom3()->closeZoom3();
  dynamic_cast<GameDirector*>(obj("GameDirector")->behaviours().front().get())->releaseFlag(Step::TopBlueDrawerOpen);
  EXPECT_EQ(picture(), "East_03_DraBx2");
  EXPECT_FALSE(zoom3Open());
  EXPECT_EQ(obj("Zoom3Canvas")->group()->alpha, 0);
}

TEST_F(Zoom3Test, DialsShowTheirPicturesWhileTheTapOrderSpotsStayClear) {
  startWith({});
  open3(2);
  EXPECT_EQ(obj("DraBxBtn1")->image()->color.a, 1);
  open3(8);
  EXPECT_EQ(obj("MBoxZBtn1")->image()->color.a, 0);
  open3(11);
  EXPECT_EQ(obj("DraPzBtn3")->image()->color.a, 0);
  EXPECT_EQ(engine().hitTest(obj("DraPzBtn3")->position()), obj("DraPzBtn3")) << "clear, but it takes taps";
}

TEST_F(Zoom3Test, HotspotIsFaintlyVisibleInADevelopmentBuildOnly) {
  startWith({});
  EXPECT_EQ(obj("Zoom3Btn1")->image()->color, (Color{1, 1, 1, 0}));
  Engine::get().device().developmentBuild = true;
  loadGame();
  EXPECT_EQ(obj("Zoom3Btn1")->image()->color, (Color{1, 1, 1, 0.3f}));
}

}  // namespace
}  // namespace tv::test

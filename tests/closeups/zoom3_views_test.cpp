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

// One saved situation of a view and everything that must be on screen for it. The flags are the
// only input, and the remaining fields are expectations.
struct ViewCase {
  const char* name;
  Zoom3View view;
  std::vector<int> flags;
  const char* picture;
  bool hotspot;
  std::vector<std::string> shown;  // lock buttons and overlays; every other one must be hidden
  bool drawerSound;
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

// Numbering starts at 1 and includes n: family("ChestZBtn", 3) gives ChestZBtn1, ChestZBtn2 and
// ChestZBtn3.
std::vector<std::string> family(const std::string& prefix, int n) {
  std::vector<std::string> out;
  for (int k = 1; k <= n; ++k) out.push_back(prefix + std::to_string(k));
  return out;
}

// The list is taken by value, so the caller's own list stays as it was and the longer copy is
// returned.
std::vector<std::string> plus(std::vector<std::string> a, const std::string& b) {
  a.push_back(b);
  return a;
}

// Each view is checked against this whole list, which is how leftovers from another view are
// found. A new lock button or overlay has to be added here, or nothing notices when it shows in
// the wrong view. It is built once, before the tests run.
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

// Views with content come in three rows. Locked shows picture 1 with the lock's buttons, open
// shows picture 2 with the hotspot, and empty shows picture 3 with neither. For the top blue
// drawer these are flags {2}, {2, 3} and {2, 3, 4}. The six drawers sound when opened in both
// unlocked states, while the wooden and rusted boxes stay silent in all three. The crab, the TV,
// the paper and the chest have one row each and no hotspot.
const std::vector<ViewCase> kViews = {
    {"Crab", Zoom3View::Crab, {}, "North_03_RockyZZ1", false, {"North_03_RockyZZ_O"}, false},
    {"Tv", Zoom3View::Tv, {}, "North_03_Tv1", false, {"North_03_TvNum"}, false},

    {"TopBlueLocked", Zoom3View::TopBlueDrawer, {2}, "East_03_DraBx1", false, family("DraBxBtn", 5), false},
    {"TopBlueOpen", Zoom3View::TopBlueDrawer, {2, 3}, "East_03_DraBx2", true, {}, true},
    {"TopBlueEmpty", Zoom3View::TopBlueDrawer, {2, 3, 4}, "East_03_DraBx3", false, {}, true},

    {"MiddleBlueLocked",
     Zoom3View::MiddleBlueDrawer,
     {},
     "East_03_DraBy1",
     false,
     plus(family("DraByBtn", 4), "East_03_DraByNum"),
     false},
    {"MiddleBlueOpen", Zoom3View::MiddleBlueDrawer, {40, 44}, "East_03_DraBy2", true, {}, true},
    {"MiddleBlueEmpty", Zoom3View::MiddleBlueDrawer, {40, 44, 45}, "East_03_DraBy3", false, {}, true},

    {"BottomBlueLocked", Zoom3View::BottomBlueDrawer, {}, "East_03_DraBz1", false, family("DraBzBtn", 6), false},
    {"BottomBlueOpen", Zoom3View::BottomBlueDrawer, {17}, "East_03_DraBz2", true, {}, true},
    {"BottomBlueEmpty", Zoom3View::BottomBlueDrawer, {17, 18}, "East_03_DraBz3", false, {}, true},

    {"WoodenBoxLocked", Zoom3View::WoodenBox, {20}, "East_03_StoneZ1", false, family("StoneZBtn", 5), false},
    {"WoodenBoxOpen", Zoom3View::WoodenBox, {21}, "East_03_StoneZ2", true, {}, false},
    {"WoodenBoxEmpty", Zoom3View::WoodenBox, {21, 22}, "East_03_StoneZ3", false, {}, false},

    {"Paper", Zoom3View::RarityChart, {}, "South_03_PaperZ1", false, {}, false},

    {"RustedBoxLocked", Zoom3View::RustedBox, {}, "West_03_MBoxZ1", false, family("MBoxZBtn", 4), false},
    {"RustedBoxOpen", Zoom3View::RustedBox, {10}, "West_03_MBoxZ2", true, {}, false},
    {"RustedBoxEmpty", Zoom3View::RustedBox, {10, 11}, "West_03_MBoxZ3", false, {}, false},

    {"TopPurpleLocked", Zoom3View::TopPurpleDrawer, {46}, "West_03_DraPx1", false, family("DraPxBtn", 4), false},
    {"TopPurpleOpen", Zoom3View::TopPurpleDrawer, {47}, "West_03_DraPx2", true, {}, true},
    {"TopPurpleEmpty", Zoom3View::TopPurpleDrawer, {47, 48}, "West_03_DraPx3", false, {}, true},

    {"MiddlePurpleLocked", Zoom3View::MiddlePurpleDrawer, {}, "West_03_DraPy1", false, family("DraPyBtn", 5), false},
    {"MiddlePurpleOpen", Zoom3View::MiddlePurpleDrawer, {35}, "West_03_DraPy2", true, {}, true},
    {"MiddlePurpleEmpty", Zoom3View::MiddlePurpleDrawer, {35, 36}, "West_03_DraPy3", false, {}, true},

    {"BottomPurpleLocked", Zoom3View::BottomPurpleDrawer, {37}, "West_03_DraPz1", false, family("DraPzBtn", 3), false},
    {"BottomPurpleOpen", Zoom3View::BottomPurpleDrawer, {38}, "West_03_DraPz2", true, {}, true},
    {"BottomPurpleEmpty", Zoom3View::BottomPurpleDrawer, {38, 39}, "West_03_DraPz3", false, {}, true},

    {"Chest", Zoom3View::ChestDials, {51}, "West_03_ChestZ1", false, family("ChestZBtn", 3), false},
};

class Zoom3Views : public Zoom3Test, public ::testing::WithParamInterface<ViewCase> {};

// Opens the view on the row's flags and compares the picture, the sound, the hotspot and each
// puzzle object with the row.
TEST_P(Zoom3Views, PictureHotspotLockAndDrawerSound) {
  const ViewCase& c = GetParam();
  startWith({});
  // The flags go straight into the running game's save, and the view reads them when it opens, so
  // they must be set before open3.
  for (int f : c.flags) save().setFlag(f, true);
  // Clearing the trace here limits the drawer sound count to what opening the view causes.
  lines.clear();
  open3(c.view);
  ASSERT_TRUE(zoom3Open());
  EXPECT_EQ(zoom3()->Zoom3Num, c.view);
  EXPECT_EQ(picture(), c.picture);
  EXPECT_EQ(count("se SE/SE_Game_Drawer"), c.drawerSound ? 1 : 0);

  GameObject* h = obj("Zoom3Btn1");
  // An assertion, because the placement check that follows makes sense only when the hotspot's
  // state is as the row says.
  ASSERT_EQ(h->activeInHierarchy(), c.hotspot);
  if (c.hotspot) expectPlacedAsDrawn(*h, c.picture);
  for (const std::string& name : kAllPuzzleObjects) {
    // Objects named in the row must be active and all others in the list inactive, so one loop
    // catches both a missing button and a stray one.
    bool want = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
    EXPECT_EQ(active(name), want) << name;
    // lock buttons and tap-order spots where the picture has their place
    if (want && obj(name)->button()) expectPlacedAsDrawn(*obj(name), c.picture);
  }
  EXPECT_FALSE(active("Zoom3F"));
}

INSTANTIATE_TEST_SUITE_P(AllViews, Zoom3Views, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<ViewCase>& i) { return std::string(i.param.name); });

// One content to take: the flag that opens its lock, the flag and item that taking it must set,
// and the picture of the emptied place.
struct TakeCase {
  const char* name;
  Zoom3View view;
  int lockFlag;
  int contentFlag;
  int item;
  const char* empty;
};

void PrintTo(const TakeCase& c, std::ostream* os) { *os << c.name; }

// In each row the content's flag is the one right after the lock's flag. The slingshot's lock is
// 3, and taking it sets 4 and item 2.
const std::vector<TakeCase> kTakes = {
    {"Slingshot", Zoom3View::TopBlueDrawer, 3, 4, 2, "East_03_DraBx3"},
    {"Key", Zoom3View::MiddleBlueDrawer, 44, 45, 18, "East_03_DraBy3"},
    {"Bell", Zoom3View::BottomBlueDrawer, 17, 18, 7, "East_03_DraBz3"},
    {"Skillet", Zoom3View::WoodenBox, 21, 22, 8, "East_03_StoneZ3"},
    {"Knife", Zoom3View::RustedBox, 10, 11, 5, "West_03_MBoxZ3"},
    {"String", Zoom3View::TopPurpleDrawer, 47, 48, 19, "West_03_DraPx3"},
    {"Binoculars", Zoom3View::MiddlePurpleDrawer, 35, 36, 14, "West_03_DraPy3"},
    {"Axe", Zoom3View::BottomPurpleDrawer, 38, 39, 15, "West_03_DraPz3"},
};

class Zoom3Takes : public Zoom3Test, public ::testing::WithParamInterface<TakeCase> {};

// Only the lock's flag is set, so the view opens with its content still inside. One press must set
// the flag, hand over the item, redraw the picture and hide the hotspot, all without leaving the
// close-up.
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

// Calls the hotspot's handler in views that have nothing to take and compares the whole save and
// the trace before and after.
TEST_F(Zoom3Test, TheHotspotDoesNothingInViewsWithoutContent) {
  startWith({51});
  // and in a number no view has
  for (Zoom3View view :
       {Zoom3View::Crab, Zoom3View::Tv, static_cast<Zoom3View>(5), Zoom3View::RarityChart, Zoom3View::ChestDials}) {
    SCOPED_TRACE(number(view));
    open3(view);
    // The whole save is compared as text, so a change to any field written there fails the test,
    // not just a flag or an item.
    std::string before = save().toJson();
    size_t traced = lines.size();
    // The handler is called directly because the hotspot is hidden in these views and a press on
    // the screen would not reach it.
    zoom3()->Zoom3Btn1Down();
    EXPECT_EQ(save().toJson(), before);
    EXPECT_EQ(lines.size(), traced) << "no sound, no save";
    zoom3()->closeZoom3();
  }
}

// The second open3 comes without a close between. The picture of the first view must stay, yet its
// lock buttons must go, so hiding the old objects may not depend on the new number being known.
TEST_F(Zoom3Test, AnUnusedViewKeepsThePictureAndShowsNothing) {
  startWith({});
  open3(Zoom3View::TopBlueDrawer);
  open3(static_cast<Zoom3View>(5));  // a number no view has
  EXPECT_EQ(picture(), "East_03_DraBx1");
  EXPECT_FALSE(active("Zoom3Btn1"));
  for (const std::string& name : kAllPuzzleObjects) EXPECT_FALSE(active(name)) << name;
}

// Flag 3 puts the hotspot on the screen first, so the press after closing has something it could
// have taken.
TEST_F(Zoom3Test, ClosingHidesThePanelAndStopsTakingTaps) {
  startWith({3});
  open3(Zoom3View::TopBlueDrawer);
  // The same group is read before and after closing, since closing changes its values and does not
  // replace the object.
  CanvasGroup* g = obj("Zoom3Canvas")->group();
  EXPECT_TRUE(g->interactable && g->blocksRaycasts);
  EXPECT_EQ(g->alpha, 1);
  zoom3()->closeZoom3();
  // Both switches must be off: the expression is false only when neither is still set.
  EXPECT_FALSE(g->interactable || g->blocksRaycasts);
  EXPECT_EQ(g->alpha, 0);
  EXPECT_EQ(zoom3()->Zoom3Num, Zoom3View::TopBlueDrawer) << "the level remembers its last view";
  press("Zoom3Btn1");
  EXPECT_FALSE(save().done(Step::SlingshotFound)) << "a closed level takes no taps";
}

// Closing hides the panel but keeps the view's number, so a later release still knows what to
// redraw. With flag 2 the drawer shows picture 1, and releasing its opening must bring picture 2
// while alpha stays 0.
TEST_F(Zoom3Test, AReleaseWhileClosedRedrawsTheLastViewBehindTheHiddenPanel) {
  startWith({2});
  open3(Zoom3View::TopBlueDrawer);
  zoom3()->closeZoom3();
  // The cast relies on the director being the first behaviour on its object, so another one placed
  // before it would break this line.
  dynamic_cast<GameDirector*>(obj("GameDirector")->behaviours().front().get())->releaseFlag(Step::TopBlueDrawerOpen);
  EXPECT_EQ(picture(), "East_03_DraBx2");
  EXPECT_FALSE(zoom3Open());
  EXPECT_EQ(obj("Zoom3Canvas")->group()->alpha, 0);
}

// Dials are drawn by their own images, so their alpha is 1. Tap-order spots are already part of
// the picture, so their images are clear and serve only to take taps.
TEST_F(Zoom3Test, DialsShowTheirPicturesWhileTheTapOrderSpotsStayClear) {
  startWith({});
  open3(Zoom3View::TopBlueDrawer);
  EXPECT_EQ(obj("DraBxBtn1")->image()->color.a, 1);
  open3(Zoom3View::RustedBox);
  EXPECT_EQ(obj("MBoxZBtn1")->image()->color.a, 0);
  open3(Zoom3View::BottomPurpleDrawer);
  EXPECT_EQ(obj("DraPzBtn3")->image()->color.a, 0);
  EXPECT_EQ(engine().hitTest(obj("DraPzBtn3")->position()), obj("DraPzBtn3")) << "clear, but it takes taps";
}

// The game is loaded a second time after the switch to a development build, and the freshly loaded
// hotspot then has alpha 0.3 instead of 0.
TEST_F(Zoom3Test, HotspotIsFaintlyVisibleInADevelopmentBuildOnly) {
  startWith({});
  EXPECT_EQ(obj("Zoom3Btn1")->image()->color, (Color{1, 1, 1, 0}));
  Engine::get().device().developmentBuild = true;
  loadGame();
  EXPECT_EQ(obj("Zoom3Btn1")->image()->color, (Color{1, 1, 1, 0.3f}));
}

}  // namespace
}  // namespace tv::test

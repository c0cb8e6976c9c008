/*
 * Releases each numbered step through GameDirector::releaseFlag and compares the record, the saved
 * file, the event trace and the scene with tables written here. prepareViews first puts marker
 * values into items, box slots and pictures, so that a change to one of them shows. kItems,
 * endingOf and kNoBoxCall hold the expected result of a step, and ReleaseRowTest checks them for 1
 * to 54. The later tests cover numbers without a step, the hint stage and repeated releases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "closeups/Zoom1BtnController.h"
#include "closeups/Zoom2BtnController.h"
#include "closeups/Zoom3BtnController.h"
#include "exploration/GameDirector.h"
#include "platform/Json.h"
#include "state/SaveData.h"
#include "support/GameFixture.h"

namespace tv {
namespace {

// Each item's life: the step that hands it out and the step that uses it up (0: never).
struct ItemLife {
  int item, got, used;
};
// Row {2, 4, 7} reads: step 4 puts item 2 into state 1, step 7 into state 2. A step may use up two
// items, as 7 does with items 2 and 3, but no step hands out two, which itemGotAt relies on. A 0
// matches no step, so item 21 is never used up.
const ItemLife kItems[] = {
    {1, 1, 2},    {2, 4, 7},    {3, 6, 7},    {4, 9, 12},   {5, 11, 51},  {6, 13, 15},  {7, 18, 19},
    {8, 22, 23},  {9, 23, 24},  {10, 25, 28}, {11, 27, 28}, {12, 31, 32}, {13, 33, 34}, {14, 36, 37},
    {15, 39, 41}, {16, 42, 43}, {17, 43, 49}, {18, 45, 46}, {19, 48, 49}, {20, 53, 54}, {21, 54, 0},
    {22, 7, 8},   {23, 12, 30}, {24, 28, 29}, {25, 29, 30}, {26, 49, 50},
};

// What stays open afterwards: Plain keeps all three close-up levels, CloseLevel2 and CloseLevel3
// shut just that level, and the other three shut level 1. ToSouthWall also brings the south wall
// into place, and HandOver returns the back button after a pause.
enum class Ending { Plain, CloseLevel2, CloseLevel3, BackToWall, ToSouthWall, HandOver };

Ending endingOf(int n) {
  if (n == 8 || n == 16 || n == 24) return Ending::BackToWall;
  if (n == 14) return Ending::ToSouthWall;
  if (n == 15 || n == 41 || n == 42 || n == 43 || n == 46 || n == 54) return Ending::CloseLevel2;
  if (n == 52) return Ending::CloseLevel3;
  if (n == 23 || n == 25 || n == 33) return Ending::HandOver;
  return Ending::Plain;
}

// Steps whose ending leaves the item box alone.
const std::set<int> kNoBoxCall = {3, 5, 10, 17, 21, 26, 35, 38, 40, 44, 47, 52};

int itemGotAt(int n) {
  for (const ItemLife& l : kItems)
    if (l.got == n) return l.item;
  return 0;
}

constexpr int kUntouched = 7;  // an item state no step writes
const char* const kWalls[] = {"NorthImage", "EastImage", "SouthImage", "WestImage"};

class ReleaseFlagTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    startFrom([](SaveData& s) { s.Tutorial = false; });
    loadGame(5);
    director = controller<GameDirector>();
    ASSERT_NE(director, nullptr);
  }

  // A player in all three close-up levels, with every picture and slot marked so a redraw or a
  // box rebuild shows.
  void prepareViews() {
    controller<Zoom1BtnController>()->openZoom1(Zoom1View::Reef);
    controller<Zoom2BtnController>()->openZoom2(Zoom2View::Rocks);
    controller<Zoom3BtnController>()->openZoom3(Zoom3View::TopBlueDrawer);
    wait(1);
    // The markers go on after the levels are open and the wait is over, so that nothing drawn on
    // the way in can replace them.
    SaveData& s = save();
    for (int k = 1; k <= 26; ++k) s.setItem(k, kUntouched);
    for (int N = 1; N <= 6; ++N) s.setBox(N, 99);
    for (const char* w : kWalls) obj(w)->image()->sprite = "Stale";
    for (const char* z : {"Zoom1Image", "Zoom2Image", "Zoom3Image"}) obj(z)->image()->sprite = "Stale";
    lines.clear();
  }

  bool redrawn(const char* name) { return obj(name)->image()->sprite != "Stale"; }
  bool open(const char* canvas) { return obj(canvas)->group()->interactable; }
  Json savedFile() {
    auto text = readSaveFile();
    auto json = text ? Json::parse(*text) : std::nullopt;
    return json ? *json : Json();
  }
  // Gives -1 for an event that is absent, which would count as earlier than any other, so the test
  // checks the counts before it compares positions.
  int indexOf(const std::string& ev) {
    auto ev_ = events();
    auto it = std::find(ev_.begin(), ev_.end(), ev);
    return it == ev_.end() ? -1 : static_cast<int>(it - ev_.begin());
  }

  GameDirector* director = nullptr;
};

class ReleaseRowTest : public ReleaseFlagTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReleaseRowTest, StepMovesItsItemsAndEndsAsItsRowSays) {
  const int n = GetParam();
  const Ending ending = endingOf(n);
  const bool boxCall = !kNoBoxCall.count(n);
  const int announced = itemGotAt(n);
  prepareViews();

  director->releaseFlag(n);

  SaveData& s = save();
  EXPECT_TRUE(s.flag(n));
  for (const ItemLife& l : kItems) {
    // For step 7 this expects 2 for items 2 and 3, 1 for item 22 and the marker 7 for the other
    // 23.
    int expected = l.got == n ? 1 : l.used == n ? 2 : kUntouched;
    EXPECT_EQ(s.item(l.item), expected) << "Item" << l.item;
  }

  // one save, holding the step's flag, its items and the rebuilt box
  ASSERT_EQ(count("save"), 1) << traceText();
  Json file = savedFile();
  ASSERT_TRUE(file.isObject());
  EXPECT_TRUE(file.get("Flag" + std::to_string(n))->asBool());
  for (const ItemLife& l : kItems)
    EXPECT_EQ(file.get("Item" + std::to_string(l.item))->asInt(), s.item(l.item)) << "Item" << l.item;
  // The markers leave the announced item as the only one in state 1, so a rebuilt box holds it
  // alone: step 7 gives 22 and five zeros, step 8 six zeros. Step 3 makes no box call and keeps 99
  // in all six.
  EXPECT_EQ(file.get("Box1")->asInt(), boxCall ? announced : 99);
  for (int N = 2; N <= 6; ++N) EXPECT_EQ(file.get("Box" + std::to_string(N))->asInt(), boxCall ? 0 : 99);

  // a new item is announced before the save
  if (announced) {
    EXPECT_EQ(count("se SE/SE_Game_getItem"), 1) << traceText();
    EXPECT_LT(indexOf("se SE/SE_Game_getItem"), indexOf("save"));
  } else {
    EXPECT_EQ(count("se SE/SE_Game_getItem"), 0) << traceText();
  }

  for (const char* w : kWalls) EXPECT_TRUE(redrawn(w)) << w;
  const bool leavesLevel1 = ending == Ending::BackToWall || ending == Ending::ToSouthWall || ending == Ending::HandOver;
  // The south wall ending shuts level 1 but still redraws its picture, unlike the other two
  // endings that shut it.
  EXPECT_EQ(redrawn("Zoom1Image"), !leavesLevel1 || ending == Ending::ToSouthWall);
  EXPECT_EQ(redrawn("Zoom2Image"),
            ending == Ending::Plain || ending == Ending::ToSouthWall || ending == Ending::CloseLevel3);
  EXPECT_EQ(redrawn("Zoom3Image"), ending == Ending::Plain || ending == Ending::ToSouthWall);
  EXPECT_EQ(open("Zoom1Canvas"), !leavesLevel1);
  // Step 23 is the one hand-over that shuts level 2 as well.
  EXPECT_EQ(open("Zoom2Canvas"), ending != Ending::CloseLevel2 && n != 23);
  EXPECT_EQ(open("Zoom3Canvas"), ending != Ending::CloseLevel3);
  EXPECT_EQ(obj("SouthImage")->position().x == 0, ending == Ending::ToSouthWall);

  // leaving the close-ups hides the back button; a hand-over brings it back after half a second
  wait(0.25);
  EXPECT_EQ(obj("BackButton")->activeSelf(), !leavesLevel1);
  // 0.25 and 0.3 make 0.55 seconds, just past the half second.
  wait(0.3);
  EXPECT_EQ(obj("BackButton")->activeSelf(), !leavesLevel1 || ending == Ending::HandOver);
  if (ending == Ending::HandOver) {
    EXPECT_TRUE(obj("BackButton")->button()->interactable);
  }
  EXPECT_EQ(count("save"), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, ReleaseRowTest, ::testing::Range(1, 55));

TEST_F(ReleaseFlagTest, NumbersWithoutAStepSayItAndOnlyRedrawAndSave) {
  for (int n : {0, -1, 55, 56, 1000}) {
    SCOPED_TRACE(n);
    lines.clear();
    prepareViews();
    const std::string before = [&] {
      std::string flags;
      for (int k = 1; k <= 54; ++k) flags += save().flag(k) ? '1' : '0';
      return flags;
    }();
    director->releaseFlag(n);
    std::string after;
    for (int k = 1; k <= 54; ++k) after += save().flag(k) ? '1' : '0';
    EXPECT_EQ(after, before);
    for (int k = 1; k <= 26; ++k) EXPECT_EQ(save().item(k), kUntouched);
    // Slot 1 keeps its marker, so an unknown number rebuilds no box.
    EXPECT_EQ(save().box(1), 99);
    EXPECT_EQ(count("save"), 1);
    for (const char* w : kWalls) EXPECT_TRUE(redrawn(w)) << w;
    for (const char* z : {"Zoom1Image", "Zoom2Image", "Zoom3Image"}) EXPECT_TRUE(redrawn(z)) << z;
    for (const char* z : {"Zoom1Canvas", "Zoom2Canvas", "Zoom3Canvas"}) EXPECT_TRUE(open(z)) << z;
    EXPECT_EQ(count("error SaveData: no step " + std::to_string(n)), 1) << traceText();
  }
  lines.clear();
}

TEST_F(ReleaseFlagTest, HintStageMovesOnlyWithTheHintedStep) {
  SaveData& s = save();
  s.Hint = true;
  director->releaseFlag(Step::OysterKnifeFound);
  EXPECT_EQ(s.HintNum, 2);
  EXPECT_FALSE(s.Hint);

  for (int k = 2; k <= 12; ++k) director->releaseFlag(k);
  ASSERT_EQ(s.HintNum, 13);
  s.Hint = true;

  // The stage is 13 and this is step 16, so the flag is set but neither the stage nor Hint
  // changes.
  director->releaseFlag(Step::KappaGirlMet);  // out of order
  EXPECT_TRUE(s.done(Step::KappaGirlMet));
  EXPECT_EQ(s.HintNum, 13);
  EXPECT_TRUE(s.Hint);

  director->releaseFlag(Step::StrawMatFound);
  EXPECT_EQ(s.HintNum, 14);
  EXPECT_FALSE(s.Hint);
  director->releaseFlag(Step::SharkBoyMet);
  EXPECT_EQ(s.HintNum, 15);
  // Goes from 15 to 17, because the stage moves to the next step whose flag is still clear.
  director->releaseFlag(Step::MatOnBellMark);
  EXPECT_EQ(s.HintNum, 17) << "step 16 was done already";

  // the stage on disk is the one just reached
  EXPECT_EQ(savedFile().get("HintNum")->asInt(), 17);
}

TEST_F(ReleaseFlagTest, LastOpenStepMakesTheFinalStage) {
  struct Case {
    const char* what;
    int open;  // the one step left
  };
  for (const Case& c : {Case{"the last step", 54}, Case{"a step in the middle", 30}, Case{"the second", 2}}) {
    SCOPED_TRACE(c.what);
    SaveData& s = save();
    // Leaves exactly one flag clear, so once it is released the search finds no open step and the
    // stage becomes 55, one past the last step.
    for (int k = 1; k <= 54; ++k) s.setFlag(k, k != c.open);
    s.HintNum = c.open;
    s.Hint = true;
    director->releaseFlag(c.open);
    EXPECT_EQ(s.HintNum, 55);
    EXPECT_FALSE(s.Hint);
  }
}

TEST_F(ReleaseFlagTest, FlagOneIsNeverLookedAtForTheStage) {
  SaveData& s = save();
  for (int k = 2; k <= 54; ++k) s.setFlag(k, true);
  s.setDone(Step::OysterKnifeFound, false);
  s.HintNum = 30;
  director->releaseFlag(Step::MealEaten);
  // So a stage of 55 does not prove that flag 1 is set.
  EXPECT_EQ(s.HintNum, 55);
  EXPECT_FALSE(s.done(Step::OysterKnifeFound));
}

TEST_F(ReleaseFlagTest, ReleasingAStepAgainRepeatsIt) {
  director->releaseFlag(Step::OysterKnifeFound);
  director->releaseFlag(Step::ShellsOpened);
  ASSERT_EQ(save().Item1, 2);
  // Step 1 puts item 1 back from state 2 to 1 and announces it again, but the stage stays at 3
  // because step 1 is no longer the hinted one.
  director->releaseFlag(Step::OysterKnifeFound);
  EXPECT_EQ(save().Item1, 1);
  EXPECT_EQ(count("se SE/SE_Game_getItem"), 2);
  EXPECT_EQ(count("save"), 3);
  EXPECT_EQ(save().HintNum, 3);
}

}  // namespace
}  // namespace tv

// The seven dial locks of the third level, one table: arming, re-arm, the 0.5 s re-check,
// pictures and damaged states.

#include <string>
#include <vector>

#include "zoom3_helpers.h"

namespace tv::test {
namespace {

// One lock as data, so that the same tests run on each row. The vectors are parallel: states[i]
// and target[i] both belong to the button numbered i + 1, so they must have equal lengths and
// follow the button order.
struct DialCase {
  const char* name;
  Zoom3View view;
  const char* button;  // buttons are this plus 1, 2, …
  const char* sprite;  // state s shows this plus s
  // Pointers to members rather than values: the table is shared, while each test reads and writes
  // the record of its own game through them.
  std::vector<int SaveData::*> states;
  // States run from 0 to this value, so a full turn takes highest + 1 presses.
  int highest;
  int arming;  // 0: the lock needs no other step
  std::vector<int> target;
  int lockFlag;
  // In the rows that have one it is the last target state plus one, for example 2 → 3 for
  // TopPurpleDrawer, which leaves the lock one step off its target.
  int rearm;           // the last button's state after the re-arm step; -1: none
  const char* opened;  // the picture once open; null: opening closes the level
};

// GoogleTest finds this by argument type and prints the row's name in failure messages instead of
// its raw bytes.
void PrintTo(const DialCase& c, std::ostream* os) { *os << c.name; }

const std::vector<DialCase> kLocks = {
    {"TopBlueDrawer",
     Zoom3View::TopBlueDrawer,
     "DraBxBtn",
     "East_03_DraBxNum",
     {&SaveData::DraBx1, &SaveData::DraBx2, &SaveData::DraBx3, &SaveData::DraBx4, &SaveData::DraBx5},
     1,
     2,
     {0, 1, 1, 1, 0},
     3,
     1,
     "East_03_DraBx2"},
    {"BottomBlueDrawer",
     Zoom3View::BottomBlueDrawer,
     "DraBzBtn",
     "East_03_DraBzNum",
     {&SaveData::DraBz1, &SaveData::DraBz2, &SaveData::DraBz3, &SaveData::DraBz4, &SaveData::DraBz5, &SaveData::DraBz6},
     2,
     16,
     {0, 2, 1, 2, 1, 0},
     17,
     1,
     "East_03_DraBz2"},
    {"WoodenBox",
     Zoom3View::WoodenBox,
     "StoneZBtn",
     "East_03_StoneZNum",
     {&SaveData::StoneZ1, &SaveData::StoneZ2, &SaveData::StoneZ3, &SaveData::StoneZ4, &SaveData::StoneZ5},
     2,
     20,
     {1, 2, 0, 1, 1},
     21,
     2,
     "East_03_StoneZ2"},
    {"MiddleBlueDrawer",
     Zoom3View::MiddleBlueDrawer,
     "DraByBtn",
     "East_03_DraByNum",
     {&SaveData::DraBy1, &SaveData::DraBy2, &SaveData::DraBy3, &SaveData::DraBy4},
     3,
     40,
     {2, 1, 3, 1},
     44,
     2,
     "East_03_DraBy2"},
    {"TopPurpleDrawer",
     Zoom3View::TopPurpleDrawer,
     "DraPxBtn",
     "West_03_DraPxNum",
     {&SaveData::DraPx1, &SaveData::DraPx2, &SaveData::DraPx3, &SaveData::DraPx4},
     3,
     46,
     {0, 1, 2, 2},
     47,
     3,
     "West_03_DraPx2"},
    {"MiddlePurpleDrawer",
     Zoom3View::MiddlePurpleDrawer,
     "DraPyBtn",
     "West_03_DraPyNum",
     {&SaveData::DraPy1, &SaveData::DraPy2, &SaveData::DraPy3, &SaveData::DraPy4, &SaveData::DraPy5},
     4,
     0,
     {3, 4, 1, 0, 2},
     35,
     -1,
     "West_03_DraPy2"},
    {"TreasureChest",
     Zoom3View::ChestDials,
     "ChestZBtn",
     "West_03_ChestZNum",
     {&SaveData::ChestZ1, &SaveData::ChestZ2, &SaveData::ChestZ3},
     9,
     0,
     {5, 0, 5},
     52,
     -1,
     nullptr},
};

// Leaves out the rows with arming 0, as they have neither an unarmed phase nor a re-arm state to
// check.
std::vector<DialCase> armedLocks() {
  std::vector<DialCase> out;
  for (const DialCase& c : kLocks)
    if (c.arming) out.push_back(c);
  return out;
}

class Zoom3Dial : public Zoom3Test, public ::testing::WithParamInterface<DialCase> {
 protected:
  const DialCase& lock() const { return GetParam(); }
  std::string button(size_t i) const { return lock().button + std::to_string(i + 1); }
  // A reference into the live record: tests can assign through it as well as read it. The index
  // binds tighter than .* does, so the member pointer is picked first and then applied to the
  // record.
  int& state(size_t i) { return save().*lock().states[i]; }
  // Asks the record and not the picture, so it also answers while the view is closed.
  bool opened() { return save().flag(lock().lockFlag); }

  // Starts with the lock's arming step done (if it has one) and opens its view.
  void startArmed(const std::function<void(SaveData&)>& edit = {}) {
    // 0 stands for "no step" here, so it must not be passed on as a flag number.
    if (lock().arming)
      startWith({lock().arming}, edit);
    else
      startWith({}, edit);
    open3(lock().view);
  }

  // Turns every button, as a player would, from wherever it stands to `want`.
  void enter(const std::vector<int>& want) {
    int n = lock().highest + 1;
    // The remainder of a negative number is negative in C++, hence the added n and the second
    // remainder. From state 2 to 0 with n = 4: -2 % 4 is -2, plus 4 is 2, so two presses. A button
    // already in place is not pressed.
    for (size_t i = 0; i < want.size(); ++i) pressTimes(button(i), ((want[i] - state(i)) % n + n) % n);
  }
};

TEST_P(Zoom3Dial, CompletingByTapsOpensHalfASecondLater) {
  startArmed();
  enter(lock().target);
  ASSERT_EQ(count("se SE/SE_Game_Correct"), 0);
  // 0.49 s stops just short of the re-check and the next 0.02 s passes it, so the two waits pin
  // the delay from both sides.
  wait(0.49);
  EXPECT_FALSE(opened());
  wait(0.02);
  EXPECT_TRUE(opened());
  EXPECT_EQ(count("se SE/SE_Game_Correct"), 1);
  for (size_t i = 0; i < lock().target.size(); ++i) EXPECT_EQ(state(i), lock().target[i]) << "states stay put";

  if (lock().opened) {
    // the release redraws the view in place: the lock is gone, the content waits
    EXPECT_TRUE(zoom3Open());
    EXPECT_EQ(picture(), lock().opened);
    EXPECT_TRUE(active("Zoom3Btn1"));
    for (size_t i = 0; i < lock().states.size(); ++i) EXPECT_FALSE(active(button(i)));
  } else {
    EXPECT_FALSE(zoom3Open());
  }
}

TEST_P(Zoom3Dial, AChangeBeforeTheRecheckReleasesNothing) {
  startArmed();
  enter(lock().target);
  wait(0.2);
  press(button(0));  // off the target when the re-check runs
  // Long enough for a re-check started by either the completing tap or the later one to have run.
  wait(1);
  EXPECT_FALSE(opened());
  EXPECT_EQ(count("se SE/SE_Game_Correct"), 0);

  // back on the target: a fresh re-check from this tap
  pressTimes(button(0), lock().highest);
  wait(0.49);
  EXPECT_FALSE(opened());
  wait(0.02);
  EXPECT_TRUE(opened());
  EXPECT_EQ(count("se SE/SE_Game_Correct"), 1);
}

TEST_P(Zoom3Dial, LeavingTheViewWithinHalfASecondStillOpens) {
  // A bare braced list cannot be an operand of ?:, so both branches spell out the type.
  startWith(lock().arming ? std::initializer_list<int>{lock().arming} : std::initializer_list<int>{});
  zoom1()->openZoom1(Zoom1View::CliffFoot);  // the back button shows from the first level on
  open3(lock().view);
  enter(lock().target);
  wait(0.1);
  press("BackButton");
  ASSERT_FALSE(zoom3Open());
  // With the 0.1 s before leaving this makes 0.51 s since the last tap: the pending re-check must
  // outlive the closed view.
  wait(0.41);
  EXPECT_TRUE(opened());
  EXPECT_EQ(count("se SE/SE_Game_Correct"), 1);
  EXPECT_FALSE(zoom3Open());
}

TEST_P(Zoom3Dial, ButtonsShowTheSavedStatesAndStepRoundTheCycle) {
  // a pattern off the target, read back from the file as after a restart
  startArmed([&](SaveData& s) {
    // Shifts button i + 1 by i + 1 states. TopBlueDrawer's 0, 1, 1, 1, 0 becomes 1, 1, 0, 1, 1. In
    // every row some button after the first ends up off its target, so turning the first one alone
    // can never complete the lock.
    for (size_t i = 0; i < lock().states.size(); ++i)
      s.*lock().states[i] = (lock().target[i] + 1 + int(i)) % (lock().highest + 1);
  });
  for (size_t i = 0; i < lock().states.size(); ++i) {
    SCOPED_TRACE(button(i));
    EXPECT_TRUE(active(button(i)));
    EXPECT_EQ(sprite(button(i)), lock().sprite + std::to_string(state(i)));
  }

  int start = state(0);
  // One press more than the highest state, so the cycle passes the wrap to 0 and ends where it
  // began.
  for (int step = 1; step <= lock().highest + 1; ++step) {
    press(button(0));
    int want = (start + step) % (lock().highest + 1);
    EXPECT_EQ(state(0), want);
    EXPECT_EQ(sprite(button(0)), lock().sprite + std::to_string(want));
  }
  EXPECT_EQ(count("se SE/SE_Game_Select"), lock().highest + 1);
  wait(1);
  EXPECT_FALSE(opened());
}

TEST_P(Zoom3Dial, DamagedStatesStepBackIntoRange) {
  startArmed();
  std::string before0 = sprite(button(0)), before1 = sprite(button(1));
  zoom3()->closeZoom3();
  // One state above the range and one below it, set while the view is closed so that the next
  // opening has to draw them.
  state(0) = lock().highest + 4;
  state(1) = -2;
  open3(lock().view);
  // states without a picture leave the pictures as they were
  EXPECT_EQ(sprite(button(0)), before0);
  EXPECT_EQ(sprite(button(1)), before1);

  // Too high a state goes straight to 0, while a negative one climbs by one per press: -2 → -1 →
  // 0. At -1 there is still no picture, so the old one stays.
  press(button(0));
  EXPECT_EQ(state(0), 0);
  EXPECT_EQ(sprite(button(0)), lock().sprite + std::string("0"));
  press(button(1));
  EXPECT_EQ(state(1), -1);
  EXPECT_EQ(sprite(button(1)), before1);
  press(button(1));
  EXPECT_EQ(state(1), 0);
  EXPECT_EQ(sprite(button(1)), lock().sprite + std::string("0"));
}

INSTANTIATE_TEST_SUITE_P(AllLocks, Zoom3Dial, ::testing::ValuesIn(kLocks),
                         [](const ::testing::TestParamInfo<DialCase>& i) { return std::string(i.param.name); });

// Parameters are bound to a fixture class, so a class of its own lets the armed rows drive the
// test below without running the Zoom3Dial tests again.
class Zoom3ArmedDial : public Zoom3Dial {};

TEST_P(Zoom3ArmedDial, TargetBeforeArmingOpensNothingAndTheNextDisplayReArms) {
  // Bypasses startArmed, which would already have set the arming step.
  startWith({});
  open3(lock().view);
  enter(lock().target);
  wait(1);
  EXPECT_FALSE(opened());
  EXPECT_EQ(count("se SE/SE_Game_Correct"), 0);

  // still unarmed: showing the lock again changes nothing
  open3(lock().view);
  EXPECT_EQ(state(lock().states.size() - 1), lock().target.back());

  // Set on the live record with the target still entered; the re-arm is expected from the next
  // opening.
  save().setFlag(lock().arming, true);
  open3(lock().view);
  size_t last = lock().states.size() - 1;
  EXPECT_EQ(state(last), lock().rearm);
  EXPECT_EQ(sprite(button(last)), lock().sprite + std::to_string(lock().rearm));
  wait(1);
  EXPECT_FALSE(opened()) << "the re-arm step itself opens nothing";

  // Works from the current states: WoodenBox's last button, re-armed to 2, needs two presses to
  // reach 1 (2 → 0 → 1).
  enter(lock().target);
  wait(0.49);
  EXPECT_FALSE(opened());
  wait(0.02);
  EXPECT_TRUE(opened());
  EXPECT_EQ(count("se SE/SE_Game_Correct"), 1);
}

INSTANTIATE_TEST_SUITE_P(LocksWithArming, Zoom3ArmedDial, ::testing::ValuesIn(armedLocks()),
                         [](const ::testing::TestParamInfo<DialCase>& i) { return std::string(i.param.name); });

TEST_F(Zoom3Test, TopPurpleDrawerFromANewGame) {
  startWith({});
  open3(Zoom3View::TopPurpleDrawer);
  EXPECT_EQ(sprite("DraPxBtn1"), "West_03_DraPxNum2");
  EXPECT_EQ(sprite("DraPxBtn2"), "West_03_DraPxNum3");
  EXPECT_EQ(sprite("DraPxBtn3"), "West_03_DraPxNum1");
  EXPECT_EQ(sprite("DraPxBtn4"), "West_03_DraPxNum0");
  // 2 → 3 → 0; 3 → 0 → 1; 1 → 2; 0 → 1 → 2
  pressTimes("DraPxBtn1", 2);
  pressTimes("DraPxBtn2", 2);
  press("DraPxBtn3");
  pressTimes("DraPxBtn4", 2);
  wait(1);
  EXPECT_FALSE(save().done(Step::TopPurpleDrawerOpen));

  save().setDone(Step::SunkenDoorOpen);
  open3(Zoom3View::TopPurpleDrawer);
  EXPECT_EQ(save().DraPx4, 3);
  // 3 → 0 → 1 → 2, the last button's target again.
  pressTimes("DraPxBtn4", 3);
  wait(0.5);
  EXPECT_TRUE(save().done(Step::TopPurpleDrawerOpen));
}

TEST_F(Zoom3Test, MiddleBlueDrawerShowsItsFixedColumnWithTheButtons) {
  startWith({40});
  open3(Zoom3View::MiddleBlueDrawer);
  EXPECT_TRUE(active("East_03_DraByNum"));
  EXPECT_EQ(sprite("East_03_DraByNum"), "East_03_DraByNum0");
  // Opened straight over the other view, so the refresh itself has to hide the column and the
  // buttons.
  open3(Zoom3View::TopBlueDrawer);
  EXPECT_FALSE(active("East_03_DraByNum"));
  EXPECT_FALSE(active("DraByBtn1"));
}

TEST_F(Zoom3Test, TreasureChestShowsTheSavedDigits) {
  // Three different digits, so that a mix-up between buttons would show.
  startWith({51}, [](SaveData& s) {
    s.ChestZ1 = 7;
    s.ChestZ2 = 0;
    s.ChestZ3 = 3;
  });
  open3(Zoom3View::ChestDials);
  EXPECT_EQ(sprite("ChestZBtn1"), "West_03_ChestZNum7");
  EXPECT_EQ(sprite("ChestZBtn2"), "West_03_ChestZNum0");
  EXPECT_EQ(sprite("ChestZBtn3"), "West_03_ChestZNum3");
}

TEST_F(Zoom3Test, SeveralPendingRechecksReleaseOnce) {
  startWith({2});
  open3(Zoom3View::TopBlueDrawer);
  // 0, 1, 1, 1, 0 from all zeros, then button 5 off and on twice within the 0.5 s
  pressTimes("DraBxBtn2", 1);
  pressTimes("DraBxBtn3", 1);
  pressTimes("DraBxBtn4", 1);
  wait(0.1);
  // 0 → 1 → 0: the second press completes the target again while the first re-check is still
  // pending. The completions lie 0.1 s apart, so the first re-check opens the lock and later ones
  // must not play the sound again.
  pressTimes("DraBxBtn5", 2);
  wait(0.1);
  pressTimes("DraBxBtn5", 2);
  wait(1);
  EXPECT_TRUE(save().done(Step::TopBlueDrawerOpen));
  EXPECT_EQ(count("se SE/SE_Game_Correct"), 1);
}

}  // namespace
}  // namespace tv::test

// The second level's scripted sequences on the trace: sounds, pictures, bubbles and flashes at
// their times, the blocker throughout, and the step released at the end.

#include <cmath>
#include <string>
#include <vector>

#include "zoom2_fixture.h"

namespace tv::test {
namespace {

// Replays scripted sequences from a table and holds each to its timeline. A row says how to start
// the game and what to tap; its lists of timed points become small checks that are sorted and run
// while the engine's clock is moved forward, and the sounds are compared from the trace at the
// end. A point's text is a sound, a sprite or a number, depending on the list it stands in. Times
// are seconds after the tap.
struct At {
  double t;
  std::string what;
};

// One sequence: the state before the tap, what must be seen and heard, and when its step is
// released. The pictures are changes and are checked on both sides of their time, while bubbles
// and white are samples taken at that moment only.
struct SequenceRow {
  const char* name;
  Zoom2View view;
  std::vector<int> flags;
  // The item is both put into the box and selected, so a row need not list it anywhere else.
  int item;  // selected before the tap, 0 for none
  const char* spot;
  std::vector<At> sounds;    // every sound effect before the release, in order
  std::vector<At> pictures;  // the level's picture from that time on
  std::vector<At> bubbles;   // the bubble sprite showing at that time
  std::vector<At> white;     // alpha of the white panel at that time
  // The step must be unset 0.01 s before this time and set 0.01 s after it, when the blocker must
  // also be gone.
  double releaseAt;
  int step;
  bool hidesBox;
};

void PrintTo(const SequenceRow& r, std::ostream* os) { *os << r.name; }

// In A_shells the knife sounds and the picture changes at the tap; at 1.6 s the second sound comes
// and step 2 is released. In C_bonfire the panel is half white at 2.1 s and full at 2.65 s, the
// step is released at 3.2 s behind the white, and by 3.45 s the panel is clear again.
const std::vector<SequenceRow> kSequences = {
    {"A_shells",
     Zoom2View::Shells,
     {1},
     1,
     "Zoom2Btn1",
     {{0, "SE/SE_Game_Knife"}, {1.6, "SE/SE_Game_Shell"}},
     {{0, "North_02_Shell2"}},
     {},
     {},
     1.6,
     2,
     false},
    {"B_paddle",
     Zoom2View::Paddle,
     {53},
     20,
     "Zoom2Btn1",
     {{0, "SE/SE_Game_Scoop"}},
     {{0, "East_02_Padd2"}},
     {},
     {},
     1.6,
     54,
     false},
    {"C_bonfire",
     Zoom2View::Bonfire,
     {28},
     24,
     "Zoom2Btn1",
     {{0, "SE/SE_Game_Motion"}, {0.8, "SE/SE_Game_Bonfire"}},
     {{0, "East_02_Fire2"}},
     {},
     {{1.55, "0"}, {2.1, "0.5"}, {2.65, "1"}, {3.15, "1"}, {3.45, "0"}},
     3.2,
     29,
     true},
    {"D_bell",
     Zoom2View::StrawMat,
     {13, 14, 15, 19},
     0,
     "Zoom2Btn2",
     {{0, "SE/SE_Game_Bell"},
      {3.2, "SE/SE_Game_Eat"},
      {4.8, "SE/SE_Game_Run"},
      {6.4, "SE/SE_Game_Proud"},
      {8.0, "SE/SE_Game_Touch"},
      {10.4, "SE/SE_Game_Run"},
      {10.4, "SE/SE_Game_Shark1"},
      {11.2, "SE/SE_Game_Shark1"},
      {12.0, "SE/SE_Game_Shark1"},
      {12.0, "SE/SE_Game_Exchange"},
      {12.0, "SE/SE_Game_Touch"},
      {14.6, "SE/SE_Game_Touch"},
      {17.2, "SE/SE_Game_Touch"},
      {19.8, "SE/SE_Game_Touch"},
      {22.4, "SE/SE_Game_Touch"}},
     {{1.6, "East_01_Ship1"},
      {3.2, "South_02_GozaZ4"},
      {4.8, "South_02_GozaZ5"},
      {6.4, "South_02_GozaZ6"},
      {10.4, "South_02_GozaZ7"},
      {14.6, "South_02_GozaZ8"},
      {19.8, "South_02_GozaZ9"}},
     {{8.6, "F6"}, {12.6, "F7"}, {15.2, "F23"}, {17.8, "F24"}, {20.4, "F25"}, {23.0, "F26"}},
     {},
     25.0,
     20,
     true},
    {"E_skillet",
     Zoom2View::StrawMat,
     {13, 14, 15, 19, 20, 21, 22},
     8,
     "Zoom2Btn3",
     {{0, "SE/SE_Game_Heart"}, {1.6, "SE/SE_Game_Eat"}},
     {{0, "South_02_GozaZ11"}, {1.6, "South_02_GozaZ12"}},
     {},
     {},
     3.2,
     23,
     false},
    {"F_axe",
     Zoom2View::Tree,
     {39, 40},
     15,
     "Zoom2Btn1",
     {{0, "SE/SE_Game_Axe1"}, {1.6, "SE/SE_Game_Hit"}, {4.0, "SE/SE_Game_Axe2"}},
     {{0, "South_02_Wood2"}, {1.6, "South_02_Wood3"}, {4.0, "South_02_Wood4"}},
     {{2.2, "F14"}},
     {},
     6.4,
     41,
     true},
    {"G_three_axes",
     Zoom2View::Tree,
     {39, 40, 41, 42},
     16,
     "Zoom2Btn1",
     {{0, "SE/SE_Game_Axe3"}},
     {{0, "South_02_Wood1"}},
     {},
     {{0.5, "0.5"}, {1.05, "1"}, {1.55, "1"}, {1.85, "0"}},
     1.6,
     43,
     false},
    {"H_door",
     Zoom2View::SunkenDoor,
     {44, 45},
     18,
     "Zoom2Btn1",
     {{0, "SE/SE_Game_putItems"}, {1.6, "SE/SE_Game_Key"}, {3.2, "SE/SE_Game_Hit"}},
     {{0, "West_02_Door2"}, {1.6, "West_02_Door3"}, {3.2, "West_02_Door4"}},
     {{3.8, "F14"}},
     {},
     5.6,
     46,
     false},
};

class Zoom2Sequences : public Zoom2Fixture, public ::testing::WithParamInterface<SequenceRow> {};

TEST_P(Zoom2Sequences, RunOnTimeAndReleaseTheirStep) {
  const SequenceRow& r = GetParam();
  startWith(r.flags, r.item ? std::vector<int>{r.item} : std::vector<int>{});
  openView(r.view);
  if (r.item) select(r.item);
  // Marked after the item is selected, so sounds made by opening the view or choosing the item are
  // not counted.
  size_t from = lines.size();
  const double t0 = engine().now();
  press(r.spot);
  // The first slot shows only if the row leaves the box visible and there is an item to fill it.
  // D_bell holds nothing, so its slot would be inactive in any case.
  EXPECT_EQ(active("ItemButton1"), !r.hidesBox && r.item != 0);

  // walk the timeline, checking each picture just before and just after it is due
  struct Check {
    double t;
    std::function<void()> fn;
  };
  std::vector<Check> checks;
  std::string previous;
  for (const At& p : r.pictures) {
    // A picture due at 0 has no earlier moment to test. For the others the sprite must still
    // differ 0.02 s before, so a change that comes too soon fails. The point is captured by value,
    // as the loop variable is gone when the check runs.
    if (p.t > 0) checks.push_back({p.t - 0.02, [this, p] { EXPECT_NE(picture(), p.what) << "early, due at " << p.t; }});
    checks.push_back({p.t + 0.02, [this, p] { EXPECT_EQ(picture(), p.what) << "at " << p.t; }});
  }
  for (const At& b : r.bubbles)
    checks.push_back({b.t, [this, b] {
                        EXPECT_TRUE(active("Zoom2F")) << "at " << b.t;
                        EXPECT_EQ(obj("Zoom2F")->image()->sprite, b.what) << "at " << b.t;
                      }});
  for (const At& w : r.white)
    checks.push_back({w.t, [this, w] {
                        EXPECT_NEAR(obj("CanvasWhiteGame")->group()->alpha, std::stof(w.what), 0.05) << "at " << w.t;
                      }});
  // Samples the blocker every half second up to the release. For 1.6 s that gives 0.05, 0.55, 1.05
  // and 1.55 s.
  for (double t = 0.05; t < r.releaseAt; t += 0.5)
    checks.push_back({t, [this, t] { EXPECT_TRUE(blocked()) << "unblocked at " << t; }});
  checks.push_back({r.releaseAt - 0.01, [this, &r] { EXPECT_FALSE(save().flag(r.step)) << "released early"; }});
  // The checks were gathered by kind, but the clock is moved from one to the next, so they have to
  // run in order of time.
  std::sort(checks.begin(), checks.end(), [](const Check& a, const Check& b) { return a.t < b.t; });
  for (const Check& c : checks) {
    // Points after the release are held back until the release itself has been checked. In this
    // table these are the last white points of C_bonfire and G_three_axes.
    if (c.t > r.releaseAt + 0.02) continue;
    engine().advanceTo(t0 + c.t);
    c.fn();
  }
  engine().advanceTo(t0 + r.releaseAt + 0.01);
  EXPECT_TRUE(save().flag(r.step));
  EXPECT_FALSE(blocked());
  for (const Check& c : checks)
    if (c.t > r.releaseAt + 0.02) {
      engine().advanceTo(t0 + c.t);
      c.fn();
    }

  // the sounds, in order and on time; only the announcement of a new item may follow
  auto se = soundsSince(from, t0);
  size_t n = 0;
  // The small margin keeps sounds that fall on the release itself, such as the shell at 1.6 s, and
  // leaves out whatever the player would hear later.
  for (; n < se.size() && se[n].first < r.releaseAt + 0.005; ++n) {
    // Past the end of the row's list only the item announcement is accepted; any other extra sound
    // fails.
    if (n >= r.sounds.size()) {
      EXPECT_EQ(se[n].second, "SE/SE_Game_getItem") << "unexpected at " << se[n].first;
      continue;
    }
    EXPECT_EQ(se[n].second, r.sounds[n].what) << "sound " << n;
    EXPECT_NEAR(se[n].first, r.sounds[n].t, 0.002) << se[n].second;
  }
  // The loop cannot notice sounds that never came; a count below the list's length does.
  EXPECT_GE(n, r.sounds.size()) << traceText();
}

INSTANTIATE_TEST_SUITE_P(AToH, Zoom2Sequences, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<SequenceRow>& i) { return std::string(i.param.name); });

// The chef's bubble does not outlast the hand-over; the box comes back with the harpoon.
TEST_F(Zoom2Fixture, SkilletHandOverLeavesBothLevelsAndAnnouncesTheHarpoon) {
  startWith({13, 14, 15, 19, 20, 21, 22}, {8});
  openView(Zoom2View::StrawMat);
  select(8);
  press("Zoom2Btn3");
  // Just past the release at 3.2 s. Both canvases must be closed by then, the skillet's entry has
  // gone from 1 to 2, and the harpoon's is 1.
  wait(3.21);
  EXPECT_FALSE(levelOpen());
  EXPECT_FALSE(obj("Zoom1Canvas")->group()->interactable);
  EXPECT_EQ(save().Item8, 2);
  EXPECT_EQ(save().Item9, 1);
  EXPECT_EQ(count("se SE/SE_Game_getItem"), 1);
}

// The bell rings the whole way through: nothing can be tapped, not even the back button.
TEST_F(Zoom2Fixture, TheBackButtonCannotInterruptTheBell) {
  startWith({13, 14, 15, 19});
  openView(Zoom2View::StrawMat);
  press("Zoom2Btn2");
  // Presses the back button in the middle of the sequence. 12 + 13.1 = 25.1 s then lands just
  // after the release at 25.0 s, so the step also shows that the press delayed nothing.
  wait(12);
  press("BackButton");
  EXPECT_TRUE(levelOpen());
  wait(13.1);
  EXPECT_TRUE(save().done(Step::BellRung));
  EXPECT_EQ(picture(), "South_02_GozaZ10");
  EXPECT_TRUE(active("Zoom2Btn3"));
}

}  // namespace
}  // namespace tv::test

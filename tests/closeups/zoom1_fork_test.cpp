// The jungle fork: blinking arrows, walking under the black panel, the direction sequence.

#include <vector>

#include "zoom1_helpers.h"

namespace tv::test {
namespace {

// Drives the jungle fork by the game clock and checks the blinking arrows, the walk under a black
// panel and the six-step sequence kept in save().Woods1. An Arrow value is both the number of the
// hotspot to tap and the digit that ends the panel's sprite name, so these values cannot be
// changed on their own. The tests start from a set of done steps, open the view, then tap and
// wait. A walk swaps the picture about 1.0 s after its tap, so taps in a row are kept 1.3 s apart.
enum Arrow { L = 1, U = 2, R = 3 };

// The meal is eaten (the fork is open); with or without the squid given to the shark boy.
const std::initializer_list<int> kFork = {13, 14, 20, 23, 24, 25, 29, 30};
// Adds steps 31 to 34 to kFork. Without them the sixth right arrow sends Woods1 back to 1 instead
// of opening the way.
const std::initializer_list<int> kForkSquidGiven = {13, 14, 20, 23, 24, 25, 29, 30, 31, 32, 33, 34};

class Zoom1Fork : public Zoom1Test {
 protected:
  float arrowsAlpha() const { return obj("South_01_WoodsNum")->image()->color.a; }
  // One arrow and the whole walk after it.
  void walk(Arrow a) {
    tapHotspot(a);
    // Outlasts the walk: the blocker is off by 1.05 s and the black has faded by 1.25 s, so the
    // next tap reaches its hotspot.
    wait(1.3);
  }
};

TEST_F(Zoom1Fork, ArrowsBlinkInThreeSecondCycles) {
  startWith(kFork);
  openView(Zoom1View::Jungle);
  double t0 = engine().now();
  ASSERT_TRUE(active("South_01_WoodsNum"));
  EXPECT_EQ(arrowsAlpha(), 0);
  engine().advanceTo(t0 + 0.95);
  EXPECT_EQ(arrowsAlpha(), 0);
  // The rise is sampled at its middle (1.4 s) and top (1.9 s), the fall at its middle (2.4 s) and
  // end (2.9 s).
  engine().advanceTo(t0 + 1.4);
  EXPECT_NEAR(arrowsAlpha(), 0.5, 0.01);
  engine().advanceTo(t0 + 1.9);
  EXPECT_NEAR(arrowsAlpha(), 1, 1e-4);
  engine().advanceTo(t0 + 2.4);
  EXPECT_NEAR(arrowsAlpha(), 0.5, 0.01);
  engine().advanceTo(t0 + 2.9);
  EXPECT_NEAR(arrowsAlpha(), 0, 1e-4);
  // 1.4 s plus one cycle of 3 s gives the same half-lit point; 31.4 s below is the same point
  // after 30 s, where any drift would have added up.
  engine().advanceTo(t0 + 4.4);
  EXPECT_NEAR(arrowsAlpha(), 0.5, 0.01);
  engine().advanceTo(t0 + 31.4);  // still in step after ten cycles
  EXPECT_NEAR(arrowsAlpha(), 0.5, 0.01);
}

TEST_F(Zoom1Fork, ClosingTheViewStopsTheBlinking) {
  startWith(kFork);
  openView(Zoom1View::Jungle);
  wait(0.5);
  press("BackButton");
  wait(3);
  float a = arrowsAlpha();
  wait(3);
  EXPECT_EQ(arrowsAlpha(), a);
}

TEST_F(Zoom1Fork, WalkingHidesTheForkUnderTheBlackPanelAndShowsTheNextLook) {
  startWith(kFork);
  openView(Zoom1View::Jungle);
  wait(0.5);
  lines.clear();
  double t0 = engine().now();
  tapHotspot(U);
  EXPECT_EQ(count("se SE/SE_Game_Walk"), 1);
  EXPECT_TRUE(blockerOn());
  EXPECT_FALSE(active("South_01_WoodsNum"));
  EXPECT_EQ(obj("PanelBlack")->image()->sprite, "South_01_WoodsNum2");
  EXPECT_EQ(save().Woods1, 2);  // at once
  // The swap is hidden by full black: at 0.65 s the panel covers the old look, and by 1.05 s the
  // new one is in place.
  engine().advanceTo(t0 + 0.65);
  EXPECT_NEAR(blackAlpha(), 1, 1e-4);
  EXPECT_EQ(picture(), "South_01_Woods3");
  engine().advanceTo(t0 + 1.05);
  EXPECT_EQ(picture(), "South_01_Woods4");
  EXPECT_EQ(save().WoodsNum1, 1);
  EXPECT_TRUE(active("South_01_WoodsNum"));
  EXPECT_EQ(arrowsAlpha(), 0);
  EXPECT_FALSE(blockerOn());
  engine().advanceTo(t0 + 1.25);
  EXPECT_NEAR(blackAlpha(), 0, 1e-4);
  // the blink starts over with the new look
  engine().advanceTo(t0 + 1.0 + 1.4);
  // The new cycle counts from the swap at 1.0 s, not from the tap, so this moment is 1.4 s into
  // it, halfway up.
  EXPECT_NEAR(arrowsAlpha(), 0.5, 0.01);

  for (auto [arrow, sprite] : {std::pair<Arrow, const char*>{L, "South_01_WoodsNum1"}, {R, "South_01_WoodsNum3"}}) {
    tapHotspot(arrow);
    EXPECT_EQ(obj("PanelBlack")->image()->sprite, sprite);
    wait(1.3);
  }
}

TEST_F(Zoom1Fork, LooksCycleWithEveryStepRightOrWrong) {
  startWith(kFork);
  openView(Zoom1View::Jungle);
  std::vector<std::string> looks;
  // From state 1 just the U is a right step here, yet the look moves on each time: Woods3, 4, 5,
  // then round to 3.
  for (Arrow a : {L, L, U, R, L}) {
    walk(a);
    looks.push_back(picture());
  }
  EXPECT_EQ(looks, (std::vector<std::string>{"South_01_Woods4", "South_01_Woods5", "South_01_Woods3", "South_01_Woods4",
                                             "South_01_Woods5"}));
}

// One run of the sequence. arrows and states must have the same length, because the test reads
// states[i] for each arrow.
struct Entry {
  const char* name;
  bool squidGiven;
  int startState;
  std::vector<Arrow> arrows;
  std::vector<int> states;  // Woods1 after each arrow
  bool solved;
};

// GoogleTest finds this overload by argument lookup and prints the entry's name on a failure
// instead of its raw bytes.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

class Zoom1ForkEntries : public Zoom1Fork, public ::testing::WithParamInterface<Entry> {};

TEST_P(Zoom1ForkEntries, SequenceStateAndOutcome) {
  const Entry& e = GetParam();
  // startWith sets flags and items but not Woods1, so the save is filled in directly here.
  startFrom([&](SaveData& s) {
    s.Tutorial = false;
    for (int f : e.squidGiven ? kForkSquidGiven : kFork) s.setFlag(f, true);
    s.Woods1 = e.startState;
  });
  loadGame();
  openView(Zoom1View::Jungle);
  lines.clear();
  for (size_t i = 0; i < e.arrows.size(); ++i) {
    SCOPED_TRACE("arrow " + std::to_string(i + 1));
    tapHotspot(e.arrows[i]);
    EXPECT_EQ(save().Woods1, e.states[i]);
    // The last arrow gets no wait here, so that the clock can be read at its tap and its outcome
    // timed from there.
    if (i + 1 < e.arrows.size()) {
      wait(1.3);
      ASSERT_FALSE(save().done(Step::JungleForkWalked));
      ASSERT_TRUE(active("Zoom1Btn3"));
    }
  }
  double tLast = engine().now();
  std::string lookBefore = picture();
  // 0.95 s is just before the swap and 0.35 s more is past the end of the walk, so the two checks
  // enclose the moment of change.
  wait(0.95);
  EXPECT_EQ(picture(), lookBefore);
  wait(0.35);
  EXPECT_EQ(save().done(Step::JungleForkWalked), e.solved);
  EXPECT_FALSE(blockerOn());
  if (e.solved) {
    EXPECT_EQ(count("se SE/SE_Game_Correct"), 1);
    EXPECT_NEAR(timesOf("se SE/SE_Game_Correct", tLast).at(0), 1.0, 0.0015);
    EXPECT_EQ(picture(), "South_01_Pond1");
    EXPECT_FALSE(active("South_01_WoodsNum"));
    EXPECT_EQ(save().Woods1, 6);
  } else {
    EXPECT_EQ(count("se SE/SE_Game_Correct"), 0);
    // A last arrow that does not solve the fork is still a walk, so the next look appears and the
    // arrows come back.
    EXPECT_NE(picture(), lookBefore);
    EXPECT_TRUE(active("South_01_WoodsNum"));
  }
}

// A right arrow raises Woods1 by one and a wrong one sets it to 1, except that a wrong U counts as
// the first step and gives 2. For U, L, R, U the states are 2, 3, 4, 2. At 6 a right R stays at 6
// when solved.
const std::vector<Entry> kEntries = {
    {"RightOrderWithSquidGiven", true, 1, {U, L, R, R, U, R}, {2, 3, 4, 5, 6, 6}, true},
    {"RightOrderBeforeTheSquid", false, 1, {U, L, R, R, U, R}, {2, 3, 4, 5, 6, 1}, false},
    {"UpUpThenTheRest", true, 1, {U, U, L, R, R, U, R}, {2, 2, 3, 4, 5, 6, 6}, true},
    {"RightAtSixBeforeTheSquid", false, 6, {R}, {1}, false},
    {"RightAtSixWithTheSquid", true, 6, {R}, {6}, true},
    {"WrongLeftStartsOver", true, 1, {U, L, L}, {2, 3, 1}, false},
    {"WrongUpCountsAsAFirstStep", true, 1, {U, L, R, U, L, R, R, U, R}, {2, 3, 4, 2, 3, 4, 5, 6, 6}, true},
    {"LeftAtTheStartStaysAtOne", true, 1, {L, R}, {1, 1}, false},
    {"UpAtSixCountsAsAFirstStep", true, 6, {U}, {2}, false},
    {"OddSavedStateCountsAsTheStart", true, 9, {U}, {2}, false},
    // four right, then starting over: that up is the sequence's fifth step, so the left after it is wrong
    {"StartingOverAfterFourRightIsTheFifthUp",
     true,
     1,
     {U, L, R, R, U, L, R, R, U, R},
     {2, 3, 4, 5, 6, 1, 1, 1, 2, 1},
     false},
};

INSTANTIATE_TEST_SUITE_P(Entries, Zoom1ForkEntries, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<Entry>& i) { return std::string(i.param.name); });

// A wrong turn, wherever in the sequence it comes, starts the sequence over: the right six
// arrows entered straight after it, in the same visit, open the way.
TEST_F(Zoom1Fork, TheRightSequenceWorksRightAfterAnyWrongTurn) {
  const std::vector<Arrow> solution = {U, L, R, R, U, R};
  for (size_t rightSoFar = 0; rightSoFar < solution.size(); ++rightSoFar) {
    for (Arrow wrong : {L, U, R}) {
      // Two wrong arrows for each of six positions make twelve runs. With one right arrow and then
      // a wrong U, Woods1 stays at 2, and the solution's own U keeps it there before L moves it to
      // 3.
      if (wrong == solution[rightSoFar]) continue;
      SCOPED_TRACE(std::to_string(rightSoFar) + " right, then arrow " + std::to_string(wrong));
      // GoogleTest has already called SetUp for this test, so the running game is torn down first;
      // each combination then starts from its own save.
      TearDown();
      SetUp();
      startWith(kForkSquidGiven);
      openView(Zoom1View::Jungle);
      for (size_t i = 0; i < rightSoFar; ++i) walk(solution[i]);
      walk(wrong);
      ASSERT_FALSE(save().done(Step::JungleForkWalked));
      for (Arrow a : solution) walk(a);
      EXPECT_TRUE(save().done(Step::JungleForkWalked));
      EXPECT_EQ(picture(), "South_01_Pond1");
    }
  }
}

TEST_F(Zoom1Fork, PositionInTheSequenceSurvivesLeavingTheView) {
  startWith(kForkSquidGiven);
  openView(Zoom1View::Jungle);
  for (Arrow a : {U, L, R}) walk(a);
  press("BackButton");
  wait(0.5);
  // The player still faces the south wall, and openView would turn away from it, so the wall
  // button is pressed directly.
  press("SouthBtn2");
  EXPECT_EQ(picture(), "South_01_Woods3");
  // Three walks bring the look round to Woods3 again, so the picture cannot show the position;
  // Woods1 can, and R, U, R finish from 4.
  EXPECT_EQ(save().Woods1, 4);
  for (Arrow a : {R, U, R}) walk(a);
  EXPECT_TRUE(save().done(Step::JungleForkWalked));
}

TEST_F(Zoom1Fork, BeforeTheMealTheLeftSpotOpensTheJungleInside) {
  // With step 13 alone the fork is not open, so hotspot 1 leads to the second level rather than
  // taking a left turn: no walk sound, and Woods1 stays 1.
  startWith({13});
  openView(Zoom1View::Jungle);
  tapHotspot(1);
  EXPECT_EQ(count("se SE/SE_Game_Walk"), 0);
  EXPECT_EQ(save().Woods1, 1);
  EXPECT_TRUE(obj("Zoom2Canvas")->group()->interactable);
}

}  // namespace
}  // namespace tv::test

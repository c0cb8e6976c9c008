// The bottle's colour buttons, the lion bronze statue's circles and the kappa goddess.

#include <string>

#include "support/Places.h"
#include "zoom2_fixture.h"

namespace tv::test {
namespace {

// Plays the puzzles through button presses and checks the save, the sprites and the timed sounds
// in the trace. The bottle and the statue share one pattern: each tap steps a saved digit through
// 0 to 3, and a right code opens the lock only if it still stands half a second later. The pond is
// a timed conversation whose state is held in PondZ1: 0 while calm, 1 while two axes are offered,
// 2 while the fallen axe is offered back. Its tests must therefore open the pond, summon the
// goddess and only then answer.
class Zoom2Locks : public Zoom2Fixture {
 protected:
  // Presses without waiting in between, so a whole code can be entered well inside the half second
  // before the re-check.
  void tapTimes(const std::string& button, int times) {
    for (int i = 0; i < times; ++i) press(button);
  }
  std::string buttonSprite(const std::string& button) const { return obj(button)->image()->sprite; }
};

// ---- the bottle ------------------------------------------------------------------

TEST_F(Zoom2Locks, BottleOpensWithWhiteOrangeRedYellowAfterTheReCheck) {
  // The code is 0, 2, 3, 1 for buttons 1 to 4. Button 1 already stands at 0 and is never tapped,
  // which makes 2 + 3 + 1 = 6 select sounds.
  startWith({});
  openView(Zoom2View::Bottle);
  tapTimes("BottleBtn2", 2);
  tapTimes("BottleBtn3", 3);
  tapTimes("BottleBtn4", 1);
  EXPECT_EQ(save().Bottle1, 0);
  EXPECT_EQ(save().Bottle2, 2);
  EXPECT_EQ(save().Bottle3, 3);
  EXPECT_EQ(save().Bottle4, 1);
  EXPECT_EQ(buttonSprite("BottleBtn1"), "North_02_BottleNum0");
  EXPECT_EQ(buttonSprite("BottleBtn2"), "North_02_BottleNum2");
  EXPECT_EQ(buttonSprite("BottleBtn3"), "North_02_BottleNum3");
  EXPECT_EQ(buttonSprite("BottleBtn4"), "North_02_BottleNum1");
  EXPECT_EQ(count("se SE/SE_Game_Select"), 6);

  // Time of the tap that completes the code. The waits of 0.49 s and 0.02 s then bracket the
  // re-check: nothing may have opened at 0.49 s, and it must have by 0.51 s.
  double last = engine().now();
  wait(0.49);
  EXPECT_EQ(count("se SE/SE_Game_Correct"), 0);
  EXPECT_FALSE(save().done(Step::BottleOpen));
  wait(0.02);
  EXPECT_NEAR(timeOf("se SE/SE_Game_Correct") - last, 0.5, 0.002);
  EXPECT_TRUE(save().done(Step::BottleOpen));
  // the opened bottle, its marble spot, and the buttons gone
  EXPECT_EQ(picture(), "North_02_Bottle2");
  EXPECT_TRUE(active("Zoom2Btn1"));
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(active("BottleBtn" + std::to_string(k)));
  press("Zoom2Btn1");
  EXPECT_TRUE(save().done(Step::MarbleFound));
  EXPECT_EQ(save().Item3, 1);
  EXPECT_EQ(picture(), "North_02_Bottle3");
}

// The code is right at the last tap but wrong 0.2 s later, so the re-check at 0.5 s must find it
// broken. Waiting until 1.2 s gives both that check and one started by the breaking tap time to
// pass.
TEST_F(Zoom2Locks, ATapWithinTheHalfSecondBreaksTheReCheck) {
  startWith({});
  openView(Zoom2View::Bottle);
  tapTimes("BottleBtn2", 2);
  tapTimes("BottleBtn3", 3);
  tapTimes("BottleBtn4", 1);  // right now
  wait(0.2);
  press("BottleBtn1");  // wrong again before the re-check
  wait(1);
  EXPECT_EQ(count("se SE/SE_Game_Correct"), 0);
  EXPECT_FALSE(save().done(Step::BottleOpen));
  EXPECT_EQ(buttonSprite("BottleBtn1"), "North_02_BottleNum1");
  // stepping button 1 round to white again gives a right code with its own re-check
  tapTimes("BottleBtn1", 3);
  // Button 1 went 1, 2, 3, 0, so the code is right again from the last tap. A count of exactly one
  // shows that only this latest entry was accepted.
  wait(0.51);
  EXPECT_EQ(count("se SE/SE_Game_Correct"), 1);
  EXPECT_TRUE(save().done(Step::BottleOpen));
}

// Four taps take button 3 through 1, 2, 3 and back to 0. After the reopening the sprites must show
// 2, 0, 1, 0, read from the saved digits and not reset with the view.
TEST_F(Zoom2Locks, FourTapsBringAButtonRoundAndStatesOutliveTheView) {
  startWith({});
  openView(Zoom2View::Bottle);
  tapTimes("BottleBtn3", 4);
  EXPECT_EQ(save().Bottle3, 0);
  EXPECT_EQ(buttonSprite("BottleBtn3"), "North_02_BottleNum0");
  tapTimes("BottleBtn1", 2);
  tapTimes("BottleBtn3", 1);
  press("BackButton");
  openView(Zoom2View::Bottle);
  EXPECT_EQ(buttonSprite("BottleBtn1"), "North_02_BottleNum2");
  EXPECT_EQ(buttonSprite("BottleBtn3"), "North_02_BottleNum1");
  EXPECT_EQ(buttonSprite("BottleBtn4"), "North_02_BottleNum0");
}

TEST_F(Zoom2Locks, AHalfEnteredCodeSurvivesARestart) {
  // Only two digits are edited in; the other two are expected to be 0 in a fresh game. One tap on
  // button 4 then completes 0, 2, 3, 1.
  startEdited([](SaveData& s) {
    s.Bottle2 = 2;
    s.Bottle3 = 3;
  });
  openView(Zoom2View::Bottle);
  EXPECT_EQ(buttonSprite("BottleBtn2"), "North_02_BottleNum2");
  EXPECT_EQ(buttonSprite("BottleBtn3"), "North_02_BottleNum3");
  press("BottleBtn4");
  wait(0.6);
  EXPECT_TRUE(save().done(Step::BottleOpen));
}

// Digits run from 0 to 3, so 7 has no picture. The view is first opened with 2 so that the sprite
// left in place can be told from the starting one; on reopening it must stay at 2. The next tap
// must bring the digit back into range at 0 and not go on to 8.
TEST_F(Zoom2Locks, ADamagedButtonStateKeepsItsPictureAndStepsOn) {
  startEdited([](SaveData& s) { s.Bottle1 = 2; });
  openView(Zoom2View::Bottle);
  ASSERT_EQ(buttonSprite("BottleBtn1"), "North_02_BottleNum2");
  save().Bottle1 = 7;
  press("BackButton");
  openView(Zoom2View::Bottle);
  EXPECT_EQ(buttonSprite("BottleBtn1"), "North_02_BottleNum2");
  press("BottleBtn1");
  EXPECT_EQ(save().Bottle1, 0);
  EXPECT_EQ(buttonSprite("BottleBtn1"), "North_02_BottleNum0");
}

// ---- the lion bronze statue ------------------------------------------------------

TEST_F(Zoom2Locks, StatueIgnoresItsCodeBeforeTheChefHasTheSkillet) {
  // The statue's code is 1, 2, 3. The circles still turn and save their digits this early, but
  // waiting twice the re-check time must open nothing.
  startWith({});
  openView(Zoom2View::LionStatue);
  tapTimes("BronzeBtn1", 1);
  tapTimes("BronzeBtn2", 2);
  tapTimes("BronzeBtn3", 3);
  EXPECT_EQ(buttonSprite("BronzeBtn3"), "West_02_BronzeNum3");
  wait(1);
  EXPECT_EQ(count("se SE/SE_Game_Correct"), 0);
  EXPECT_FALSE(save().done(Step::BronzeStatueSet));
  // the stored code waits; reopening before step 23 leaves it as it is
  press("BackButton");
  openView(Zoom2View::LionStatue);
  EXPECT_EQ(save().Bronze3, 3);
}

TEST_F(Zoom2Locks, AfterTheSkilletTheStatueIsReArmedAndOpensByATap) {
  // Stores a finished code together with steps 1 to 25, the state of a player who solved the
  // statue before it could open.
  startEdited([](SaveData& s) {
    for (int f = 1; f <= 25; ++f) s.setFlag(f, true);
    s.Bronze1 = 1;
    s.Bronze2 = 2;
    s.Bronze3 = 3;
  });
  openView(Zoom2View::LionStatue);
  // the code entered too early is put one step off
  EXPECT_EQ(save().Bronze3, 0);
  EXPECT_EQ(buttonSprite("BronzeBtn1"), "West_02_BronzeNum1");
  EXPECT_EQ(buttonSprite("BronzeBtn2"), "West_02_BronzeNum2");
  EXPECT_EQ(buttonSprite("BronzeBtn3"), "West_02_BronzeNum0");
  EXPECT_EQ(picture(), "West_02_Bronze1");
  // The re-arm alone must not open the statue; the code has to be completed by a tap.
  wait(1);
  EXPECT_FALSE(save().done(Step::BronzeStatueSet));
  // Three taps bring the digit from 0 back to 3, and the re-check follows half a second after the
  // last one.
  tapTimes("BronzeBtn3", 3);
  wait(0.51);
  EXPECT_EQ(count("se SE/SE_Game_Correct"), 1);
  EXPECT_TRUE(save().done(Step::BronzeStatueSet));
  EXPECT_EQ(picture(), "West_02_Bronze2");
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(active("BronzeBtn" + std::to_string(k)));
  press("Zoom2Btn1");
  EXPECT_TRUE(save().done(Step::ThinStickFound));
  EXPECT_EQ(save().Item11, 1);
  EXPECT_EQ(picture(), "West_02_Bronze3");
}

// 1, 2, 2 is not the code, so opening the view must leave it alone. If the re-arm moved every
// stored code, the single tap here would not reach 3. The harpoon step is the only one set, so it
// is enough by itself to let the statue open.
TEST_F(Zoom2Locks, AStatueCodeOffTargetIsNotTouchedByTheReArm) {
  startEdited([](SaveData& s) {
    s.setDone(Step::HarpoonGot);
    s.Bronze1 = 1;
    s.Bronze2 = 2;
    s.Bronze3 = 2;
  });
  openView(Zoom2View::LionStatue);
  EXPECT_EQ(save().Bronze3, 2);
  press("BronzeBtn3");
  wait(0.51);
  EXPECT_TRUE(save().done(Step::BronzeStatueSet));
}

// ---- the pond goddess ------------------------------------------------------------

class Zoom2Pond : public Zoom2Fixture {
 protected:
  // The log's string is still in the box, so the box's hiding shows.
  void startAtPond() {
    // Steps 1 to 41 put the game at the point where the goddess answers; the test with 40 and 42
    // shows that she stays away on either side of it.
    startAfter(41, {19});
    openView(Zoom2View::Pond);
  }
  // Summons the goddess and waits until she offers the two axes.
  void summon() {
    // The offer comes at 3.2 s, so this wait ends just after it, with PondZ1 at 1 and the blocker
    // gone.
    press("Zoom2Btn1");
    wait(3.25);
  }
  // Reads the alpha on the image itself, whether or not the object is active, so the fade can
  // still be followed after the view has closed.
  float overlayAlpha() const { return obj("South_02_PondZNum")->image()->color.a; }
};

// From the tap the pictures change at 1.6 s and 3.2 s, each checked 10 ms later. PondZ1 stays 0
// while she rises and becomes 1 only with the offer, when the blocker lifts and the box returns.
TEST_F(Zoom2Pond, SummoningRaisesTheGoddessWithTwoAxes) {
  startAtPond();
  size_t from = lines.size();
  double t0 = engine().now();
  press("Zoom2Btn1");
  EXPECT_EQ(picture(), "South_02_PondZ8");
  EXPECT_TRUE(blocked());
  EXPECT_FALSE(active("ItemButton1"));
  wait(1.61);
  EXPECT_EQ(picture(), "South_02_PondZ2");
  EXPECT_EQ(save().PondZ1, 0);
  wait(1.6);  // 3.21 s
  EXPECT_EQ(picture(), "South_02_PondZ3");
  EXPECT_EQ(save().PondZ1, 1);
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(active("Zoom2Btn1"));
  ASSERT_TRUE(active("Zoom2Btn2"));
  ASSERT_TRUE(active("Zoom2Btn3"));
  for (const char* offered : {"Zoom2Btn2", "Zoom2Btn3", "PondZCard"})
    expectPlacedAsDrawn(*obj(offered), "South_02_PondZ3");
  EXPECT_TRUE(active("South_02_PondZNum"));
  EXPECT_EQ(obj("South_02_PondZNum")->image()->sprite, "South_02_PondZNum0");
  // the box is back
  EXPECT_TRUE(active("ItemButton1"));

  // soundsSince keeps only events that begin with "se ", so the fade of the first sound, traced as
  // "se-fade", is not among these two and is counted separately below.
  auto se = soundsSince(from, t0);
  ASSERT_EQ(se.size(), 2u);
  EXPECT_EQ(se[0].second, "SE/SE_Game_Goddess0");
  EXPECT_NEAR(se[0].first, 0, 0.002);
  EXPECT_EQ(se[1].second, "SE/SE_Game_Goddess1");
  EXPECT_NEAR(se[1].first, 1.6, 0.002);
  EXPECT_EQ(count("se-fade SE/SE_Game_Goddess0 2"), 1) << traceText();
}

TEST_F(Zoom2Pond, TheQuestionBlinksEveryThreeSeconds) {
  startAtPond();
  press("Zoom2Btn1");
  wait(3.2);  // the loop starts now
  // invisible for 1 s, in by 1.8 s, out from 2.0 s to 2.8 s, again from 3.0 s
  struct Point {
    double t;
    float alpha;
  };
  double start = 3.2;
  // Chosen so that base + start is the moment the loop begins. Each point is then an absolute
  // time, and rounding does not build up from one to the next.
  double base = engine().now() - start;
  // 1.4 s is halfway through the fade from 1.0 to 1.8 s, hence 0.5, and 2.4 s is halfway through
  // the fade out. The last three points are 0.95, 1.4 and 1.9 s moved on by one period of 3 s.
  for (Point p : {Point{0.5, 0}, Point{0.95, 0}, Point{1.4, 0.5f}, Point{1.9, 1}, Point{2.4, 0.5f}, Point{2.9, 0},
                  Point{3.95, 0}, Point{4.4, 0.5f}, Point{4.9, 1}}) {
    engine().advanceTo(base + start + p.t);
    EXPECT_NEAR(overlayAlpha(), p.alpha, 0.03) << "at " << p.t;
  }
}

// After step 40 the axe has not yet fallen; after 42 the three axes are already given. The 4 s
// wait outlasts the whole 3.2 s of a summoning, so a late start would be seen as well.
TEST_F(Zoom2Pond, NothingHappensBeforeTheAxeFellOrOnceTheThreeAxesWereGiven) {
  for (int last : {40, 42}) {
    SCOPED_TRACE(last);
    startAfter(last);
    openView(Zoom2View::Pond);
    size_t from = lines.size();
    press("Zoom2Btn1");
    wait(4);
    EXPECT_EQ(picture(), "South_02_PondZ1");
    EXPECT_EQ(save().PondZ1, 0);
    EXPECT_TRUE(soundsSince(from, 0).empty());
    EXPECT_FALSE(blocked());
    // Tears down and sets up by hand so that the next pass gets a fresh game. The last SetUp
    // leaves a live fixture for the framework's own TearDown.
    TearDown();
    SetUp();
  }
}

// Either offered axe is the wrong answer. She leaves at 2.4 s, and the level closes by itself at
// 4.0 s with PondZ1 back at 0 and no step released, so the player can try again.
TEST_F(Zoom2Pond, TakingAnOfferedAxeSendsHerAway) {
  for (const char* spot : {"Zoom2Btn2", "Zoom2Btn3"}) {
    SCOPED_TRACE(spot);
    startAtPond();
    summon();
    size_t from = lines.size();
    double t0 = engine().now();
    press(spot);
    EXPECT_TRUE(blocked());
    EXPECT_FALSE(active("South_02_PondZNum"));
    wait(0.6);
    ASSERT_TRUE(active("Zoom2F"));
    EXPECT_EQ(obj("Zoom2F")->image()->sprite, "F15");  // bubble 16 shares the sprite of 15
    wait(1.81);                                        // 2.41 s
    EXPECT_EQ(picture(), "South_02_PondZ5");
    EXPECT_TRUE(levelOpen());
    wait(1.6);  // 4.01 s
    EXPECT_FALSE(levelOpen());
    EXPECT_FALSE(blocked());
    EXPECT_EQ(save().PondZ1, 0);
    EXPECT_FALSE(save().done(Step::ThreeAxesGot));
    auto se = soundsSince(from, t0);
    ASSERT_EQ(se.size(), 2u);
    EXPECT_EQ(se[0].second, "SE/SE_Game_Touch");
    EXPECT_EQ(se[1].second, "SE/SE_Game_Goddess2");
    EXPECT_NEAR(se[1].first, 2.4, 0.002);
    // she can be called again
    openView(Zoom2View::Pond);
    EXPECT_EQ(picture(), "South_02_PondZ1");
    EXPECT_TRUE(active("Zoom2Btn1"));
    TearDown();
    SetUp();
  }
}

// The plain-axe card is the honest answer drawn: a tap on it is the back button's, to the line.
TEST_F(Zoom2Pond, ThePlainAxeCardAnswersAsTheBackButtonDoes) {
  std::vector<std::vector<std::string>> traces;
  for (const char* answer : {"BackButton", "PondZCard"}) {
    startAtPond();
    EXPECT_FALSE(active("PondZCard"));
    summon();
    ASSERT_TRUE(active("PondZCard"));
    // Taken after the summoning, so each pass records only what the answer itself sets off, timed
    // from the press.
    size_t from = lines.size();
    double t0 = engine().now();
    press(answer);
    EXPECT_FALSE(active("PondZCard"));
    wait(3);
    EXPECT_EQ(picture(), "South_02_PondZ4");
    EXPECT_FALSE(active("PondZCard"));  // the goddess's second question has no card
    std::vector<std::string> after;
    // Leaves out the tap events, since the two passes press different objects. Times are made
    // relative and cut to six decimals by to_string, which lets two runs at different clock times
    // compare equal.
    for (size_t i = from; i < lines.size(); ++i)
      if (event(lines[i]).rfind("tap ", 0) != 0)
        after.push_back(std::to_string(time(lines[i]) - t0) + " " + event(lines[i]));
    traces.push_back(after);
  }
  EXPECT_EQ(traces[0], traces[1]);
  // Two empty traces would also be equal, so at least one event is required.
  EXPECT_FALSE(traces[0].empty());
}

// Covers both halves of the honest path. The back button answers here instead of closing: the
// fallen axe appears at 2.4 s and PondZ1 goes from 1 to 2. Taking it then runs to about 5.6 s
// before the step, the item and the closing come together.
TEST_F(Zoom2Pond, DecliningBothAxesBringsBackTheFallenOneAndTakingItGivesTheThreeAxes) {
  startAtPond();
  summon();
  size_t from = lines.size();
  double t0 = engine().now();
  press("BackButton");  // the right answer: the pond stays
  EXPECT_TRUE(levelOpen());
  EXPECT_TRUE(blocked());
  EXPECT_FALSE(active("South_02_PondZNum"));
  wait(0.6);
  ASSERT_TRUE(active("Zoom2F"));
  EXPECT_EQ(obj("Zoom2F")->image()->sprite, "F15");
  wait(1.81);  // 2.41 s
  EXPECT_EQ(picture(), "South_02_PondZ4");
  EXPECT_EQ(save().PondZ1, 2);
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(active("Zoom2Btn2"));
  EXPECT_FALSE(active("Zoom2Btn3"));
  EXPECT_TRUE(active("South_02_PondZNum"));
  EXPECT_EQ(obj("South_02_PondZNum")->image()->sprite, "South_02_PondZNum1");
  // The second question starts its blinking from invisible, whatever alpha the first had when it
  // was answered.
  EXPECT_EQ(overlayAlpha(), 0.0f);
  auto se = soundsSince(from, t0);
  ASSERT_EQ(se.size(), 3u);
  EXPECT_EQ(se[0].second, "SE/SE_Common_Move");
  EXPECT_EQ(se[1].second, "SE/SE_Game_Touch");
  EXPECT_EQ(se[2].second, "SE/SE_Game_Motion");
  EXPECT_NEAR(se[2].first, 2.4, 0.002);

  from = lines.size();
  t0 = engine().now();
  press("Zoom2Btn2");
  EXPECT_TRUE(blocked());
  EXPECT_FALSE(active("South_02_PondZNum"));
  EXPECT_FALSE(active("ItemButton1"));
  wait(0.6);
  EXPECT_EQ(obj("Zoom2F")->image()->sprite, "F17");
  wait(1.81);
  EXPECT_EQ(picture(), "South_02_PondZ6");
  wait(1.6);
  EXPECT_EQ(picture(), "South_02_PondZ7");
  // 0.6 + 1.81 + 1.6 + 1.55 = 5.56 s. The step must still be open here and done 0.05 s later,
  // which pins the release between 5.56 and 5.61 s.
  wait(1.55);  // 5.56 s
  EXPECT_FALSE(save().done(Step::ThreeAxesGot));
  wait(0.05);
  EXPECT_TRUE(save().done(Step::ThreeAxesGot));
  EXPECT_EQ(save().Item16, 1);
  EXPECT_FALSE(levelOpen());
  EXPECT_FALSE(blocked());
  se = soundsSince(from, t0);
  // Only the first three sounds are fixed; more may follow when the item is received.
  ASSERT_GE(se.size(), 3u);
  EXPECT_EQ(se[0].second, "SE/SE_Game_Touch");
  EXPECT_EQ(se[1].second, "SE/SE_Game_Eat");
  EXPECT_NEAR(se[1].first, 2.4, 0.002);
  EXPECT_EQ(se[2].second, "SE/SE_Game_Goddess2");
  EXPECT_NEAR(se[2].first, 4.0, 0.002);
}

TEST_F(Zoom2Pond, BackInTheReturnStateClosesAndStopsTheBlinking) {
  startAtPond();
  summon();
  press("BackButton");
  wait(2.5);
  ASSERT_EQ(save().PondZ1, 2);
  // The new question has been blinking for 1.6 s by now, inside its fade-in from 1.0 to 1.8 s.
  // Closing at this point tests the awkward case of a fade in progress.
  wait(1.5);  // mid fade-in
  press("BackButton");
  EXPECT_FALSE(levelOpen());
  wait(1);  // a fade already running ends
  float settled = overlayAlpha();
  // Two full blink periods: a loop still running would have started new fades by now.
  wait(6);
  EXPECT_EQ(overlayAlpha(), settled);
  EXPECT_FALSE(save().done(Step::ThreeAxesGot));
  // the next visit starts from the calm pond
  openView(Zoom2View::Pond);
  EXPECT_EQ(save().PondZ1, 0);
  EXPECT_EQ(picture(), "South_02_PondZ1");
  EXPECT_TRUE(active("Zoom2Btn1"));
  EXPECT_FALSE(active("Zoom2Btn2"));
  EXPECT_FALSE(active("South_02_PondZNum"));
}

// With PondZ1 at 0 the back button is no answer, so it closes at once, without a bubble sound or a
// blocked screen.
TEST_F(Zoom2Pond, BackInTheCalmStateJustCloses) {
  startAtPond();
  press("BackButton");
  EXPECT_FALSE(levelOpen());
  EXPECT_FALSE(blocked());
  EXPECT_EQ(count("se SE/SE_Game_Touch"), 0);
}

}  // namespace
}  // namespace tv::test

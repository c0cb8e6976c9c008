// Fishing at the beach: the kappa girl's call, the start under the white panel, the swimming
// target, hit, miss and the back button.

#include <set>

#include "platform/Language.h"
#include "support/Japanese.h"
#include "support/TextFit.h"
#include "zoom1_helpers.h"

namespace tv::test {
namespace {

// The fish is out (harpoon given, fish not yet caught); the squid later (meal eaten, squid not caught).
const std::initializer_list<int> kFishState = {14, 20, 23, 24};
const std::initializer_list<int> kSquidState = {14, 20, 23, 24, 25, 28, 29, 30, 31, 32};

class Zoom1Fishing : public Zoom1Test {
 protected:
  GameObject* target() const { return obj("BeachBtn1"); }
  float tx() const { return target()->position().x; }
  float ty() const { return target()->position().y; }
  std::string targetSprite() const { return target()->image()->sprite; }
  std::string caption() const { return obj("BeachCaption")->text()->text; }
  static bool isLane(float y) {
    static const std::set<float> lanes = {-20, 20, 60, 100, 140};
    return lanes.count(y) > 0;
  }
  // Opens the beach and sends the kappa girl out; returns when the target starts swimming.
  double startSwimming() {
    openView(Zoom1View::Beach);
    wait(1);
    tapHotspot(3);
    wait(1.6);
    return engine().now();
  }
};

TEST_F(Zoom1Fishing, KappaGirlCallsWhenTheBeachViewOpens) {
  startWith(kFishState);
  lines.clear();
  double t0 = engine().now();
  openView(Zoom1View::Beach);
  EXPECT_EQ(picture(), "North_01_Beach16");
  EXPECT_FALSE(active("Zoom1F"));
  EXPECT_NEAR(obj("Zoom1F")->position().x, -130, 0.01);
  EXPECT_NEAR(obj("Zoom1F")->position().y, 220, 0.01);
  wait(0.7);
  EXPECT_TRUE(active("Zoom1F"));
  EXPECT_EQ(obj("Zoom1F")->image()->sprite, "F3");
  ASSERT_EQ(timesOf("se SE/SE_Game_Shark3", t0).size(), 1u);
  EXPECT_NEAR(timesOf("se SE/SE_Game_Shark3", t0)[0], 0.2, 0.0015);
  EXPECT_NEAR(timesOf("se-fade SE/SE_Game_Shark3 1", t0).at(0), 0.2, 0.0015);
  EXPECT_NEAR(timesOf("se SE/SE_Game_Touch", t0).at(0), 0.6, 0.0015);
}

TEST_F(Zoom1Fishing, StartingBeforeTheCallEndsSilencesWhatIsLeftOfIt) {
  for (double tapAt : {0.1, 0.4}) {
    SCOPED_TRACE(tapAt);
    TearDown();
    SetUp();
    startWith(kFishState);
    lines.clear();
    openView(Zoom1View::Beach);
    wait(tapAt);
    tapHotspot(3);
    wait(1.0);
    EXPECT_EQ(count("se SE/SE_Game_Shark3"), tapAt < 0.2 ? 0 : 1);
    EXPECT_EQ(count("se SE/SE_Game_Touch"), 0);
    EXPECT_FALSE(active("Zoom1F"));
    EXPECT_EQ(count("se SE/SE_Game_Fishing1"), 1);
  }
}

TEST_F(Zoom1Fishing, StartHidesThePictureChangeUnderTheWhitePanel) {
  startWith(kFishState);
  openView(Zoom1View::Beach);
  wait(1);
  lines.clear();
  tapHotspot(3);
  EXPECT_TRUE(blockerOn());
  wait(1.0);
  EXPECT_NEAR(whiteAlpha(), 1, 1e-4);
  EXPECT_EQ(picture(), "North_01_Beach16");
  wait(0.65);  // 1.65 s
  EXPECT_EQ(picture(), "North_01_Beach_O0");
  EXPECT_FALSE(blockerOn());
  EXPECT_FALSE(active("Zoom1Btn1"));
  EXPECT_FALSE(active("Zoom1Btn3"));
  EXPECT_TRUE(active("BeachBtn1"));
  EXPECT_TRUE(active("BeachBtn2"));
  wait(0.2);
  EXPECT_NEAR(whiteAlpha(), 0, 1e-4);
}

TEST_F(Zoom1Fishing, FishCrossesFromTheLeftInFiveSecondsAndTurns) {
  startWith(kFishState);
  double t0 = startSwimming();
  EXPECT_EQ(targetSprite(), "North_01_Beach_O1");
  EXPECT_NEAR(tx(), -500, 0.01);
  float lane = ty();
  EXPECT_TRUE(isLane(lane)) << lane;
  wait(2.5);
  EXPECT_NEAR(tx(), 0, 0.5);
  EXPECT_EQ(ty(), lane);
  engine().advanceTo(t0 + 4.99);
  EXPECT_NEAR(tx(), 498, 0.5);
  EXPECT_EQ(targetSprite(), "North_01_Beach_O1");
  engine().advanceTo(t0 + 5.1);
  EXPECT_EQ(targetSprite(), "North_01_Beach_O2");
  EXPECT_NEAR(tx(), 480, 0.5);
  EXPECT_TRUE(isLane(ty()));
  engine().advanceTo(t0 + 10.1);
  EXPECT_EQ(targetSprite(), "North_01_Beach_O1");
  EXPECT_NEAR(tx(), -480, 0.5);
}

TEST_F(Zoom1Fishing, SquidCrossesFromTheRightInFourSeconds) {
  startWith(kSquidState);
  double t0 = startSwimming();
  EXPECT_EQ(targetSprite(), "North_01_Beach_O6");
  EXPECT_NEAR(tx(), 500, 0.01);
  wait(2);
  EXPECT_NEAR(tx(), 0, 0.5);
  engine().advanceTo(t0 + 4.1);
  EXPECT_EQ(targetSprite(), "North_01_Beach_O7");
  EXPECT_NEAR(tx(), -475, 0.5);
  engine().advanceTo(t0 + 8.1);
  EXPECT_EQ(targetSprite(), "North_01_Beach_O6");
  EXPECT_NEAR(tx(), 475, 0.5);
}

TEST_F(Zoom1Fishing, LanesAreDrawnAnewForEveryCrossing) {
  startWith(kFishState);
  double t0 = startSwimming();
  std::set<float> seen;
  for (int pass = 0; pass < 20; ++pass) {
    engine().advanceTo(t0 + 5.0 * pass + 0.1);
    ASSERT_TRUE(isLane(ty())) << ty();
    seen.insert(ty());
  }
  EXPECT_GE(seen.size(), 3u);
}

TEST_F(Zoom1Fishing, HittingTheFishCatchesIt) {
  startWith(kFishState);
  startSwimming();
  wait(2);  // the fish is on the screen now
  lines.clear();
  double t0 = engine().now();
  EXPECT_EQ(press("BeachBtn1"), target());
  EXPECT_TRUE(blockerOn());
  EXPECT_TRUE(active("North_01_BeachNumM"));
  EXPECT_EQ(obj("North_01_BeachNumM")->image()->sprite, "North_01_Beach_O4");
  wait(1.3);
  EXPECT_FALSE(active("BeachBtn1"));
  EXPECT_FALSE(active("North_01_BeachNumM"));
  EXPECT_EQ(whiteAlpha(), 0);
  EXPECT_TRUE(blockerOn());
  EXPECT_EQ(picture(), "North_01_Beach19");
  EXPECT_FALSE(save().done(Step::FishCaught));
  wait(2.4);  // 3.7 s
  EXPECT_TRUE(save().done(Step::FishCaught));
  EXPECT_FALSE(save().done(Step::SquidCaught));
  EXPECT_FALSE(zoom1Open());
  wait(0.6);
  EXPECT_EQ(save().Item10, 1);
  EXPECT_NEAR(timesOf("se SE/SE_Game_Fishing2", t0).at(0), 0.0, 0.0015);
  EXPECT_NEAR(timesOf("se SE/SE_Game_Fishing4", t0).at(0), 0.4, 0.0015);
  EXPECT_NEAR(timesOf("vibrate", t0).at(0), 0.4, 0.0015);
  EXPECT_NEAR(timesOf("se SE/SE_Game_Fishing3", t0).at(0), 1.2, 0.0015);
  EXPECT_NEAR(timesOf("save", t0).at(0), 3.6, 0.0015);
}

TEST_F(Zoom1Fishing, HittingTheSquidReleasesItsOwnStep) {
  startWith(kSquidState, {1});
  startSwimming();
  wait(1.5);  // the squid is on the screen now
  lines.clear();
  double t0 = engine().now();
  press("BeachBtn1");
  wait(1.3);
  EXPECT_EQ(picture(), "North_01_Beach22");
  EXPECT_TRUE(active("ItemBoxImage1"));  // the box stays during this catch
  wait(2.4);
  EXPECT_TRUE(save().done(Step::SquidCaught));
  EXPECT_FALSE(zoom1Open());
  wait(0.6);
  EXPECT_EQ(save().Item13, 1);
  EXPECT_EQ(save().Item10, 0);
  EXPECT_NEAR(timesOf("save", t0).at(0), 3.6, 0.0015);
}

TEST_F(Zoom1Fishing, CatchPictureOfTheFishKeepsTheBottleState) {
  startWith({5, 6, 14, 20, 23, 24});
  startSwimming();
  wait(2);
  press("BeachBtn1");
  wait(1.3);
  EXPECT_EQ(picture(), "North_01_Beach21");
}

// While the target swims a caption says that a tap catches it; it goes with a hit and with
// the next opening of the beach.
TEST_F(Zoom1Fishing, ACaptionSaysWhatToDoWhileTheTargetSwims) {
  struct Case {
    std::initializer_list<int> state;
    const char* line;
  };
  for (Case c : {Case{kFishState, "泳ぐ魚を タップして つかまえよう！"},
                 Case{kSquidState, "泳ぐイカを タップして つかまえよう！"}}) {
    SCOPED_TRACE(c.line);
    TearDown();
    SetUp();
    startWith(c.state);
    openView(Zoom1View::Beach);
    wait(1);
    tapHotspot(3);
    wait(1.59);
    EXPECT_FALSE(active("BeachCaption")) << "not before the target is out";
    wait(0.01);
    ASSERT_TRUE(active("BeachCaption"));
    EXPECT_EQ(caption(), c.line);
    // it takes no tap: the sea beneath it is still the miss area
    EXPECT_EQ(engine().hitTest(obj("BeachCaption")->position()), obj("BeachBtn2"));
    wait(2.2);  // the target is near the middle
    EXPECT_TRUE(active("BeachCaption"));
    EXPECT_EQ(press("BeachBtn1"), target());
    EXPECT_FALSE(active("BeachCaption"));
  }
  // back while swimming, then the beach again: the waiting picture has no caption
  TearDown();
  SetUp();
  startWith(kFishState);
  startSwimming();
  ASSERT_TRUE(active("BeachCaption"));
  press("BackButton");
  wait(0.5);
  openView(Zoom1View::Beach);
  EXPECT_FALSE(active("BeachCaption"));
}

// In English the caption tells the same in English, within its strip, and so does the miss.
TEST_F(Zoom1Fishing, InEnglishTheCaptionsAreEnglishAndFitTheirStrip) {
  for (auto state : {kFishState, kSquidState}) {
    TearDown();
    SetUp();
    engine().language().current = Lang::English;
    startWith(state);
    startSwimming();
    std::vector<std::string> said = {caption()};
    press("BeachBtn2");
    said.push_back(caption());
    for (const std::string& line : said) {
      SCOPED_TRACE(line);
      EXPECT_FALSE(hasCjkOrFullWidth(line));
      EXPECT_EQ(overflow(line, *obj("BeachCaption")->text(), obj("BeachCaption")->worldSize()), "");
    }
    EXPECT_NE(said[0], said[1]);
  }
}

TEST_F(Zoom1Fishing, MissingLeavesTheBeachWithNothingSaved) {
  startWith(kFishState);
  startSwimming();
  lines.clear();
  double t0 = engine().now();
  EXPECT_EQ(press("BeachBtn2"), obj("BeachBtn2"));  // the fish is still far left
  EXPECT_TRUE(blockerOn());
  EXPECT_TRUE(active("North_01_BeachNumM"));
  // a line says what happened, and stays a second before the white flash
  EXPECT_TRUE(active("BeachCaption"));
  EXPECT_EQ(caption(), "あっ… にげられちゃった！");
  wait(0.95);
  EXPECT_TRUE(zoom1Open());
  EXPECT_EQ(whiteAlpha(), 0);
  EXPECT_EQ(caption(), "あっ… にげられちゃった！");
  wait(0.25);  // 1.2 s
  EXPECT_NEAR(whiteAlpha(), 0.5, 0.01);
  wait(0.25);  // 1.45 s
  EXPECT_FALSE(zoom1Open());
  EXPECT_FALSE(blockerOn());
  EXPECT_FALSE(active("BeachBtn1"));
  EXPECT_FALSE(active("North_01_BeachNumM"));
  EXPECT_EQ(whiteAlpha(), 0);
  EXPECT_TRUE(active("LButton"));
  wait(0.2);
  EXPECT_FALSE(active("BackButton"));
  EXPECT_NEAR(timesOf("se SE/SE_Game_Fishing2", t0).at(0), 0.0, 0.0015);
  EXPECT_EQ(count("save"), 0);
  EXPECT_FALSE(save().done(Step::FishCaught));
  // the view waits again with her call
  wait(1);
  lines.clear();
  openView(Zoom1View::Beach);
  EXPECT_EQ(picture(), "North_01_Beach16");
  wait(0.7);
  EXPECT_EQ(count("se SE/SE_Game_Shark3"), 1);
}

TEST_F(Zoom1Fishing, BackButtonWhileSwimmingClosesTheBeachAndStopsTheFish) {
  startWith(kFishState);
  startSwimming();
  wait(1);
  press("BackButton");
  wait(0.2);
  EXPECT_FALSE(zoom1Open());
  // the crossing under way runs out, but no turn follows
  wait(12);
  EXPECT_NEAR(tx(), 500, 0.01);
  EXPECT_EQ(targetSprite(), "North_01_Beach_O1");
  lines.clear();
  openView(Zoom1View::Beach);
  EXPECT_EQ(picture(), "North_01_Beach16");
  EXPECT_FALSE(active("BeachBtn1"));
  EXPECT_FALSE(active("BeachBtn2"));
  EXPECT_TRUE(active("Zoom1Btn3"));
  wait(0.7);
  EXPECT_EQ(count("se SE/SE_Game_Shark3"), 1);
  EXPECT_EQ(obj("Zoom1F")->image()->sprite, "F3");
}

TEST_F(Zoom1Fishing, ASecondAttemptAfterARefreshRunsOneLoopOnly) {
  startWith(kFishState, {4, 5});
  startSwimming();
  wait(1);
  zoom1()->changeBgZoom1();  // a release elsewhere redraws the beach while the fish swims
  EXPECT_FALSE(active("BeachBtn1"));
  wait(0.8);
  tapHotspot(3);
  wait(1.6);
  double t1 = engine().now();
  EXPECT_NEAR(tx(), -500, 0.01);
  engine().advanceTo(t1 + 4.9);
  EXPECT_EQ(targetSprite(), "North_01_Beach_O1");
  engine().advanceTo(t1 + 5.1);
  EXPECT_EQ(targetSprite(), "North_01_Beach_O2");
}

}  // namespace
}  // namespace tv::test

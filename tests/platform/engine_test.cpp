/*
 * Checks the engine's clock, tweens, hit testing and scene loading on small scenes built by hand.
 * Time moves only when a test advances it, so due times and half-finished tweens can be compared
 * with exact numbers. The fixture starts from a reset engine with an empty scene, to which tests
 * add canvases and buttons. A tap gives back the object that took it, while the log shows which
 * buttons really acted; the two differ when a disabled object swallows a tap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Tween.h"

using namespace tv;

namespace {

struct EngineTest : ::testing::Test {
  Engine& e = Engine::reset();
  std::vector<std::string> trace;
  // Filled in by the scene builder that SetUp registers, so it can be used only after SetUp.
  // Loading a scene of another name does not update it.
  Scene* scene = nullptr;

  void SetUp() override {
    e.setTraceSink([this](const std::string& l) { trace.push_back(l); });
    e.registerScene("Test", [this](Scene& s) { scene = &s; });
    e.loadScene("Test");
    e.advanceTo(0);
  }
  // The screen is centred on the origin, so this size covers x from -289 to 289 and y from -514 to
  // 514.
  GameObject& canvas(const std::string& name, int order) {
    GameObject& c = scene->add(name);
    c.addCanvas().sortingOrder = order;
    c.size = {578, 1028};
    return c;
  }
  // The action keeps a reference to the log, so the log must outlive every tap on the button. The
  // name is copied into it. The size stays at the default of 100 x 100 unless the test sets
  // another.
  GameObject& button(GameObject& parent, const std::string& name, Vec2 at, std::vector<std::string>& log) {
    GameObject& b = parent.addChild(name);
    b.localPosition = at;
    b.addImage();
    b.addButton([&log, name] { log.push_back(name); });
    return b;
  }
};

TEST_F(EngineTest, DelayedCallsRunInDueOrderAndTiesInScheduleOrder) {
  std::vector<int> order;
  // The numbers pushed give the expected running order, not the order of scheduling: both calls
  // due at 0.1 come before both due at 0.3, and each pair keeps the order in which it was
  // scheduled.
  delay(0.3, [&] { order.push_back(3); });
  delay(0.1, [&] { order.push_back(1); });
  delay(0.3, [&] { order.push_back(4); });
  delay(0.1, [&] { order.push_back(2); });
  e.advance(0.2);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  e.advance(0.2);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(EngineTest, CallsSeeTheirOwnDueTimeAndChainFromIt) {
  std::vector<double> at;
  // The function schedules itself again, so it needs a name it can capture by reference, and it
  // must live until the last call has run.
  std::function<void()> tick = [&] {
    at.push_back(e.now());
    if (at.size() < 3) delay(0.2, tick);
  };
  delay(0.2, tick);
  // One long step still stops at each due time: the calls see 0.2, 0.4 and 0.6, not 5. Chaining
  // from the end of the step would put the second call at 5.2, beyond this advance.
  e.advance(5);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 0.2, 1e-9);
  EXPECT_NEAR(at[2], 0.6, 1e-9);
}

TEST_F(EngineTest, ZeroDelayRunsAfterTheHandlerBeforeTime) {
  std::vector<std::string> log;
  GameObject& c = canvas("C", 0);
  GameObject& b = c.addChild("B");
  b.addImage();
  b.addButton([&] {
    delay(0, [&] { log.push_back("later"); });
    log.push_back("handler");
  });
  // No time is advanced after the tap, so the zero delay call has to run before the tap returns,
  // once the handler is done.
  e.tap({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"handler", "later"}));
  EXPECT_EQ(e.now(), 0);
}

TEST_F(EngineTest, CancelledCallNeverRuns) {
  bool ran = false;
  TimerId id = delay(0.5, [&] { ran = true; });
  e.cancel(id);
  e.advance(1);
  EXPECT_FALSE(ran);
}

// The tween lasts one second and runs from 0 to 100, so t is both the time in seconds and the
// progress. InOutSine at 0.25 gives 100 * (1 - 0.7071) / 2, about 14.64.
struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

TEST_F(EngineTest, TweenValuesFollowTheirEasing) {
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 25.0f},
      {Ease::Linear, 0.5f, 50.0f},
      {Ease::InOutSine, 0.25f, 100 * (1 - std::cos(3.14159265f / 4)) / 2},
      {Ease::InOutSine, 0.5f, 50.0f},
      {Ease::InOutSine, 1.0f, 100.0f},
      // the springy ease overshoots early and settles on the target
      {Ease::OutElastic, 0.1f, 100 * evaluate(Ease::OutElastic, 0.1f)},
  };
  for (const auto& c : cases) {
    // A new start for each case puts the clock back to 0 and leaves no tween from the case before.
    // From here on the test works through the returned reference, not the fixture's.
    Engine& fresh = Engine::reset();
    fresh.registerScene("T", [](Scene&) {});
    fresh.loadScene("T");
    fresh.advanceTo(0);
    GameObject& o = fresh.scene()->add("O");
    moveLocalX(o, 100, 1.0f).setEase(c.ease).play();
    fresh.advanceTo(0);
    fresh.advance(c.t);
    EXPECT_NEAR(o.localPosition.x, c.expected, 0.01) << static_cast<int>(c.ease) << " at " << c.t;
  }
  // The elastic case in the table takes its expected value from evaluate itself, so it only shows
  // that the tween applies the curve. The shape of the curve is checked here: above 1 on the way,
  // exactly 1 at the end.
  EXPECT_GT(evaluate(Ease::OutElastic, 0.15f), 1.0f);
  EXPECT_FLOAT_EQ(evaluate(Ease::OutElastic, 1.0f), 1.0f);
}

TEST_F(EngineTest, TweenEndsExactlyOnTargetAndCallsBack) {
  GameObject& c = canvas("C", 0);
  CanvasGroup& g = c.addGroup();
  double doneAt = -1;
  // The argument of play is a wait before the start. The group keeps alpha 1 until 3.5, is at 0.5
  // by 4.0 and ends at 4.5. The last advance runs on to 6.0, yet the completion still sees 4.5.
  fadeGroup(g, 0, 1.0f).onComplete([&] { doneAt = e.now(); }).play(3.5);
  e.advance(3.5);
  EXPECT_FLOAT_EQ(g.alpha, 1);
  e.advance(0.5);
  EXPECT_NEAR(g.alpha, 0.5, 1e-4);
  e.advance(2);
  EXPECT_FLOAT_EQ(g.alpha, 0);
  EXPECT_NEAR(doneAt, 4.5, 1e-9);
}

// Killing stops the target's tweens where they stand, whether running or still waiting to
// start, calls none of their completions, and leaves other targets' tweens running.
TEST_F(EngineTest, KilledTweensStopWhereTheyStandWithoutCompleting) {
  GameObject& a = scene->add("A");
  GameObject& b = scene->add("B");
  int completions = 0;
  moveLocalX(a, 100, 1.0f).onComplete([&] { ++completions; }).play();
  // With a start at 0.8 and the kill at 0.5, this one is still waiting when it is stopped, so the
  // scale must stay at 1. The move above it is half done and stays at 50.
  scaleTo(a, {3, 3}, 1.0f).onComplete([&] { ++completions; }).play(0.8);
  moveLocalX(b, 100, 1.0f).play();
  e.advance(0.5);
  killTweens(&a);
  e.advance(2);
  EXPECT_NEAR(a.localPosition.x, 50, 0.01);
  EXPECT_EQ(a.localScale, (Vec2{1, 1}));
  EXPECT_EQ(completions, 0);
  EXPECT_FLOAT_EQ(b.localPosition.x, 100);

  // a tween played and killed in the same handler never moves its target
  moveLocalX(a, -100, 1.0f).play();
  killTweens(&a);
  e.advance(1);
  EXPECT_NEAR(a.localPosition.x, 50, 0.01);
  // The tween of b ended long ago, so a killed tween left in the engine would be the only thing to
  // make this true.
  EXPECT_FALSE(e.tweensRunning());
}

TEST_F(EngineTest, SequenceJoinsRunTogetherAndAppendsRunAfter) {
  GameObject& a = scene->add("A");
  GameObject& b = scene->add("B");
  double doneAt = -1;
  // A join starts together with the append before it, and the next append waits for them. Both
  // objects move from 0 to 1 second, then a goes back from 1 to 2. The completion reports 2.0
  // although the clock is taken to 2.5.
  Sequence()
      .append(moveLocalX(a, 100, 1))
      .join(moveLocalX(b, -100, 1))
      .append(moveLocalX(a, 0, 1))
      .onComplete([&] { doneAt = e.now(); })
      .play();
  e.advance(0.5);
  EXPECT_NEAR(a.localPosition.x, 50, 1e-3);
  EXPECT_NEAR(b.localPosition.x, -50, 1e-3);
  e.advance(1.0);  // the second move of a starts from where the first left it
  EXPECT_NEAR(a.localPosition.x, 50, 1e-3);
  EXPECT_NEAR(b.localPosition.x, -100, 1e-3);
  e.advance(1.0);
  EXPECT_NEAR(a.localPosition.x, 0, 1e-3);
  EXPECT_NEAR(doneAt, 2.0, 1e-9);
}

TEST_F(EngineTest, HitTestTopmostWinsAndGroupsDecide) {
  std::vector<std::string> log;
  GameObject& low = canvas("Low", 0);
  button(low, "Under", {0, 0}, log);
  GameObject& high = canvas("High", 5);
  CanvasGroup& g = high.addGroup();
  GameObject& over = button(high, "Over", {0, 0}, log);

  EXPECT_EQ(e.tap({0, 0}), &over);  // topmost canvas wins
  g.interactable = false;           // a non-interactable group swallows
  // The button is still returned as the taker but does not act, which is why the log below holds
  // Over once after two taps on it.
  EXPECT_EQ(e.tap({0, 0}), &over);
  g.blocksRaycasts = false;  // a group that does not block lets taps through
  GameObject* under = e.tap({0, 0});
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->name, "Under");
  EXPECT_EQ(log, (std::vector<std::string>{"Over", "Under"}));
  EXPECT_EQ(e.tap({200, 200}), nullptr);
  EXPECT_EQ(trace.back(), "0.000 tap 200.0 200.0 -");
}

TEST_F(EngineTest, HitTestSkipsInactiveAndBlockerSwallowsAll) {
  std::vector<std::string> log;
  GameObject& low = canvas("Low", 0);
  button(low, "Under", {0, 0}, log);
  GameObject& top = canvas("Top", 1);
  GameObject& hidden = button(top, "Hidden", {0, 0}, log);
  hidden.SetActive(false);
  e.tap({0, 0});
  GameObject& blocker = canvas("Blocker", 100);
  // A fully transparent image takes taps like a visible one. What lets them through again is
  // disabling the canvas, not the colour.
  blocker.addImage().color = {0, 0, 0, 0};
  blocker.canvas()->enabled = true;
  EXPECT_EQ(e.tap({0, 0}), &blocker);
  blocker.canvas()->enabled = false;
  e.tap({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"Under", "Under"}));
}

TEST_F(EngineTest, NothingBeyondTheScreenTakesATap) {
  std::vector<std::string> log;
  GameObject& c = canvas("C", 0);
  GameObject& wide = button(c, "Wide", {0, 0}, log);
  // The button alone would cover all three points below. The first lies just inside the screen's
  // corner, at 289 and 514, and the other two just outside an edge.
  wide.size = {2000, 2000};  // reaches far beyond the 578 x 1028 screen
  EXPECT_EQ(e.tap({288, 513}), &wide);
  EXPECT_EQ(e.tap({300, 0}), nullptr);   // beside the screen, as a neighbouring wall is
  EXPECT_EQ(e.tap({0, -520}), nullptr);  // below it
  EXPECT_EQ(log, (std::vector<std::string>{"Wide"}));
}

TEST_F(EngineTest, ButtonUnderAChildGraphicIsClicked) {
  std::vector<std::string> log;
  GameObject& c = canvas("C", 0);
  GameObject& b = button(c, "Parent", {0, 0}, log);
  // The label's image lies over the button and is hit first. It has no button of its own, so the
  // click goes up to the parent.
  b.addChild("Label").addImage();
  e.tap({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"Parent"}));
}

// A small button on a picture: a touch just beside it reaches it, one further off is the picture's.
TEST_F(EngineTest, ATouchBesideASmallButtonReachesIt) {
  std::vector<std::string> log;
  GameObject& c = canvas("C", 0);
  GameObject& picture = c.addChild("Picture");
  picture.size = {578, 1028};
  picture.addImage();  // swallows what no button takes
  GameObject& small = button(c, "Small", {0, 0}, log);
  // Half of 72 is 36, so a touch at 35 is taken and one at 37 is not. The touch at -35, 35 shows
  // that the area is a square with its corners, not a circle.
  small.size = {60, 40};  // its touch area is 72 x 72
  struct Case {
    Vec2 at;
    const GameObject* takes;
  };
  for (const Case& k : {Case{{0, 35}, &small}, Case{{0, -35}, &small}, Case{{35, 0}, &small}, Case{{-35, 35}, &small},
                        Case{{0, 37}, &picture}, Case{{37, 0}, &picture}, Case{{-37, 20}, &picture}}) {
    SCOPED_TRACE(std::to_string(k.at.x) + ", " + std::to_string(k.at.y));
    EXPECT_EQ(e.tap(k.at), k.takes);
  }
  EXPECT_EQ(log, std::vector<std::string>(4, "Small"));
  // Of the seven taps the last three go to the picture, so the fourth line from the end is the
  // last tap on the small button. It is traced under the button's name, as a direct hit would be.
  EXPECT_EQ(trace[trace.size() - 4], "0.000 tap -35.0 35.0 Small");
  picture.SetActive(false);  // with nothing beneath, the margin still reaches the button
  EXPECT_EQ(e.tap({0, 35}), &small);
}

// Where two margins meet the nearer button wins, and a touch on a button stays its own.
TEST_F(EngineTest, TheNearestButtonWinsAndNoneStealsAHitFromANeighbour) {
  std::vector<std::string> log;
  GameObject& c = canvas("C", 0);
  GameObject& a = button(c, "A", {0, 0}, log);
  a.size = {60, 40};  // top edge at 20
  GameObject& b = button(c, "B", {0, 50}, log);
  b.size = {60, 40};  // bottom edge at 30
  GameObject& big = button(c, "Big", {80, 0}, log);
  big.size = {100, 100};  // left edge at 30, within A's margin
  // At 24 the touch is 4 from A and 6 from B, and at 26 it is the other way round. At x = 32 it
  // lies on Big, though only 2 from A, and at 28 it is still on A itself.
  EXPECT_EQ(e.tap({0, 24}), &a);
  EXPECT_EQ(e.tap({0, 26}), &b);
  EXPECT_EQ(e.tap({32, 0}), &big);
  EXPECT_EQ(e.tap({28, 0}), &a);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "Big", "A"}));
}

// A margin never reaches through what lies above the button, nor makes a dead button live.
TEST_F(EngineTest, AMarginTakesOnlyWhatNothingAboveTheButtonTakes) {
  std::vector<std::string> log;
  GameObject& low = canvas("Low", 0);
  GameObject& small = button(low, "Small", {0, 0}, log);
  small.size = {60, 40};
  GameObject& high = canvas("High", 5);
  CanvasGroup& g = high.addGroup();
  GameObject& sheet = high.addChild("Sheet");
  sheet.size = {578, 1028};
  sheet.addImage();
  // The button ends at 20 and its margin at 36, so a touch at 30 can reach it only through the
  // margin.
  EXPECT_EQ(e.tap({0, 30}), &sheet);  // an open close-up's picture keeps the wall's buttons
  g.blocksRaycasts = false;
  EXPECT_EQ(e.tap({0, 30}), &small);
  small.button()->interactable = false;
  EXPECT_EQ(e.tap({0, 30}), nullptr);
  EXPECT_EQ(e.tap({0, 0}), &small);  // a dead button still swallows what lands on it
  EXPECT_EQ(log, (std::vector<std::string>{"Small"}));
}

TEST_F(EngineTest, SceneChangeCancelsCallsAndTweens) {
  bool ran = false;
  GameObject& o = scene->add("O");
  // The target belongs to the scene about to be replaced, so a tween that went on would be moving
  // an object of a scene that is gone.
  moveLocalX(o, 100, 1).play();
  delay(1, [&] { ran = true; });
  e.registerScene("Next", [](Scene&) {});
  e.loadScene("Next");
  e.advance(2);
  EXPECT_FALSE(ran);
  EXPECT_EQ(e.scene()->name, "Next");
  EXPECT_FALSE(e.tweensRunning());
  EXPECT_EQ(trace.back(), "0.000 scene Next");
}

TEST_F(EngineTest, SceneLoadWaitsForTheHandlerAndStartsObjects) {
  // The count is kept outside the object, so the test can read it without holding a pointer into
  // the new scene.
  struct Probe : Behaviour {
    int* starts;
    explicit Probe(int* s) : starts(s) {}
    void Start() override { ++*starts; }
  };
  int starts = 0;
  e.registerScene("Next", [&](Scene& s) { s.add("P").addBehaviour<Probe>(&starts); });
  GameObject& c = canvas("C", 0);
  GameObject& b = c.addChild("B");
  b.addImage();
  bool after = false;
  b.addButton([&] {
    e.loadScene("Next");
    after = e.scene()->name == "Test";  // the old scene is still there inside the handler
  });
  e.tap({0, 0});
  // Time is not advanced after the tap: by its return the handler has ended, the new scene is in
  // place and Start has run exactly once.
  EXPECT_TRUE(after);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(e.scene()->name, "Next");
}

TEST_F(EngineTest, WorldPositionFollowsParentsAndScale) {
  GameObject& p = scene->add("P");
  p.localPosition = {100, 0};
  p.localScale = {2, 2};
  GameObject& c = p.addChild("C");
  c.localPosition = {10, 5};
  // The parent's scale applies to the child's offset: 100 + 2 * 10 is 120 and 2 * 5 is 10. Setting
  // a world position reverses this, so 0 becomes (0 - 100) / 2, which is -50.
  EXPECT_EQ(c.position(), (Vec2{120, 10}));
  c.setPosition({0, 0});
  EXPECT_EQ(c.localPosition, (Vec2{-50, 0}));
  c.localScale = {0.5f, 3};
  // The default size of 100 is multiplied by both scales: 100 * 2 * 0.5 is 100 and 100 * 2 * 3 is
  // 600.
  EXPECT_EQ(c.worldSize(), (Vec2{100, 600}));
}

}  // namespace

// The TV's course meal (view 1) and the crab's run at the rocks (view 0).

#include <string>
#include <vector>

#include "zoom3_helpers.h"

namespace tv::test {
namespace {

class Zoom3Shows : public Zoom3Test {
 protected:
  void SetUp() override {
    Zoom3Test::SetUp();
    startWith({});
  }
  std::string screen() const { return sprite("North_03_TvNum"); }
  // Lets time run to `t` seconds after `t0`.
  void at(double t0, double t) { engine().advanceTo(t0 + t); }
  Vec2 crabAt() const { return obj("North_03_RockyZZ_O")->position(); }
  Vec2 crabScale() const { return obj("North_03_RockyZZ_O")->localScale; }
};

TEST_F(Zoom3Shows, TvShowsEachPictureThreeSecondsRoundAndRound) {
  double t0 = engine().now();
  open3(Zoom3View::Tv);
  EXPECT_TRUE(active("North_03_TvNum"));
  struct Mark {
    double t;
    int picture;
  };
  // each change is checked a millisecond after it is due and ten before
  const std::vector<Mark> marks = {{0, 0},     {2.99, 0},   {3.001, 1},  {5.99, 1},   {6.001, 2}, {8.99, 2},
                                   {9.001, 3}, {12.001, 4}, {15.001, 5}, {18.001, 6}, {20.99, 6}, {21.001, 0},
                                   {23.99, 0}, {24.001, 1}, {42.001, 0}, {45.001, 1}};
  for (const Mark& m : marks) {
    at(t0, m.t);
    EXPECT_EQ(screen(), "North_03_TvNum" + std::to_string(m.picture)) << "at " << m.t << " s";
  }
}

TEST_F(Zoom3Shows, TvRestartsAtTheFirstPictureOnARefreshAndKeepsItsPace) {
  double t0 = engine().now();
  open3(Zoom3View::Tv);
  at(t0, 7.1);
  ASSERT_EQ(screen(), "North_03_TvNum2");
  zoom3()->changeBgZoom3();
  EXPECT_EQ(screen(), "North_03_TvNum0");
  // one chain of ticks only: the first picture still lasts its whole turn
  at(t0, 7.1 + 2.75);
  EXPECT_EQ(screen(), "North_03_TvNum0");
  at(t0, 7.1 + 3.0);
  EXPECT_EQ(screen(), "North_03_TvNum1");
  at(t0, 7.1 + 5.75);
  EXPECT_EQ(screen(), "North_03_TvNum1");
  at(t0, 7.1 + 6.0);
  EXPECT_EQ(screen(), "North_03_TvNum2");
}

TEST_F(Zoom3Shows, TvLeftAndReenteredWithinATickStartsOverAtTheSamePace) {
  double t0 = engine().now();
  open3(Zoom3View::Tv);
  at(t0, 4.05);
  ASSERT_EQ(screen(), "North_03_TvNum1");
  zoom3()->closeZoom3();
  at(t0, 4.1);
  open3(Zoom3View::Tv);
  EXPECT_EQ(screen(), "North_03_TvNum0");
  at(t0, 4.1 + 2.75);
  EXPECT_EQ(screen(), "North_03_TvNum0");
  at(t0, 4.1 + 3.0);
  EXPECT_EQ(screen(), "North_03_TvNum1");
}

TEST_F(Zoom3Shows, ClosingTheTvStopsTheSlideshow) {
  double t0 = engine().now();
  open3(Zoom3View::Tv);
  at(t0, 4.0);
  zoom3()->closeZoom3();
  at(t0, 40);
  EXPECT_EQ(screen(), "North_03_TvNum1");
  // a release elsewhere redraws the hidden view but starts nothing nobody can see
  zoom3()->changeBgZoom3();
  at(t0, 80);
  EXPECT_EQ(screen(), "North_03_TvNum1");
  EXPECT_LT(engine().nextDue(), 0) << "no tick left pending";
}

struct CrabMove {
  double start;  // seconds after opening
  Vec2 from, to;
  const char* sprite;
  Vec2 scale;
};

const Vec2 home{0, -50}, up{0, 180}, left{-260, -50}, right{260, -50};
const Vec2 sideways{336, 140}, upright{140, 336};
const char* const side = "North_03_RockyZZ_O0";
const char* const upwards = "North_03_RockyZZ_O1";

// up, left, right, right, up, right: each out and back in 0.6 s moves
const std::vector<CrabMove> kRun = {
    {1.0, home, up, upwards, upright},  {1.6, up, home, upwards, upright},   {3.6, home, left, side, sideways},
    {4.2, left, home, side, sideways},  {6.2, home, right, side, sideways},  {6.8, right, home, side, sideways},
    {8.8, home, right, side, sideways}, {9.4, right, home, side, sideways},  {11.4, home, up, upwards, upright},
    {12.0, up, home, upwards, upright}, {14.0, home, right, side, sideways}, {14.6, right, home, side, sideways},
};

TEST_F(Zoom3Shows, CrabRunsItsPathOnceAndRestsAtHome) {
  double t0 = engine().now();
  open3(Zoom3View::Crab);
  EXPECT_TRUE(active("North_03_RockyZZ_O"));
  EXPECT_EQ(sprite("North_03_RockyZZ_O"), side);
  EXPECT_EQ(crabScale(), sideways);
  EXPECT_EQ(crabAt(), home);
  EXPECT_EQ(obj("North_03_RockyZZ_O")->worldSize(), sideways);

  at(t0, 0.95);
  EXPECT_EQ(crabAt(), home) << "still at home before the first move";
  for (const CrabMove& m : kRun) {
    SCOPED_TRACE("move at " + std::to_string(m.start));
    at(t0, m.start + 0.3);  // half way, with linear easing
    EXPECT_NEAR(crabAt().x, (m.from.x + m.to.x) / 2, 0.5);
    EXPECT_NEAR(crabAt().y, (m.from.y + m.to.y) / 2, 0.5);
    EXPECT_EQ(sprite("North_03_RockyZZ_O"), m.sprite);
    EXPECT_EQ(crabScale(), m.scale);
  }
  at(t0, 15.3);
  EXPECT_EQ(crabAt(), home);
  at(t0, 60);
  EXPECT_EQ(crabAt(), home);
  EXPECT_EQ(sprite("North_03_RockyZZ_O"), side);
  EXPECT_LT(engine().nextDue(), 0) << "the run ends by itself";
}

TEST_F(Zoom3Shows, CrabRunsAgainWhenTheViewIsOpenedAgain) {
  double t0 = engine().now();
  open3(Zoom3View::Crab);
  at(t0, 20);
  zoom3()->closeZoom3();
  double t1 = engine().now();
  open3(Zoom3View::Crab);
  at(t1, 1.3);
  EXPECT_NEAR(crabAt().y, (home.y + up.y) / 2, 0.5);
  EXPECT_EQ(sprite("North_03_RockyZZ_O"), upwards);
}

// Reopened during a move, the crab starts from home and stays there: the old move is stopped.
TEST_F(Zoom3Shows, CrabReopenedDuringAMoveStartsAtHomeAndStaysThere) {
  double t0 = engine().now();
  open3(Zoom3View::Crab);
  at(t0, 3.9);  // half way to the left
  ASSERT_NEAR(crabAt().x, left.x / 2, 0.5);
  zoom3()->closeZoom3();
  open3(Zoom3View::Crab);
  EXPECT_EQ(crabAt(), home);
  double t1 = engine().now();
  for (double t : {0.1, 0.3, 0.5, 0.8}) {
    at(t1, t);
    EXPECT_EQ(crabAt(), home) << t << " s after reopening";
  }
  // the tick already on its way keeps the pace: the first run up starts 0.9 s after reopening
  at(t1, 1.2);
  EXPECT_NEAR(crabAt().y, (home.y + up.y) / 2, 0.5);
}

TEST_F(Zoom3Shows, ClosingTheCrabViewStopsTheRunAfterTheMoveUnderWay) {
  double t0 = engine().now();
  open3(Zoom3View::Crab);
  at(t0, 1.9);  // on its way home from the first run up
  zoom3()->closeZoom3();
  at(t0, 2.3);
  EXPECT_EQ(crabAt(), home) << "the move under way finishes";
  at(t0, 3.9);
  EXPECT_EQ(crabAt(), home) << "no run to the left";
  EXPECT_EQ(sprite("North_03_RockyZZ_O"), upwards);
  at(t0, 30);
  EXPECT_LT(engine().nextDue(), 0);
}

TEST_F(Zoom3Shows, CrabRestartsFromHomeOnARefresh) {
  double t0 = engine().now();
  open3(Zoom3View::Crab);
  at(t0, 3.9);  // running to the left
  zoom3()->changeBgZoom3();
  EXPECT_EQ(sprite("North_03_RockyZZ_O"), side);
  EXPECT_EQ(crabScale(), sideways);
  double t1 = engine().now();
  at(t1, 0.7);
  EXPECT_EQ(sprite("North_03_RockyZZ_O"), side) << "the count starts again";
  at(t1, 1.3);
  EXPECT_EQ(sprite("North_03_RockyZZ_O"), upwards);
}

}  // namespace
}  // namespace tv::test

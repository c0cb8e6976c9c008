// The escape on the raft: story 3, the beach scene, story 4 and the fade into the result scene.

#include "zoom1_helpers.h"

namespace tv::test {
namespace {

// Everything done but the escape; the paddle and the marble in the box.
const std::initializer_list<int> kRaftAfloat = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                                                37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54};

// Adds story handling to the beach helpers: paging through a story and telling whether one is
// open.
class Zoom1Ending : public Zoom1Test {
 protected:
  // Turns three pages, waiting 0.6 s before each press. It returns right at the last press, so the
  // clock read after it is the moment the story starts to close.
  void readStory() {
    for (int page = 0; page < 3; ++page) {
      wait(0.6);
      press("StoryImages");
    }
  }
  bool storyOpen() const { return obj("StoryCanvas")->group()->interactable; }
};

TEST_F(Zoom1Ending, TheRaftIgnoresAnythingButThePaddle) {
  startFrom([](SaveData& s) {
    s.Tutorial = false;
    for (int f : kRaftAfloat) s.setFlag(f, true);
    s.Item21 = 1;
    s.Item3 = 1;
  });
  loadGame();
  openView(Zoom1View::Beach);
  ASSERT_EQ(picture(), "North_01_Beach24");
  // Drops the events of the setup, so the save count below covers the taps alone.
  lines.clear();
  // The first tap is made with nothing selected, the second with item 3.
  tapHotspot(5);
  selectItem(3);
  tapHotspot(5);
  wait(1);
  EXPECT_FALSE(storyOpen());
  EXPECT_TRUE(active("ItemBoxImage1"));
  EXPECT_EQ(count("save"), 0);
}

TEST_F(Zoom1Ending, EscapeRunsThroughBothStoriesIntoTheResultScene) {
  startFrom([](SaveData& s) {
    s.Tutorial = false;
    for (int f : kRaftAfloat) s.setFlag(f, true);
    s.Item21 = 1;
  });
  loadGame();
  openView(Zoom1View::Beach);
  selectItem(21);
  lines.clear();
  tapHotspot(5);
  EXPECT_FALSE(active("ItemBoxImage1"));
  EXPECT_TRUE(storyOpen());
  EXPECT_EQ(obj("StoryImages")->image()->sprite, "Story_Img_Bg6");
  readStory();
  double tClose = engine().now();
  wait(0.45);
  EXPECT_FALSE(blockerOn());
  wait(0.1);  // story 3 closed: the beach scene begins
  // The story takes 0.5 s to close. The checks at 0.45 s and 0.55 s after the last press bracket
  // that moment, and the beach scene is timed from it.
  double t0 = tClose + 0.5;
  EXPECT_TRUE(blockerOn());
  EXPECT_EQ(picture(), "North_01_Beach25");
  EXPECT_EQ(obj("Zoom1F")->image()->sprite, "F19");
  // The picture checks come 0.1 s after the sounds they go with: 3.3 follows the sound at 3.2, 8.1
  // the one at 8.0.
  engine().advanceTo(t0 + 3.3);
  EXPECT_EQ(picture(), "North_01_Beach26");
  engine().advanceTo(t0 + 4.9);
  EXPECT_EQ(obj("Zoom1F")->image()->sprite, "F20");
  engine().advanceTo(t0 + 8.1);
  EXPECT_EQ(picture(), "North_01_Beach27");
  engine().advanceTo(t0 + 9.7);
  EXPECT_EQ(obj("Zoom1F")->image()->sprite, "F21");
  engine().advanceTo(t0 + 12.9);
  EXPECT_EQ(picture(), "North_01_Beach28");
  EXPECT_FALSE(storyOpen());
  engine().advanceTo(t0 + 16.05);
  EXPECT_TRUE(storyOpen());
  EXPECT_FALSE(blockerOn());
  EXPECT_EQ(obj("StoryImages")->image()->sprite, "Story_Img_Bg9");

  // Compares all times of an event, counted from t0, within 1.5 ms. The count must match too, so
  // an extra sound fails as well as a missing one.
  auto near = [&](const std::string& ev, std::vector<double> want) {
    std::vector<double> got = timesOf(ev, t0);
    ASSERT_EQ(got.size(), want.size()) << ev << "\n" << traceText();
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.0015) << ev;
  };
  near("se SE/SE_Game_Shark1", {3.2, 4.0});
  near("se SE/SE_Game_Touch", {0.0, 4.8, 9.6});
  near("se SE/SE_Game_Proud", {8.0});
  near("se SE/SE_Game_heli", {12.8});
  near("se-fade SE/SE_Game_heli 2", {12.8});

  readStory();
  double tLast = engine().now();
  engine().advanceTo(tLast + 0.55);
  EXPECT_TRUE(blockerOn());
  EXPECT_EQ(count("bgm-stop"), 1);
  EXPECT_NEAR(timesOf("bgm-stop", tLast).at(0), 0.5, 0.0015);
  engine().advanceTo(tLast + 2.0);
  // The music stops at 0.5 s and the scene changes at 3.5 s; 2.0 s is halfway, (2.0 - 0.5) / 3 =
  // 0.5, so the white panel is half opaque.
  EXPECT_NEAR(whiteAlpha(), 0.5, 0.01);
  EXPECT_EQ(engine().scene()->name, "03_GameScene");
  EXPECT_EQ(count("save"), 0);  // the ending writes nothing
  engine().advanceTo(tLast + 3.6);
  EXPECT_EQ(engine().scene()->name, "04_ResultScene");
  EXPECT_NEAR(timesOf("scene 04_ResultScene", tLast).at(0), 3.5, 0.0015);
}

}  // namespace
}  // namespace tv::test

// Taps of the first-level views: bubbles, item uses, deeper views and the scripted sequences
// with their timing on the trace.

#include <cmath>
#include <vector>

#include "closeups/Zoom2BtnController.h"
#include "zoom1_helpers.h"

namespace tv::test {
namespace {

// Taps the hotspots of the first-level views and checks bubbles, pictures, sounds, saved steps and
// views opened on the second level. A test starts from flags and held items, opens a view, selects
// an item if the step needs one and taps. Scripted sequences are followed in two ways: waits stop
// shortly after each change to look at the screen, and the trace is then compared with times
// relative to a clock reading taken at the tap. Table tests rebuild the whole fixture for each
// case, so no save or bubble carries over.
class Zoom1Taps : public Zoom1Test {
 protected:
  // The times of `ev` after t0 must be exactly `want` (to the trace's millisecond).
  void expectTimes(const std::string& ev, double t0, std::vector<double> want) {
    std::vector<double> got = timesOf(ev, t0);
    // A wrong count ends the helper here, because the loop below indexes got by the size of want.
    // The calling test itself goes on.
    ASSERT_EQ(got.size(), want.size()) << ev << "\n" << traceText();
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.0015) << ev << " #" << i;
  }
  std::string bubbleSprite() const { return obj("Zoom1F")->image()->sprite; }
  bool bubbleShown() const { return active("Zoom1F"); }
  Zoom2BtnController* zoom2() const {
    GameObject* o = obj("Zoom2BtnController");
    return o ? dynamic_cast<Zoom2BtnController*>(o->behaviours().front().get()) : nullptr;
  }
  bool zoom2Open() const { return obj("Zoom2Canvas")->group()->interactable; }
};

TEST_F(Zoom1Taps, SharkBoyFallsOnItsTimelineAndSendsThePlayerSouth) {
  // No steps are done and item 1 is held, so the item box has an image that can be seen to
  // disappear during the sequence.
  startWith({}, {1});
  openView(Zoom1View::Beach);
  ASSERT_TRUE(active("ItemBoxImage1"));
  lines.clear();
  double t0 = engine().now();
  tapHotspot(2);
  EXPECT_TRUE(blockerOn());
  EXPECT_FALSE(active("ItemBoxImage1"));
  EXPECT_EQ(picture(), "North_01_Beach4");
  EXPECT_EQ(bubbleSprite(), "F1");
  // The stops lie 0.1 s behind the events: 2.5 s for the sound at 2.4, 4.1 for the one at 4.0, 6.5
  // for 6.4 and 8.1 for the save at 8.0.
  wait(2.5);
  EXPECT_EQ(picture(), "North_01_Beach7");
  wait(1.6);  // 4.1 s
  EXPECT_EQ(picture(), "North_01_Beach11");
  EXPECT_EQ(bubbleSprite(), "F2");
  wait(2.4);  // 6.5 s
  EXPECT_EQ(picture(), "North_01_Beach12");
  EXPECT_FALSE(save().done(Step::SharkBoyMet));
  wait(1.6);  // 8.1 s
  EXPECT_TRUE(save().done(Step::SharkBoyMet));
  EXPECT_FALSE(blockerOn());
  // The sequence closes the view by itself; no back button is pressed.
  EXPECT_FALSE(zoom1Open());

  expectTimes("se SE/SE_Game_Shark2", t0, {2.4, 2.8, 3.2});
  expectTimes("se SE/SE_Game_Hit", t0, {4.0});
  expectTimes("se SE/SE_Game_Touch", t0, {0.0, 4.0});
  expectTimes("se SE/SE_Game_Fall", t0, {6.4});
  // The first save after the tap must be the one that ends the sequence, so a save written earlier
  // fails here.
  EXPECT_NEAR(timesOf("save", t0).at(0), 8.0, 0.0015);
}

TEST_F(Zoom1Taps, SharkBoyPictureKeepsTheBottleState) {
  // The tap must pick the picture that fits the flags: step 5 alone gives Beach5, and steps 5 and
  // 6 together give Beach6.
  for (auto [flags, want] :
       {std::pair<std::vector<int>, const char*>{{5}, "North_01_Beach5"}, {{5, 6}, "North_01_Beach6"}}) {
    TearDown();
    SetUp();
    // a lambda takes a structured binding in by copy only (clang before 16)
    startFrom([flags = flags](SaveData& s) {
      s.Tutorial = false;
      for (int f : flags) s.setFlag(f, true);
    });
    loadGame();
    openView(Zoom1View::Beach);
    tapHotspot(2);
    EXPECT_EQ(picture(), want);
  }
}

TEST_F(Zoom1Taps, KappaGirlWaitsWithHerBubbleUntilTheHarpoonComes) {
  startWith({14, 20, 23}, {9});
  openView(Zoom1View::Beach);
  lines.clear();
  double t0 = engine().now();
  tapHotspot(3);  // nothing selected: she only looks
  EXPECT_EQ(bubbleSprite(), "F4");
  // Leaves the first bubble running, so that the second tap comes while it is still on screen.
  wait(0.5);
  selectItem(9);
  double t1 = engine().now();
  tapHotspot(3);
  EXPECT_TRUE(blockerOn());
  EXPECT_FALSE(bubbleShown());  // the old bubble goes at once
  // The heart and the new bubble come 0.2 s after the tap; 0.25 s is just past that.
  wait(0.25);
  EXPECT_TRUE(bubbleShown());
  EXPECT_EQ(bubbleSprite(), "F9");
  // The old bubble began 0.5 s before t1, so its 2.2 s would run out 1.7 s after t1. Still seeing
  // a bubble at 2.15 s shows that the old ending does not cut the new one short.
  wait(1.9);  // 2.15 s: the new bubble lives its full time although an old one was showing
  EXPECT_TRUE(bubbleShown());
  EXPECT_FALSE(save().done(Step::HarpoonGiven));
  wait(0.5);
  EXPECT_TRUE(save().done(Step::HarpoonGiven));
  EXPECT_FALSE(blockerOn());
  // Counted from the first tap, the touch sounds once; the answer to the harpoon brings the heart
  // sound instead.
  expectTimes("se SE/SE_Game_Touch", t0, {0.0});
  expectTimes("se SE/SE_Game_Heart", t1, {0.2});
  EXPECT_NEAR(timesOf("save", t1).at(0), 2.6, 0.0015);
}

// The reactions are numbered across the levels, and a level draws only its own: another level's
// number keeps the bubble's last picture and sounds only the touch.
TEST_F(Zoom1Taps, ABubbleShowsOnlyThePicturesAndSoundsOfItsOwnLevel) {
  startWith({});
  openView(Zoom1View::Beach);
  ZoomLevel& level = zoom1()->zoom;
  struct Case {
    Reaction reaction;
    const char* sprite;
    std::vector<std::string> sounds;
  };
  // The order matters: Exclaim is expected to keep the F2 left by StartledHit, and RanToBeach the
  // F9 left by TwoHearts.
  const std::vector<Case> cases = {
      {Reaction::StartledHit, "F2", {"se SE/SE_Game_Hit", "se SE/SE_Game_Touch"}},
      {Reaction::Exclaim, "F2", {"se SE/SE_Game_Touch"}},  // the second level's hit, with its own picture
      {Reaction::TwoHearts, "F9", {"se SE/SE_Game_Heart"}},
      {Reaction::RanToBeach, "F9", {"se SE/SE_Game_Touch"}},  // the second level's exchange
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reaction));
    lines.clear();
    // Calls the level directly, because a tap could not ask for a reaction that belongs to another
    // level.
    level.activeF(c.reaction, 0, 0, 177, 185);
    EXPECT_EQ(bubbleSprite(), c.sprite);
    std::vector<std::string> sounds;
    // The space after se leaves the se-fade events out of the list.
    for (const std::string& e : events())
      if (e.rfind("se ", 0) == 0) sounds.push_back(e);
    EXPECT_EQ(sounds, c.sounds);
    // A bubble lasts 2.2 s and a request during that time is dropped, so the next case has to wait
    // for the end.
    wait(2.3);
    ASSERT_FALSE(bubbleShown());
  }
}

TEST_F(Zoom1Taps, BubbleAnswerOfTheKappaGirlDependsOnTheHarpoon) {
  startWith({14, 20, 23});
  openView(Zoom1View::Beach);
  tapHotspot(3);
  EXPECT_EQ(bubbleSprite(), "F4");
  EXPECT_EQ(count("se SE/SE_Game_Touch"), 1);
  tapHotspot(3);  // a second tap inside 2.2 s is dropped, sound and all
  EXPECT_EQ(count("se SE/SE_Game_Touch"), 1);
  // 2.3 s after the first tap the bubble is gone. The dropped tap did not prolong it, and the next
  // tap sounds again.
  wait(2.3);
  EXPECT_FALSE(bubbleShown());
  tapHotspot(3);
  EXPECT_EQ(count("se SE/SE_Game_Touch"), 2);
}

TEST_F(Zoom1Taps, SquidMakesTheSharkBoyHappyAndTheViewStaysOpen) {
  startWith({1, 14, 20, 23, 24, 25, 30, 33}, {13});
  openView(Zoom1View::SmallIsland);
  selectItem(13);
  // Cleared after the item is selected, so that the trace holds just what the tap causes.
  lines.clear();
  double t0 = engine().now();
  tapHotspot(2);
  EXPECT_TRUE(blockerOn());
  EXPECT_EQ(picture(), "North_01_Isla5");
  EXPECT_FALSE(active("ItemBoxImage1"));
  // The sequence has two stages of 1.6 s: the picture changes at 1.6 s, and the save comes at 3.2
  // s. The waits reach 1.7 and 3.3 s.
  wait(1.7);
  EXPECT_EQ(picture(), "North_01_Isla6");
  wait(1.6);
  EXPECT_TRUE(save().done(Step::SquidGiven));
  EXPECT_EQ(save().Item13, 2);
  EXPECT_FALSE(blockerOn());
  // Unlike the fall on the beach, this sequence leaves the view open, with its final picture
  // showing.
  EXPECT_TRUE(zoom1Open());
  EXPECT_EQ(picture(), "North_01_Isla7");
  expectTimes("se SE/SE_Game_Heart", t0, {0.0});
  expectTimes("se SE/SE_Game_Shark3", t0, {1.6});
  expectTimes("se-fade SE/SE_Game_Shark3 1", t0, {1.6});
  EXPECT_NEAR(timesOf("save", t0).at(0), 3.2, 0.0015);
}

TEST_F(Zoom1Taps, SharkBoyWithoutTheSquidOnlyAnswers) {
  startWith({1, 14, 20}, {6});
  openView(Zoom1View::SmallIsland);
  // Item 6 is held and selected but is not the squid, so the tap gets a bubble and no sequence.
  selectItem(6);
  tapHotspot(2);
  EXPECT_EQ(bubbleSprite(), "F11");
  EXPECT_NEAR(obj("Zoom1F")->position().x, 212, 0.01);
  EXPECT_FALSE(blockerOn());
  // Longer than the 3.2 s of the squid sequence, so a step released late would also be caught.
  wait(4);
  EXPECT_FALSE(save().done(Step::SquidGiven));
}

TEST_F(Zoom1Taps, KappaGirlSlidesDownTheCliff) {
  startWith({});
  openView(Zoom1View::CliffTop);
  lines.clear();
  double t0 = engine().now();
  tapHotspot(1);
  EXPECT_TRUE(blockerOn());
  EXPECT_EQ(picture(), "East_01_OCliff2");
  EXPECT_FALSE(bubbleShown());
  // The bubble and its touch sound come 1.6 s after the tap; before that the slide shows no
  // bubble.
  wait(1.7);
  EXPECT_EQ(bubbleSprite(), "F4");
  EXPECT_NEAR(obj("Zoom1F")->position().x, -152, 0.01);
  wait(2.4);
  EXPECT_TRUE(save().done(Step::KappaGirlMet));
  EXPECT_FALSE(blockerOn());
  EXPECT_FALSE(zoom1Open());
  expectTimes("se SE/SE_Game_Slide", t0, {0.0});
  // The fade is requested at the same moment as the sound it fades.
  expectTimes("se-fade SE/SE_Game_Slide 2", t0, {0.0});
  expectTimes("se SE/SE_Game_Touch", t0, {1.6});
  EXPECT_NEAR(timesOf("save", t0).at(0), 4.0, 0.0015);
}

TEST_F(Zoom1Taps, CoconutShotNeedsTheLoadedSlingshot) {
  startWith({7}, {22});
  openView(Zoom1View::PalmTree);
  // Item 22 is held but not selected, which is not enough: no shot is heard and input stays free.
  tapHotspot(1);  // nothing selected
  EXPECT_EQ(count("se SE/SE_Game_Pachinko"), 0);
  EXPECT_FALSE(blockerOn());
  selectItem(22);
  lines.clear();
  double t0 = engine().now();
  tapHotspot(1);
  EXPECT_EQ(picture(), "South_01_PTree2");
  EXPECT_TRUE(blockerOn());
  wait(1.7);
  EXPECT_TRUE(save().done(Step::CoconutShotDown));
  // Using the slingshot moves the item from 1, held, to 2.
  EXPECT_EQ(save().Item22, 2);
  EXPECT_FALSE(blockerOn());
  expectTimes("se SE/SE_Game_Pachinko", t0, {0.0});
  expectTimes("se SE/SE_Game_Motion", t0, {1.6});
}

// Clearing changes the picture and switches the six hotspots off but records no step, so opening
// the view again draws it from the save as before.
TEST_F(Zoom1Taps, ClearingTheStrawMatViewLastsUntilItIsOpenedAgain) {
  for (auto [flags, cleared] :
       {std::pair<std::vector<int>, const char*>{{14}, "South_01_Goza1"}, {{14, 15}, "South_01_Goza5"}}) {
    TearDown();
    SetUp();
    // a lambda takes a structured binding in by copy only (clang before 16)
    startFrom([flags = flags](SaveData& s) {
      s.Tutorial = false;
      for (int f : flags) s.setFlag(f, true);
    });
    loadGame();
    openView(Zoom1View::StrawMatPlace);
    std::string before = picture();
    tapHotspot(4);
    EXPECT_EQ(picture(), cleared);
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(active("Zoom1Btn" + std::to_string(k))) << k;
    EXPECT_FALSE(save().flag(21));
    press("BackButton");
    wait(0.5);
    // The south wall is still in front after going back, so its button is pressed directly;
    // openView would turn first.
    press("SouthBtn3");
    EXPECT_EQ(picture(), before);
    EXPECT_TRUE(active("Zoom1Btn4"));
  }
}

TEST_F(Zoom1Taps, ClearingTheStrawMatViewEndsABubbleAtOnce) {
  startWith({14, 15});
  openView(Zoom1View::StrawMatPlace);
  tapHotspot(3);
  EXPECT_EQ(bubbleSprite(), "F3");
  EXPECT_TRUE(bubbleShown());
  // The bubble would have stayed for 2.2 s; no wait stands between the tap and the check, so the
  // tap itself must remove it.
  tapHotspot(4);
  EXPECT_FALSE(bubbleShown());
}

TEST_F(Zoom1Taps, StepsReleasedByASingleTap) {
  struct Case {
    const char* name;
    Zoom1View view;
    std::vector<int> flags;
    // An item is put into the save as held and then has to be selected in the box; the test taps
    // once before selecting it.
    int item;  // selected before the tap, 0 for none
    int hotspot;
    int step;
    const char* sound;  // played with the release, or null
  };
  const std::vector<Case> cases = {
      {"OysterKnife", Zoom1View::SmallIsland, {}, 0, 1, 1, nullptr},
      {"FallenCoconut", Zoom1View::PalmTree, {7, 8}, 0, 2, 9, nullptr},
      {"Torch", Zoom1View::Cave, {30, 31}, 12, 1, 32, "se SE/SE_Game_Bright"},
      {"Raft", Zoom1View::Beach, {14, 20, 24, 25, 30, 33, 34, 49}, 26, 4, 50, "se SE/SE_Game_Axe2"},
  };
  // Each case taps once for the release, with the trace cleared just before, so exactly one save
  // may follow.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    startFrom([&](SaveData& s) {
      s.Tutorial = false;
      for (int f : c.flags) s.setFlag(f, true);
      if (c.item) s.setItem(c.item, 1);
    });
    loadGame();
    openView(c.view);
    if (c.item) {
      // Shows that holding the item does not release the step. The tap comes before selectItem,
      // and the trace it leaves is dropped by the clear below.
      tapHotspot(c.hotspot);  // with nothing selected nothing happens
      EXPECT_FALSE(save().flag(c.step));
      selectItem(c.item);
    }
    lines.clear();
    tapHotspot(c.hotspot);
    EXPECT_TRUE(save().flag(c.step));
    if (c.sound) {
      EXPECT_EQ(count(c.sound), 1);
    }
    EXPECT_EQ(count("save"), 1);
  }
}

TEST_F(Zoom1Taps, BinocularsReleaseTheirStepAndOpenTheIslandInOneTap) {
  startWith({1, 14, 20, 24, 25, 30, 33, 34, 35}, {14});
  openView(Zoom1View::SmallIsland);
  tapHotspot(3);  // nothing selected: nothing happens
  EXPECT_FALSE(zoom2Open());
  EXPECT_FALSE(save().done(Step::SmallIslandSeen));
  selectItem(14);
  tapHotspot(3);
  // A single tap does three things: it releases the step, uses the item up (1 becomes 2) and opens
  // the second level.
  EXPECT_TRUE(save().done(Step::SmallIslandSeen));
  EXPECT_EQ(save().Item14, 2);
  EXPECT_TRUE(zoom2Open());
  EXPECT_EQ(zoom2()->Zoom2Num, Zoom2View::SmallIsland);
  EXPECT_TRUE(zoom1Open());  // the first level stays open beneath
  press("BackButton");
  wait(0.2);
  EXPECT_FALSE(zoom2Open());
  // Once the step is released the hotspot opens the island by itself, although item 14 can no
  // longer be used.
  tapHotspot(3);  // from now on without any item
  EXPECT_TRUE(zoom2Open());
  // The trace is not cleared in this test, so the one save covers both openings: looking again
  // writes nothing.
  EXPECT_EQ(count("save"), 1);
}

TEST_F(Zoom1Taps, HotspotsOpenTheirSecondLevelViews) {
  struct Case {
    Zoom1View view;
    std::vector<int> flags;
    int hotspot;
    Zoom2View zoom2View;
  };
  // The flags put the view into the state in which the hotspot leads on. In the jungle, hotspot 1
  // opens the mat with no steps done, while hotspots 4 to 6 are tested with step 40 set.
  const std::vector<Case> cases = {
      {Zoom1View::Reef, {34}, 1, Zoom2View::Shells},         {Zoom1View::Reef, {34}, 2, Zoom2View::Rocks},
      {Zoom1View::Beach, {}, 1, Zoom2View::Bottle},          {Zoom1View::BigLeaf, {16}, 1, Zoom2View::Leaf},
      {Zoom1View::Ship, {20}, 1, Zoom2View::Ship},           {Zoom1View::CliffFoot, {}, 1, Zoom2View::BlueDrawers},
      {Zoom1View::CliffFoot, {}, 2, Zoom2View::Stone},       {Zoom1View::CliffFoot, {23}, 3, Zoom2View::Skillet},
      {Zoom1View::CliffFoot, {23}, 4, Zoom2View::Bonfire},   {Zoom1View::CliffFoot, {}, 5, Zoom2View::Paddle},
      {Zoom1View::CliffTop, {}, 2, Zoom2View::CliffTop},     {Zoom1View::Jungle, {}, 1, Zoom2View::JungleMat},
      {Zoom1View::Jungle, {40}, 4, Zoom2View::Tree},         {Zoom1View::Jungle, {40}, 5, Zoom2View::Pond},
      {Zoom1View::Jungle, {40}, 6, Zoom2View::Basket},       {Zoom1View::StrawMatPlace, {14}, 2, Zoom2View::StrawMat},
      {Zoom1View::Cave, {32}, 2, Zoom2View::Crystals},       {Zoom1View::Cave, {32}, 3, Zoom2View::PurpleDrawers},
      {Zoom1View::Cave, {32}, 4, Zoom2View::Chest},          {Zoom1View::LionStatue, {}, 1, Zoom2View::Flowers},
      {Zoom1View::LionStatue, {}, 2, Zoom2View::LionStatue}, {Zoom1View::Driftwood, {}, 1, Zoom2View::RustedBox},
      {Zoom1View::Driftwood, {}, 2, Zoom2View::SunkenDoor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("view " + std::to_string(number(c.view)) + " hotspot " + std::to_string(c.hotspot));
    TearDown();
    SetUp();
    startFrom([&](SaveData& s) {
      s.Tutorial = false;
      for (int f : c.flags) s.setFlag(f, true);
    });
    loadGame();
    openView(c.view);
    tapHotspot(c.hotspot);
    EXPECT_TRUE(zoom2Open());
    // Being open is not enough, since one canvas serves the second-level views; the number tells
    // which of them was chosen.
    EXPECT_EQ(zoom2()->Zoom2Num, c.zoom2View);
  }
}

TEST_F(Zoom1Taps, ReactionBubblesOfTheViews) {
  struct Case {
    Zoom1View view;
    std::vector<int> flags;
    int hotspot;
    const char* sprite;
    float x, y;
  };
  // The Beach case sets step 25, and the same hotspot 3 that answers F4 before the harpoon is
  // given now answers F9.
  const std::vector<Case> cases = {
      {Zoom1View::BigLeaf, {16}, 2, "F4", -50, 182},
      {Zoom1View::Ship, {}, 2, "F5", 176, 102},
      {Zoom1View::StrawMatPlace, {14, 15}, 3, "F3", -80, 310},
      {Zoom1View::Beach, {14, 20, 23, 24, 25}, 3, "F9", -130, 230},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("view " + std::to_string(number(c.view)));
    TearDown();
    SetUp();
    startFrom([&](SaveData& s) {
      s.Tutorial = false;
      for (int f : c.flags) s.setFlag(f, true);
    });
    loadGame();
    openView(c.view);
    tapHotspot(c.hotspot);
    EXPECT_TRUE(bubbleShown());
    EXPECT_EQ(bubbleSprite(), c.sprite);
    // By 0.6 s the bubble has reached its place and full opacity. The height is compared more
    // loosely than the sideways position.
    wait(0.6);
    EXPECT_NEAR(obj("Zoom1F")->position().x, c.x, 0.01);
    EXPECT_NEAR(obj("Zoom1F")->position().y, c.y, 0.5);
    EXPECT_NEAR(obj("Zoom1F")->image()->color.a, 1.0, 1e-4);
    // The two waits make 2.3 s, just past the bubble's life of 2.2 s.
    wait(1.7);  // 2.3 s
    EXPECT_FALSE(bubbleShown());
    // A reaction on its own is not progress, so it must not write the save.
    EXPECT_EQ(count("save"), 0);
  }
}

TEST_F(Zoom1Taps, TheCaveBeforeTheTorchIsOneHotspotForTheTorchOnly) {
  // Both items are held: 12 is the one that lights the cave, and 5 stands for a wrong choice.
  startWith({30, 31}, {12, 5});
  openView(Zoom1View::Cave);
  selectItem(5);
  tapHotspot(1);
  EXPECT_FALSE(save().done(Step::CaveLit));
  EXPECT_EQ(count("se SE/SE_Game_Bright"), 0);
  // Two points near opposite corners hit the same object, so hotspot 1 spans the dark picture and
  // no other hotspot lies over it there.
  EXPECT_EQ(engine().hitTest({-280, 290}), obj("Zoom1Btn1"));
  EXPECT_EQ(engine().hitTest({280, -290}), obj("Zoom1Btn1"));
}

}  // namespace
}  // namespace tv::test

/*
 * Plays the game scene and checks the card that enlarges a held item: its opening and closing, the
 * pictures it steps through, the pairs it combines and what the back button closes first. A test
 * loads a save with chosen items, presses objects by name, moves time on with wait, and reads the
 * objects, the save and the recorded trace. Slots fill from the left in order of item number, so
 * the items held decide which slot a test has to press. The trace is cleared before the presses
 * whose events are counted or compared.
 */
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "closeups/Zoom1BtnController.h"
#include "closeups/Zoom2BtnController.h"
#include "inventory/ItemImageController.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

class ItemView : public GameFixture {
 protected:
  // Each item is set to 1, which means held. The order in the list has no effect on the slots, so
  // {8, 9} and {9, 8} both put item 9 in slot 2.
  void startHolding(std::initializer_list<int> items) {
    startFrom([&](SaveData& s) {
      s.Tutorial = false;
      for (int k : items) s.setItem(k, 1);
    });
    loadGame();
  }
  ItemImageController& box() { return *controller<ItemImageController>(); }
  bool shown(const std::string& name) { return obj(name)->activeSelf(); }
  std::string picture() { return obj("ItemViewImage")->image()->sprite; }
  // While this canvas is enabled its ForegroundImage takes the taps, so enabled stands for blocked
  // input.
  bool blocked() { return obj("ForegroundCanvas")->canvas()->enabled; }
  // Select and tap again: the item of slot N enlarged.
  void enlarge(int N) {
    // The first press selects the slot and hides its white button, which uncovers the slot button
    // for the second press, so the slot must not be selected yet. The wait outlasts the opening,
    // which takes 0.2 seconds.
    press("ItemWhiteButton" + std::to_string(N));
    press("ItemButton" + std::to_string(N));
    wait(0.3);
  }
};

TEST_F(ItemView, OpensWithTheBackdropFadingInAndThePictureRising) {
  startHolding({3, 4});
  enlarge(1);
  GameObject* pic = obj("ItemViewImage");
  EXPECT_EQ(picture(), "ItemBoxImageZ03");
  EXPECT_FLOAT_EQ(pic->image()->color.a, 1);
  EXPECT_FLOAT_EQ(pic->localScale.x, 1);
  EXPECT_FLOAT_EQ(pic->localPosition.y, 43);
  EXPECT_FLOAT_EQ(obj("ItemView")->image()->color.a, 0.7f);
  EXPECT_TRUE(shown("ItemPanel"));
  EXPECT_TRUE(shown("BackButton"));
  EXPECT_FALSE(shown("LButton"));
  EXPECT_FALSE(shown("RButton"));

  // another item into the open view: the backdrop stays, the picture rises again
  press("ItemWhiteButton2");
  press("ItemButton2");
  EXPECT_EQ(picture(), "ItemBoxImageZ04");
  EXPECT_FLOAT_EQ(pic->image()->color.a, 0);
  EXPECT_FLOAT_EQ(pic->localScale.x, 0.85f);
  EXPECT_FLOAT_EQ(pic->localPosition.y, -7);
  // The rise is linear over 0.2 seconds, so halfway through alpha is 0.5, y is -7 + 50 / 2 = 18
  // and the scale is 0.85 + 0.15 / 2 = 0.925.
  wait(0.1);
  EXPECT_NEAR(obj("ItemView")->image()->color.a, 0.7, 1e-4);
  EXPECT_NEAR(pic->image()->color.a, 0.5, 1e-3);
  EXPECT_NEAR(pic->localPosition.y, 18, 0.01);
  EXPECT_NEAR(pic->localScale.x, 0.925, 1e-3);
  wait(0.1);
  EXPECT_FLOAT_EQ(pic->localPosition.y, 43);
}

TEST_F(ItemView, ClosingOnAWallFadesTheBackButtonOutAndBringsTheArrowsBack) {
  startHolding({3});
  enlarge(1);
  lines.clear();
  press("BackButton");
  EXPECT_EQ(events(), (std::vector<std::string>{"tap 0.0 -440.0 BackButton", "se SE/SE_Common_Move"}));
  EXPECT_TRUE(shown("LButton"));
  EXPECT_TRUE(obj("RButton")->button()->interactable);
  // Both buttons stop working at once although they stay visible until the fade ends, so a second
  // tap in that time cannot start another close.
  EXPECT_FALSE(obj("BackButton")->button()->interactable);
  EXPECT_FALSE(obj("ItemViewImage")->button()->interactable);
  wait(0.1);
  EXPECT_NEAR(obj("BackButton")->image()->color.a, 0.5, 1e-3);
  EXPECT_NEAR(obj("ItemViewImage")->image()->color.a, 0.5, 1e-3);
  EXPECT_TRUE(shown("BackButton"));
  EXPECT_TRUE(shown("ItemViewImage"));
  // 0.1 + 0.11 seconds lies just past the 0.2 second fade, when the objects are switched off.
  wait(0.11);
  EXPECT_FALSE(shown("BackButton"));
  EXPECT_FALSE(shown("ItemViewImage"));
  EXPECT_FALSE(shown("ItemView"));
  EXPECT_FALSE(shown("ItemPanel"));
}

TEST_F(ItemView, AViewReopenedWhileItClosesKeepsItsBackButton) {
  startHolding({3});
  enlarge(1);
  press("BackButton");
  wait(0.05);
  // the marble stayed selected, so its slot button takes the tap
  EXPECT_EQ(press("ItemButton1")->name, "ItemButton1");
  // The first close would have ended 0.15 seconds from here. Opening again has to cancel it, or
  // its end would hide the card and the back button that are in use again.
  wait(0.5);
  EXPECT_TRUE(shown("ItemViewImage"));
  EXPECT_TRUE(shown("ItemPanel"));
  EXPECT_TRUE(shown("BackButton"));
  EXPECT_FLOAT_EQ(obj("BackButton")->image()->color.a, 1);
  EXPECT_FLOAT_EQ(obj("ItemViewImage")->image()->color.a, 1);
  EXPECT_EQ(press("BackButton")->name, "BackButton");
  wait(0.3);
  EXPECT_FALSE(shown("ItemViewImage"));
}

TEST_F(ItemView, WithNothingOpenTheBackButtonOnlyPlaysItsSound) {
  startHolding({});
  EXPECT_FALSE(shown("BackButton"));
  lines.clear();
  box().BackButtonDown_Game();
  wait(0.3);
  EXPECT_EQ(events(), (std::vector<std::string>{"se SE/SE_Common_Move"}));
}

TEST_F(ItemView, StrawMatStepsThroughThreePicturesWhateverIsSelected) {
  startHolding({2, 6});
  enlarge(2);
  press("ItemWhiteButton1");  // the slingshot selected: it plays no part
  lines.clear();
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    press("ItemViewImage");
    seen.push_back(picture());
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"ItemBoxImageZ06x", "ItemBoxImageZ06y", "ItemBoxImageZ06", "ItemBoxImageZ06x"}));
  EXPECT_EQ(count("se SE/SE_Game_Select"), 4);
  EXPECT_FALSE(blocked());
  press("BackButton");
  wait(0.3);
  // A reopened card starts from its first picture, not from the one it was closed on.
  enlarge(2);
  EXPECT_EQ(picture(), "ItemBoxImageZ06");
  press("ItemViewImage");
  EXPECT_EQ(picture(), "ItemBoxImageZ06x");
}

TEST_F(ItemView, HarpoonTogglesBetweenTwoPictures) {
  startHolding({8, 9});
  enlarge(2);
  press("ItemWhiteButton1");
  lines.clear();
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    press("ItemViewImage");
    seen.push_back(picture());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"ItemBoxImageZ09x", "ItemBoxImageZ09", "ItemBoxImageZ09x"}));
  EXPECT_EQ(count("se SE/SE_Game_Select"), 3);
  EXPECT_FALSE(save().done(Step::HarpoonGot));
}

// enlarged, selected and result are item numbers. picture and se are expected straight after the
// tap, flag and result 1.8 seconds later.
struct Combination {
  int enlarged;
  int selected;
  const char* picture;
  const char* se;
  int flag;
  int result;
};

class Combine : public ItemView, public ::testing::WithParamInterface<Combination> {};

TEST_P(Combine, EitherWayRoundBlocksInputAndReleasesTheFlagAfterOnePointEightSeconds) {
  const Combination& c = GetParam();
  startHolding({c.enlarged, c.selected});
  // With two items held the lower number sits in slot 1, and 3 minus one slot gives the other: for
  // 5 enlarged with 4 selected, slots 2 and 1.
  int enlargedSlot = c.enlarged < c.selected ? 1 : 2;
  int selectedSlot = 3 - enlargedSlot;
  enlarge(enlargedSlot);
  press("ItemWhiteButton" + std::to_string(selectedSlot));
  lines.clear();
  press("ItemViewImage");
  EXPECT_EQ(events(), (std::vector<std::string>{"tap 0.0 43.0 ItemViewImage", std::string("se ") + c.se}));
  EXPECT_EQ(picture(), c.picture);
  EXPECT_TRUE(blocked());
  EXPECT_EQ(press("ItemViewImage")->name, "ForegroundImage");
  // 1.79 and 1.81 seconds lie on either side of the 1.8 second delay, so the flag must come
  // neither early nor late.
  wait(1.79);
  EXPECT_FALSE(save().flag(c.flag));
  wait(0.02);
  EXPECT_TRUE(save().flag(c.flag));
  EXPECT_FALSE(blocked());
  EXPECT_EQ(save().item(c.result), 1);
  EXPECT_EQ(count("se SE/SE_Game_getItem"), 1);
  EXPECT_EQ(picture(), "ItemBoxImageZ" + std::to_string(c.result));
  EXPECT_TRUE(shown("ItemViewImage"));
}

INSTANTIATE_TEST_SUITE_P(ItemView, Combine,
                         ::testing::Values(Combination{3, 2, "ItemBoxImageZ02x", "SE/SE_Game_putItems", 7, 22},
                                           Combination{2, 3, "ItemBoxImageZ02x", "SE/SE_Game_putItems", 7, 22},
                                           Combination{4, 5, "ItemBoxImageZ04x", "SE/SE_Game_Knife", 12, 23},
                                           Combination{5, 4, "ItemBoxImageZ04x", "SE/SE_Game_Knife", 12, 23},
                                           Combination{10, 11, "ItemBoxImageZ10x", "SE/SE_Game_putItems", 28, 24},
                                           Combination{11, 10, "ItemBoxImageZ10x", "SE/SE_Game_putItems", 28, 24},
                                           Combination{17, 19, "ItemBoxImageZ17x", "SE/SE_Game_putItems", 49, 26},
                                           Combination{19, 17, "ItemBoxImageZ17x", "SE/SE_Game_putItems", 49, 26}),
                         [](const ::testing::TestParamInfo<Combination>& p) {
                           // Test names must be unique and free of spaces and punctuation, so both
                           // orders of a pair are spelled out: enlarged3selected2 and
                           // enlarged2selected3.
                           return "enlarged" + std::to_string(p.param.enlarged) + "selected" +
                                  std::to_string(p.param.selected);
                         });

TEST_F(ItemView, AnAnnouncedItemCombinesWithTheNextSelection) {
  startHolding({2});
  save().Item3 = 1;
  // Announcing item 3 rebuilds the slots, opens its card and selects it, so the press below moves
  // the selection to the slingshot while the card still shows the marble.
  box().changeItemBoxImage(3);
  wait(0.3);
  press("ItemWhiteButton1");  // the slingshot
  lines.clear();
  press("ItemViewImage");
  EXPECT_EQ(count("se SE/SE_Game_putItems"), 1);
  EXPECT_EQ(picture(), "ItemBoxImageZ02x");
  wait(1.81);
  EXPECT_TRUE(save().done(Step::SlingshotLoaded));
}

// A tap on the card that neither steps its picture nor combines closes the card alone, with the
// back button's sound; nothing is combined.
TEST_F(ItemView, OtherPairsAndAnItemWithItselfCloseTheCard) {
  struct Pair {
    int enlarged;
    int selected;  // 0: the enlarged item itself stays selected
  };
  startHolding({2, 3, 4, 5, 10, 17});
  // slots: 2, 3, 4, 5, 10, 17
  auto slotOf = [](int item) {
    switch (item) {
      case 2: return 1;
      case 3: return 2;
      case 4: return 3;
      case 5: return 4;
      case 10: return 5;
      default: return 6;
    }
  };
  for (Pair p : {Pair{2, 0}, Pair{2, 4}, Pair{3, 5}, Pair{10, 17}, Pair{17, 5}, Pair{4, 3}}) {
    SCOPED_TRACE(std::to_string(p.enlarged) + " with " + std::to_string(p.selected));
    enlarge(slotOf(p.enlarged));
    if (p.selected) press("ItemWhiteButton" + std::to_string(slotOf(p.selected)));
    std::string before = picture();
    lines.clear();
    press("ItemViewImage");
    EXPECT_EQ(picture(), before);
    // Longer than the 1.8 seconds of a combination, so a sound or flag that came late would still
    // be caught.
    wait(2);
    EXPECT_EQ(events(), (std::vector<std::string>{"tap 0.0 43.0 ItemViewImage", "se SE/SE_Common_Move"}));
    EXPECT_FALSE(shown("ItemViewImage"));
    EXPECT_FALSE(blocked());
    // The second pair shows the need: item 2 is still selected after the first, so the white
    // button that enlarge() presses first would be hidden.
    box().changeItemBoxImage(0);  // nothing selected for the next pair
  }
  for (int flag : {7, 12, 28, 49}) EXPECT_FALSE(save().flag(flag)) << flag;
}

// The card got in a close-up closes at a tap on it and leaves the close-up open beneath.
TEST_F(ItemView, AGotItemCardClosesAtATapAndLeavesTheCloseUpOpen) {
  startHolding({});
  press("NorthBtn3");
  press("Zoom1Btn1");  // the oyster knife in the sand
  ASSERT_TRUE(shown("ItemViewImage"));
  ASSERT_EQ(picture(), "ItemBoxImageZ01");
  wait(0.3);
  lines.clear();
  press("ItemViewImage");
  EXPECT_EQ(count("se SE/SE_Common_Move"), 1);
  wait(0.3);
  EXPECT_FALSE(shown("ItemViewImage"));
  EXPECT_FALSE(shown("ItemPanel"));
  // The canvas group's interactable flag tells whether the close-up is open; the back button stays
  // for it, and the arrows stay hidden until it closes.
  EXPECT_TRUE(obj("Zoom1Canvas")->group()->interactable);
  EXPECT_TRUE(shown("BackButton"));
  EXPECT_FALSE(shown("LButton"));
  // the announced item is no longer selected, as after back
  EXPECT_EQ(box().Box, 0);
  EXPECT_TRUE(shown("ItemWhiteButton1"));
  press("BackButton");
  EXPECT_FALSE(obj("Zoom1Canvas")->group()->interactable);
}

// The white backdrop never shows around the card's rounded corners: it lies inside the part of
// the card's face that the corners leave square, at rest and all through the rise.
TEST_F(ItemView, TheBackdropStaysBehindTheCardsRoundedFace) {
  startHolding({3});
  auto expectBehind = [this](const std::string& when) {
    SCOPED_TRACE(when);
    GameObject* card = obj("ItemViewImage");
    GameObject* back = obj("ItemView");
    // the card's face: 388 of its 400 units with corners of radius 28; its inner square reaches 0.95
    float faceHalf = card->worldSize().x / 2 * 0.95f;
    Vec2 d{back->position().x - card->position().x, back->position().y - card->position().y};
    float backHalf = back->worldSize().x / 2;
    // Offset plus half the side is the backdrop's farthest edge from the card's centre on that
    // axis, so an off-centre backdrop fails even when it is small enough.
    EXPECT_LE(std::abs(d.x) + backHalf, faceHalf);
    EXPECT_LE(std::abs(d.y) + backHalf, faceHalf);
  };
  // enlarge() would wait past the rise, so the two presses are made here. The samples run from 0
  // to 0.3 seconds, and in the closing from 0 to 0.15, before the objects are hidden at 0.2.
  press("ItemWhiteButton1");
  press("ItemButton1");
  for (int step = 0; step <= 6; ++step, wait(0.05)) expectBehind("opening, step " + std::to_string(step));
  press("BackButton");
  for (int step = 0; step <= 3; ++step, wait(0.05)) expectBehind("closing, step " + std::to_string(step));
}

class BackButton : public ItemView {
 protected:
  CanvasGroup* level(int n) { return obj("Zoom" + std::to_string(n) + "Canvas")->group(); }
};

TEST_F(BackButton, ClosesTheItemViewThenLevelTwoThenLevelOne) {
  startHolding({3});
  press("NorthBtn1");
  ASSERT_TRUE(level(1)->interactable);
  EXPECT_FALSE(shown("LButton"));
  EXPECT_TRUE(shown("BackButton"));
  controller<Zoom2BtnController>()->openZoom2(Zoom2View::Shells);
  ASSERT_TRUE(level(2)->interactable);
  enlarge(1);
  ASSERT_TRUE(shown("ItemViewImage"));

  lines.clear();
  // Three layers are open, and each press closes the top one alone. The arrows come back only with
  // the last, when the wall is free again.
  press("BackButton");
  wait(0.3);
  EXPECT_FALSE(shown("ItemViewImage"));
  EXPECT_TRUE(level(2)->interactable);
  EXPECT_TRUE(shown("BackButton"));
  EXPECT_TRUE(obj("BackButton")->button()->interactable);
  EXPECT_FALSE(shown("LButton"));

  press("BackButton");
  wait(0.3);
  EXPECT_FALSE(level(2)->interactable);
  EXPECT_TRUE(level(1)->interactable);
  EXPECT_TRUE(shown("BackButton"));
  EXPECT_FALSE(shown("LButton"));

  press("BackButton");
  EXPECT_FALSE(level(1)->interactable);
  EXPECT_TRUE(shown("LButton"));
  EXPECT_TRUE(shown("RButton"));
  // The back button goes within 0.01 seconds here, without the 0.2 second fade it has after
  // closing a card on a wall.
  wait(0.01);
  EXPECT_FALSE(shown("BackButton"));
  EXPECT_EQ(count("se SE/SE_Common_Move"), 3);
}

TEST_F(BackButton, BackButton1LeavesTheFirstLevelSilently) {
  startHolding({});
  press("NorthBtn2");
  ASSERT_TRUE(level(1)->interactable);
  lines.clear();
  box().BackButton1Down_Game();
  wait(0.01);
  EXPECT_FALSE(level(1)->interactable);
  EXPECT_FALSE(shown("BackButton"));
  EXPECT_TRUE(shown("LButton"));
  EXPECT_EQ(count("se SE/SE_Common_Move"), 0);
}

}  // namespace
}  // namespace tv::test

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "inventory/ItemImageController.h"
#include "support/GameFixture.h"
#include "support/Png.h"

namespace tv::test {
namespace {

class ItemBox : public GameFixture {
 protected:
  // A returning player holding `items`.
  void startHolding(std::initializer_list<int> items) {
    startFrom([&](SaveData& s) {
      s.Tutorial = false;
      for (int k : items) s.setItem(k, 1);
    });
    loadGame();
  }
  ItemImageController& box() { return *controller<ItemImageController>(); }
  std::vector<int> slots() {
    std::vector<int> v;
    for (int N = 1; N <= 6; ++N) v.push_back(save().box(N));
    return v;
  }
  bool shown(const std::string& name) { return obj(name)->activeSelf(); }
  std::string slotSprite(int N) { return obj("ItemBoxImage" + std::to_string(N))->image()->sprite; }
  // Slot N is drawn with an item and with its white button over it (not selected).
  void expectSlot(int N, const std::string& sprite, bool white) {
    std::string n = std::to_string(N);
    EXPECT_TRUE(shown("ItemBoxImage" + n)) << N;
    EXPECT_TRUE(shown("ItemButton" + n)) << N;
    EXPECT_EQ(shown("ItemWhiteButton" + n), white) << N;
    EXPECT_EQ(slotSprite(N), sprite) << N;
  }
  void expectEmpty(int N) {
    std::string n = std::to_string(N);
    EXPECT_FALSE(shown("ItemBoxImage" + n)) << N;
    EXPECT_FALSE(shown("ItemButton" + n)) << N;
    EXPECT_FALSE(shown("ItemWhiteButton" + n)) << N;
    EXPECT_EQ(slotSprite(N), "ItemBoxImageC00") << N;
  }
};

TEST_F(ItemBox, HeldItemsFillTheSlotsFromTheLeftInItemOrderHalfASecondIn) {
  startFrom([](SaveData& s) {
    s.Tutorial = false;
    s.Item5 = 1;  // the knife, got after the coconut or before: the order is by number
    s.Item4 = 1;
    s.Item26 = 1;
    s.Item1 = 2;  // used up: not shown
    s.Box1 = 9;   // the file's slots disagree with the items: the items win
    s.Box5 = 3;
  });
  engine().loadScene("03_GameScene");
  wait(0.49);
  EXPECT_FALSE(shown("ItemButton1"));
  wait(0.02);
  EXPECT_EQ(slots(), (std::vector<int>{4, 5, 26, 0, 0, 0}));
  expectSlot(1, "ItemBoxImageC04", true);
  expectSlot(2, "ItemBoxImageC05", true);
  expectSlot(3, "ItemBoxImageC26", true);
  for (int N = 4; N <= 6; ++N) expectEmpty(N);
}

TEST_F(ItemBox, WithNothingHeldAllEighteenSlotObjectsAreHidden) {
  startHolding({});
  EXPECT_EQ(slots(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  for (int N = 1; N <= 6; ++N) expectEmpty(N);
}

// With the slot objects hidden, the strip itself must still read as a box of six: each slot's
// place shows a frame, and nothing of a frame reaches outside its slot, so a held or selected
// slot drawn over it covers it whole.
TEST_F(ItemBox, TheEmptyStripDrawsSixSlotFramesThatTheSlotsCover) {
  startHolding({});
  GameObject* strip = obj("ItemBoxBg");
  ASSERT_TRUE(strip && strip->activeInHierarchy());
  auto png = loadPng(TV_BINARY_DIR "/assets/sprites/" + strip->image()->sprite + ".png");
  ASSERT_TRUE(png);
  const Vec2 c = strip->position(), s = strip->worldSize();
  auto pixelAt = [&](Vec2 world) {
    int x = static_cast<int>((world.x - (c.x - s.x / 2)) / s.x * png->w);
    int y = static_cast<int>(((c.y + s.y / 2) - world.y) / s.y * png->h);
    return png->at(std::clamp(x, 0, png->w - 1), std::clamp(y, 0, png->h - 1));
  };
  // the plain strip: halfway between the first two slots, at mid-height
  const Vec2 gap{(obj("ItemButton1")->position().x + obj("ItemButton2")->position().x) / 2, c.y};
  const uint8_t* plain = pixelAt(gap);
  auto framed = [&](const uint8_t* p) {
    int d = 0;
    for (int k = 0; k < 4; ++k) d += std::abs(p[k] - plain[k]);
    return d > 40;
  };
  int framedInSlot[6] = {}, framedOutside = 0;
  for (int y = png->h / 10; y < png->h; ++y)  // below the strip's top edge line
    for (int x = 0; x < png->w; ++x) {
      if (!framed(png->at(x, y))) continue;
      Vec2 w{c.x - s.x / 2 + (x + 0.5f) / png->w * s.x, c.y + s.y / 2 - (y + 0.5f) / png->h * s.y};
      int in = 0;
      for (int N = 1; N <= 6; ++N)
        if (obj("ItemWhiteButton" + std::to_string(N))->contains(w)) in = N;
      if (in)
        ++framedInSlot[in - 1];
      else
        ++framedOutside;
    }
  EXPECT_EQ(framedOutside, 0) << "frame pixels outside the slots";
  for (int N = 1; N <= 6; ++N) {
    GameObject* slot = obj("ItemWhiteButton" + std::to_string(N));
    const Vec2 at = slot->position(), size = slot->worldSize();
    EXPECT_GT(framedInSlot[N - 1], 0) << "slot " << N;
    // a closed frame: its rim shows on all four sides
    for (Vec2 side : {Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}})
      EXPECT_TRUE(framed(pixelAt({at.x + side.x * (size.x / 2 - 3), at.y + side.y * (size.y / 2 - 3)})))
          << "slot " << N;
  }
}

TEST_F(ItemBox, UsingTheFirstOfThreeItemsClosesUpTheSlotsAndDropsTheSelection) {
  startHolding({2, 3, 4});
  press("ItemWhiteButton1");
  ASSERT_TRUE(box().useItem(Item::Slingshot));
  save().Item2 = 2;
  box().changeItemBoxImage(0);
  EXPECT_EQ(slots(), (std::vector<int>{3, 4, 0, 0, 0, 0}));
  expectSlot(1, "ItemBoxImageC03", true);
  expectSlot(2, "ItemBoxImageC04", true);
  expectEmpty(3);
  EXPECT_TRUE(box().useItem(Item::None));
  EXPECT_FALSE(box().useItem(Item::Marble));
}

TEST_F(ItemBox, MoreThanSixHeldItemsLeaveTheSlotsAsTheyWere) {
  startHolding({1, 2, 3, 4, 5, 6});
  ASSERT_EQ(slots(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  save().Item7 = 1;
  save().Item1 = 2;
  save().Item8 = 1;  // seven held: 2..8
  box().changeItemBoxImage(0);
  EXPECT_EQ(slots(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  expectSlot(1, "ItemBoxImageC01", true);
  expectSlot(6, "ItemBoxImageC06", true);
  // back to six: the box follows the items again
  save().Item8 = 2;
  box().changeItemBoxImage(0);
  EXPECT_EQ(slots(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

TEST_F(ItemBox, SelectingASlotGivesThePreviousOneItsWhiteButtonBack) {
  startHolding({1, 2, 3, 4});
  press("ItemWhiteButton4");
  EXPECT_FALSE(shown("ItemWhiteButton4"));
  lines.clear();
  EXPECT_EQ(press("ItemWhiteButton2")->name, "ItemWhiteButton2");
  EXPECT_TRUE(shown("ItemWhiteButton4"));
  EXPECT_FALSE(shown("ItemWhiteButton2"));
  EXPECT_TRUE(shown("ItemButton2"));
  EXPECT_EQ(count("se SE/SE_Common_Select"), 1);
  EXPECT_TRUE(box().useItem(Item::Slingshot));
  EXPECT_FALSE(box().useItem(Item::Coconut));
}

TEST_F(ItemBox, UseItemAnswersForTheSelectedSlotOnly) {
  startHolding({2, 3});
  EXPECT_FALSE(box().useItem(Item::Marble));
  EXPECT_TRUE(box().useItem(Item::None));
  press("ItemWhiteButton2");  // the marble
  EXPECT_TRUE(box().useItem(Item::Marble));
  EXPECT_FALSE(box().useItem(Item::Slingshot));
  EXPECT_FALSE(box().useItem(Item::None));
  // asking consumes nothing
  EXPECT_EQ(save().Item3, 1);
  EXPECT_TRUE(box().useItem(Item::Marble));
}

TEST_F(ItemBox, TappingTheSelectedSlotAgainEnlargesItsItemOnce) {
  startHolding({3, 6});
  press("ItemWhiteButton2");
  lines.clear();
  // the white button is gone, so the second tap lands on the slot button
  EXPECT_EQ(press("ItemButton2")->name, "ItemButton2");
  EXPECT_EQ(events(), (std::vector<std::string>{"tap -144.0 -350.0 ItemButton2", "se SE/SE_Common_Select"}));
  EXPECT_TRUE(shown("ItemViewImage"));
  EXPECT_EQ(obj("ItemViewImage")->image()->sprite, "ItemBoxImageZ06");
  wait(0.3);
  lines.clear();
  press("ItemButton2");
  EXPECT_EQ(count("se SE/SE_Common_Select"), 0);
  EXPECT_TRUE(shown("ItemViewImage"));
}

TEST_F(ItemBox, AnAnnouncedItemIsSelectedUntilItsViewClosesWhileADoubleTappedOneStays) {
  startHolding({1, 2, 4});
  save().Item3 = 1;
  lines.clear();
  box().changeItemBoxImage(3);
  EXPECT_EQ(count("se SE/SE_Game_getItem"), 1);
  EXPECT_EQ(slots(), (std::vector<int>{1, 2, 3, 4, 0, 0}));
  EXPECT_TRUE(shown("ItemViewImage"));
  EXPECT_EQ(obj("ItemViewImage")->image()->sprite, "ItemBoxImageZ03");
  // the new item counts as selected, though every slot still looks unselected
  EXPECT_TRUE(box().useItem(Item::Marble));
  for (int N = 1; N <= 4; ++N) EXPECT_TRUE(shown("ItemWhiteButton" + std::to_string(N))) << N;
  wait(0.3);
  press("BackButton");
  wait(0.3);
  EXPECT_FALSE(shown("ItemViewImage"));
  EXPECT_TRUE(box().useItem(Item::None));
  for (int N = 1; N <= 4; ++N) EXPECT_TRUE(shown("ItemWhiteButton" + std::to_string(N))) << N;
  for (int N = 5; N <= 6; ++N) EXPECT_FALSE(shown("ItemWhiteButton" + std::to_string(N))) << N;

  // enlarged by a double tap: still selected after the view closes
  press("ItemWhiteButton2");
  press("ItemButton2");
  wait(0.3);
  press("BackButton");
  wait(0.3);
  EXPECT_FALSE(shown("ItemViewImage"));
  EXPECT_TRUE(box().useItem(Item::Slingshot));
  EXPECT_FALSE(shown("ItemWhiteButton2"));
}

TEST_F(ItemBox, AnnouncingAnItemThatNoSlotShowsSelectsNothing) {
  startHolding({1, 2, 3, 4, 5, 6});
  save().Item7 = 1;
  box().changeItemBoxImage(7);
  EXPECT_TRUE(shown("ItemViewImage"));
  EXPECT_EQ(obj("ItemViewImage")->image()->sprite, "ItemBoxImageZ07");
  EXPECT_TRUE(box().useItem(Item::None));
  EXPECT_EQ(count("se SE/SE_Game_getItem"), 1);
}

TEST_F(ItemBox, HidingTheBoxKeepsTheSelectionUntilTheNextRebuild) {
  startHolding({2, 3});
  press("ItemWhiteButton1");
  box().ItemBoxHide();
  for (int N = 1; N <= 6; ++N) {
    std::string n = std::to_string(N);
    EXPECT_FALSE(shown("ItemBoxImage" + n));
    EXPECT_FALSE(shown("ItemButton" + n));
    EXPECT_FALSE(shown("ItemWhiteButton" + n));
  }
  EXPECT_TRUE(box().useItem(Item::Slingshot));
  EXPECT_EQ(slots(), (std::vector<int>{2, 3, 0, 0, 0, 0}));
  box().changeItemBoxImage(0);
  expectSlot(1, "ItemBoxImageC02", true);
  EXPECT_TRUE(box().useItem(Item::None));
}

// A scene hides the whole box, strip and all: empty frames would tell the player the items are
// gone; the back button, which takes no tap meanwhile, is drawn faded. The step that ends the
// scene brings the box back with what is held, and the back button whole.
TEST_F(ItemBox, AScriptedSceneHidesTheStripWithTheSlotsUntilItsStepRebuildsThem) {
  startHolding({1});
  press("NorthBtn2");
  wait(0.5);
  press("Zoom1Btn2");  // the shark boy at the beach: an 8 s scene
  wait(1);
  EXPECT_FALSE(obj("ItemBoxBg")->activeInHierarchy());
  EXPECT_FALSE(shown("ItemBoxImage1"));
  EXPECT_FALSE(shown("ItemWhiteButton1"));
  GameObject* back = obj("BackButton");
  ASSERT_TRUE(back->activeInHierarchy() && back->group());
  EXPECT_LT(back->group()->alpha, 0.5f);
  EXPECT_NE(engine().tap(back->position())->name, "BackButton");
  wait(7.5);
  ASSERT_TRUE(save().done(Step::SharkBoyMet));
  EXPECT_TRUE(obj("ItemBoxBg")->activeInHierarchy());
  expectSlot(1, "ItemBoxImageC01", true);
  EXPECT_EQ(back->group()->alpha, 1);
}

TEST_F(ItemBox, TheMenuButtonPlaysTheSelectSound) {
  startHolding({});
  lines.clear();
  EXPECT_EQ(press("MenuButton")->name, "MenuButton");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(event(lines[1]), "se SE/SE_Common_Select");
}

}  // namespace
}  // namespace tv::test

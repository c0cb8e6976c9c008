// What the item box shows besides its items: the shake of a refused item, the light over a new
// item's slot, and letting go of the selection by a tap beside the items. None of it is heard
// or saved: the trace of such a tap is the tap alone.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "closeups/Zoom1BtnController.h"
#include "exploration/GameDirector.h"
#include "inventory/ItemImageController.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

class ItemSigns : public GameFixture {
 protected:
  ItemImageController& box() { return *controller<ItemImageController>(); }
  GameObject& picture(int N) { return *obj("ItemBoxImage" + std::to_string(N)); }
  static float slotX(int N) { return -240 + 96.0f * static_cast<float>(N - 1); }
  // The slot picture's farthest step from its place over `seconds`, sampled every 10 ms.
  float farthestSwing(int N, double seconds) {
    float most = 0;
    for (double t = 0; t < seconds; t += 0.01) {
      wait(0.01);
      most = std::max(most, std::abs(picture(N).position().x - slotX(N)));
    }
    return most;
  }
  // The dump line of one object, as `dump NAME` prints it.
  std::string dumpOf(const std::string& name) {
    std::string script = std::string(testing::TempDir()) + "dump_" + name + ".txt";
    std::ofstream(script) << "dump " << name << "\n";
    lines.clear();
    playScript(script);
    return lines.empty() ? "" : lines.back();
  }
  // The palm tree's first close-up, its coconut spot asking for the loaded slingshot.
  void atThePalmHolding(std::vector<int> items) {
    startGame([&](SaveData& s) {
      for (int k : items) s.setItem(k, 1);
    });
    controller<Zoom1BtnController>()->openZoom1(Zoom1View::PalmTree);
    wait(0.5);
  }
};

TEST_F(ItemSigns, AnItemThatFitsNoAskShakesItsSlotAndNothingElse) {
  atThePalmHolding({4, 5});
  press("ItemWhiteButton2");  // the knife
  const std::string before = save().toJson();
  lines.clear();
  press("Zoom1Btn1");
  EXPECT_GT(farthestSwing(2, 0.2), 4.0f);
  wait(0.1);
  // back in its place, still selected, nothing heard, nothing saved, nothing else moved
  EXPECT_FLOAT_EQ(picture(2).position().x, slotX(2));
  EXPECT_FLOAT_EQ(picture(1).position().x, slotX(1));
  EXPECT_EQ(box().Box, 2);
  ASSERT_EQ(lines.size(), 1u) << traceText();
  EXPECT_NE(lines[0].find(" tap "), std::string::npos);
  EXPECT_EQ(save().toJson(), before);
}

TEST_F(ItemSigns, NothingShakesWithoutASelectionOrWhereTheItemIsTaken) {
  atThePalmHolding({4, 22});
  press("Zoom1Btn1");  // nothing selected: a plain tap
  EXPECT_FLOAT_EQ(farthestSwing(1, 0.3), 0);
  press("ItemWhiteButton2");  // the loaded slingshot, which the spot takes
  press("Zoom1Btn1");
  EXPECT_FLOAT_EQ(farthestSwing(2, 0.3), 0);
  EXPECT_FLOAT_EQ(farthestSwing(1, 0.01), 0);
}

TEST_F(ItemSigns, AWrongPairOnTheCardShakesTheHeldItemAndTheCardClosesAsBefore) {
  atThePalmHolding({2, 4});
  press("BackButton");
  press("ItemWhiteButton1");
  press("ItemButton1");       // the slingshot enlarged
  press("ItemWhiteButton2");  // the coconut held to it
  lines.clear();
  press("ItemViewImage");
  EXPECT_GT(farthestSwing(2, 0.2), 4.0f);
  EXPECT_EQ(count("se SE/SE_Common_Move"), 1);
  EXPECT_EQ(count("se SE/SE_Game_putItems"), 0);
}

TEST_F(ItemSigns, ATapOnAnEmptySlotOrTheStripLetsGoOfTheSelection) {
  startGame([](SaveData& s) {
    s.Item4 = 1;
    s.Item5 = 1;
  });
  for (Vec2 at : {Vec2{slotX(5), -350}, Vec2{0, -398}}) {
    press("ItemWhiteButton2");
    ASSERT_EQ(box().Box, 2);
    EXPECT_FALSE(obj("ItemWhiteButton2")->activeSelf());
    lines.clear();
    EXPECT_EQ(engine().tap(at)->name, "ItemBoxBg");
    EXPECT_EQ(box().Box, 0);
    EXPECT_TRUE(obj("ItemWhiteButton2")->activeSelf());
    EXPECT_TRUE(box().useItem(Item::None));
    EXPECT_EQ(count("se SE/SE_Common_Select"), 1);
  }
  // with nothing selected the strip only swallows the tap
  lines.clear();
  engine().tap({slotX(5), -350});
  EXPECT_EQ(lines.size(), 1u) << traceText();
}

TEST_F(ItemSigns, ANewItemsSlotLightsUpOnceAndTheOrderStaysByNumber) {
  startGame([](SaveData& s) {
    s.Item4 = 1;
    s.Item5 = 1;
  });
  EXPECT_FALSE(obj("ItemBoxFlash")->activeSelf());
  controller<GameDirector>()->releaseFlag(Step::MarbleFound);  // the marble, item 3, goes in front
  EXPECT_EQ(save().Box1, 3);
  EXPECT_EQ(save().Box2, 4);
  wait(0.15);
  std::string lit = dumpOf("ItemBoxFlash");
  EXPECT_NE(lit.find(R"("active":true,"x":-240,"y":-350)"), std::string::npos) << lit;
  EXPECT_NE(lit.find(R"("sprite":"UI_SlotFlash","alpha":1)"), std::string::npos) << lit;
  wait(0.7);
  EXPECT_NE(dumpOf("ItemBoxFlash").find(R"("active":false)"), std::string::npos);
}

}  // namespace
}  // namespace tv::test

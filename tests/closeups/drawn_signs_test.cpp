// Signs that are drawn and nothing else: the sleeping shark boy's "…" at a tap that wakes
// nothing, and the crab's run left in the sand once it ends. Neither sounds nor changes the
// save, and the crab keeps its timing.

#include <string>
#include <vector>

#include "closeups/Zoom1BtnController.h"
#include "closeups/Zoom2BtnController.h"
#include "closeups/Zoom3BtnController.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

class DrawnSigns : public GameFixture {
 protected:
  bool active(const std::string& name) { return obj(name)->activeInHierarchy(); }
  float alpha(const std::string& name) { return obj(name)->image()->color.a; }
  // The straw mat with the shark boy asleep on it, the coconut and the bell held.
  void atTheSleeper() {
    startGame([](SaveData& s) {
      s.setDone(Step::MatOnBellMark);
      s.Item4 = 1;
      s.Item7 = 1;
    });
    controller<Zoom1BtnController>()->openZoom1(Zoom1View::StrawMatPlace);
    controller<Zoom2BtnController>()->openZoom2(Zoom2View::StrawMat);
    wait(0.5);
  }
};

TEST_F(DrawnSigns, TheSleepingSharkBoyAnswersAWrongTryWithSilentDots) {
  atTheSleeper();
  const std::string before = save().toJson();
  for (const char* slot : {"", "ItemWhiteButton1"}) {  // nothing held, then the coconut
    SCOPED_TRACE(slot);
    if (*slot) press(slot);
    lines.clear();
    press("Zoom2Btn2");
    wait(0.2);
    ASSERT_TRUE(active("Zoom2Dots"));
    EXPECT_EQ(obj("Zoom2Dots")->image()->sprite, "UI_BubbleDots");
    EXPECT_FLOAT_EQ(alpha("Zoom2Dots"), 1);
    // over the mat beside him, below the top banner (its lower edge at 464)
    const Vec2 at = obj("Zoom2Dots")->position();
    EXPECT_GT(at.y, 300);
    EXPECT_LT(at.y + obj("Zoom2Dots")->worldSize().y / 2, 464);
    EXPECT_EQ(lines.size(), 1u) << traceText();  // the tap alone
    EXPECT_FALSE(active("Zoom2F"));
    wait(1.3);
    EXPECT_FALSE(active("Zoom2Dots"));
  }
  EXPECT_EQ(save().toJson(), before);
  // the bell wakes nothing either but is taken: no dots
  press("ItemWhiteButton2");
  press("Zoom2Btn2");
  EXPECT_FALSE(active("Zoom2Dots"));
  EXPECT_TRUE(save().done(Step::BellOnMat));
}

TEST_F(DrawnSigns, TheCrabsRunStaysInTheSandOnceItEnds) {
  startGame();
  controller<Zoom3BtnController>()->openZoom3(Zoom3View::Crab);
  wait(14.59);
  EXPECT_FALSE(active("North_03_RockyZZ_Steps"));
  wait(0.02);  // the last step home begins at 14.6 s
  ASSERT_TRUE(active("North_03_RockyZZ_Steps"));
  EXPECT_EQ(obj("North_03_RockyZZ_Steps")->image()->sprite, "North_03_RockyZZ_Steps");
  EXPECT_LT(alpha("North_03_RockyZZ_Steps"), 0.2f);
  wait(0.6);
  EXPECT_FLOAT_EQ(alpha("North_03_RockyZZ_Steps"), 1);
  EXPECT_EQ(obj("North_03_RockyZZ_O")->position(), (Vec2{0, -50}));
  wait(30);
  EXPECT_TRUE(active("North_03_RockyZZ_Steps"));
  // opened again, the crab runs again and the sand is clear until it is done
  controller<Zoom3BtnController>()->closeZoom3();
  controller<Zoom3BtnController>()->openZoom3(Zoom3View::Crab);
  EXPECT_FALSE(active("North_03_RockyZZ_Steps"));
  wait(14.5);
  EXPECT_FALSE(active("North_03_RockyZZ_Steps"));
  wait(1);
  EXPECT_TRUE(active("North_03_RockyZZ_Steps"));
}

}  // namespace
}  // namespace tv::test

// A reaction bubble shown near the top of the screen must keep every drawn pixel clear of the
// menu button, the top banner, the item box strip and the screen's edges: a bubble under the
// button hides what the character asks for.

#include <string>

#include "support/Png.h"
#include "zoom1_helpers.h"

namespace tv::test {
namespace {

struct Rect {
  float l, b, r, t;
  bool holds(float x, float y) const { return x > l && x < r && y > b && y < t; }
};

class BubbleClearance : public Zoom1Test {
 protected:
  Rect rectOf(const std::string& name, float margin = 0) const {
    GameObject* o = obj(name);
    EXPECT_TRUE(o && o->activeInHierarchy()) << name << " is not shown";
    if (!o) return {};
    Vec2 c = o->position(), s = o->worldSize();
    return {c.x - s.x / 2 - margin, c.y - s.y / 2 - margin, c.x + s.x / 2 + margin, c.y + s.y / 2 + margin};
  }

  // Every opaque pixel of the bubble's picture, placed in the bubble's rectangle, lies off the
  // menu button (with a little room for the pop-up's overshoot), under the banner, above the
  // item strip and on the screen.
  void expectClear(const std::string& bubble, const std::string& sprite) {
    ASSERT_TRUE(active(bubble));
    ASSERT_EQ(obj(bubble)->image()->sprite, sprite);
    auto png = loadPng(TV_BINARY_DIR "/assets/sprites/" + sprite + ".png");
    ASSERT_TRUE(png) << sprite;
    const Rect box = rectOf(bubble);
    const Rect keepOff[] = {rectOf("MenuButton", 6), rectOf("bannerView1"), rectOf("ItemBoxBg")};
    const char* names[] = {"the menu button", "the top banner", "the item strip"};
    int hits[3] = {0, 0, 0}, offScreen = 0;
    for (int y = 0; y < png->h; ++y)
      for (int x = 0; x < png->w; ++x) {
        if (png->at(x, y)[3] < 32) continue;
        float wx = box.l + (x + 0.5f) / png->w * (box.r - box.l);
        float wy = box.t - (y + 0.5f) / png->h * (box.t - box.b);
        for (int k = 0; k < 3; ++k) hits[k] += keepOff[k].holds(wx, wy);
        offScreen += wx < -289 || wx > 289;
      }
    for (int k = 0; k < 3; ++k) EXPECT_EQ(hits[k], 0) << sprite << " pixels under " << names[k];
    EXPECT_EQ(offScreen, 0) << sprite << " pixels off the screen's side";
  }
};

TEST_F(BubbleClearance, TheSharkBoysWishForTheSquidStaysClearOfTheMenuButton) {
  startWith({1, 14, 20}, {6});
  openView(Zoom1View::SmallIsland);
  selectItem(6);
  tapHotspot(2);
  wait(0.6);  // the pop-up has settled
  expectClear("Zoom1F", "F11");
}

TEST_F(BubbleClearance, TheChefsWishForTheSkilletStaysClearOfTheMenuButton) {
  startWith({1, 14, 15, 19, 20});
  openView(Zoom1View::StrawMatPlace);
  tapHotspot(2);  // the straw mat, one level closer
  press("Zoom2Btn3");
  wait(0.6);
  expectClear("Zoom2F", "F8");
}

}  // namespace
}  // namespace tv::test

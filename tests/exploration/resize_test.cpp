// A screen that changes its size (a phone's address bar folding away, a phone turned, a window
// resized) refits the running scene at once: camera, scalers, sheets and bands as a scene started
// on that screen has them, the whole 578-unit width and both wall arrows on it.

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

struct Screen {
  int w, h;
};

class Resize : public GameFixture {
 protected:
  // A returning player's game on this screen, the close-up of the reef open or not.
  void startOn(Screen s, bool closeUp) {
    engine().device().screenWidth = s.w;
    engine().device().screenHeight = s.h;
    startGame();
    wait(5);  // the banners are shown
    if (closeUp) {
      press("NorthBtn1");
      wait(1);
    }
  }

  // Every object's place, size, activity and canvas scaler, and the camera: what a fit decides.
  std::vector<std::string> layout() const {
    std::vector<std::string> out;
    char line[256];
    std::snprintf(line, sizeof line, "camera %.3f", engine().scene()->camera->orthographicSize);
    out.push_back(line);
    for (const auto& r : engine().scene()->roots())
      visitTree(*r, [&](GameObject& o) {
        const Vec2 c = o.position(), s = o.worldSize();
        std::snprintf(line, sizeof line, "%s in %s: %d %.2f %.2f %.2f %.2f", o.name.c_str(),
                      o.parent() ? o.parent()->name.c_str() : "-", o.activeInHierarchy(), c.x, c.y, s.x, s.y);
        std::string l = line;
        if (o.canvas()) {
          std::snprintf(line, sizeof line, " scaler %.2f x %.2f", o.canvas()->referenceResolution.x,
                        o.canvas()->referenceResolution.y);
          l += line;
        }
        out.push_back(l);
      });
    // objects made on a resize (the bands of a backdrop) come later in their parent's children
    // the ads' objects live as long as their requests, which a second start of the scene inherits
    out.erase(
        std::remove_if(out.begin(), out.end(), [](const std::string& l) { return l.rfind("bannerView", 0) == 0; }),
        out.end());
    std::sort(out.begin(), out.end());
    return out;
  }

  // The game's 578 units and both arrows lie on the screen, in its pixels.
  void expectWholeWidth(Screen s) const {
    const ScreenMap map(engine(), 0, 0, static_cast<float>(s.w), static_cast<float>(s.h));
    const ScreenRect strip = map.gameStrip();
    EXPECT_GE(strip.x, -0.5f) << s.w << " x " << s.h;
    EXPECT_LE(strip.x + strip.w, s.w + 0.5f) << s.w << " x " << s.h;
    for (const char* arrow : {"LButton", "RButton"}) {
      const GameObject* a = obj(arrow);
      ASSERT_NE(a, nullptr);
      const ScreenRect r = map.toScreen(a->position(), a->worldSize());
      EXPECT_GE(r.x, 0) << arrow << " on " << s.w << " x " << s.h;
      EXPECT_LE(r.x + r.w, static_cast<float>(s.w)) << arrow << " on " << s.w << " x " << s.h;
      EXPECT_GE(r.y, 0) << arrow << " on " << s.w << " x " << s.h;
      EXPECT_LE(r.y + r.h, static_cast<float>(s.h)) << arrow << " on " << s.w << " x " << s.h;
    }
  }

  // The lines only one of two layouts has, for a failure's message.
  static std::string difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> onlyA, onlyB;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyA));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyB));
    std::string out;
    for (const auto& l : onlyA) out += "- " + l + "\n";
    for (const auto& l : onlyB) out += "+ " + l + "\n";
    return out;
  }

  // What a game started afresh on the screen lays out.
  std::vector<std::string> freshLayout(Screen s, bool closeUp) {
    engine().resizeScreen(s.w, s.h);
    loadGame(5.5);
    if (closeUp) {
      press("NorthBtn1");
      wait(1);
    }
    return layout();
  }
};

TEST_F(Resize, ARunningGameRefitsAtOnceAsAFreshStartWouldFit) {
  const Screen loaded{360, 720}, taller{360, 800}, turned{800, 360};
  for (const bool closeUp : {false, true}) {
    SCOPED_TRACE(closeUp ? "with the reef's close-up open" : "at the north wall");
    startOn(loaded, closeUp);
    expectWholeWidth(loaded);
    const std::uint64_t before = engine().changeCount();

    engine().resizeScreen(taller.w, taller.h);
    EXPECT_GT(engine().changeCount(), before) << "the next frame is drawn with the new fit";
    expectWholeWidth(taller);
    const std::vector<std::string> resized = layout();

    // the top banner, shown before, sits on the screen's new top edge
    const GameObject* banner = obj("bannerView1");
    ASSERT_TRUE(banner && banner->activeInHierarchy());
    EXPECT_FLOAT_EQ(banner->position().y + banner->worldSize().y / 2, engine().scene()->camera->orthographicSize);

    engine().resizeScreen(turned.w, turned.h);
    expectWholeWidth(turned);
    engine().resizeScreen(taller.w, taller.h);
    const std::vector<std::string> back = layout();
    EXPECT_EQ(back, resized) << "on its side and back\n" << difference(resized, back);
    EXPECT_EQ(count("scene 03_GameScene"), 0) << "no scene reload refits it";

    const std::vector<std::string> fresh = freshLayout(taller, closeUp);
    EXPECT_EQ(resized, fresh) << difference(resized, fresh);
  }
}

TEST_F(Resize, TheSameSizeAgainChangesNothing) {
  startOn({360, 800}, false);
  const std::vector<std::string> before = layout();
  const std::uint64_t changes = engine().changeCount();
  engine().resizeScreen(360, 800);
  EXPECT_EQ(engine().changeCount(), changes);
  EXPECT_EQ(layout(), before);
}

}  // namespace
}  // namespace tv::test

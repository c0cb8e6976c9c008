// Idle means idle: at the north wall with nothing open, a few seconds after a step, the game
// has no delayed call pending and no tween running, so the window has nothing to draw.

#include "game/PlayThrough.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

class Idle : public GameFixture {
 protected:
  void playSection(const play::Section& s) {
    const std::string path = dataDir + "/section.txt";
    std::ofstream out(path);
    for (const std::string& l : s.lines) out << l << "\n";
    out.close();
    playScript(path);
  }
};

TEST_F(Idle, AfterEveryStepTheWallViewWaitsForTheNextTap) {
  auto all = play::readSections();
  engine().loadScene("01_SplashScene");
  wait(0);
  for (const play::Section& s : all) {
    if (s.name == "escape") break;
    playSection(s);
    if (HasFatalFailure()) return;
    if (s.name.rfind("step ", 0) != 0) continue;
    wait(3);
    EXPECT_LT(engine().nextDue(), 0) << "a delayed call pending at " << engine().nextDue() << " after " << s.name;
    EXPECT_FALSE(engine().tweensRunning()) << "a tween running after " << s.name;
  }
}

}  // namespace
}  // namespace tv::test

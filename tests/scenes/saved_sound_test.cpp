// The sound switches kept in the save hold from the game's first moment, whatever scene it starts
// in: music switched off never sounds (so the window's audio device can sleep on a silent wall),
// effects switched off never sound, and taking the switches on adds nothing to the trace.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Sound.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

// An audio device as the window's: it starts at full volume and mixes what it is asked to.
class Speaker : public AudioOut {
 public:
  void playEffect(const std::string&, const std::string& path, float volume, float, bool) override {
    if (volume * effects_ > 0) heard.push_back(path);
  }
  void fadeOutEffect(const std::string&, float) override {}
  void playMusic(const std::string&, float volume, bool) override {
    playing_ = true;
    rate_ = volume;
    musicStarts += 1;
    listen();
  }
  void stopMusic() override { playing_ = false; }
  void setVolumes(float music, float effects) override {
    bgm_ = music;
    effects_ = effects;
    listen();
  }

  std::vector<std::string> heard;  // every sound that reached the speaker at some volume
  int musicStarts = 0;

 private:
  void listen() {
    if (playing_ && rate_ * bgm_ > 0) heard.emplace_back("music");
  }
  bool playing_ = false;
  float rate_ = 1, bgm_ = 1, effects_ = 1;
};

struct Start {
  const char* scene;
  bool bgm, se;
  const char* press;  // a button that plays an effect, once the scene takes taps
  double settle;      // seconds until it does
  std::vector<std::string> heard;
};

void PrintTo(const Start& s, std::ostream* os) {
  *os << s.scene << (s.bgm ? " music on" : " music off") << (s.se ? ", effects on" : ", effects off");
}

class SavedSound : public GameFixture, public testing::WithParamInterface<Start> {};

TEST_P(SavedSound, HoldsFromTheFirstScene) {
  const Start& c = GetParam();
  startFrom([&](SaveData& s) {
    s.Tutorial = false;
    s.DL = false;
    s.Clear = true;  // no review prompt over the result's buttons
    s.BGM = c.bgm;
    s.SE = c.se;
  });
  // the window opens its audio device once the first scene has started
  engine().loadScene(c.scene);
  wait(0);
  auto owned = std::make_unique<Speaker>();
  Speaker& speaker = *owned;
  sound().setOutput(std::move(owned));
  wait(c.settle);
  EXPECT_EQ(sound().BaseVolumeBGM(), c.bgm ? 1 : 0);
  EXPECT_EQ(sound().BaseVolumeSE(), c.se ? 1 : 0);
  press(c.press);
  wait(10);

  EXPECT_EQ(speaker.heard, c.heard) << traceText();
  if (std::string(c.scene) == "03_GameScene") {
    EXPECT_EQ(speaker.musicStarts, 1) << "the wall's music is started, audible or not";
    EXPECT_TRUE(linesMatching("volume").empty()) << traceText();
  }
}

const std::string kMusic = "music";
const std::string kTurn = "SE/SE_Common_Move";
const std::string kJingle = "SE/SE_Result";
const std::string kSelect = "SE/SE_Common_Select";

INSTANTIATE_TEST_SUITE_P(Switches, SavedSound,
                         testing::Values(Start{"03_GameScene", false, true, "RButton", 5, {kTurn}},
                                         Start{"03_GameScene", true, false, "RButton", 5, {kMusic}},
                                         Start{"03_GameScene", false, false, "RButton", 5, {}},
                                         Start{"03_GameScene", true, true, "RButton", 5, {kMusic, kTurn}},
                                         Start{"02_TitleScene", true, false, "CreditBtn", 1.5, {}},
                                         Start{"01_SplashScene", true, false, "Btn_New", 3.9, {kMusic}},
                                         Start{"04_ResultScene", true, false, "TitleBtn", 8.5, {}},
                                         Start{"04_ResultScene", true, true, "TitleBtn", 8.5, {kJingle, kSelect}}));

}  // namespace
}  // namespace tv::test

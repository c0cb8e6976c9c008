/*
 * Plays the splash scene in simulated time and checks what it leaves behind: timed trace lines,
 * sound volumes, the save file, camera and canvas sizes. The tests load the scene at time 0, and
 * the waits land just before or after a step of its schedule: sound switches at 0.2 s, logo sound
 * at 0.5 s, title at 2.4 s. The record and the screen size are set up before the scene loads. The
 * parameterized suites derive from SplashTest, so they share its startSplash.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Sound.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

class SplashTest : public GameFixture {
 protected:
  void startSplash() {
    engine().loadScene("01_SplashScene");
    engine().advanceTo(0);
  }
};

TEST_F(SplashTest, RunsItsScheduleAndHandsOverToTheTitle) {
  startSplash();
  wait(3);
  const std::vector<std::string> expected = {
      "0.000 scene 01_SplashScene", "0.000 fps 60",
      "0.200 volume bgm 1",         "0.200 volume se 1",
      "0.500 se SE/SE_Splash_Logo", "1.500 analytics app_open",
      "2.400 scene 02_TitleScene",
  };
  std::vector<std::string> upToTitle;
  // Ad lines are skipped because they are not part of the schedule under test, and copying stops
  // at the title's own line, so nothing the title scene traces later can break the comparison.
  for (const auto& l : lines) {
    if (l.find(" ad ") != std::string::npos) continue;
    upToTitle.push_back(l);
    if (event(l) == "scene 02_TitleScene") break;
  }
  EXPECT_EQ(upToTitle, expected) << traceText();
  EXPECT_EQ(device().targetFrameRate(), 60);
  EXPECT_EQ(linesMatching("error").size(), 0u) << traceText();
}

struct SoundCase {
  bool bgm, se;
};

class SplashSoundTest : public SplashTest, public testing::WithParamInterface<SoundCase> {};

// The saved switches reach the sound manager at 0.2 s, before the logo sound at 0.5 s: with
// sound effects off the logo is silent.
TEST_P(SplashSoundTest, AppliesTheSavedSoundSettingsBeforeTheLogoSound) {
  const SoundCase c = GetParam();
  startFrom([&](SaveData& s) {
    s.BGM = c.bgm;
    s.SE = c.se;
  });
  startSplash();
  // 0.45 s lies between the two steps: the switches have been applied at 0.2 s and the logo sound
  // has not yet been asked for.
  wait(0.45);
  EXPECT_FLOAT_EQ(sound().BaseVolumeBGM(), c.bgm ? 1 : 0);
  EXPECT_FLOAT_EQ(sound().BaseVolumeSE(), c.se ? 1 : 0);
  EXPECT_DOUBLE_EQ(timeOf(std::string("volume bgm ") + (c.bgm ? "1" : "0")), 0.2) << traceText();
  EXPECT_DOUBLE_EQ(timeOf(std::string("volume se ") + (c.se ? "1" : "0")), 0.2) << traceText();
  EXPECT_TRUE(linesMatching("se SE/").empty());
  wait(0.1);
  // The trace holds the logo sound even with effects off, since it records the request; silence
  // comes from the base volume of 0 checked next.
  EXPECT_DOUBLE_EQ(timeOf("se SE/SE_Splash_Logo"), 0.5);
  EXPECT_FLOAT_EQ(sound().BaseVolumeSE(), c.se ? 1 : 0);
  wait(2);
  ASSERT_EQ(engine().scene()->name, "02_TitleScene");
  EXPECT_FLOAT_EQ(sound().BaseVolumeBGM(), c.bgm ? 1 : 0);
  EXPECT_FLOAT_EQ(sound().BaseVolumeSE(), c.se ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Switches, SplashSoundTest,
                         testing::Values(SoundCase{true, true}, SoundCase{false, true}, SoundCase{true, false},
                                         SoundCase{false, false}),
                         [](const testing::TestParamInfo<SoundCase>& i) {
                           return std::string(i.param.bgm ? "MusicOn" : "MusicOff") +
                                  (i.param.se ? "EffectsOn" : "EffectsOff");
                         });

// The record is first read at 0.2 s: a file replaced before then is the one that counts.
TEST_F(SplashTest, ReadsTheSaveFileAtTheSoundSettingsStep) {
  startFrom([](SaveData& s) { s.SE = true; });
  startSplash();
  wait(0.15);
  EXPECT_TRUE(linesMatching("volume").empty());
  // At 0.15 s the scene has traced no volume yet, so this replacement must win over the record
  // with effects on; the next wait ends at 0.25 s, past the read.
  writeSaveFile(R"({"SE":false,"BGM":false})");
  wait(0.1);
  EXPECT_EQ(count("volume se 0"), 1) << traceText();
  EXPECT_EQ(count("volume bgm 0"), 1) << traceText();
  EXPECT_FALSE(save().SE);
}

TEST_F(SplashTest, WritesNoSaveFile) {
  startSplash();
  // Stops 0.1 s short of the title, so the result covers the splash scene alone.
  wait(2.3);
  EXPECT_EQ(count("save"), 0);
  EXPECT_FALSE(readSaveFile().has_value());
}

struct ScreenCase {
  int w, h;
  float ortho, referenceHeight;
};

class SplashScreenTest : public SplashTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(SplashScreenTest, FitsTallScreens) {
  const ScreenCase c = GetParam();
  device().screenWidth = c.w;
  device().screenHeight = c.h;
  startSplash();
  EXPECT_NEAR(engine().scene()->camera->orthographicSize, c.ortho, 0.01);
  const Vec2 ref = obj("CanvasSplash")->canvas()->referenceResolution;
  EXPECT_FLOAT_EQ(ref.x, 578);
  EXPECT_NEAR(ref.y, c.referenceHeight, 0.02);
}

// The camera size is half the visible height. At 1080x2400, 578 units across need 578 * 2400 /
// 1080 = 1284.44 units of height, half of which is 642.22. The 550 and 551 wide screens sit on
// either side of a step: one pixel of width moves the canvas height from 1254.26 to 1028.
INSTANTIATE_TEST_SUITE_P(Screens, SplashScreenTest,
                         testing::Values(ScreenCase{1080, 1920, 514, 1028}, ScreenCase{1080, 2340, 626.17f, 1254.26f},
                                         ScreenCase{550, 1000, 627.13f, 1254.26f}, ScreenCase{551, 1000, 524.5f, 1028},
                                         ScreenCase{1536, 2048, 514, 1028}, ScreenCase{1080, 2400, 642.22f, 1284.44f}),
                         [](const testing::TestParamInfo<ScreenCase>& i) {
                           return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

TEST_F(SplashTest, IgnoresTaps) {
  startSplash();
  // Waits until the logo sound has played, so the single effect line expected at the end is the
  // logo's and a tap that made a sound would raise the count.
  wait(0.6);
  press("SplashLogo");
  press("SplashBg");
  wait(1.9);
  EXPECT_DOUBLE_EQ(timeOf("scene 02_TitleScene"), 2.4);
  EXPECT_EQ(linesMatching("se SE/").size(), 1u) << traceText();
}

}  // namespace
}  // namespace tv::test

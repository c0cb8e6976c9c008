// A game played from the screenshots alone: taps at world points, never by object name. When a
// picture or a hotspot moves under one of its taps the game stops short of where the player got.

#include "game/PlayThrough.h"

namespace tv::play {
namespace {

inline const char* kBySight = TV_SOURCE_DIR "/tests/scripts/by_sight_360x780.txt";

TEST(BySight, TheTapsOfAPhonePlayerReachTheThreeAxes) {
  auto script = readFile(kBySight);
  ASSERT_TRUE(script) << kBySight;
  // drawn for 360 x 780; the taller phone keeps the same world layout in the middle of its screen
  for (const char* screen : {"360x780", "360x800"}) {
    SCOPED_TRACE(screen);
    TempDir data;
    GameRun run = runGame(data.path, *script, {}, {"--screen", screen});
    ASSERT_EQ(run.exitCode, 0) << run.traceText();
    EXPECT_EQ(run.stderrText, "");
    EXPECT_FALSE(run.hasTraceKind("error")) << run.traceText();
    EXPECT_FALSE(run.hasTraceKind("warning")) << run.traceText();
    EXPECT_FALSE(run.hasTraceKind("url")) << "a tap meant for a picture opened a link";

    auto file = readSaveFile(data.path);
    ASSERT_TRUE(file);
    EXPECT_EQ(firstOpenStep(*file), 43);
    EXPECT_EQ(intField(*file, "HintNum"), 43);
    EXPECT_FALSE(file->get("Clear")->asBool());
  }
}

}  // namespace
}  // namespace tv::play

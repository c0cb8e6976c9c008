#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunCommand.h"

namespace {

struct GameRun {
  int status;
  std::string out;
};

// Runs the game headless on a script and collects stdout (and stderr).
GameRun runGame(const std::string& script, const std::string& args = "") {
  auto dir = std::filesystem::temp_directory_path() / ("tv-driver-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string scriptFile = (dir / "script.txt").string();
  std::ofstream(scriptFile) << script;
  std::string cmd = std::string(TV_BINARY_DIR "/torvanel --headless --scene 00_DemoScene --data-dir ") + dir.string() +
                    " --script " + scriptFile + " " + args + " 2>&1";
  const auto [st, out] = tv::test::runCommand(cmd);
  return GameRun{WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}

TEST(Driver, PressWaitAndDumpAppearOnTheTrace) {
  GameRun r = runGame("wait 1.5\npress DemoButton # a comment\nwait 0.25\ndump DemoLabel\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("0.000 scene 00_DemoScene\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("1.500 tap 0.0 -320.0 DemoButton\n1.500 se SE/SE_Common_Select\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("object {\"name\":\"DemoLabel\",\"parent\":\"DemoCanvas\",\"active\":true"), std::string::npos)
      << r.out;
}

TEST(Driver, StateDumpHasSceneTimeSaveAndObjects) {
  GameRun r = runGame("wait 2\ndump\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("state {\"scene\":\"00_DemoScene\",\"time\":2,\"save\":"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"objects\":[{\"name\":\"Main Camera\""), std::string::npos) << r.out;
}

TEST(Driver, SameScriptAndSeedGiveTheSameTrace) {
  const std::string script = "wait 0.3\npress DemoButton\nwait 1\ntap 0 -320\nwait 2\ndump\n";
  GameRun a = runGame(script, "--seed 7");
  GameRun b = runGame(script, "--seed 7");
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.out, b.out);
}

TEST(Driver, ScriptErrorsExitTwoWithTheirMessage) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"frobnicate\n", "script error: line 1: unknown command: frobnicate"},
      {"wait 1\npress NoSuchThing\n", "script error: line 2: no such active object: NoSuchThing"},
      {"wait soon\n", "script error: line 1: wait needs a number of seconds"},
  };
  for (const auto& c : cases) {
    GameRun r = runGame(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
}

TEST(Driver, ScreenshotIsWrittenHeadless) {
  auto file = std::filesystem::temp_directory_path() / ("tv-shot-" + std::to_string(::getpid()) + ".png");
  GameRun r = runGame("wait 1\nscreenshot " + file.string() + "\n", "--screen 270x480");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_GT(std::filesystem::file_size(file), 100u);
  std::filesystem::remove(file);
}

}  // namespace

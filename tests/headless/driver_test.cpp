/*
 * Runs the built game as a child process on short scripts in the demo scene and judges it from
 * outside, by its exit status and printed text. game() gives the start of the shell command, and
 * runGame() writes the script, runs the command and returns both results for the tests to search.
 * Calls in one test process share a folder for the script and the saved data, so a run starts with
 * what the one before it left there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunCommand.h"

namespace {

// status is the exit code, or -1 when the command did not exit normally; out holds both output
// streams in one string.
struct GameRun {
  int status;
  std::string out;
};

enum class Frontend { Headless, Window };

// The game headless, or in a window on SDL's dummy video driver, where a script plays in real
// time and a hang is cut off.
std::string game(Frontend f) {
  // The variable settings in front of the program name need a shell to run the command. timeout
  // exits with 124 when the 60 seconds are up, so a hang fails the checks for 0 and for 2 alike.
  return f == Frontend::Headless ? TV_BINARY_DIR "/torvanel --headless"
                                 : "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 " TV_BINARY_DIR "/torvanel";
}

// Runs the game on a script and collects stdout (and stderr).
GameRun runGame(const std::string& script, const std::string& args = "", Frontend f = Frontend::Headless) {
  auto dir = std::filesystem::temp_directory_path() / ("tv-driver-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string scriptFile = (dir / "script.txt").string();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the game opens it.
  std::ofstream(scriptFile) << script;
  std::string cmd =
      game(f) + " --scene 00_DemoScene --data-dir " + dir.string() + " --script " + scriptFile + " " + args + " 2>&1";
  const auto [st, out] = tv::test::runCommand(cmd);
  return GameRun{WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}

TEST(Driver, PressWaitAndDumpAppearOnTheTrace) {
  GameRun r = runGame("wait 1.5\npress DemoButton # a comment\nwait 0.25\ndump DemoLabel\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("0.000 scene 00_DemoScene\n"), std::string::npos) << r.out;
  // Both lines carry 1.500 because the tap and its sound fall at the same moment, right after the
  // first wait; searching for them as one string also proves that nothing is printed in between.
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
  // Script lines count from 1. The common C number parsers accept nan and inf, and 1e999 overflows
  // a double to infinity, so a parsed wait still has to be checked for being finite and not
  // negative.
  const Case cases[] = {
      {"frobnicate\n", "script error: line 1: unknown command: frobnicate"},
      {"wait 1\npress NoSuchThing\n", "script error: line 2: no such active object: NoSuchThing"},
      {"wait soon\n", "script error: line 1: wait needs a number of seconds"},
      {"wait 1\nwait nan\n", "script error: line 2: wait needs a number of seconds"},
      {"wait -nan\n", "script error: line 1: wait needs a number of seconds"},
      {"wait inf\n", "script error: line 1: wait needs a number of seconds"},
      {"wait 1e999\n", "script error: line 1: wait needs a number of seconds"},
      {"wait -0.5\n", "script error: line 1: wait needs a number of seconds"},
      {"type 1ABC\n", "script error: line 1: no text field is open"},
  };
  for (const auto& c : cases) {
    GameRun r = runGame(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
  // the window's driver rejects a wait that is no time as well, and ends
  GameRun w = runGame("wait nan\nwait 1000\n", "", Frontend::Window);
  // Had the nan been let through, the wait of 1000 real seconds would run into the timeout and
  // give 124 instead of 2.
  EXPECT_EQ(w.status, 2) << w.out;
  EXPECT_NE(w.out.find("script error: line 1: wait needs a number of seconds"), std::string::npos) << w.out;
}

TEST(Driver, AScriptThatIsAFolderIsAScriptError) {
  // A folder apart from the one runGame() uses, so removing it at the end takes no other test's
  // files.
  auto folder = std::filesystem::temp_directory_path() / ("tv-driver-folder-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (Frontend f : {Frontend::Headless, Frontend::Window}) {
    std::string cmd =
        game(f) + " --scene 00_DemoScene --data-dir " + folder.string() + " --script " + folder.string() + " 2>&1";
    const auto [st, out] = tv::test::runCommand(cmd);
    EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, 2) << out;
    EXPECT_NE(out.find("script error: " + folder.string() + " is a directory"), std::string::npos) << out;
  }
  std::filesystem::remove_all(folder);
}

// quit ends the game in the window too, not only the script: what follows never runs
TEST(Driver, QuitEndsTheGameInBothFrontends) {
  for (Frontend f : {Frontend::Headless, Frontend::Window}) {
    GameRun r = runGame("wait 0.2\ndump DemoLabel\nquit\nwait 1000\ndump DemoLabel\n", "", f);
    EXPECT_EQ(r.status, 0) << r.out;
    size_t first = r.out.find("object {\"name\":\"DemoLabel\"");
    EXPECT_NE(first, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("object {", first + 1), std::string::npos) << "played on past quit: " << r.out;
  }
}

TEST(Driver, ScreenshotIsWrittenHeadless) {
  auto file = std::filesystem::temp_directory_path() / ("tv-shot-" + std::to_string(::getpid()) + ".png");
  GameRun r = runGame("wait 1\nscreenshot " + file.string() + "\n", "--screen 270x480");
  EXPECT_EQ(r.status, 0) << r.out;
  // file_size throws when the file is missing, which fails the test too; the bound rules out an
  // empty file.
  EXPECT_GT(std::filesystem::file_size(file), 100u);
  std::filesystem::remove(file);
}

}  // namespace

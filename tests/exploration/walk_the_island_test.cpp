/*
 * Plays a first run from an empty data directory in a separate headless process and checks its
 * printed trace. The script's output is split into lines, which must contain the wanted pieces in
 * order: story, help, banners, then a close look and a turn on each of the four walls. The last
 * line, a state dump, must show the north wall again with the tutorial over.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"

namespace {

// Runs the built program on a script and returns its output by lines, with error output mixed in.
// The seed is fixed so that runs repeat. status becomes the exit code, or -1 if the program did
// not exit normally.
std::vector<std::string> runScript(const std::string& script, const std::filesystem::path& dataDir, int* status) {
  std::filesystem::create_directories(dataDir);
  std::string cmd = std::string(TV_BINARY_DIR "/torvanel --headless --scene 03_GameScene --seed 1 --data-dir ") +
                    dataDir.string() + " --script " + script + " 2>&1";
  const auto [st, out] = tv::test::runCommand(cmd);
  *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Finds `want` in order, each one after the previous; returns the first one missing.
std::string firstMissing(const std::vector<std::string>& lines, const std::vector<std::string>& want) {
  size_t at = 0;
  for (const std::string& w : want) {
    while (at < lines.size() && lines[at].find(w) == std::string::npos) ++at;
    // The search ran off the end, so this piece is the first one missing or out of place. An empty
    // result therefore means that all were found.
    if (at == lines.size()) return w;
    // Steps past the matched line, so one line cannot serve two wanted pieces. The repeated shown
    // entries each need a line of their own.
    ++at;
  }
  return {};
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

TEST(WalkTheIsland, AFirstRunReadsTheStoryAndHelpThenTurnsRoundLookingCloserOnEveryWall) {
  // The process id keeps test processes running side by side out of each other's save.
  auto dir = std::filesystem::temp_directory_path() / ("tv-walk-" + std::to_string(::getpid()));
  // A directory left by an earlier process with the same id would hold a save, and then this would
  // no longer be a first run.
  std::filesystem::remove_all(dir);
  int status = 0;
  auto lines = runScript(TV_SOURCE_DIR "/tests/exploration/walk_the_island.script", dir, &status);
  // Removed before the first assert, so that a failure leaves nothing behind; the output is
  // already in memory.
  std::filesystem::remove_all(dir);
  ASSERT_EQ(status, 0) << joined(lines);

  // This and the next text do not name a canvas. Their place in the list, after the tap on a
  // hotspot or on the back button, says what they are about.
  const std::string shown = R"("group":{"alpha":1,"interactable":true,"blocks":true})";
  const std::string hidden = R"("group":{"alpha":0,"interactable":false,"blocks":false})";
  const std::vector<std::string> want = {
      "0.000 scene 03_GameScene",
      // the story opens at 4.5 s and takes taps once faded in
      "5.100 tap 0.0 0.0 StoryImages",
      "5.700 tap 0.0 0.0 StoryImages",
      // the help follows 0.5 s after the story's last page
      "6.800 tap 0.0 0.0 HelpImages",
      "7.400 tap 0.0 0.0 HelpImages",
      "8.000 tap 0.0 0.0 HelpImages",
      // the banners held back for the first run come 0.4 s after the help
      "8.400 ad banner1 show",
      "8.400 ad banner2 show",
      "8.600 tap -140.0 110.0 NorthBtn1",
      shown,
      "8.900 tap 0.0 -440.0 BackButton",
      "8.900 se SE/SE_Common_Move",
      hidden,
      "9.200 tap 254.0 0.0 RButton",
      "9.200 se SE/SE_Common_Move",
      "9.600 tap -100.0 70.0 EastBtn2",
      shown,
      "9.900 tap 0.0 -440.0 BackButton",
      "9.900 se SE/SE_Common_Move",
      "10.200 tap 254.0 0.0 RButton",
      "10.200 se SE/SE_Common_Move",
      "10.600 tap -145.0 120.0 SouthBtn1",
      shown,
      "10.900 tap 0.0 -440.0 BackButton",
      "10.900 se SE/SE_Common_Move",
      "11.200 tap 254.0 0.0 RButton",
      "11.200 se SE/SE_Common_Move",
      "11.600 tap -40.0 -60.0 WestBtn2",
      shown,
      "11.900 tap 0.0 -440.0 BackButton",
      "11.900 se SE/SE_Common_Move",
      "12.200 tap 254.0 0.0 RButton",
      "12.200 se SE/SE_Common_Move",
  };
  // The missing piece is compared with the empty text, so a failure prints the piece itself along
  // with the whole output.
  EXPECT_EQ(firstMissing(lines, want), "") << joined(lines);

  // back on the north wall, the first run over
  ASSERT_FALSE(lines.empty());
  const std::string& state = lines.back();
  // Searching backwards from position 0 can match only there, so this asks whether the line starts
  // with the word.
  EXPECT_EQ(state.rfind("state ", 0), 0u) << state;
  EXPECT_NE(state.find(R"("Tutorial":false)"), std::string::npos);
  EXPECT_NE(state.find(R"("name":"NorthImage","parent":"NorthCanvas","active":true,"x":0,"y":0)"), std::string::npos);
  EXPECT_NE(state.find(R"("name":"LButton","parent":"GameButtonCanvas","active":true)"), std::string::npos);
}

}  // namespace

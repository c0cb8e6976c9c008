// The first level's steps played by the headless game from saved states, pressing only named
// objects: each script must reach its steps with the trace its sequence leaves.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/RunCommand.h"

namespace {

// Runs the game binary on prepared saves and input scripts, then checks what it printed. For each
// Script, runScript copies the save into a temporary data directory, starts the game with a fixed
// seed and returns its combined output. The test then looks for the trace lines in their order and
// for the save fragments in the last state dump. The name ties a table entry to its two input
// files, its temporary directory and its test name.
struct Script {
  const char* name;                // zoom1_scripts/<name>.save and .txt
  std::vector<std::string> trace;  // lines that must appear, in this order
  std::vector<std::string> save;   // fragments of the last state dump's save record
};

// Lets GoogleTest name the script in a failure message instead of dumping the struct's bytes.
void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

std::string runScript(const Script& s) {
  namespace fs = std::filesystem;
  const std::string src = TV_SOURCE_DIR "/tests/closeups/zoom1_scripts/";
  // The process id and the script name keep test processes running side by side out of each
  // other's directories.
  fs::path dir = fs::temp_directory_path() / ("tv-zoom1-" + std::to_string(::getpid()) + "-" + s.name);
  // Process ids are reused, so a directory left by an earlier run could bear the same name; its
  // contents must not mix with this save.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The game is given this directory as its data directory, so the copy takes the run's writes and
  // the source save stays unchanged.
  fs::copy_file(src + s.name + ".save", dir / "SaveData");
  std::string cmd = std::string(TV_BINARY_DIR "/torvanel --headless --scene 03_GameScene --seed 7 --data-dir ") +
                    dir.string() + " --script " + src + s.name + ".txt 2>&1";
  const auto [st, out] = tv::test::runCommand(cmd);
  // The status is in wait() form, so WIFEXITED must hold before WEXITSTATUS means anything. EXPECT
  // is needed because ASSERT cannot be used in a function that returns a value; the cleanup below
  // also still runs after a failure.
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << out.substr(0, 4000);
  fs::remove_all(dir);
  return out;
}

class Zoom1Scripts : public ::testing::TestWithParam<Script> {};

TEST_P(Zoom1Scripts, ReachTheirStepsWithTheExpectedTrace) {
  const Script& s = GetParam();
  std::string out = runScript(s);
  size_t at = 0;
  for (const std::string& line : s.trace) {
    // The added newline makes the match end where the line ends, so a longer line with the same
    // beginning does not count. Other lines may stand between two expected ones.
    size_t found = out.find(line + "\n", at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << out.substr(0, 6000);
    // The next search starts behind this match, which enforces the order and makes a repeated line
    // need a second occurrence.
    at = found + line.size();
  }
  size_t last = out.rfind("\nstate ");
  ASSERT_NE(last, std::string::npos);
  // Cuts out the one line of the last dump. If the output ends without a newline, find gives npos
  // and substr stops at the end of the text.
  std::string state = out.substr(last, out.find('\n', last + 1) - last);
  for (const std::string& f : s.save) EXPECT_NE(state.find(f), std::string::npos) << f;
}

// The times are exact text with three decimals, so a shift in any sequence breaks its entry. In
// the fork script the walks are 1.3 s apart, and the Correct sound at 13.600 comes 1.0 s after the
// sixth walk at 12.600.
const std::vector<Script> kScripts = {
    {"knife",
     {"5.500 tap -154.0 -134.0 Zoom1Btn1", "5.500 se SE/SE_Game_getItem", "5.500 save"},
     {"\"Flag1\":true", "\"Item1\":1"}},
    {"palm",
     {"6.100 tap 36.0 288.0 Zoom1Btn1", "6.100 se SE/SE_Game_Pachinko", "7.700 se SE/SE_Game_Motion", "7.700 save",
      "8.600 tap 164.0 -114.0 Zoom1Btn2", "8.600 se SE/SE_Game_getItem", "8.600 save"},
     {"\"Flag8\":true", "\"Flag9\":true", "\"Item22\":2", "\"Item4\":1"}},
    {"shark",
     {"5.500 tap 120.0 50.0 Zoom1Btn2", "5.500 se SE/SE_Game_Touch", "7.900 se SE/SE_Game_Shark2",
      "8.300 se SE/SE_Game_Shark2", "8.700 se SE/SE_Game_Shark2", "9.500 se SE/SE_Game_Hit",
      "9.500 se SE/SE_Game_Touch", "11.900 se SE/SE_Game_Fall", "13.500 save"},
     {"\"Flag14\":true"}},
    {"cliff",
     {"5.800 tap 186.0 94.0 Zoom1Btn1", "5.800 se SE/SE_Game_Slide", "5.800 se-fade SE/SE_Game_Slide 2",
      "7.400 se SE/SE_Game_Touch", "9.800 save"},
     {"\"Flag16\":true"}},
    {"fish",
     {"5.500 tap 118.0 42.0 Zoom1Btn3", "5.700 se SE/SE_Game_Heart", "8.100 save", "8.600 se SE/SE_Game_Fishing1",
      "11.700 se SE/SE_Game_Fishing2", "12.100 se SE/SE_Game_Fishing4", "12.100 vibrate",
      "12.900 se SE/SE_Game_Fishing3", "15.300 se SE/SE_Game_getItem", "15.300 save"},
     {"\"Flag24\":true", "\"Flag25\":true", "\"Item9\":2", "\"Item10\":1"}},
    {"cave",
     {"5.800 tap 0.0 0.0 Zoom1Btn1", "5.800 se SE/SE_Game_Bright", "5.800 save"},
     {"\"Flag32\":true", "\"Item12\":2"}},
    {"squid",
     {"5.200 se SE/SE_Game_Shark3", "5.600 se SE/SE_Game_Touch", "6.000 se SE/SE_Game_Fishing1",
      "8.600 se SE/SE_Game_Fishing2", "9.000 vibrate", "9.800 se SE/SE_Game_Fishing3", "12.200 save",
      "14.600 se SE/SE_Game_Heart", "16.200 se SE/SE_Game_Shark3", "16.200 se-fade SE/SE_Game_Shark3 1", "17.800 save",
      "18.100 tap 114.0 240.0 Zoom1Btn3", "18.100 save"},
     {"\"Flag33\":true", "\"Flag34\":true", "\"Flag37\":true", "\"Item13\":2", "\"Item14\":2"}},
    {"fork",
     {"6.100 se SE/SE_Game_Walk", "7.400 se SE/SE_Game_Walk", "8.700 se SE/SE_Game_Walk", "10.000 se SE/SE_Game_Walk",
      "11.300 se SE/SE_Game_Walk", "12.600 se SE/SE_Game_Walk", "13.600 se SE/SE_Game_Correct", "13.600 save"},
     {"\"Flag40\":true", "\"Woods1\":6"}},
    {"raft",
     {"5.500 se SE/SE_Game_Axe2",
      "5.500 save",
      "6.500 tap 0.0 238.0 Zoom1Btn5",
      "6.500 ad banner1 hide",
      "6.500 ad banner2 hide",
      "6.500 ad banner1 destroy",
      "6.500 ad banner2 destroy",
      "6.500 ad banner3 destroy",
      "6.500 ad banner4 destroy",
      "6.500 ad interstitial destroy",
      "8.800 se SE/SE_Game_Touch",
      "12.000 se SE/SE_Game_Shark1",
      "12.800 se SE/SE_Game_Shark1",
      "13.600 se SE/SE_Game_Touch",
      "16.800 se SE/SE_Game_Proud",
      "18.400 se SE/SE_Game_Touch",
      "21.600 se SE/SE_Game_heli",
      "21.600 se-fade SE/SE_Game_heli 2",
      "27.000 bgm-stop",
      "30.000 scene 04_ResultScene"},
     {"\"Flag50\":true", "\"Item26\":2", "\"Item21\":1"}},
};

// The name becomes part of the test's name, so it must be unique in the table and hold letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Steps, Zoom1Scripts, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<Script>& i) { return std::string(i.param.name); });

}  // namespace

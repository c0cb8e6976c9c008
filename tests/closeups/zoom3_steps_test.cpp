// The third level's steps as a player does them: the game run headless on the scripts in
// zoom3_scripts/, which only press named buttons, from a saved game with the steps before done.

#include <fstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"
#include "zoom3_helpers.h"

namespace tv::test {
namespace {

struct StepCase {
  const char* name;
  int firstStep;                    // every step before it is done in the saved game
  const char* script;               // in zoom3_scripts/
  std::vector<int> steps;           // done at the end
  std::vector<int> items;           // held at the end
  std::vector<std::string> expect;  // further lines of the output, in this order
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

const std::vector<StepCase> kSteps = {
    {"TopBlueDrawer", 3, "steps03_04.txt", {3, 4}, {2}, {}},
    {"RustedBox", 10, "steps10_11.txt", {10, 11}, {5}, {}},
    {"BottomBlueDrawer", 17, "steps17_18.txt", {17, 18}, {7}, {}},
    {"WoodenBox", 21, "steps21_22.txt", {21, 22}, {8}, {}},
    {"MiddlePurpleDrawer", 35, "steps35_36.txt", {35, 36}, {14}, {}},
    {"BottomPurpleDrawer", 38, "steps38_39.txt", {38, 39}, {15}, {}},
    {"MiddleBlueDrawer", 44, "steps44_45.txt", {44, 45}, {18}, {}},
    {"TopPurpleDrawer", 47, "steps47_48.txt", {47, 48}, {19}, {}},
    // the chest closes the third level; the back button then leaves the chest's close-up
    {"TreasureChest",
     52,
     "step52.txt",
     {52},
     {},
     {"object {\"name\":\"Zoom3Canvas\",\"parent\":null,\"active\":true,\"x\":0,\"y\":0,\"w\":578,\"h\":1028,"
      "\"group\":{\"alpha\":0,\"interactable\":false",
      "object {\"name\":\"Zoom2Image\"", "\"sprite\":\"West_02_Chest3\"", "tap 0.0 -440.0 BackButton",
      "object {\"name\":\"Zoom2Canvas\",\"parent\":null,\"active\":true,\"x\":0,\"y\":0,\"w\":578,\"h\":1028,"
      "\"group\":{\"alpha\":0,\"interactable\":false"}},
};

class Zoom3Steps : public Zoom3Test, public ::testing::WithParamInterface<StepCase> {
 protected:
  // Runs the game headless on the script file, then a state dump; returns the output.
  std::string run(const std::string& script) {
    std::ifstream in(std::string(TV_SOURCE_DIR "/tests/closeups/zoom3_scripts/") + script);
    EXPECT_TRUE(in.good()) << script;
    std::string file = dataDir + "/script.txt";
    std::ofstream(file) << in.rdbuf() << "dump\n";
    std::string cmd = std::string(TV_BINARY_DIR "/torvanel --headless --scene 03_GameScene --data-dir ") + dataDir +
                      " --script " + file + " 2>&1";
    const auto [st, out] = runCommand(cmd);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << cmd << "\n" << out;
    return out;
  }
};

// The value of `key` in the last state dump's save record.
std::string saved(const std::string& out, const std::string& key) {
  size_t dump = out.rfind("state {");
  size_t at = out.find("\"" + key + "\":", dump);
  if (dump == std::string::npos || at == std::string::npos) return "?";
  at += key.size() + 3;
  return out.substr(at, out.find_first_of(",}", at) - at);
}

TEST_P(Zoom3Steps, PressingNamedButtonsCompletesTheSteps) {
  const StepCase& c = GetParam();
  startFrom([&](SaveData& s) {
    s.Tutorial = false;
    for (int f = 1; f < c.firstStep; ++f) s.setFlag(f, true);
    s.HintNum = c.firstStep;
  });
  std::string out = run(c.script);
  ASSERT_EQ(out.find("script error"), std::string::npos) << out;
  for (int step : c.steps) EXPECT_EQ(saved(out, "Flag" + std::to_string(step)), "true") << "step " << step;
  for (int item : c.items) EXPECT_EQ(saved(out, "Item" + std::to_string(item)), "1") << "item " << item;
  EXPECT_EQ(saved(out, "Flag" + std::to_string(c.steps.back() + 1)), "false") << "nothing beyond";
  size_t from = 0;
  for (const std::string& e : c.expect) {
    size_t at = out.find(e, from);
    EXPECT_NE(at, std::string::npos) << e << "\n" << out;
    if (at != std::string::npos) from = at;
  }
}

INSTANTIATE_TEST_SUITE_P(ThirdLevel, Zoom3Steps, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace tv::test

// The third level's steps as a player does them: the game run headless on a script that only
// presses named buttons, from a record with the steps before done.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "zoom3_helpers.h"

namespace tv::test {
namespace {

struct StepCase {
  const char* name;
  int firstStep;  // every step before it is done
  std::string script;
  std::vector<int> steps;  // done at the end
  std::vector<int> items;  // held at the end
  std::vector<std::string> expect;  // further lines of the output
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

const std::string east = "press RButton\nwait 0.3\n", west = "press LButton\nwait 0.3\n";

std::string times(const std::string& name, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "press " + name + "\n";
  return out;
}

const std::vector<StepCase> kSteps = {
    {"TopBlueDrawer", 3,
     east + "press EastBtn3\npress Zoom1Btn1\npress Zoom2Btn1\n" + times("DraBxBtn2", 1) + times("DraBxBtn3", 1) +
         times("DraBxBtn4", 1) + "wait 0.6\npress Zoom3Btn1\n",
     {3, 4}, {2}, {}},
    {"RustedBox", 10,
     west + "press WestBtn3\npress Zoom1Btn1\npress Zoom2Btn1\n" +
         "press MBoxZBtn3\npress MBoxZBtn2\npress MBoxZBtn4\npress MBoxZBtn1\npress Zoom3Btn1\n",
     {10, 11}, {5}, {}},
    {"BottomBlueDrawer", 17,
     east + "press EastBtn3\npress Zoom1Btn1\npress Zoom2Btn3\n" + times("DraBzBtn2", 2) + times("DraBzBtn3", 1) +
         times("DraBzBtn4", 2) + times("DraBzBtn5", 1) + "wait 0.6\npress Zoom3Btn1\n",
     {17, 18}, {7}, {}},
    {"WoodenBox", 21,
     east + "press EastBtn3\npress Zoom1Btn2\npress Zoom2Btn1\npress Zoom2Btn2\n" + times("StoneZBtn1", 1) +
         times("StoneZBtn2", 2) + times("StoneZBtn4", 1) + times("StoneZBtn5", 1) + "wait 0.6\npress Zoom3Btn1\n",
     {21, 22}, {8}, {}},
    {"MiddlePurpleDrawer", 35,
     west + "press WestBtn1\npress Zoom1Btn3\npress Zoom2Btn2\n" + times("DraPyBtn1", 3) + times("DraPyBtn2", 4) +
         times("DraPyBtn3", 1) + times("DraPyBtn5", 2) + "wait 0.6\npress Zoom3Btn1\n",
     {35, 36}, {14}, {}},
    {"BottomPurpleDrawer", 38,
     west + "press WestBtn1\npress Zoom1Btn3\npress Zoom2Btn3\n" +
         "press DraPzBtn3\npress DraPzBtn3\npress DraPzBtn2\npress DraPzBtn1\npress DraPzBtn1\npress DraPzBtn3\n" +
         "press Zoom3Btn1\n",
     {38, 39}, {15}, {}},
    {"MiddleBlueDrawer", 44,
     east + "press EastBtn3\npress Zoom1Btn1\npress Zoom2Btn2\n" + times("DraByBtn1", 2) + times("DraByBtn2", 1) +
         times("DraByBtn3", 3) + times("DraByBtn4", 1) + "wait 0.6\npress Zoom3Btn1\n",
     {44, 45}, {18}, {}},
    {"TopPurpleDrawer", 47,
     west + "press WestBtn1\npress Zoom1Btn3\npress Zoom2Btn1\n" + times("DraPxBtn1", 2) + times("DraPxBtn2", 2) +
         times("DraPxBtn3", 1) + times("DraPxBtn4", 2) + "wait 0.6\npress Zoom3Btn1\n",
     {47, 48}, {19}, {}},
    // the chest closes the third level; the back button then leaves the chest's close-up
    {"TreasureChest", 52,
     west + "press WestBtn1\npress Zoom1Btn4\npress Zoom2Btn2\n" + times("ChestZBtn1", 5) + times("ChestZBtn3", 5) +
         "wait 0.6\ndump Zoom3Canvas\ndump Zoom2Image\npress BackButton\ndump Zoom2Canvas\n",
     {52}, {},
     {"object {\"name\":\"Zoom3Canvas\",\"parent\":null,\"active\":true,\"x\":0,\"y\":0,\"w\":578,\"h\":1028,"
      "\"group\":{\"alpha\":0,\"interactable\":false",
      "object {\"name\":\"Zoom2Image\"", "\"sprite\":\"West_02_Chest3\"", "tap 0.0 -440.0 BackButton",
      "object {\"name\":\"Zoom2Canvas\",\"parent\":null,\"active\":true,\"x\":0,\"y\":0,\"w\":578,\"h\":1028,"
      "\"group\":{\"alpha\":0,\"interactable\":false"}},
};

class Zoom3Steps : public Zoom3Test, public ::testing::WithParamInterface<StepCase> {
 protected:
  // Runs the game headless on the script and returns its output; fails on a script error.
  std::string run(const std::string& script) {
    std::string file = dataDir + "/script.txt";
    std::ofstream(file) << script;
    std::string cmd = std::string(TV_BINARY_DIR "/torvanel --headless --scene 03_GameScene --data-dir ") + dataDir +
                      " --script " + file + " 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
      ADD_FAILURE() << "cannot run " << cmd;
      return out;
    }
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    int st = pclose(p);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << out;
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
  std::string out = run("wait 5\n" + c.script + "wait 1\ndump\n");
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

// Every step finished on the second level, played from a saved game by a driver script that
// only turns, presses named hotspots and lock buttons, selects items and waits.

#include <sstream>
#include <string>
#include <vector>

#include "frontends/headless/Driver.h"
#include "zoom2_fixture.h"

namespace tv::test {
namespace {

struct StepRow {
  int step;
  int doneBefore;         // steps 1 … doneBefore are done
  std::vector<int> held;  // items in the box (so the first one sits in slot 1)
  const char* script;
};

void PrintTo(const StepRow& r, std::ostream* os) { *os << "step " << r.step; }

// walls: north at the start; "press RButton" turns east, twice south; "press LButton" turns west
const std::vector<StepRow> kSteps = {
    {2, 1, {1}, "press NorthBtn1\npress Zoom1Btn1\npress ItemWhiteButton1\npress Zoom2Btn1\nwait 2\n"},
    {5, 4, {}, "press NorthBtn2\npress Zoom1Btn1\n"
               "press BottleBtn2\npress BottleBtn2\npress BottleBtn3\npress BottleBtn3\npress BottleBtn3\n"
               "press BottleBtn4\nwait 1\n"},
    {6, 5, {}, "press NorthBtn2\npress Zoom1Btn1\npress Zoom2Btn1\nwait 1\n"},
    {13, 12, {}, "press RButton\nwait 1\npress RButton\nwait 1\npress SouthBtn2\npress Zoom1Btn1\npress Zoom2Btn1\n"
                 "wait 1\n"},
    {15, 14, {6}, "press RButton\nwait 1\npress RButton\nwait 1\npress SouthBtn3\npress Zoom1Btn2\n"
                  "press ItemWhiteButton1\npress Zoom2Btn1\nwait 1\n"},
    {19, 18, {7}, "press RButton\nwait 1\npress RButton\nwait 1\npress SouthBtn3\npress Zoom1Btn2\n"
                  "press ItemWhiteButton1\npress Zoom2Btn2\nwait 1\n"},
    {20, 19, {}, "press RButton\nwait 1\npress RButton\nwait 1\npress SouthBtn3\npress Zoom1Btn2\npress Zoom2Btn2\n"
                 "wait 26\n"},
    {23, 22, {8}, "press RButton\nwait 1\npress RButton\nwait 1\npress SouthBtn3\npress Zoom1Btn2\n"
                  "press ItemWhiteButton1\npress Zoom2Btn3\nwait 4\n"},
    {26, 25, {}, "press LButton\nwait 1\npress WestBtn2\npress Zoom1Btn2\n"
                 "press BronzeBtn1\npress BronzeBtn2\npress BronzeBtn2\n"
                 "press BronzeBtn3\npress BronzeBtn3\npress BronzeBtn3\nwait 1\n"},
    {27, 26, {}, "press LButton\nwait 1\npress WestBtn2\npress Zoom1Btn2\npress Zoom2Btn1\nwait 1\n"},
    {29, 28, {24}, "press RButton\nwait 1\npress EastBtn3\npress Zoom1Btn4\npress ItemWhiteButton1\n"
                   "press Zoom2Btn1\nwait 4\n"},
    {31, 30, {}, "press RButton\nwait 1\npress EastBtn3\npress Zoom1Btn4\npress Zoom2Btn2\nwait 1\n"},
    {41, 40, {15}, "press RButton\nwait 1\npress RButton\nwait 1\npress SouthBtn2\npress Zoom1Btn4\n"
                   "press ItemWhiteButton1\npress Zoom2Btn1\nwait 7\n"},
    {42, 41, {}, "press RButton\nwait 1\npress RButton\nwait 1\npress SouthBtn2\npress Zoom1Btn5\n"
                 "press Zoom2Btn1\nwait 3.5\npress BackButton\nwait 2.5\npress Zoom2Btn2\nwait 6\n"},
    {43, 42, {16}, "press RButton\nwait 1\npress RButton\nwait 1\npress SouthBtn2\npress Zoom1Btn4\n"
                   "press ItemWhiteButton1\npress Zoom2Btn1\nwait 2\n"},
    {46, 45, {18}, "press LButton\nwait 1\npress WestBtn3\npress Zoom1Btn2\npress ItemWhiteButton1\n"
                   "press Zoom2Btn1\nwait 6\n"},
    {51, 50, {5}, "press LButton\nwait 1\npress WestBtn1\npress Zoom1Btn4\npress ItemWhiteButton1\n"
                  "press Zoom2Btn1\nwait 1\n"},
    {53, 52, {}, "press LButton\nwait 1\npress WestBtn1\npress Zoom1Btn4\npress Zoom2Btn3\nwait 1\n"},
    {54, 53, {20}, "press RButton\nwait 1\npress EastBtn3\npress Zoom1Btn5\npress ItemWhiteButton1\n"
                   "press Zoom2Btn1\nwait 2\n"},
};

class Zoom2Steps : public Zoom2Fixture, public ::testing::WithParamInterface<StepRow> {
 protected:
  void play(const std::string& script) {
    std::istringstream in(script);
    ScriptDriver driver(in, [this](const std::string& line) { lines.push_back(line); });
    for (;;) {
      ScriptDriver::Step s = driver.next(engine());
      if (s.kind == ScriptDriver::Step::Kind::Wait) {
        engine().advance(s.seconds);
        continue;
      }
      ASSERT_NE(s.kind, ScriptDriver::Step::Kind::Error) << s.error;
      return;
    }
  }
};

TEST_P(Zoom2Steps, AScriptFromASavedGameCompletesTheStep) {
  const StepRow& r = GetParam();
  startAfter(r.doneBefore, r.held);
  ASSERT_FALSE(save().flag(r.step));
  play(r.script);
  EXPECT_TRUE(save().flag(r.step)) << traceText();
  // the step is on disk as well
  auto file = readSaveFile();
  ASSERT_TRUE(file.has_value());
  EXPECT_NE(file->find("\"Flag" + std::to_string(r.step) + "\":true"), std::string::npos);
  EXPECT_FALSE(blocked());
}

INSTANTIATE_TEST_SUITE_P(SecondLevel, Zoom2Steps, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepRow>& i) { return "Step" + std::to_string(i.param.step); });

}  // namespace
}  // namespace tv::test

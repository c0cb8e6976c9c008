// Every step finished on the second level, played from a saved game by a driver script that
// only turns, presses named hotspots and lock buttons, selects items and waits.

#include <cstdio>
#include <string>
#include <vector>

#include "zoom2_fixture.h"

namespace tv::test {
namespace {

struct StepRow {
  int step;
  int doneBefore;         // steps 1 … doneBefore are done
  std::vector<int> held;  // items in the box (so the first one sits in slot 1)
};

void PrintTo(const StepRow& r, std::ostream* os) { *os << "step " << r.step; }

// zoom2_scripts/stepNN.txt; walls: north at the start, RButton turns east, twice south,
// LButton turns west
const std::vector<StepRow> kSteps = {
    {2, 1, {1}},    {5, 4, {}},     {6, 5, {}},    {13, 12, {}},   {15, 14, {6}},  {19, 18, {7}},  {20, 19, {}},
    {23, 22, {8}},  {26, 25, {}},   {27, 26, {}},  {29, 28, {24}}, {31, 30, {}},   {41, 40, {15}}, {42, 41, {}},
    {43, 42, {16}}, {46, 45, {18}}, {51, 50, {5}}, {53, 52, {}},   {54, 53, {20}},
};

class Zoom2Steps : public Zoom2Fixture, public ::testing::WithParamInterface<StepRow> {};

TEST_P(Zoom2Steps, AScriptFromASavedGameCompletesTheStep) {
  const StepRow& r = GetParam();
  startFrom([&](SaveData& s) {
    s.Tutorial = false;
    for (int f = 1; f <= r.doneBefore; ++f) s.setFlag(f, true);
    for (int i : r.held) s.setItem(i, 1);
  });
  ASSERT_FALSE(save().flag(r.step));
  // the script waits for the loading screen itself, as on the command line
  loadGame(0);
  char file[16];
  std::snprintf(file, sizeof file, "step%02d.txt", r.step);
  playScript(std::string(TV_SOURCE_DIR "/tests/closeups/zoom2_scripts/") + file);
  EXPECT_TRUE(save().flag(r.step)) << traceText();
  // the step is on disk as well
  auto saved = readSaveFile();
  ASSERT_TRUE(saved.has_value());
  EXPECT_NE(saved->find("\"Flag" + std::to_string(r.step) + "\":true"), std::string::npos);
  EXPECT_FALSE(blocked());
}

INSTANTIATE_TEST_SUITE_P(SecondLevel, Zoom2Steps, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepRow>& i) {
                           return "Step" + std::to_string(i.param.step);
                         });

}  // namespace
}  // namespace tv::test

// The walkthrough: the real binary, headless, from no save file through every step, the escape
// and the result scene back to the title, checked at the end of every section.

#include "game/PlayThrough.h"

namespace tv::play {
namespace {

std::vector<const Section*> everySection(const std::vector<Section>& all) {
  std::vector<const Section*> parts;
  for (const Section& s : all) parts.push_back(&s);
  return parts;
}

TEST(Walkthrough, HasEveryStepInHintOrderEachEndingInADump) {
  auto all = readSections();
  ASSERT_FALSE(all.empty()) << kWalkthrough;
  std::vector<std::string> steps;
  for (const Section& s : all)
    if (s.name.rfind("step ", 0) == 0) steps.push_back(s.name);
  ASSERT_EQ(steps.size(), 54u);
  for (int n = 1; n <= 54; ++n) {
    EXPECT_EQ(steps[static_cast<size_t>(n - 1)], stepName(n));
    const Section& s = section(all, stepName(n));
    auto last = std::find_if(s.lines.rbegin(), s.lines.rend(), [](const std::string& l) { return !l.empty(); });
    ASSERT_NE(last, s.lines.rend());
    EXPECT_EQ(*last, "dump") << stepName(n);
  }
}

TEST(Walkthrough, PlaysTheWholeGameFromAFreshInstall) {
  auto all = readSections();
  auto parts = everySection(all);
  TempDir data;
  GameRun run = runGame(data.path, text(parts));
  ASSERT_EQ(run.exitCode, 0) << run.traceText();
  EXPECT_EQ(run.stderrText, "");

  auto labels = dumpLabels(parts);
  ASSERT_EQ(run.dumps.size(), labels.size()) << run.traceText();
  for (size_t i = 0; i < labels.size(); ++i) expectSectionEnd(run.dumps[i], labels[i]);

  EXPECT_FALSE(run.hasTraceKind("error")) << run.traceText();
  EXPECT_FALSE(run.hasTraceKind("warning")) << run.traceText();
  std::vector<std::string> scenes;
  for (const std::string& l : run.trace)
    if (auto at = l.find(" scene "); at != std::string::npos) scenes.push_back(l.substr(at + 7));
  EXPECT_EQ(scenes, (std::vector<std::string>{"01_SplashScene", "02_TitleScene", "03_GameScene",
                                              "04_ResultScene", "02_TitleScene"}));

  auto file = readSaveFile(data.path);
  ASSERT_TRUE(file);
  expectStepsDone(*file, 54, "the save file at the end");
  EXPECT_TRUE(file->get("Clear")->asBool());
  EXPECT_FALSE(file->get("Tutorial")->asBool());
  EXPECT_FALSE(file->get("DL")->asBool()) << "the other apps were advertised once";
}

}  // namespace
}  // namespace tv::play

// The walkthrough: the real binary, headless, from no save file through every step, the escape
// and the result scene back to the title, checked at the end of every section.

#include "game/PlayThrough.h"
#include "overlays/HintTexts.h"

namespace tv::play {
namespace {

std::vector<const Section*> everySection(const std::vector<Section>& all) {
  std::vector<const Section*> parts;
  for (const Section& s : all) parts.push_back(&s);
  return parts;
}

// The whole game on this screen: every section's end, the trace, the file at the end.
void playEverything(const std::vector<std::string>& screen, double halfHeight) {
  auto all = readSections();
  auto parts = everySection(all);
  TempDir data;
  GameRun run = runGame(data.path, text(parts), {}, screen);
  ASSERT_EQ(run.exitCode, 0) << run.traceText();
  EXPECT_EQ(run.stderrText, "");

  auto labels = dumpLabels(parts);
  ASSERT_EQ(run.dumps.size(), labels.size()) << run.traceText();
  for (size_t i = 0; i < labels.size(); ++i) expectSectionEnd(run.dumps[i], labels[i]);
  expectEveryPressReachedItsButton(parts, run, halfHeight);

  // the answer the video unlocked at the start is the first step's
  auto shown =
      std::find_if(run.trace.begin(), run.trace.end(), [](const std::string& l) { return l.rfind("object ", 0) == 0; });
  ASSERT_NE(shown, run.trace.end());
  auto text3 = Json::parse(shown->substr(7));
  ASSERT_TRUE(text3);
  EXPECT_EQ(text3->get("name")->asString(), "HintText3");
  EXPECT_TRUE(text3->get("active")->asBool());
  EXPECT_EQ(text3->get("text")->asString(), *answerText(1));

  EXPECT_FALSE(run.hasTraceKind("error")) << run.traceText();
  EXPECT_FALSE(run.hasTraceKind("warning")) << run.traceText();
  std::vector<std::string> scenes;
  for (const std::string& l : run.trace)
    if (auto at = l.find(" scene "); at != std::string::npos) scenes.push_back(l.substr(at + 7));
  EXPECT_EQ(scenes, (std::vector<std::string>{"01_SplashScene", "02_TitleScene", "03_GameScene", "04_ResultScene",
                                              "02_TitleScene"}));

  auto file = readSaveFile(data.path);
  ASSERT_TRUE(file);
  expectStepsDone(*file, 54, "the save file at the end");
  EXPECT_TRUE(file->get("Clear")->asBool());
  EXPECT_FALSE(file->get("Tutorial")->asBool());
  EXPECT_FALSE(file->get("DL")->asBool()) << "the other apps were advertised once";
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

TEST(Walkthrough, PlaysTheWholeGameFromAFreshInstall) { playEverything({}, 514); }

// Tall phones: the scenes frame more of the pictures above and below, the buttons stay put; on the
// narrowest the camera grows so that the whole width stays on the screen.
TEST(Walkthrough, PlaysTheWholeGameOnATallScreen) { playEverything({"--screen", "1080x2160"}, 627.13); }
TEST(Walkthrough, PlaysTheWholeGameOnACommonTallPhone) { playEverything({"--screen", "1080x2340"}, 626.17); }
TEST(Walkthrough, PlaysTheWholeGameOnANarrowPhone) { playEverything({"--screen", "1080x2400"}, 642.23); }

// A phone call in the middle of the bell scene: the game goes to the background and comes
// back paused; the scene plays on beneath the pause sheet, which is closed once it is over.
TEST(Walkthrough, TheBellSceneSurvivesATripToTheBackground) {
  auto all = readSections();
  Section bell = section(all, stepName(20));
  auto wait = std::find(bell.lines.begin(), bell.lines.end(), "wait 25.3");
  ASSERT_NE(wait, bell.lines.end()) << "the bell scene's wait in the walkthrough";
  *wait = "wait 10";
  bell.lines.insert(wait + 1,
                    {"background", "wait 3", "foreground", "wait 12.4", "press CloseBackgroundBtn", "wait 0.3"});
  std::vector<const Section*> parts;
  for (const Section& s : all) {
    if (s.name == "step 21") break;
    parts.push_back(s.name == "step 20" ? &bell : &s);
  }
  TempDir data;
  GameRun run = runGame(data.path, text(parts));
  ASSERT_EQ(run.exitCode, 0) << run.traceText();
  auto labels = dumpLabels(parts);
  ASSERT_EQ(run.dumps.size(), labels.size());
  for (size_t i = 0; i < labels.size(); ++i) expectSectionEnd(run.dumps[i], labels[i]);
  EXPECT_TRUE(run.hasTraceKind("pause") && run.hasTraceKind("resume"));
  const Json* sheet = run.dumps.back().object("BackgroundCanvas");
  ASSERT_TRUE(sheet);
  EXPECT_FALSE(sheet->get("group")->get("blocks")->asBool()) << "the pause sheet closed";
}

// Same script, same seed, same save: the same trace and the same dumps, byte for byte.
TEST(Walkthrough, PlaysTheSameEveryTime) {
  auto all = readSections();
  auto script = text(everySection(all));
  TempDir first, second;
  GameRun a = runGame(first.path, script);
  GameRun b = runGame(second.path, script);
  ASSERT_EQ(a.exitCode, 0);
  ASSERT_EQ(b.exitCode, 0);
  EXPECT_EQ(a.trace, b.trace);
  ASSERT_EQ(a.dumps.size(), b.dumps.size());
  for (size_t i = 0; i < a.dumps.size(); ++i)
    EXPECT_EQ(a.dumps[i].state.dump(), b.dumps[i].state.dump()) << "dump " << i;
  EXPECT_EQ(readFile(first.path + "/SaveData"), readFile(second.path + "/SaveData"));
}

// Cleared, reset from the title, and played again from the first step: the reset brings back
// every lock and sequence to its first state, and keeps only that the game was cleared.
TEST(Walkthrough, PlaysAgainAfterAResetFromTheTitle) {
  auto all = readSections();
  TempDir data;
  GameRun first = runGame(data.path, text(everySection(all)));
  ASSERT_EQ(first.exitCode, 0) << first.traceText();

  const Section reset{"reset", {"press ResetBtn", "wait 0.3", "press ResetBtnYes", "wait 0.3"}};
  Json cleared = Json::object();
  cleared.set("Clear", true);
  auto again = resumeFrom(all, cleared);
  again.insert(again.begin() + 1, &reset);
  GameRun second = runGame(data.path, text(again));
  ASSERT_EQ(second.exitCode, 0) << second.traceText();
  auto labels = dumpLabels(again);
  ASSERT_EQ(second.dumps.size(), labels.size()) << second.traceText();
  for (size_t i = 0; i < labels.size(); ++i) expectSectionEnd(second.dumps[i], labels[i]);
  expectEveryPressReachedItsButton(again, second);
  EXPECT_FALSE(second.hasTraceKind("error")) << second.traceText();
  auto file = readSaveFile(data.path);
  ASSERT_TRUE(file);
  expectStepsDone(*file, 54, "the save file after the second play");
}

}  // namespace
}  // namespace tv::play

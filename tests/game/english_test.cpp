// The game in English: the whole walkthrough plays exactly as in Japanese, with English on
// every screen; and the language button's pick outlives a restart without touching the save.

#include "game/PlayThrough.h"
#include "overlays/HintTexts.h"
#include "support/Japanese.h"

namespace tv::play {
namespace {

using test::hasCjkOrFullWidth;

std::vector<const Section*> everySection(const std::vector<Section>& all) {
  std::vector<const Section*> parts;
  for (const Section& s : all) parts.push_back(&s);
  return parts;
}

// The trace without the lines that print an object (their texts are in the language played).
std::vector<std::string> withoutObjects(const std::vector<std::string>& trace) {
  std::vector<std::string> out;
  for (const std::string& l : trace)
    if (l.rfind("object ", 0) != 0) out.push_back(l);
  return out;
}

TEST(English, TheWalkthroughPlaysAsInJapaneseWithEnglishOnEveryScreen) {
  auto all = readSections();
  auto parts = everySection(all);
  TempDir ja, en;
  GameRun japanese = runGame(ja.path, text(parts));
  GameRun english = runGame(en.path, text(parts), {}, {"--lang", "en"});
  ASSERT_EQ(japanese.exitCode, 0) << japanese.traceText();
  ASSERT_EQ(english.exitCode, 0) << english.traceText();
  EXPECT_EQ(english.stderrText, "");

  auto labels = dumpLabels(parts);
  ASSERT_EQ(english.dumps.size(), labels.size()) << english.traceText();
  for (size_t i = 0; i < labels.size(); ++i) expectSectionEnd(english.dumps[i], labels[i]);
  expectEveryPressReachedItsButton(parts, english, 514);
  EXPECT_EQ(withoutObjects(english.trace), withoutObjects(japanese.trace));
  EXPECT_FALSE(english.hasTraceKind("warning")) << english.traceText();

  // the same objects, places and pictures; only the words differ, and none is Japanese
  ASSERT_EQ(english.dumps.size(), japanese.dumps.size());
  for (size_t i = 0; i < english.dumps.size(); ++i) {
    SCOPED_TRACE("dump after " + labels[i]);
    EXPECT_EQ(english.dumps[i].save().dump(), japanese.dumps[i].save().dump());
    const auto& eo = english.dumps[i].state.get("objects")->items();
    const auto& jo = japanese.dumps[i].state.get("objects")->items();
    ASSERT_EQ(eo.size(), jo.size());
    for (size_t k = 0; k < eo.size(); ++k) {
      const std::string name = eo[k].get("name")->asString();
      EXPECT_EQ(name, jo[k].get("name")->asString());
      // the hint text's box is the language's own: English lines are wrapped at its width
      const bool ownBox = name == "HintText3";
      for (const char* key : {"x", "y", "w", "h", "active", "sprite"}) {
        if (ownBox && (std::string(key) == "x" || std::string(key) == "w")) continue;
        if (const Json* v = eo[k].get(key)) {
          EXPECT_EQ(v->dump(), jo[k].get(key)->dump()) << name << " " << key;
        }
      }
      if (const Json* t = eo[k].get("text"); t && name != "LangBtnLabel") {
        EXPECT_FALSE(hasCjkOrFullWidth(t->asString())) << name << ": " << t->asString();
      }
    }
  }
  // the answer the video unlocked is shown in English
  auto shown = std::find_if(english.trace.begin(), english.trace.end(),
                            [](const std::string& l) { return l.rfind("object ", 0) == 0; });
  ASSERT_NE(shown, english.trace.end());
  auto text3 = Json::parse(shown->substr(7));
  ASSERT_TRUE(text3);
  EXPECT_NE(text3->get("text")->asString().find("Answer\nRight side of the sea"), std::string::npos);

  EXPECT_EQ(readFile(en.path + "/SaveData"), readFile(ja.path + "/SaveData"));
  EXPECT_FALSE(readFile(en.path + "/Language")) << "the command line's language is not a pick";
}

// The title's reset prompt, as a start in DIR shows it.
std::string resetPrompt(const std::string& dir, const std::vector<std::string>& args = {},
                        const std::string& moves = "") {
  GameRun run = runGame(dir, "wait 3.5\n" + moves + "dump\n", {}, args);
  EXPECT_EQ(run.exitCode, 0) << run.traceText();
  if (run.dumps.empty()) return {};
  const Json* text = run.dumps.back().object("ResetText");
  return text ? text->get("text")->asString() : std::string();
}

TEST(English, TheLanguageButtonsPickOutlivesARestartAndLeavesTheSaveAlone) {
  const std::string ja = "セーブデータを消去して\n最初から始めますか？";
  const std::string en = "Delete the saved game\nand start over?";
  TempDir data;
  EXPECT_EQ(resetPrompt(data.path), ja) << "headless starts in Japanese";
  EXPECT_EQ(resetPrompt(data.path, {}, "press LangBtn\nwait 1.5\n"), en);
  EXPECT_EQ(readFile(data.path + "/Language"), "en");
  EXPECT_FALSE(readFile(data.path + "/SaveData")) << "a first run's title writes no save";
  EXPECT_EQ(resetPrompt(data.path), en) << "the pick, after a restart";
  EXPECT_EQ(resetPrompt(data.path, {"--lang", "ja"}), ja) << "the command line over the pick";
  EXPECT_EQ(readFile(data.path + "/Language"), "en");
  EXPECT_EQ(resetPrompt(data.path, {}, "press LangBtn\nwait 1.5\n"), ja);
  EXPECT_EQ(readFile(data.path + "/Language"), "ja");
}

// A saved game keeps every one of its bytes through a change of language on the title.
TEST(English, SwitchingLanguageKeepsTheSaveFileByteForByte) {
  auto all = readSections();
  std::vector<const Section*> parts{&section(all, "splash"), &section(all, "new game"), &section(all, "intro"),
                                    &section(all, "step 1")};
  TempDir data;
  GameRun first = runGame(data.path, text(parts));
  ASSERT_EQ(first.exitCode, 0) << first.traceText();
  // the title after the first-run help advertises the other apps once, and saves that
  resetPrompt(data.path, {}, "wait 0.5\npress DLBtn2\nwait 0.5\n");
  auto before = readFile(data.path + "/SaveData");
  ASSERT_TRUE(before);
  resetPrompt(data.path, {}, "press LangBtn\nwait 1.5\npress LangBtn\nwait 1.5\npress LangBtn\nwait 1.5\n");
  EXPECT_EQ(readFile(data.path + "/SaveData"), before);
  EXPECT_EQ(readFile(data.path + "/Language"), "en");
}

}  // namespace
}  // namespace tv::play

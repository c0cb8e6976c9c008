// Bad save files: the game binary starts on each of them, reaches the game scene, keeps a file
// it cannot read aside (SaveData.corrupt-…) instead of destroying it, and the game plays on.

#include <sys/stat.h>

#include "game/PlayThrough.h"

namespace tv::play {
namespace {

struct BadSave {
  const char* name;     // under tests/fixtures/bad_saves/; "directory" is a folder in the file's place
  bool movedAside;      // unreadable as a whole: kept aside, the game starts from defaults
  bool playsThrough;    // its values leave a game the walkthrough can finish
  bool copied = false;  // readable, but some values not taken: a copy is kept aside
};

void PrintTo(const BadSave& b, std::ostream* os) { *os << b.name; }

const BadSave kBadSaves[] = {
    {"empty", true, true},
    {"whitespace_only.json", true, true},
    {"truncated.json", true, true},
    {"truncated_at_end.json", true, true},
    {"trailing_text.json", true, true},
    {"not_an_object.json", true, true},
    {"null.json", true, true},
    {"deep_nesting.json", true, true},
    {"deep_nesting_objects.json", true, true},
    {"invalid_utf8.json", true, true},
    {"byte_order_mark.json", true, true},
    {"nul_byte.json", true, true},
    {"garbage.bin", true, true},
    {"directory", true, true},
    // whole JSON objects: each value of the wrong kind or out of range keeps its default
    {"wrong_types.json", false, true, true},
    {"huge_numbers.json", false, true, true},
    {"empty_object.json", false, true},
    // values of the right kinds but outside what the game ever writes
    {"out_of_range.json", false, false},
};

std::string fixture(const std::string& name) { return TV_SOURCE_DIR "/tests/fixtures/bad_saves/" + name; }

std::vector<std::filesystem::path> corruptCopies(const std::string& dir) {
  std::vector<std::filesystem::path> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind("SaveData.corrupt-", 0) == 0) out.push_back(e.path());
  return out;
}

class BadSaves : public ::testing::TestWithParam<BadSave> {};

TEST_P(BadSaves, TheGameStartsKeepsTheFileAsideAndPlays) {
  const BadSave& bad = GetParam();
  auto all = readSections();
  TempDir data;
  const std::string file = data.path + "/SaveData";
  std::string original;
  if (std::string(bad.name) == "directory") {
    ASSERT_TRUE(std::filesystem::create_directory(file));
    std::ofstream(file + "/inside") << "not a save";
  } else {
    auto text = readFile(fixture(bad.name));
    ASSERT_TRUE(text) << fixture(bad.name);
    original = *text;
    std::ofstream(file, std::ios::binary) << original;
  }

  // the title and the game scene, on whatever the file held
  std::vector<const Section*> start{&section(all, "splash"), &section(all, "new game")};
  GameRun first = runGame(data.path, text(start) + "dump\n");
  ASSERT_EQ(first.exitCode, 0) << first.traceText();
  ASSERT_EQ(first.dumps.size(), 1u);
  EXPECT_EQ(first.dumps[0].scene(), "03_GameScene");
  EXPECT_FALSE(first.hasTraceKind("error")) << first.traceText();

  auto copies = corruptCopies(data.path);
  if (bad.movedAside) {
    ASSERT_EQ(copies.size(), 1u) << first.traceText();
    if (std::string(bad.name) == "directory")
      EXPECT_TRUE(std::filesystem::exists(copies[0] / "inside")) << "the folder moved whole";
    else
      EXPECT_EQ(readFile(copies[0].string()), original) << "the file kept aside as it was";
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing written in its place before a save";
    EXPECT_TRUE(first.hasTraceKind("warning"));
    expectStepsDone(first.dumps[0].save(), 0, "the defaults");
  } else if (bad.copied) {
    ASSERT_EQ(copies.size(), 1u) << first.traceText();
    EXPECT_EQ(readFile(copies[0].string()), original) << "the values not taken kept in a copy";
    EXPECT_EQ(readFile(file), original) << "the file itself stays until the next save";
  } else {
    EXPECT_TRUE(copies.empty());
  }

  // the game plays on from what it loaded (a new process loads the same)
  const Json& loaded = first.dumps[0].save();
  std::vector<const Section*> parts;
  if (bad.playsThrough) {
    parts = resumeFrom(all, loaded);
  } else {
    parts = {&section(all, "splash"), &section(all, "new game")};
    if (loaded.get("Tutorial")->asBool()) parts.push_back(&section(all, "intro"));
    parts.push_back(&section(all, stepName(1)));
    parts.push_back(&section(all, stepName(2)));
  }
  GameRun play = runGame(data.path, text(parts));
  ASSERT_EQ(play.exitCode, 0) << play.traceText();
  EXPECT_FALSE(play.hasTraceKind("error")) << play.traceText();
  auto labels = dumpLabels(parts);
  ASSERT_EQ(play.dumps.size(), labels.size());
  if (bad.playsThrough) {
    for (size_t i = 0; i < labels.size(); ++i) expectSectionEnd(play.dumps[i], labels[i]);
  }

  auto written = readSaveFile(data.path);
  ASSERT_TRUE(written) << "the game saved a whole file again";
  EXPECT_TRUE(flag(*written, 1) && flag(*written, 2));
  EXPECT_EQ(written->get("Clear")->asBool(), bad.playsThrough);
  if (bad.copied) {
    // every start that meets the file before a save keeps one more copy of it
    for (const auto& copy : corruptCopies(data.path)) EXPECT_EQ(readFile(copy.string()), original);
    EXPECT_FALSE(corruptCopies(data.path).empty()) << "the copy aside stays";
  } else {
    EXPECT_EQ(corruptCopies(data.path).size(), bad.movedAside ? 1u : 0u) << "the copy aside stays";
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, BadSaves, ::testing::ValuesIn(kBadSaves),
                         [](const ::testing::TestParamInfo<BadSave>& info) {
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
}  // namespace tv::play

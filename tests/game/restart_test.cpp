// Restarts: the walkthrough cut short, the game killed without warning (SIGKILL) and started
// again on the same data folder. The save file must be whole, hold every step done before the
// kill, and the game must play on from it to the end.
//
// The cuts are every section boundary and the middle of every wait of a second or more (a
// sequence under way). CI plays a spread sample of them (a smaller one under sanitizers);
// RESTART_CUTS=all plays every one, RESTART_CUTS=N a spread N.

#include <sys/stat.h>

#include <cstdlib>

#include "game/PlayThrough.h"

namespace tv::play {
namespace {

struct Cut {
  size_t section;  // the section the cut lies in
  size_t lines;    // how many of its lines are played
  bool halfWait;   // then half of the wait that follows
  std::string label;
};

std::optional<double> waitSeconds(const std::string& line) {
  if (line.rfind("wait ", 0) != 0) return std::nullopt;
  return std::stod(line.substr(5));
}

std::vector<Cut> allCuts(const std::vector<Section>& all) {
  std::vector<Cut> cuts;
  for (size_t i = 0; i + 1 < all.size(); ++i) {
    const Section& s = all[i];
    for (size_t j = 0; j < s.lines.size(); ++j)
      if (auto w = waitSeconds(s.lines[j]); w && *w >= 1)
        cuts.push_back(
            {i, j, true, s.name + ", halfway through line " + std::to_string(j + 1) + " (" + s.lines[j] + ")"});
    cuts.push_back({i, s.lines.size(), false, "after " + s.name});
  }
  return cuts;
}

std::vector<Cut> chosenCuts(const std::vector<Section>& all) {
  auto cuts = allCuts(all);
  const char* env = std::getenv("RESTART_CUTS");
  if (env && std::string(env) == "all") return cuts;
  size_t want = env ? std::strtoul(env, nullptr, 10) : kSanitized ? 6 : 14;
  if (want == 0 || want >= cuts.size()) return cuts;
  std::vector<Cut> out;
  // spread evenly, the first and the last cut always among them
  for (size_t k = 0; k < want; ++k) out.push_back(cuts[k * (cuts.size() - 1) / (want - 1 ? want - 1 : 1)]);
  return out;
}

// The walkthrough up to the cut; then a dump (what the game holds in memory there) and a
// screenshot into a pipe no one reads, where the game waits until it is killed.
std::string scriptUpTo(const std::vector<Section>& all, const Cut& cut, const std::string& fifo, size_t& dumps) {
  std::string out;
  dumps = 0;
  for (size_t i = 0; i <= cut.section; ++i) {
    const Section& s = all[i];
    size_t n = i == cut.section ? cut.lines : s.lines.size();
    out += "## " + s.name + "\n";
    for (size_t j = 0; j < n; ++j) {
      out += s.lines[j] + "\n";
      dumps += s.lines[j] == "dump";
    }
    if (i == cut.section && cut.halfWait) out += "wait " + std::to_string(*waitSeconds(s.lines[n]) / 2) + "\n";
  }
  return out + "dump\nscreenshot " + fifo + "\n";
}

bool anyCorruptFile(const std::string& dir) {
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind("SaveData.corrupt", 0) == 0) return true;
  return false;
}

// Plays on from what the data folder holds, to the title, checking every section's end.
void playOnToTheEnd(const std::vector<Section>& all, const std::string& dataDir) {
  auto file = readSaveFile(dataDir);
  auto parts = resumeFrom(all, file);
  GameRun run = runGame(dataDir, text(parts));
  ASSERT_EQ(run.exitCode, 0) << run.traceText();
  auto labels = dumpLabels(parts);
  ASSERT_EQ(run.dumps.size(), labels.size()) << run.traceText();
  for (size_t i = 0; i < labels.size(); ++i) expectSectionEnd(run.dumps[i], labels[i]);
  expectEveryPressReachedItsButton(parts, run);
  EXPECT_FALSE(run.hasTraceKind("error")) << run.traceText();
  auto end = readSaveFile(dataDir);
  ASSERT_TRUE(end);
  expectStepsDone(*end, 54, "the save file at the end");
  EXPECT_TRUE(end->get("Clear")->asBool());
  EXPECT_FALSE(anyCorruptFile(dataDir)) << "a save file was taken for a bad one";
}

TEST(Restart, KilledAtACutTheSaveHoldsEveryStepDoneAndTheGamePlaysOn) {
  auto all = readSections();
  ASSERT_FALSE(all.empty());
  for (const Cut& cut : chosenCuts(all)) {
    SCOPED_TRACE("cut " + cut.label);
    TempDir data, pipes;
    const std::string fifo = pipes.path + "/park.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    size_t before = 0;
    std::string script = scriptUpTo(all, cut, fifo, before);
    GameRun cutRun = runGame(data.path, script, [&](const GameRun& r) { return r.dumps.size() == before + 1; });
    ASSERT_EQ(cutRun.signal, SIGKILL) << "the game ended before the cut: " << cutRun.traceText();
    ASSERT_EQ(cutRun.dumps.size(), before + 1);
    const Json& memory = cutRun.dumps.back().save();

    auto file = readSaveFile(data.path);
    if (!file) {
      EXPECT_EQ(firstOpenStep(memory), 1) << "steps done, but no save file";
    } else {
      for (int n = 1; n <= 54; ++n) EXPECT_EQ(flag(*file, n), flag(memory, n)) << "Flag" << n;
      for (int k = 1; k <= 26; ++k) {
        std::string key = "Item" + std::to_string(k);
        EXPECT_EQ(intField(*file, key), intField(memory, key)) << key;
      }
      EXPECT_EQ(intField(*file, "HintNum"), intField(memory, "HintNum"));
      EXPECT_EQ(file->get("Clear")->asBool(), memory.get("Clear")->asBool());
    }
    playOnToTheEnd(all, data.path);
    if (HasFatalFailure()) return;
  }
}

// Killed at whatever moment the process has reached just after the dump of step m, possibly
// in the middle of writing the next save.
TEST(Restart, KilledWhileRunningTheSaveIsWholeAndTheGamePlaysOn) {
  auto all = readSections();
  ASSERT_FALSE(all.empty());
  std::vector<const Section*> parts;
  for (const Section& s : all) parts.push_back(&s);
  const std::vector<size_t> steps =
      kSanitized ? std::vector<size_t>{8, 30, 54} : std::vector<size_t>{1, 8, 14, 25, 30, 42, 54};
  for (size_t m : steps) {
    SCOPED_TRACE("killed after the dump of step " + std::to_string(m));
    TempDir data;
    GameRun cutRun = runGame(data.path, text(parts), [&](const GameRun& r) { return r.dumps.size() == m; });
    // after the last step the rest of the game may be over before the kill lands
    ASSERT_TRUE(cutRun.signal == SIGKILL || (m == 54 && cutRun.exitCode == 0)) << cutRun.traceText();
    auto file = readSaveFile(data.path);
    ASSERT_TRUE(file) << "no save file after step " << m;
    int done = firstOpenStep(*file) - 1;
    EXPECT_GE(done, static_cast<int>(m));
    expectStepsDone(*file, done, "the save file after the kill");
    playOnToTheEnd(all, data.path);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace tv::play

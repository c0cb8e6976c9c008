#pragma once
// The whole game played by the real binary: the walkthrough script in its sections, the game
// run as a child process on a data folder, and what a finished step must have left behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace tv::play {

// Sanitizer builds run the game many times slower: the long tests take smaller samples there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

inline const char* kWalkthrough = TV_SOURCE_DIR "/tests/scripts/walkthrough.txt";
inline const char* kGame = TV_BINARY_DIR "/torvanel";
inline const char* kFinisher = TV_BINARY_DIR "/torvanel_finish";

// ---- the walkthrough's sections -----------------------------------------------------

struct Section {
  std::string name;  // "splash", "step 17", "escape" …
  std::vector<std::string> lines;
};

// The script split at its "## NAME" lines; the text before the first one is left out.
inline std::vector<Section> readSections(const std::string& path = kWalkthrough) {
  std::ifstream in(path);
  std::vector<Section> out;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0)
      out.push_back({line.substr(3), {}});
    else if (!out.empty())
      out.back().lines.push_back(line);
  }
  return out;
}

inline const Section& section(const std::vector<Section>& all, const std::string& name) {
  for (const Section& s : all)
    if (s.name == name) return s;
  static const Section none;
  ADD_FAILURE() << "the walkthrough has no section " << name;
  return none;
}

inline std::string stepName(int n) { return "step " + std::to_string(n); }

inline std::string text(const std::vector<const Section*>& parts) {
  std::string out;
  for (const Section* s : parts) {
    out += "## " + s->name + "\n";
    for (const std::string& l : s->lines) out += l + "\n";
  }
  return out;
}

// The section of every dump line of the script, in order.
inline std::vector<std::string> dumpLabels(const std::vector<const Section*>& parts) {
  std::vector<std::string> out;
  for (const Section* s : parts)
    for (const std::string& l : s->lines)
      if (l == "dump") out.push_back(s->name);
  return out;
}

// ---- the step table: what each step does to the items ---------------------------------

struct Assign {
  int item, state;
};

inline std::vector<Assign> itemsOfStep(int n) {
  switch (n) {
    case 1: return {{1, 1}};
    case 2: return {{1, 2}};
    case 4: return {{2, 1}};
    case 6: return {{3, 1}};
    case 7: return {{2, 2}, {3, 2}, {22, 1}};
    case 8: return {{22, 2}};
    case 9: return {{4, 1}};
    case 11: return {{5, 1}};
    case 12: return {{4, 2}, {23, 1}};
    case 13: return {{6, 1}};
    case 15: return {{6, 2}};
    case 18: return {{7, 1}};
    case 19: return {{7, 2}};
    case 22: return {{8, 1}};
    case 23: return {{8, 2}, {9, 1}};
    case 24: return {{9, 2}};
    case 25: return {{10, 1}};
    case 27: return {{11, 1}};
    case 28: return {{10, 2}, {11, 2}, {24, 1}};
    case 29: return {{24, 2}, {25, 1}};
    case 30: return {{23, 2}, {25, 2}};
    case 31: return {{12, 1}};
    case 32: return {{12, 2}};
    case 33: return {{13, 1}};
    case 34: return {{13, 2}};
    case 36: return {{14, 1}};
    case 37: return {{14, 2}};
    case 39: return {{15, 1}};
    case 41: return {{15, 2}};
    case 42: return {{16, 1}};
    case 43: return {{16, 2}, {17, 1}};
    case 45: return {{18, 1}};
    case 46: return {{18, 2}};
    case 48: return {{19, 1}};
    case 49: return {{17, 2}, {19, 2}, {26, 1}};
    case 50: return {{26, 2}};
    case 51: return {{5, 2}};
    case 53: return {{20, 1}};
    case 54: return {{20, 2}, {21, 1}};
    default: return {};
  }
}

// Item states 1 … 26 (index 0 unused) once steps 1 … n are done.
inline std::array<int, 27> itemsAfter(int n) {
  std::array<int, 27> items{};
  for (int k = 1; k <= n; ++k)
    for (Assign a : itemsOfStep(k)) items[static_cast<size_t>(a.item)] = a.state;
  return items;
}

// ---- the save record as JSON ------------------------------------------------------------

inline int intField(const Json& save, const std::string& key) {
  const Json* v = save.get(key);
  return v && v->isNumber() ? static_cast<int>(v->asInt()) : -999;
}
inline bool flag(const Json& save, int n) {
  const Json* v = save.get("Flag" + std::to_string(n));
  return v && v->isBool() && v->asBool();
}
// The first step not yet done, 55 when all are.
inline int firstOpenStep(const Json& save) {
  for (int n = 1; n <= 54; ++n)
    if (!flag(save, n)) return n;
  return 55;
}

// Steps 1 … n done and no later one; the items as the step table leaves them; the hint stage
// on the next step; the box showing the held items in ascending order.
inline void expectStepsDone(const Json& save, int n, const std::string& where) {
  SCOPED_TRACE(where);
  for (int k = 1; k <= 54; ++k) EXPECT_EQ(flag(save, k), k <= n) << "Flag" << k;
  auto items = itemsAfter(n);
  std::vector<int> held;
  for (int k = 1; k <= 26; ++k) {
    EXPECT_EQ(intField(save, "Item" + std::to_string(k)), items[static_cast<size_t>(k)]) << "Item" << k;
    if (items[static_cast<size_t>(k)] == 1) held.push_back(k);
  }
  EXPECT_EQ(intField(save, "HintNum"), n + 1);
  const Json* hint = save.get("Hint");
  EXPECT_TRUE(hint && hint->isBool() && !hint->asBool()) << "Hint";
  for (int slot = 1; slot <= 6; ++slot)
    EXPECT_EQ(intField(save, "Box" + std::to_string(slot)),
              slot <= static_cast<int>(held.size()) ? held[static_cast<size_t>(slot - 1)] : 0)
        << "Box" << slot;
}

// ---- one run of the game -----------------------------------------------------------------

struct Dump {
  Json state;
  const Json& save() const { return *state.get("save"); }
  std::string scene() const { return state.get("scene")->asString(); }
  // The dumped object so named, null when there is none.
  const Json* object(const std::string& name) const {
    for (const Json& o : state.get("objects")->items())
      if (o.get("name")->asString() == name) return &o;
    return nullptr;
  }
};

// The walkthrough from the title on for a game that starts on this save file (none: a fresh
// install): only the steps not yet done, and only the once-only sections the game will show.
inline std::vector<const Section*> resumeFrom(const std::vector<Section>& all, const std::optional<Json>& file) {
  auto boolField = [&](const char* key, bool none) {
    const Json* v = file ? file->get(key) : nullptr;
    return v && v->isBool() ? v->asBool() : none;
  };
  const bool tutorial = boolField("Tutorial", true);
  const bool otherApps = boolField("DL", true);
  const bool cleared = boolField("Clear", false);
  const bool unlocked = boolField("Hint", false);
  const int first = file ? firstOpenStep(*file) : 1;

  std::vector<const Section*> parts{&section(all, "splash")};
  if (!tutorial && otherApps) parts.push_back(&section(all, "other apps"));
  parts.push_back(&section(all, "new game"));
  if (tutorial) parts.push_back(&section(all, "intro"));
  if (first == 1 && !unlocked) parts.push_back(&section(all, "hint"));
  for (int n = first; n <= 54; ++n) parts.push_back(&section(all, stepName(n)));
  parts.push_back(&section(all, "escape"));
  if (!cleared) parts.push_back(&section(all, "review"));
  parts.push_back(&section(all, "to the title"));
  if (tutorial && otherApps) parts.push_back(&section(all, "other apps"));
  parts.push_back(&section(all, "the end"));
  return parts;
}

// What the dump at the end of a walkthrough section must show: after a step, that step and
// every earlier one done, at the north wall with no close-up and no item view open (where the
// next section starts); after the escape, the result scene; at the end, the title, cleared.
inline void expectSectionEnd(const Dump& d, const std::string& section) {
  SCOPED_TRACE("dump after " + section);
  if (section.rfind("step ", 0) == 0) {
    int n = std::stoi(section.substr(5));
    EXPECT_EQ(d.scene(), "03_GameScene");
    expectStepsDone(d.save(), n, section);
    const Json* wall = d.object("NorthImage");
    const Json* zoom1 = d.object("Zoom1Canvas");
    const Json* view = d.object("ItemViewImage");
    ASSERT_TRUE(wall && zoom1 && view);
    EXPECT_EQ(wall->get("x")->asDouble(), 0) << "the north wall in view";
    EXPECT_FALSE(zoom1->get("group")->get("interactable")->asBool()) << "no close-up open";
    EXPECT_FALSE(view->get("active")->asBool()) << "no item view open";
  } else if (section == "escape") {
    EXPECT_EQ(d.scene(), "04_ResultScene");
    expectStepsDone(d.save(), 54, section);
  } else if (section == "the end") {
    EXPECT_EQ(d.scene(), "02_TitleScene");
    expectStepsDone(d.save(), 54, section);
    EXPECT_TRUE(d.save().get("Clear")->asBool());
  } else {
    ADD_FAILURE() << "a dump in an unexpected section";
  }
}

struct GameRun {
  int exitCode = -1;  // -1: killed or crashed
  int signal = 0;
  std::vector<std::string> trace;  // stdout without the dump lines
  std::vector<Dump> dumps;
  std::string stderrText;

  // Whether a line "<t> KIND …" was traced.
  bool hasTraceKind(const std::string& kind) const {
    for (const std::string& l : trace) {
      std::istringstream words(l);
      std::string t, k;
      if (words >> t >> k && k == kind) return true;
    }
    return false;
  }
  std::string traceText() const {
    std::string out;
    for (const std::string& l : trace) out += l + "\n";
    return out + stderrText;
  }
};

// Every press of the script was taken by the object it names, nothing lying over it, at a
// point on the screen (a press also reaches hotspots of a wall turned away, off screen). The
// screen is 578 units wide and 1028 high, 1254.26 on a tall phone.
inline void expectEveryPressReachedItsButton(const std::vector<const Section*>& parts, const GameRun& run,
                                             double halfHeight = 514) {
  std::vector<std::string> pressed, took;
  for (const Section* s : parts)
    for (const std::string& l : s->lines)
      if (l.rfind("press ", 0) == 0) pressed.push_back(l.substr(6));
  for (const std::string& l : run.trace) {
    std::istringstream words(l);
    std::string t, kind, target;
    double x = 0, y = 0;
    if (!(words >> t >> kind) || kind != "tap" || !(words >> x >> y >> target)) continue;
    took.push_back(target);
    EXPECT_TRUE(std::abs(x) <= 289 && std::abs(y) <= halfHeight) << "a tap off the screen: " << l;
  }
  ASSERT_EQ(took.size(), pressed.size());
  for (size_t i = 0; i < pressed.size(); ++i) EXPECT_EQ(took[i], pressed[i]) << "press number " << i + 1;
}

// A fresh folder under the temp dir, removed with the object.
struct TempDir {
  TempDir() {
    std::string t = (std::filesystem::temp_directory_path() / "tv-game-XXXXXX").string();
    if (::mkdtemp(t.data())) path = t;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string path;
};

inline std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The game started headless on `dataDir` with the script text; its output is read line by line.
// The process is killed without warning (SIGKILL) as soon as `killWhen` holds for what came out.
inline GameRun runGame(const std::string& dataDir, const std::string& script,
                       const std::function<bool(const GameRun&)>& killWhen = {},
                       const std::vector<std::string>& extraArgs = {}) {
  GameRun run;
  TempDir work;
  const std::string scriptPath = work.path + "/script.txt";
  const std::string errPath = work.path + "/stderr.txt";
  std::ofstream(scriptPath) << script;

  int out[2];
  if (::pipe(out) != 0) {
    ADD_FAILURE() << "pipe";
    return run;
  }
  std::vector<std::string> args = {kGame, "--headless", "--seed", "1", "--data-dir", dataDir, "--script", scriptPath};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) ::dup2(err, 2);
    ::close(out[0]);
    ::close(out[1]);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(kGame, argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  FILE* f = ::fdopen(out[0], "r");
  std::string line;
  bool killed = false;
  for (int c; (c = std::fgetc(f)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    if (line.rfind("state ", 0) == 0) {
      auto j = Json::parse(line.substr(6));
      if (j)
        run.dumps.push_back({*j});
      else
        ADD_FAILURE() << "a dump that is no JSON: " << line.substr(0, 200);
    } else {
      run.trace.push_back(line);
    }
    line.clear();
    if (killWhen && !killed && killWhen(run)) {
      ::kill(pid, SIGKILL);
      killed = true;
    }
  }
  std::fclose(f);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.stderrText = readFile(errPath).value_or("");
  return run;
}

// The save file as a JSON object of every key the record writes, or a failure.
inline std::optional<Json> readSaveFile(const std::string& dataDir) {
  auto text = readFile(dataDir + "/SaveData");
  if (!text) return std::nullopt;
  auto j = Json::parse(*text);
  if (!j || !j->isObject()) {
    ADD_FAILURE() << "the save file is no JSON object: " << text->substr(0, 200);
    return std::nullopt;
  }
  EXPECT_EQ(j->members().size(), 144u) << "keys in the save file";
  return j;
}

// ---- the finisher ------------------------------------------------------------------------

struct Finish {
  int exitCode = -1;
  std::vector<std::string> script;
  std::string stderrText;
};

// What `torvanel_finish` makes of the save in `dataDir`.
inline Finish runFinisher(const std::string& dataDir, unsigned seed) {
  Finish f;
  TempDir work;
  const std::string errPath = work.path + "/stderr.txt";
  const std::string cmd =
      std::string(kFinisher) + " --data-dir '" + dataDir + "' --seed " + std::to_string(seed) + " 2>'" + errPath + "'";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) {
    ADD_FAILURE() << "cannot start " << cmd;
    return f;
  }
  std::string line;
  for (int c; (c = std::fgetc(p)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
    } else {
      f.script.push_back(line);
      line.clear();
    }
  }
  int status = ::pclose(p);
  if (WIFEXITED(status)) f.exitCode = WEXITSTATUS(status);
  f.stderrText = readFile(errPath).value_or("");
  return f;
}

// The finisher's script for the save in `dataDir`, played by the game from that save with the
// same seed, leads from the launch to the result scene with the game marked cleared. The script
// holds taps and waits only.
inline void expectTheFinisherFinishes(const std::string& dataDir, unsigned seed, const std::string& where) {
  SCOPED_TRACE(where);
  Finish f = runFinisher(dataDir, seed);
  ASSERT_EQ(f.exitCode, 0) << f.stderrText;
  ASSERT_FALSE(f.script.empty());
  std::string script;
  for (const std::string& l : f.script) {
    const std::string cmd = l.substr(0, l.find(' '));
    EXPECT_TRUE(cmd == "press" || cmd == "tap" || cmd == "wait") << "a line the finisher may not write: " << l;
    script += l + "\n";
  }
  GameRun run = runGame(dataDir, script + "dump\n", {}, {"--seed", std::to_string(seed)});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  ASSERT_EQ(run.dumps.size(), 1u);
  EXPECT_EQ(run.dumps[0].scene(), "04_ResultScene");
  const Json* clear = run.dumps[0].save().get("Clear");
  EXPECT_TRUE(clear && clear->isBool() && clear->asBool()) << "the game is not marked cleared";
  EXPECT_FALSE(run.hasTraceKind("error")) << run.traceText();
}

}  // namespace tv::play

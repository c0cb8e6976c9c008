#pragma once
// A fresh engine, save folder and save record per test, the game's scenes registered, and the
// trace captured; plus the player's moves (press, wait) and a way to start from a chosen save.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/headless/Driver.h"
#include "platform/Assets.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Storage.h"
#include "scenes/Scenes.h"
#include "state/SaveData.h"

namespace tv::test {

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine& e = Engine::reset();
    e.assets().root = TV_BINARY_DIR "/assets";
    std::string tmpl = (std::filesystem::temp_directory_path() / "tv-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dataDir = tmpl;
    e.storage().persistentDataPath = dataDir;
    SaveData::ResetForTests();
    registerScenes(e);
    e.setTraceSink([this](const std::string& line) { lines.push_back(line); });
  }

  void TearDown() override {
    // a step, item or slot number the save record does not have is a fault of the code under test
    EXPECT_EQ(linesMatching("error SaveData: no ").size(), 0u) << traceText();
    Engine::reset();
    SaveData::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // --- the save record and its file ------------------------------------------

  SaveData& save() { return SaveData::Instance(); }
  std::string saveFilePath() const { return dataDir + "/SaveData"; }

  // Writes the file the next process start will read (call before the record is first used).
  void writeSaveFile(const std::string& text) { std::ofstream(saveFilePath(), std::ios::binary) << text; }
  // Starts from a chosen state: the defaults changed by `edit`, saved, and forgotten again, so
  // the game reads them from the file as after a restart. The trace starts empty afterwards.
  void startFrom(const std::function<void(SaveData&)>& edit) {
    edit(SaveData::Instance());
    SaveData::Instance().Save();
    SaveData::ResetForTests();
    lines.clear();
  }
  std::optional<std::string> readSaveFile() const {
    std::ifstream in(saveFilePath(), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  // --- the player ------------------------------------------------------------

  // Loads the game scene and lets `settle` seconds pass (the loading screen is gone after 4.5 s).
  void loadGame(double settle = 5) {
    engine().loadScene("03_GameScene");
    engine().advance(settle);
  }
  void wait(double seconds) { engine().advance(seconds); }
  // The game past the first-run story and help, its ads loaded, idle on the north wall, with
  // the trace empty; `edit` changes the saved state it starts from.
  void startGame(const std::function<void(SaveData&)>& edit = {}) {
    startFrom([&](SaveData& s) {
      s.Tutorial = false;
      if (edit) edit(s);
    });
    loadGame(5.5);
    lines.clear();
  }
  // A canvas group that takes taps: interactable and blocking.
  static bool takesInput(const CanvasGroup& g) { return g.interactable && g.blocksRaycasts; }

  // Any object of the scene by name, active or not; null when there is none.
  GameObject* obj(const std::string& name) const { return engine().scene() ? engine().scene()->find(name) : nullptr; }
  // The scene's behaviour of type T (every controller has one), null when there is none.
  template <class T>
  T* controller() const {
    T* found = nullptr;
    if (engine().scene())
      for (const auto& r : engine().scene()->roots())
        visitTree(*r, [&](GameObject& o) {
          for (const auto& b : o.behaviours())
            if (!found) found = dynamic_cast<T*>(b.get());
        });
    return found;
  }

  // Taps the centre of the first active object so named, through the hit test; returns what
  // took the tap (clicked or swallowed). A missing object fails the test.
  GameObject* press(const std::string& name) {
    GameObject* target = nullptr;
    if (engine().scene())
      for (const auto& r : engine().scene()->roots())
        visitTree(*r, [&](GameObject& o) {
          if (!target && o.name == name && o.activeInHierarchy()) target = &o;
        });
    if (!target) {
      ADD_FAILURE() << "no such active object: " << name;
      return nullptr;
    }
    return engine().tap(target->position());
  }

  // Plays a driver script file as `torvanel --headless --script FILE` would, in the running
  // engine; its dump lines join the trace. A script error fails the test.
  void playScript(const std::string& path) {
    std::ifstream in(path);
    ASSERT_TRUE(in) << "cannot read " << path;
    ScriptDriver driver(in, [this](const std::string& line) { lines.push_back(line); });
    for (;;) {
      auto step = driver.next(engine());
      if (step.kind == ScriptDriver::Step::Kind::Wait) {
        engine().advance(step.seconds);
        continue;
      }
      EXPECT_EQ(step.error, "") << path;
      return;
    }
  }

  // --- the trace -------------------------------------------------------------

  // A trace line without its time: "se SE/SE_Common_Select".
  static std::string event(const std::string& line) {
    auto sp = line.find(' ');
    return sp == std::string::npos ? line : line.substr(sp + 1);
  }
  static double time(const std::string& line) { return std::stod(line.substr(0, line.find(' '))); }

  // How many events equal `ev` exactly.
  int count(const std::string& ev) const {
    int n = 0;
    for (const auto& l : lines) n += event(l) == ev;
    return n;
  }
  // Whole lines whose event contains `part`.
  std::vector<std::string> linesMatching(const std::string& part) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (event(l).find(part) != std::string::npos) out.push_back(l);
    return out;
  }
  // Events only, in order.
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(event(l));
    return out;
  }
  // Time of the first event equal to `ev`; NaN when it never happened.
  double timeOf(const std::string& ev) const {
    for (const auto& l : lines)
      if (event(l) == ev) return time(l);
    return std::nan("");
  }
  // The whole trace as text, for failure messages.
  std::string traceText() const {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
  }

  std::string dataDir;
  std::vector<std::string> lines;
};

}  // namespace tv::test

// The save code against every state of the walkthrough: each one round-trips exactly in what the
// code carries, every single-character typo and every swap of neighbours is refused, and a game
// restored from a code is finished by the finisher.

#include <array>
#include <set>

#include "game/PlayThrough.h"
#include "platform/Engine.h"
#include "platform/Language.h"
#include "platform/Storage.h"
#include "state/SaveCode.h"
#include "state/SaveData.h"

namespace tv::play {
namespace {

constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// The keys a code carries: every flag, item, box slot, lock and sequence state (the file's keys
// from Flag1 to ChestZ3), and the hint stage.
bool carriedKey(const std::string& key, const std::vector<std::string>& order) {
  auto at = std::find(order.begin(), order.end(), key);
  auto last = std::find(order.begin(), order.end(), "ChestZ3");
  return at <= last || key == "HintNum" || key == "Hint";
}

std::vector<std::string> keysOf(const Json& save) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : save.members()) keys.push_back(k);
  return keys;
}

// A save record read from this file text, as a new process would.
class Record {
 public:
  explicit Record(const std::string& text) {
    Engine& e = Engine::reset();
    e.storage().persistentDataPath = dir_.path;
    e.setTraceSink([](const std::string&) {});
    std::ofstream(dir_.path + "/SaveData", std::ios::binary) << text;
    SaveData::ResetForTests();
    SaveData::Instance();
  }
  ~Record() {
    SaveData::ResetForTests();
    Engine::reset();
  }
  SaveData& data() { return SaveData::Instance(); }
  Json json() { return *Json::parse(data().toJson()); }
  const std::string& dir() const { return dir_.path; }

 private:
  TempDir dir_;
};

std::string plain(const std::string& grouped) {
  std::string out;
  for (char c : grouped)
    if (c != '-') out += c;
  return out;
}

struct Walked {
  std::string label;
  std::string save;  // the file's text at the end of the section
};

// The save at the end of every section of the walkthrough, from a fresh game to the cleared one.
const std::vector<Walked>& walkedStates() {
  static const std::vector<Walked> states = [] {
    auto all = readSections();
    std::vector<const Section*> parts;
    for (const Section& s : all) parts.push_back(&s);
    TempDir data;
    GameRun run = runGame(data.path, text(parts));
    EXPECT_EQ(run.exitCode, 0) << run.traceText();
    auto labels = dumpLabels(parts);
    std::vector<Walked> out{{"a fresh game", SaveData().toJson()}};
    for (size_t i = 0; i < run.dumps.size() && i < labels.size(); ++i)
      out.push_back({labels[i], run.dumps[i].save().dump()});
    return out;
  }();
  return states;
}

TEST(SaveCode, EveryWalkthroughStateComesBackExactlyInWhatTheCodeCarries) {
  const auto& states = walkedStates();
  ASSERT_GE(states.size(), 56u);
  // the other keys keep what the game that enters the code had: here odd values in all of them
  Json other = *Json::parse(SaveData().toJson());
  other.set("Tutorial", false);
  other.set("DL", false);
  other.set("Clear", true);
  other.set("BGM", false);
  other.set("SE", false);
  other.set("Admob_I", 2);
  other.set("ATT", true);
  other.set("SampleInt", 77);
  const std::string otherText = other.dump();
  const auto order = keysOf(other);
  std::set<std::string> codes;
  for (const Walked& w : states) {
    SCOPED_TRACE(w.label);
    std::string code;
    Json source;
    {
      Record r(w.save);
      source = r.json();
      auto made = saveCodeOf(r.data());
      ASSERT_TRUE(made);
      code = *made;
    }
    EXPECT_EQ(code.size(), 48u + 11u) << code;
    EXPECT_EQ(plain(code).size(), 48u);
    codes.insert(code);
    Record target(otherText);
    SaveCodeReading reading = readSaveCode(code);
    ASSERT_EQ(reading.error, SaveCodeError::None) << saveCodeMessage(reading);
    applySaveCode(reading, target.data());
    Json restored = target.json();
    ASSERT_EQ(keysOf(restored), order);
    for (const std::string& key : order) {
      const Json& expected = carriedKey(key, order) ? *source.get(key) : *other.get(key);
      EXPECT_EQ(restored.get(key)->dump(), expected.dump()) << key;
    }
  }
  // each step the walkthrough ends changes what the code says
  EXPECT_GE(codes.size(), 55u);
}

TEST(SaveCode, EveryTypoAndEverySwapOfNeighboursIsRefused) {
  for (const Walked& w : walkedStates()) {
    SCOPED_TRACE(w.label);
    std::string code;
    {
      Record r(w.save);
      code = plain(*saveCodeOf(r.data()));
    }
    for (size_t i = 0; i < code.size(); ++i)
      for (const char* c = kAlphabet; *c; ++c) {
        if (*c == code[i]) continue;
        std::string typo = code;
        typo[i] = *c;
        ASSERT_EQ(readSaveCode(typo).error, SaveCodeError::Mistyped) << typo;
      }
    for (size_t i = 0; i + 1 < code.size(); ++i) {
      if (code[i] == code[i + 1]) continue;
      std::string swapped = code;
      std::swap(swapped[i], swapped[i + 1]);
      ASSERT_EQ(readSaveCode(swapped).error, SaveCodeError::Mistyped) << swapped;
    }
  }
}

// The check characters that make these 45 readable: found by trying every one of the 32768.
std::vector<std::string> sealings(const std::string& sealed) {
  std::vector<std::string> found;
  for (const char* a = kAlphabet; *a; ++a)
    for (const char* b = kAlphabet; *b; ++b)
      for (const char* c = kAlphabet; *c; ++c) {
        std::string code = sealed + *a + *b + *c;
        if (readSaveCode(code).error != SaveCodeError::Mistyped) found.push_back(code);
      }
  return found;
}

TEST(SaveCode, CodesOfOtherVersionsAndValuesNoGameHasAreRefusedWithTheirOwnMessages) {
  std::string fresh = plain(*saveCodeOf(SaveData()));
  ASSERT_EQ(fresh[0], '1') << "the version character";
  struct Case {
    char version;
    std::string progress;
    SaveCodeError error;
  };
  const std::string tooMuch(44, 'Z');
  for (const Case& c :
       {Case{'0', fresh.substr(1, 44), SaveCodeError::OldVersion},
        Case{'2', fresh.substr(1, 44), SaveCodeError::NewerVersion}, Case{'1', tooMuch, SaveCodeError::NotAGame}}) {
    auto found = sealings(std::string(1, c.version) + c.progress);
    ASSERT_EQ(found.size(), 1u) << "one set of checks seals a code";
    SaveCodeReading r = readSaveCode(found[0]);
    EXPECT_EQ(r.error, c.error) << found[0];
    EXPECT_TRUE(r.values.empty());
  }
  Engine::reset();
  std::set<std::string> messages;
  for (SaveCodeError e :
       {SaveCodeError::Mistyped, SaveCodeError::OldVersion, SaveCodeError::NewerVersion, SaveCodeError::NotAGame}) {
    SaveCodeReading r;
    r.error = e;
    messages.insert(saveCodeMessage(r));
  }
  EXPECT_EQ(messages.size(), 4u) << "each refusal says why";
}

TEST(SaveCode, AGameRestoredFromACodeIsFinishedByTheFinisher) {
  const auto& states = walkedStates();
  // a sample along the way, every level and the last step among them
  std::vector<size_t> sample;
  for (size_t i = 0; i < states.size(); i += kSanitized ? 20 : 7) sample.push_back(i);
  sample.push_back(states.size() - 1);
  for (size_t i : sample) {
    const Walked& w = states[i];
    std::string code;
    {
      Record r(w.save);
      code = *saveCodeOf(r.data());
    }
    Record target(SaveData().toJson());
    SaveData& s = target.data();
    s.Tutorial = false;
    applySaveCode(readSaveCode(code), s);
    s.Save();
    expectTheFinisherFinishes(target.dir(), 1, w.label);
  }
}

// By touch and the driver's typing: the code of a game after step 10, read off its page, entered
// in a fresh game on another data folder, which then plays on from step 11 to the end.
TEST(SaveCode, ACodeReadOffThePageCarriesTheGameToAnotherInstall) {
  auto all = readSections();
  std::vector<const Section*> first{&section(all, "splash"), &section(all, "new game"), &section(all, "intro"),
                                    &section(all, "hint")};
  for (int n = 1; n <= 10; ++n) first.push_back(&section(all, stepName(n)));
  const Section show{"code", {"press MenuButton", "wait 0.3", "press CodeBtn", "wait 0.3", "dump CodeText"}};
  first.push_back(&show);
  TempDir one;
  GameRun a = runGame(one.path, text(first));
  ASSERT_EQ(a.exitCode, 0) << a.traceText();
  // the last object dumped (the hint section dumps its answer before)
  auto shown =
      std::find_if(a.trace.rbegin(), a.trace.rend(), [](const std::string& l) { return l.rfind("object ", 0) == 0; });
  ASSERT_NE(shown, a.trace.rend());
  std::string code = Json::parse(shown->substr(7))->get("text")->asString();
  ASSERT_EQ(plain(code).size(), 48u + 2u) << "three rows: " << code;
  for (char& c : code)
    if (c == '\n') c = ' ';

  const Section enter{
      "enter",
      {"press MenuButton", "wait 0.3", "press CodeBtn", "wait 0.3", "type " + code, "press CodeEnterBtn", "wait 5.5"}};
  std::vector<const Section*> second{&section(all, "splash"), &section(all, "new game"), &section(all, "intro"),
                                     &enter};
  for (int n = 11; n <= 54; ++n) second.push_back(&section(all, stepName(n)));
  second.push_back(&section(all, "escape"));
  TempDir two;
  GameRun b = runGame(two.path, text(second));
  ASSERT_EQ(b.exitCode, 0) << b.traceText();
  EXPECT_EQ(b.stderrText, "");
  ASSERT_EQ(b.dumps.size(), 45u) << b.traceText();
  for (int n = 11; n <= 54; ++n) expectSectionEnd(b.dumps[static_cast<size_t>(n - 11)], stepName(n));
  expectSectionEnd(b.dumps.back(), "escape");
  EXPECT_FALSE(b.hasTraceKind("error")) << b.traceText();
}

}  // namespace
}  // namespace tv::play

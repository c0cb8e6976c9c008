#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Language.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/Storage.h"
#include "support/NoFreeFiles.h"

using namespace tv;
namespace fs = std::filesystem;

namespace {

// mkdtemp overwrites the trailing XXXXXX in place, so the template has to be a writable string and
// not a literal. The caller removes the folder.
fs::path tempDir() {
  std::string tmpl = (fs::temp_directory_path() / "tv-test-XXXXXX").string();
  return fs::path(mkdtemp(tmpl.data()));
}

TEST(Storage, WriteReplacesWholeAndFailedWriteKeepsOldFile) {
  Storage s;
  fs::path dir = tempDir();
  std::string file = (dir / "SaveData").string();
  ASSERT_TRUE(s.writeAllText(file, "old"));
  ASSERT_TRUE(s.writeAllText(file, "new text"));
  EXPECT_EQ(*s.readAllText(file), "new text");
  // the temporary file cannot be made: the write fails and the old file stays whole
  {
    // The inner block ends the guard's life before the read below, which needs to open a file
    // again.
    test::NoFreeFiles full;
    EXPECT_FALSE(s.writeAllText(file, "lost"));
  }
  EXPECT_EQ(*s.readAllText(file), "new text");
  // The distance between the iterators is the number of entries: 1 is SaveData alone, and a
  // leftover temporary file would make it 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "nothing left beside it";
  fs::remove_all(dir);
}

// A folder left where the temporary file goes does not stop the writes, and stays untouched.
TEST(Storage, AFolderInTheTemporaryFilesPlaceStopsNoWrite) {
  Storage s;
  fs::path dir = tempDir();
  std::string file = (dir / "SaveData").string();
  fs::create_directory(file + ".tmp");
  // The file inside makes the folder non-empty, so a plain remove or a rename over it would fail.
  // Its text later shows that nobody touched it.
  std::ofstream(file + ".tmp/keep.txt") << "mine";
  ASSERT_TRUE(s.writeAllText(file, "first"));
  ASSERT_TRUE(s.writeAllText(file, "second"));
  EXPECT_EQ(*s.readAllText(file), "second");
  EXPECT_TRUE(fs::is_directory(file + ".tmp"));
  EXPECT_EQ(*s.readAllText(file + ".tmp/keep.txt"), "mine");
  // The two entries are SaveData and the SaveData.tmp folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "no temporary file left";
  // A file made with mkstemp starts readable by its owner alone, so a writer that goes through one
  // must widen the mode for this to hold.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::others_read, fs::perms::others_read);
  fs::remove_all(dir);
}

TEST(Storage, ReadingADirectoryOrNothingIsNoFile) {
  Storage s;
  fs::path dir = tempDir();
  // The folder is there, yet exists() answers false: it speaks for files.
  EXPECT_FALSE(s.exists(dir.string()));
  EXPECT_FALSE(s.readAllText(dir.string()).has_value());
  EXPECT_FALSE(s.readAllText((dir / "none").string()).has_value());
  fs::remove_all(dir);
}

TEST(Json, KeepsKeyOrderAndWritesCompactly) {
  Json o = Json::object();
  // "b" goes in before "a", so an object that sorted its keys would fail the comparison below.
  o.set("b", true);
  o.set("a", 3);
  Json arr = Json::array();
  arr.push(2);
  arr.push(-3);
  o.set("list", arr);
  o.set("s", "日本\"語\n");
  // In the raw string \" and \n are two characters each: dump escapes the quote and the newline
  // but leaves the Japanese text as plain UTF-8.
  EXPECT_EQ(o.dump(), R"({"b":true,"a":3,"list":[2,-3],"s":"日本\"語\n"})");
  auto back = Json::parse(o.dump());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->dump(), o.dump());
}

TEST(Json, RejectsBrokenTextWithoutCrashing) {
  const std::vector<std::string> bad = {
      "",
      "{",
      "{\"a\":}",
      "[1,]",
      "{\"a\":1}x",
      "\"\\ud800\"",
      "\"\xff\"",
      "\"\xc0\x80\"",
      "nul",
      "-",
      "1.",
      "01x",
      std::string(10000, '['),
      "{\"a\":\"\x01\"}",
  };
  for (const auto& t : bad) EXPECT_FALSE(Json::parse(t).has_value()) << t.substr(0, 20);
  auto big = Json::parse("123456789012345678901234567890");
  ASSERT_TRUE(big);
  EXPECT_FALSE(big->isInt());
  auto esc = Json::parse(R"("\u00e9\ud83d\ude00")");
  ASSERT_TRUE(esc);
  EXPECT_EQ(esc->asString(), "é😀");
}

TEST(Device, UrlEncodingKeepsUnreservedAndEncodesTheRest) {
  // A space becomes "+", as in form encoding, and not %20.
  EXPECT_EQ(urlEncode("a b-_.~Z9"), "a+b-_.~Z9");
  EXPECT_EQ(urlEncode("#&=/?"), "%23%26%3D%2F%3F");
  // Encoding goes byte by byte: this one character is three bytes in UTF-8 and gives three
  // escapes.
  EXPECT_EQ(urlEncode("島"), "%E5%B3%B6");
  EXPECT_EQ(urlEncode("\n"), "%0A");
}

TEST(Device, SeededRandomRepeatsAndStaysInRange) {
  Device a, b;
  a.seed(42);
  b.seed(42);
  // Six slots let the values 1 to 5 serve as indexes; slot 0 stays unused.
  std::vector<int> seen(6);
  for (int i = 0; i < 500; ++i) {
    int v = a.RandomInt(1, 5);
    ASSERT_EQ(v, b.RandomInt(1, 5));
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 5);
    seen[static_cast<size_t>(v)]++;
  }
  // 500 draws over five values average 100 each, so more than 50 is a loose bound. It also proves
  // that both ends, 1 and 5, are really drawn.
  for (int v = 1; v <= 5; ++v) EXPECT_GT(seen[static_cast<size_t>(v)], 50);
}

TEST(Sound, MusicIsNotStartedTwiceAndEverythingIsTraced) {
  Engine& e = Engine::reset();
  std::vector<std::string> trace;
  e.setTraceSink([&](const std::string& l) { trace.push_back(l); });
  e.assets().root = TV_BINARY_DIR "/assets";
  sound().PlayBGM("BGM/BGM_Game");
  sound().PlayBGM("BGM/BGM_Game");
  sound().SetBaseVolumeSE(0);
  sound().FadeOutSE("SE/SE_Game_Shark3", 1);
  sound().StopBGM();
  sound().PlaySE("SE/NoSuchSound");
  sound().PlaySE("SE/NoSuchSound");
  std::vector<std::string> want = {
      "0.000 bgm BGM/BGM_Game", "0.000 volume se 0",       "0.000 se-fade SE/SE_Game_Shark3 1",
      "0.000 bgm-stop",         "0.000 se SE/NoSuchSound", "0.000 warning missing sound: SE/NoSuchSound",
      "0.000 se SE/NoSuchSound"};
  EXPECT_EQ(trace, want);
}

}  // namespace

// The device's language tag or locale decides: any Japanese one plays in Japanese, everything else
// (the C and POSIX locales and none at all included) in English.
TEST(Language, JapaneseTagsPlayJapaneseAndEverythingElseEnglish) {
  for (const char* tag : {"ja", "ja-JP", "JA_jp", "ja.UTF-8", "ja_JP.UTF-8"})
    EXPECT_EQ(Language::fromTag(tag), Lang::Japanese) << tag;
  for (const char* tag :
       {"en", "en-GB", "en_US.UTF-8", "fr_FR", "fr-FR", "C", "C.UTF-8", "POSIX", "jv", "jav", "j", ""})
    EXPECT_EQ(Language::fromTag(tag), Lang::English) << tag;
}

// The pick is a file of its own beside the save; anything else in it counts as no pick.
TEST(Language, ThePickIsKeptInItsOwnFile) {
  Engine& e = Engine::reset();
  std::string dir = (std::filesystem::temp_directory_path() / "tv-lang-XXXXXX").string();
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  e.storage().persistentDataPath = dir;
  EXPECT_EQ(Language::readChoice(e.storage()), std::nullopt);
  e.language().choose(Lang::English, e.storage());
  EXPECT_TRUE(e.language().english());
  EXPECT_EQ(Language::readChoice(e.storage()), Lang::English);
  EXPECT_EQ(e.storage().readAllText(dir + "/Language"), "en");
  EXPECT_FALSE(e.storage().exists(dir + "/SaveData"));
  // "english" begins with the valid "en", so this shows that the whole text has to match.
  e.storage().writeAllText(dir + "/Language", "english");
  EXPECT_EQ(Language::readChoice(e.storage()), std::nullopt);
  std::filesystem::remove_all(dir);
  // Drops the engine whose data path points at the folder just removed, along with the English
  // pick, before another test runs.
  Engine::reset();
}

// The pick's file is read a few bytes at most: a huge file is no pick and costs no memory (the
// child process has far less room than the file's size), nor is a longer text.
TEST(Language, AHugeOrLongerFileIsNoPick) {
  fs::path dir = tempDir();
  Engine& e = Engine::reset();
  e.storage().persistentDataPath = dir.string();
  for (const char* text : {"ja ", "en\n", "english", "j"}) {
    std::ofstream(dir / "Language", std::ios::binary) << text;
    EXPECT_EQ(Language::readChoice(e.storage()), std::nullopt) << text;
  }
  std::ofstream(dir / "Language", std::ios::binary) << "ja";
  fs::resize_file(dir / "Language", std::uintmax_t{4} << 30);  // sparse: 4 GB on disk in a few blocks
#if !defined(__SANITIZE_ADDRESS__)
  auto readInLittleRoom = [&] {
    const rlimit room{::rlim_t{256} << 20, ::rlim_t{256} << 20};
    ::setrlimit(RLIMIT_AS, &room);
    std::exit(Language::readChoice(e.storage()) == std::nullopt ? 0 : 1);
  };
  EXPECT_EXIT(readInLittleRoom(), ::testing::ExitedWithCode(0), "");
#endif
  EXPECT_EQ(Language::readChoice(e.storage()), std::nullopt);
  fs::remove_all(dir);
  Engine::reset();
}

// A folder where the pick is kept is moved aside, as a bad save is, and the pick is written.
TEST(Language, AFolderInThePicksPlaceIsMovedAsideAndThePickWritten) {
  fs::path dir = tempDir();
  Engine& e = Engine::reset();
  e.storage().persistentDataPath = dir.string();
  fs::create_directory(dir / "Language");
  std::ofstream(dir / "Language" / "keep.txt") << "mine";
  EXPECT_EQ(Language::readChoice(e.storage()), std::nullopt);
  e.language().choose(Lang::English, e.storage());
  EXPECT_EQ(Language::readChoice(e.storage()), Lang::English);
  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().rfind("Language.corrupt-", 0) == 0) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(*e.storage().readAllText((aside[0] / "keep.txt").string()), "mine");
  fs::remove_all(dir);
  Engine::reset();
}

// A settings file saved by an editor that puts a byte-order mark first is read all the same.
TEST(Settings, AFileWithAByteOrderMarkIsRead) {
  fs::path dir = tempDir();
  Engine& e = Engine::reset();
  std::ofstream(dir / "settings.json", std::ios::binary) << "\xEF\xBB\xBF{\"ads.provider\": \"house\"}";
  std::ofstream(dir / "twice.json", std::ios::binary) << "\xEF\xBB\xBF\xEF\xBB\xBF{}";
  EXPECT_TRUE(e.settings().loadFile((dir / "settings.json").string()));
  EXPECT_EQ(e.settings().get("ads.provider"), "house");
  EXPECT_FALSE(e.settings().loadFile((dir / "twice.json").string())) << "one mark, not any number";
  fs::remove_all(dir);
  Engine::reset();
}

// An English player sees a picture's English drawing where it has one, the picture itself elsewhere.
TEST(Language, EnglishPlayersSeeEnglishDrawingsWhereThereAreAny) {
  Assets a;
  a.root = TV_BINARY_DIR "/assets";
  EXPECT_EQ(a.shownSprite("Title_Btn_New", true), "en/Title_Btn_New");
  EXPECT_EQ(a.shownSprite("North_00_Bg1", true), "North_00_Bg1");
  EXPECT_EQ(a.shownSprite("Title_Btn_New", false), "Title_Btn_New");
  // An unknown name comes back unchanged, with no "en/" in front.
  EXPECT_EQ(a.shownSprite("NoSuchPicture", true), "NoSuchPicture");
}

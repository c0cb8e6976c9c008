/*
 * Feeds save files, good and damaged, to the record and checks the fields, the text written back,
 * the warnings and the files set aside. The first save() call loads the file and keeps its text,
 * which Reload applies again; ResetForTests drops the record so that the next save() reads the
 * disk afresh. That is why loops that try several files reset before they write one. freshText
 * spells out the expected default text apart from the writer, and many cases compare against it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Nrbf.h"
#include "state/SaveData.h"
#include "support/GameFixture.h"
#include "support/NoFreeFiles.h"

namespace tv {
namespace {

// Binary mode keeps every byte, so damaged files can be compared exactly. A path that cannot be
// opened gives an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The text goes into the expected JSON as it stands, so a newline at the end of the fixture would
// break the comparison.
std::string fixtureText() { return readFile(TV_SOURCE_DIR "/tests/fixtures/sample_dict_default.b64"); }

// The text of a fresh record, spelled out key by key.
std::string freshText(int* keys = nullptr) {
  // The order of the calls is part of the expectation, because the result is compared as one
  // string: the families and fields must come in the order the writer uses. A new saved field
  // needs a line here at its place and a new key count in the test.
  std::string t = "{";
  int n = 0;
  auto add = [&](const std::string& key, const std::string& value) {
    if (n++) t += ",";
    t += "\"" + key + "\":" + value;
  };
  auto family = [&](const std::string& name, int count, const std::string& value) {
    for (int i = 1; i <= count; ++i) add(name + std::to_string(i), value);
  };
  family("Flag", 54, "false");
  family("Item", 26, "0");
  family("Box", 6, "0");
  family("DraBx", 5, "0");
  family("Bottle", 4, "0");
  add("MBoxZ1", "1");
  family("DraBz", 6, "0");
  family("StoneZ", 5, "0");
  family("Bronze", 3, "0");
  family("DraPy", 5, "0");
  add("DraPz1", "1");
  add("Woods1", "1");
  add("WoodsNum1", "0");
  add("PondZ1", "0");
  family("DraBy", 4, "0");
  add("DraPx1", "2");
  add("DraPx2", "3");
  add("DraPx3", "1");
  add("DraPx4", "0");
  family("ChestZ", 3, "0");
  add("Tutorial", "true");
  add("DL", "true");
  add("Clear", "false");
  add("Hint", "false");
  add("HintNum", "1");
  add("BGM", "true");
  add("SE", "true");
  add("Admob_I", "0");
  add("ATT", "false");
  add("SampleInt", "10");
  add("SampleString", "\"Sample\"");
  add("SampleBool", "false");
  add("SampleIntList", "[2,3,5,7,11,13,17,19]");
  add("_sampleDictJson", "\"" + fixtureText() + "\"");
  if (keys) *keys = n;
  return t + "}";
}

// A readable record that sets Flag1, padded with an unknown key to exactly `bytes` bytes.
std::string sizedRecord(std::size_t bytes) {
  // Head and tail take 27 bytes, so 1048576 bytes need 1048549 letters x. A size below 27 would
  // wrap round in the unsigned subtraction.
  const std::string head = "{\"Flag1\":true,\"Padding\":\"", tail = "\"}";
  return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
}

const nrbf::StringIntEntries kDefaultDict = {{"Key1", 50}, {"Key2", 150}, {"Key3", 550}};

class SaveDataTest : public test::GameFixture {
 protected:
  // Finds both files and folders whose name starts with the prefix, in whatever order the
  // directory gives them, so a caller that compares several must sort.
  std::vector<std::string> corruptFiles() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dataDir))
      if (e.path().filename().string().rfind("SaveData.corrupt-", 0) == 0) out.push_back(e.path().string());
    return out;
  }
};

TEST_F(SaveDataTest, FreshRecordHasTheDefaultsAndWritesTheExactText) {
  SaveData& s = save();
  EXPECT_FALSE(std::filesystem::exists(saveFilePath())) << "the first access must not write";
  EXPECT_EQ(s.HintNum, 1);
  EXPECT_TRUE(s.Tutorial && s.DL && s.BGM && s.SE);
  EXPECT_EQ(s.SampleDict, kDefaultDict);
  EXPECT_EQ(s.SampleIntList, (std::vector<int>{2, 3, 5, 7, 11, 13, 17, 19}));

  s.Save();
  int keys = 0;
  const std::string expected = freshText(&keys);
  // 130 game values from Flag1 to ChestZ3, then 14 others from Tutorial to _sampleDictJson.
  EXPECT_EQ(keys, 144);
  EXPECT_EQ(readSaveFile().value_or(""), expected);
  EXPECT_EQ(count("save"), 1);
}

TEST_F(SaveDataTest, SavedFieldsComeBackAfterARestart) {
  SaveData& s = save();
  // Values vary by number so that a field stored under the wrong key can show: the items run 1, 2,
  // 0 and the boxes 26 down to 21.
  for (int n = 1; n <= 54; ++n) s.setFlag(n, n % 3 != 0);
  for (int n = 1; n <= 26; ++n) s.setItem(n, n % 3);
  for (int n = 1; n <= 6; ++n) s.setBox(n, 27 - n);
  // Several of these lie beyond what the game sets, such as 7 for MBoxZ1, and the file must still
  // carry them.
  s.DraBx3 = 4, s.Bottle4 = 2, s.MBoxZ1 = 7, s.DraBz6 = 1, s.StoneZ5 = 3, s.Bronze2 = 5, s.DraPy1 = 2;
  s.DraPz1 = 9, s.Woods1 = 4, s.WoodsNum1 = 2, s.PondZ1 = 1, s.DraBy4 = 3, s.DraPx1 = 0, s.DraPx4 = 2;
  s.ChestZ1 = 9, s.ChestZ3 = -1;
  s.Tutorial = false, s.DL = false, s.Clear = true, s.Hint = true, s.HintNum = 37, s.BGM = false, s.SE = false;
  s.Admob_I = 2147483647, s.ATT = true, s.SampleInt = -2147483647 - 1, s.SampleString = "砂浜 \"quoted\"\n\\";
  s.SampleBool = true, s.SampleIntList = {}, s.SampleDict = {{"貝", 1}, {"Key2", -7}};
  const std::string before = s.toJson();
  s.Save();

  SaveData::ResetForTests();
  SaveData& again = save();
  EXPECT_EQ(again.toJson(), before);
  EXPECT_NE(before, freshText());
  EXPECT_EQ(again.SampleString, "砂浜 \"quoted\"\n\\");
  EXPECT_EQ(again.SampleDict, (nrbf::StringIntEntries{{"貝", 1}, {"Key2", -7}}));
  EXPECT_TRUE(again.SampleIntList.empty());
  EXPECT_EQ(again.SampleInt, -2147483647 - 1);
}

TEST_F(SaveDataTest, DeleteResetsTheSameObjectAndLeavesTheFile) {
  startFrom([](SaveData& s) {
    s.Flag5 = true;
    s.Item3 = 2;
    s.HintNum = 6;
  });
  SaveData& s = save();
  ASSERT_TRUE(s.done(Step::BottleOpen));
  const std::string onDisk = readSaveFile().value();

  s.Delete();
  EXPECT_EQ(&save(), &s);
  EXPECT_FALSE(s.done(Step::BottleOpen));
  EXPECT_EQ(s.Item3, 0);
  EXPECT_EQ(s.HintNum, 1);
  EXPECT_EQ(s.toJson(), freshText());
  EXPECT_EQ(readSaveFile().value(), onDisk);
  EXPECT_EQ(count("save"), 0);

  // the file is never read again in this process
  writeSaveFile("{\"Flag9\":true}");
  // Delete also dropped the loaded text: Reload brings back neither the old flags nor the new
  // file's Flag9.
  s.Reload();
  EXPECT_FALSE(save().done(Step::CoconutFound));
  EXPECT_EQ(save().HintNum, 1);
}

TEST_F(SaveDataTest, MissingKeysKeepDefaultsOnLoadAndCurrentValuesOnReload) {
  writeSaveFile("{\"Flag3\":true,\"HintNum\":4,\"NotAField\":12}");
  SaveData& s = save();
  EXPECT_TRUE(s.done(Step::TopBlueDrawerOpen));
  EXPECT_EQ(s.HintNum, 4);
  EXPECT_EQ(s.MBoxZ1, 1);
  EXPECT_EQ(s.DraPx2, 3);
  EXPECT_EQ(s.SampleDict, kDefaultDict);

  // Reload applies the loaded text over the current values: Flag3 is in that text and turns true
  // again, Flag4 is not and keeps the value set here.
  s.Flag3 = false;
  s.Flag4 = true;
  s.Reload();
  EXPECT_TRUE(s.done(Step::TopBlueDrawerOpen));
  EXPECT_TRUE(s.done(Step::SlingshotFound));
  EXPECT_TRUE(linesMatching("warning").empty()) << traceText();
}

TEST_F(SaveDataTest, StoredMapIsDecodedOrKeptAsItsText) {
  struct Case {
    const char* what;
    std::string dictText;
    nrbf::StringIntEntries loaded;
    std::string writtenBack;  // empty: whatever the writer makes of `loaded`
    bool warns;
  };
  const std::string other = nrbf::serializeStringIntMap({{"Shell", 3}});
  // Undecodable text gives the default map in memory, yet Save writes the original text back, so
  // what the file held is not lost. An empty text counts as no map: it brings no warning and is
  // replaced by the default.
  const Case cases[] = {
      {"the stored fixture with its trailing zeros", fixtureText(), kDefaultDict, fixtureText(), false},
      {"another map", other, {{"Shell", 3}}, other, false},
      {"an empty text", "", kDefaultDict, fixtureText(), false},
      {"not Base64", "not Base64 at all!", kDefaultDict, "not Base64 at all!", true},
      {"Base64 of no stream", "AAAAAAAA", kDefaultDict, "AAAAAAAA", true},
      {"a cut-off stream", fixtureText().substr(0, 400), kDefaultDict, fixtureText().substr(0, 400), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveData::ResetForTests();
    lines.clear();
    writeSaveFile("{\"Flag2\":true,\"_sampleDictJson\":\"" + c.dictText + "\"}");
    SaveData& s = save();
    EXPECT_TRUE(s.done(Step::ShellsOpened));
    EXPECT_EQ(s.SampleDict, c.loaded);
    EXPECT_EQ(linesMatching("warning").size(), c.warns ? 1u : 0u) << traceText();
    s.Save();
    const std::string text = readSaveFile().value();
    // The comma before and the closing brace after pin the map as the last key with nothing added
    // to its text.
    EXPECT_NE(text.find(",\"_sampleDictJson\":\"" + c.writtenBack + "\"}"), std::string::npos) << text;
    EXPECT_TRUE(corruptFiles().empty());
  }
}

TEST_F(SaveDataTest, ValuesOfTheWrongKindKeepTheirDefaults) {
  // Refused are ten values: a number for a flag, a string, a fraction, a null and a list for int
  // fields, two integers outside 32 bits, a number for the string, a list with one bad element and
  // an object for a bool. Each refusal leaves its own field alone, and the rest of the file still
  // loads.
  writeSaveFile(
      "{\"Flag1\":1,\"Flag2\":true,\"Item1\":\"2\",\"Item2\":-2147483649,\"Item3\":2147483647,\"Item4\":1.5,"
      "\"Item5\":99999999999999999999999,\"Item6\":null,\"HintNum\":12,\"Box1\":[3],\"SampleString\":5,"
      "\"SampleIntList\":[1,\"x\"],\"SampleBool\":{},\"Tutorial\":false,\"DraPx1\":-2147483648}");
  SaveData& s = save();
  EXPECT_FALSE(s.done(Step::OysterKnifeFound));
  EXPECT_TRUE(s.done(Step::ShellsOpened));
  EXPECT_EQ(s.Item1, 0);
  EXPECT_EQ(s.Item2, 0);
  EXPECT_EQ(s.Item3, 2147483647);
  EXPECT_EQ(s.Item4, 0);
  EXPECT_EQ(s.Item5, 0);
  EXPECT_EQ(s.Item6, 0);
  EXPECT_EQ(s.HintNum, 12);
  EXPECT_EQ(s.Box1, 0);
  EXPECT_EQ(s.SampleString, "Sample");
  EXPECT_EQ(s.SampleIntList, (std::vector<int>{2, 3, 5, 7, 11, 13, 17, 19}));
  EXPECT_FALSE(s.SampleBool);
  EXPECT_FALSE(s.Tutorial);
  EXPECT_EQ(s.DraPx1, -2147483647 - 1);
  // ten values not taken, and one line saying where the file's own text is kept
  EXPECT_EQ(linesMatching("warning").size(), 11u) << traceText();
  // Unlike an unusable file, this one is copied: the original stays in place beside the kept text.
  ASSERT_EQ(corruptFiles().size(), 1u);
  EXPECT_TRUE(readSaveFile()) << "the file itself stays until the next save";
}

TEST_F(SaveDataTest, UnusableFilesAreMovedAsideWhole) {
  const std::string full = freshText();
  // 200000 bytes stay well under the size limit, so it is the depth that makes this unusable.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Several cases contain a valid Flag1, which must not be picked out of a file that fails as a
  // whole. The binary case gives its length, 17, because the text starts with a zero byte that
  // would otherwise end it.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"garbage", "this is not a save file"},
      {"empty", ""},
      {"truncated", full.substr(0, full.size() / 2)},
      {"trailing text", "{\"Flag1\":true}x"},
      {"an array", "[true,1]"},
      {"a string", "\"Flag1\""},
      {"deep nesting", deep},
      {"deep nesting in a field", "{\"SampleIntList\":" + deep + "}"},
      {"invalid UTF-8", "{\"SampleString\":\"\xff\xfe\"}"},
      {"a byte-order mark", "\xEF\xBB\xBF{\"Flag1\":true}"},
      {"binary", std::string("\0\x01\x02{\"Flag1\":true}", 17)},
      {"a whole record one byte over 1 MB", sizedRecord((1u << 20) + 1)},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    SaveData::ResetForTests();
    lines.clear();
    // Files set aside in earlier rounds go first, so the single one expected below belongs to this
    // round.
    for (const auto& f : corruptFiles()) std::filesystem::remove(f);
    writeSaveFile(text);

    SaveData& s = save();
    EXPECT_FALSE(s.done(Step::OysterKnifeFound));
    EXPECT_EQ(s.toJson(), freshText());
    EXPECT_EQ(linesMatching("warning SaveData:").size(), 1u) << traceText();
    EXPECT_FALSE(std::filesystem::exists(saveFilePath()));
    auto aside = corruptFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), text);

    s.Save();
    EXPECT_EQ(readSaveFile().value_or(""), freshText());
  }
}

TEST_F(SaveDataTest, LongFilesUpTo1MBLoad) {
  // many short keys, a field among them repeated: the last value holds
  std::string manyKeys = "{";
  // The repeats of HintNum run through 0 to 49, so the final 33 shows that the last one wins. The
  // loop stops soon after 900000 bytes, below the limit of 1048576.
  for (int i = 0; manyKeys.size() < 900000; ++i)
    manyKeys += "\"HintNum\":" + std::to_string(i % 50) + ",\"K" + std::to_string(i) + "\":0,";
  manyKeys += "\"HintNum\":33}";
  struct Case {
    const char* what;
    std::string text;
    bool flag1;
    int hintNum;
  };
  const Case cases[] = {
      {"exactly 1 MB", sizedRecord(1u << 20), true, 1},
      {"90000 keys", manyKeys, false, 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveData::ResetForTests();
    writeSaveFile(c.text);
    SaveData& s = save();
    EXPECT_EQ(s.done(Step::OysterKnifeFound), c.flag1);
    EXPECT_EQ(s.HintNum, c.hintNum);
    EXPECT_TRUE(corruptFiles().empty());
  }
}

TEST_F(SaveDataTest, CorruptFilesOfTheSameSecondDoNotOverwriteEachOther) {
  // Loading is what moves the bad file aside, so each round leaves one behind. Both loads normally
  // fall in the same second, and the two names must still differ.
  for (const char* text : {"first", "second"}) {
    SaveData::ResetForTests();
    writeSaveFile(text);
    save();
  }
  std::vector<std::string> kept;
  for (const auto& f : corruptFiles()) kept.push_back(readFile(f));
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SaveDataTest, DirectoryInPlaceOfTheFileIsMovedAsideWithItsContents) {
  std::filesystem::create_directory(saveFilePath());
  std::ofstream(saveFilePath() + "/keep.txt") << "precious";
  SaveData& s = save();
  EXPECT_EQ(s.HintNum, 1);
  auto aside = corruptFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readFile(aside[0] + "/keep.txt"), "precious");
  s.Save();
  EXPECT_EQ(readSaveFile().value_or(""), freshText());
}

TEST_F(SaveDataTest, FailedWriteLogsAnErrorAndKeepsTheOldFile) {
  startFrom([](SaveData& s) { s.Flag1 = true; });
  const std::string old = readSaveFile().value();
  // no file can be made, so the write cannot start
  SaveData& s = save();
  s.Flag2 = true;
  {
    // The block ends the shortage before the old file is read back, since reading needs a free
    // file too.
    test::NoFreeFiles full;
    s.Save();
  }
  EXPECT_EQ(readSaveFile().value(), old);
  EXPECT_EQ(count("save"), 0);
  EXPECT_EQ(linesMatching("error SaveData:").size(), 1u) << traceText();
  EXPECT_TRUE(s.done(Step::ShellsOpened));
}

// A number outside its family reads as nothing, writes nothing and says which number it was.
TEST_F(SaveDataTest, NumbersOutsideTheirFamilyLogAnError) {
  SaveData& s = save();
  EXPECT_FALSE(s.flag(0));
  EXPECT_EQ(s.item(27), 0);
  EXPECT_EQ(s.box(7), 0);
  s.setFlag(55, true);
  s.setItem(0, 1);
  s.setBox(-1, 3);
  EXPECT_EQ(s.toJson(), freshText());
  EXPECT_EQ(events(), (std::vector<std::string>{"error SaveData: no step 0", "error SaveData: no item 27",
                                                "error SaveData: no box 7", "error SaveData: no step 55",
                                                "error SaveData: no item 0", "error SaveData: no box -1"}));
  // the numbers at both ends of each family are its own
  s.setFlag(54, true);
  s.setItem(26, 2);
  s.setBox(6, 26);
  EXPECT_TRUE(s.done(Step::PaddleDug) && s.flag(1) == s.done(Step::OysterKnifeFound));
  // Item1 must still be 0 for this sum, so the refused setItem(0, 1) did not land in it.
  EXPECT_EQ(s.Item26 + s.item(1), 2);
  EXPECT_EQ(s.Box6, 26);
  EXPECT_EQ(s.box(1), 0);
  lines.clear();
}

// Saves that fail tell the player once per streak, keep the game and the old file, and try again.
TEST_F(SaveDataTest, AFailingStreakShowsTheNoticeOnceAndTheNextSaveTriesAgain) {
  startFrom([](SaveData& s) {
    s.Tutorial = false;
    s.Flag1 = true;
  });
  const std::string old = readSaveFile().value();
  loadGame();
  // a full or read-only folder, as far as a save sees: no file can be made while it lives
  auto failingSave = [](SaveData& s) {
    // Only this one save runs out of files, so that later reads and saves work again.
    test::NoFreeFiles full;
    s.Save();
  };
  auto notice = [&] {
    // A missing, inactive or fully transparent canvas counts as no notice.
    const GameObject* c = obj("SaveNoticeCanvas");
    return c && c->activeInHierarchy() && c->group()->alpha > 0;
  };
  SaveData& s = save();
  s.Flag2 = true;
  failingSave(s);
  EXPECT_TRUE(notice());
  const GameObject* text = obj("SaveNoticeText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text()->text.rfind("セーブできませんでした", 0), 0u);
  // it takes no taps: the wall beneath still does
  GameObject* under = engine().tap(obj("NorthBtn3")->position());
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->name, "NorthBtn3");
  wait(5);
  EXPECT_FALSE(notice());
  failingSave(s);  // the same streak: no second notice
  EXPECT_FALSE(notice());
  // but the menu shows it again while the streak lasts
  ASSERT_EQ(engine().tap(obj("MenuButton")->position())->name, "MenuButton");
  EXPECT_TRUE(notice());
  wait(5);
  EXPECT_EQ(readSaveFile().value(), old);
  EXPECT_EQ(count("save"), 0);
  // Each failed save logs its error, though the notice came up by itself just once.
  EXPECT_EQ(linesMatching("error SaveData: the save file could not be written").size(), 2u);

  // A save that succeeds ends the streak and writes Flag2, which had waited in memory through both
  // failures; the next failure therefore shows the notice again.
  s.Save();
  EXPECT_EQ(count("save"), 1);
  EXPECT_FALSE(notice());
  EXPECT_NE(readSaveFile().value().find("\"Flag2\":true"), std::string::npos);
  failingSave(s);  // a new streak
  EXPECT_TRUE(notice());
}

TEST_F(SaveDataTest, SaveCreatesAMissingDataFolder) {
  engine().storage().persistentDataPath = dataDir + "/not/yet";
  save().Save();
  EXPECT_TRUE(std::filesystem::is_regular_file(dataDir + "/not/yet/SaveData"));
  EXPECT_EQ(count("save"), 1);
}

TEST_F(SaveDataTest, DumpShowsTheRecordWithoutLoadingIt) {
  writeSaveFile("{\"Flag7\":true}");
  SaveData& s = save();
  ASSERT_TRUE(engine().saveSnapshot);
  // Set but not saved: the dump must come from the record in memory, not from the file.
  s.Item2 = 1;
  const std::string snap = engine().saveSnapshot();
  EXPECT_NE(snap.find("\"Flag7\":true"), std::string::npos);
  EXPECT_NE(snap.find("\"Item2\":1"), std::string::npos);
  EXPECT_EQ(snap, s.toJson());

  // after the record is forgotten, the dump does not bring it back by itself
  SaveData::ResetForTests();
  writeSaveFile("{\"Flag8\":true}");
  // Without a loaded record the dump is the JSON text null, and asking for it loads nothing; the
  // save() call below does.
  EXPECT_EQ(engine().saveSnapshot(), "null");
  EXPECT_TRUE(save().done(Step::CoconutShotDown));
}

}  // namespace
}  // namespace tv

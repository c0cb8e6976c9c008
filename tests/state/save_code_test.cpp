/*
 * Turns records into save codes and reads them back, checking the round trip, the limits and the
 * error messages. fullest builds the record with the largest carried values; saveCodeOf makes its
 * code, readSaveCode turns typed text into values or an error, and applySaveCode writes the values
 * into a record, here only after the error was checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/Language.h"
#include "state/SaveCode.h"
#include "state/SaveData.h"

namespace tv {
namespace {

// A record with every carried value at the top of its range.
SaveData fullest() {
  SaveData s;
  for (int n = 1; n <= 54; ++n) s.setFlag(n, true);
  for (int n = 1; n <= 26; ++n) s.setItem(n, 2);
  for (int n = 1; n <= 6; ++n) s.setBox(n, 26);
  for (int* f : {&s.DraBx1, &s.DraBx2, &s.DraBx3, &s.DraBx4, &s.DraBx5}) *f = 1;
  for (int* f : {&s.DraBz1, &s.DraBz2, &s.DraBz3, &s.DraBz4, &s.DraBz5, &s.DraBz6, &s.StoneZ1, &s.StoneZ2, &s.StoneZ3,
                 &s.StoneZ4, &s.StoneZ5, &s.WoodsNum1, &s.PondZ1})
    *f = 2;
  for (int* f : {&s.Bottle1, &s.Bottle2, &s.Bottle3, &s.Bottle4, &s.Bronze1, &s.Bronze2, &s.Bronze3, &s.DraBy1,
                 &s.DraBy2, &s.DraBy3, &s.DraBy4, &s.DraPx1, &s.DraPx2, &s.DraPx3, &s.DraPx4})
    *f = 3;
  s.MBoxZ1 = 4;
  for (int* f : {&s.DraPy1, &s.DraPy2, &s.DraPy3, &s.DraPy4, &s.DraPy5}) *f = 4;
  s.DraPz1 = 6;
  s.Woods1 = 6;
  s.ChestZ1 = s.ChestZ2 = s.ChestZ3 = 9;
  s.HintNum = 55;
  s.Hint = true;
  return s;
}

TEST(SaveCodeReading, TheFullestRecordFitsAndComesBack) {
  SaveData full = fullest();
  auto code = saveCodeOf(full);
  ASSERT_TRUE(code);
  SaveData back;
  SaveCodeReading r = readSaveCode(*code);
  ASSERT_EQ(r.error, SaveCodeError::None);
  applySaveCode(r, back);
  // Whole records are compared, which works because the fields fullest leaves alone have their
  // defaults in both.
  EXPECT_EQ(back.toJson(), full.toJson());
  EXPECT_TRUE(hasCodeProgress(full));
  EXPECT_FALSE(hasCodeProgress(SaveData()));
}

// A value the game never sets (a file edited by hand) cannot be carried, so no code is made.
TEST(SaveCodeReading, AValueOutsideWhatTheGameSetsMakesNoCode) {
  // Among the edits, 27 is one past the 26 a slot may hold, and 0 is refused for HintNum and
  // MBoxZ1, whose defaults are 1. The plus signs turn the lambdas into plain function pointers,
  // which gives the list a single element type.
  for (auto edit :
       {+[](SaveData& s) { s.Item3 = 3; }, +[](SaveData& s) { s.Box2 = 27; }, +[](SaveData& s) { s.ChestZ1 = -1; },
        +[](SaveData& s) { s.HintNum = 0; }, +[](SaveData& s) { s.MBoxZ1 = 0; }}) {
    SaveData s;
    edit(s);
    EXPECT_FALSE(saveCodeOf(s));
  }
}

// The full-width form of an ASCII character, as a Japanese keyboard types it (U+FF01 …), in UTF-8.
std::string fullWidthOf(char c) {
  // 'A' is 0x41, which gives U+FF21 and the bytes EF BC A1. The offset holds for the visible
  // characters from ! to ~ but not for a space.
  const unsigned cp = 0xFEE0u + static_cast<unsigned char>(c);
  return {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
          static_cast<char>(0x80 | (cp & 0x3F))};
}

TEST(SaveCodeReading, ACodeIsReadAsPeopleTypeAndPasteIt) {
  SaveData s = fullest();
  s.ChestZ2 = 0;  // a zero, read back from an O
  const std::string code = *saveCodeOf(s);
  std::string lower, spaced, lookAlikes, fullWidth;
  for (char c : code) {
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    spaced += c == '-' ? std::string("  ") : std::string(1, c);
    lookAlikes += c == '0' ? 'O' : c == '1' ? 'l' : c;
    // The dash becomes the Japanese long vowel mark, not the full-width hyphen the offset would
    // give.
    fullWidth += c == '-' ? std::string("\u30FC") : fullWidthOf(c);
  }
  for (const std::string& typed : {lower, spaced, lookAlikes, fullWidth, "\n " + code + "\n"}) {
    SaveCodeReading r = readSaveCode(typed);
    EXPECT_EQ(r.error, SaveCodeError::None) << typed;
    EXPECT_EQ(r.values, readSaveCode(code).values);
  }
}

TEST(SaveCodeReading, WhatIsNoCodeAtAllIsToldApart) {
  // There is no fixture here, so the engine whose language is switched below is reset first.
  Engine::reset();
  const std::string code = *saveCodeOf(SaveData());
  struct Case {
    std::string typed;
    SaveCodeError error;
    std::string english;
  };
  // Separators do not count, so " - " is empty and dropping the last character leaves 47. A
  // foreign letter is named whole in the message, though it takes three bytes in UTF-8.
  const Case cases[] = {
      {"", SaveCodeError::Empty, "Enter a code."},
      {" - ", SaveCodeError::Empty, "Enter a code."},
      {code.substr(0, code.size() - 1), SaveCodeError::WrongLength, "A code has 48 characters; this one has 47."},
      {code + "0", SaveCodeError::WrongLength, "A code has 48 characters; this one has 49."},
      {"U" + code.substr(1), SaveCodeError::BadCharacter, "“U” is never part of a code."},
      {code.substr(0, 5) + "\u3042" + code.substr(6), SaveCodeError::BadCharacter, "“\u3042” is never part of a code."},
  };
  for (const Case& c : cases) {
    SaveCodeReading r = readSaveCode(c.typed);
    EXPECT_EQ(r.error, c.error) << c.typed;
    engine().language().current = Lang::English;
    EXPECT_EQ(saveCodeMessage(r), c.english);
    engine().language().current = Lang::Japanese;
    EXPECT_NE(saveCodeMessage(r), c.english);
    EXPECT_FALSE(saveCodeMessage(r).empty());
  }
}

}  // namespace
}  // namespace tv

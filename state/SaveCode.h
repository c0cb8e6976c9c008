#pragma once
// The save code: the progress of a game as 48 characters a player can copy, write down or read
// out, and enter on another phone or browser. It carries the step flags, the items' states, the
// item box, every lock's and sequence's state and the hint stage; the sound settings, the ad
// counter and the one-time markers stay with the device.
//
// Characters: Crockford's base32 (no I, L, O or U; entered in either case, O read as 0 and I, L
// as 1). One version character, 44 of progress, three of check, shown in groups of four.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/SaveData.h"

namespace tv {

inline constexpr int kSaveCodeLength = 48;
inline constexpr int kSaveCodeVersion = 1;

enum class SaveCodeError {
  None,
  Empty,
  BadCharacter,  // a character no code holds
  WrongLength,
  Mistyped,      // the check characters do not match
  OldVersion,    // a code of an earlier version of the game
  NewerVersion,  // a code of a later version of the game
  NotAGame,      // checks out, but holds values no game reaches
};

struct SaveCodeReading {
  SaveCodeError error = SaveCodeError::None;
  // the character that no code holds, or the number of characters read
  std::string detail;
  // the carried values in the code's order, when there is no error
  std::vector<int> values;
};

// The code of the record, grouped ("ABCD-EFGH-…"); none when a carried value lies outside what
// the game ever sets (a file edited by hand).
std::optional<std::string> saveCodeOf(const SaveData& s);

// Reads a code as typed or pasted: spaces, hyphens and line breaks between characters are ignored.
SaveCodeReading readSaveCode(std::string_view text);

// Writes the values of a reading without error into the record; nothing else changes.
void applySaveCode(const SaveCodeReading& reading, SaveData& s);

// Whether the record holds any progress a code would carry (anything but a fresh game's values).
bool hasCodeProgress(const SaveData& s);

// What the player reads about a reading, in the language being played ("" when there is no error).
std::string saveCodeMessage(const SaveCodeReading& reading);

}  // namespace tv

// libFuzzer target for the save code's reader, which takes whatever a player types or pastes: it
// must never crash, and a text it accepts must hold a game whose own code reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/SaveCode.h"
#include "state/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tv::SaveCodeReading r = tv::readSaveCode(std::string_view(reinterpret_cast<const char*>(data), size));
  if (r.error != tv::SaveCodeError::None) return 0;
  tv::SaveData s;
  tv::applySaveCode(r, s);
  const auto code = tv::saveCodeOf(s);
  if (!code || tv::readSaveCode(*code).values != r.values) __builtin_trap();
  return 0;
}

// libFuzzer target for the map reader: the input is taken once as the Base64 text a save file
// would hold and once as the raw stream, so the record reader is reached without the fuzzer
// having to learn Base64 first.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/Nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  tv::nrbf::deserializeStringIntMap(text);
  if (const auto map = tv::nrbf::readStringIntMap(std::span(data, size))) {
    // Whatever the reader accepts must survive a trip through the writer unchanged.
    const auto again = tv::nrbf::deserializeStringIntMap(tv::nrbf::serializeStringIntMap(map->entries));
    if (!again || *again != map->entries) __builtin_trap();
  }
  return 0;
}

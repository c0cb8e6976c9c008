// Feeds arbitrary bytes to the save record's loader as the file it finds at start-up: it must
// never crash, and it must always end with a record it can write again.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Engine.h"
#include "platform/Storage.h"
#include "state/SaveData.h"

namespace {
std::string dataDir() {
  static std::string dir = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tv-fuzz-XXXXXX").string();
    return std::string(mkdtemp(tmpl.data()));
  }();
  return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tv::Engine& e = tv::Engine::reset();
  e.setTraceSink(nullptr);
  e.storage().persistentDataPath = dataDir();
  std::filesystem::remove_all(dataDir());
  std::filesystem::create_directories(dataDir());
  std::ofstream(dataDir() + "/SaveData", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  tv::SaveData::ResetForTests();
  tv::SaveData& s = tv::SaveData::Instance();
  s.HintNum += 0;
  s.Save();
  if (!e.storage().exists(dataDir() + "/SaveData")) __builtin_trap();
  tv::SaveData::ResetForTests();
  return 0;
}

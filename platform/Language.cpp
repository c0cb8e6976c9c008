#include "platform/Language.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Storage.h"

namespace tv {

namespace {
std::string choicePath(const Storage& storage) {
  return storage.persistentDataPath + "/" + Language::kChoiceFile;
}
}  // namespace

Lang Language::fromTag(std::string_view tag) {
  bool ja = tag.size() >= 2 && (tag[0] == 'j' || tag[0] == 'J') && (tag[1] == 'a' || tag[1] == 'A') &&
            (tag.size() == 2 || tag[2] == '-' || tag[2] == '_' || tag[2] == '.');
  return ja ? Lang::Japanese : Lang::English;
}

std::optional<Lang> Language::readChoice(const Storage& storage) {
  // a pick is two letters: one byte more tells a longer file, which is no pick, without reading it
  auto text = storage.readAllText(choicePath(storage), 3);
  if (text == "ja") return Lang::Japanese;
  if (text == "en") return Lang::English;
  return std::nullopt;
}

void Language::choose(Lang l, const Storage& storage) {
  current = l;
  const std::string path = choicePath(storage);
  // a folder in the file's place would keep every pick from being written
  if (Storage::heldByNonFile(path)) {
    std::string to = storage.moveAside(path, Storage::asideSuffix(path));
    engine().device().LogWarning(to.empty() ? "Language: the pick's place is not a file and could not be moved aside"
                                            : "Language: the pick's place was not a file; moved aside to " + to);
  }
  storage.writeAllText(path, tag(l));
}

const char* tr(const char* ja, const char* en) { return engine().language().english() ? en : ja; }
std::string tr(const std::string& ja, const std::string& en) { return engine().language().english() ? en : ja; }

}  // namespace tv

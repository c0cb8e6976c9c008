/*
 * Maps a device's language tag to one of two languages, keeps the player's pick as a two-letter
 * file in the persistent data folder, and selects between paired texts by asking the engine for
 * the current language at the time of the call.
 */
#include "platform/Language.h"

#include "platform/Engine.h"
#include "platform/Storage.h"

namespace tv {

namespace {
std::string choicePath(const Storage& storage) {
  return storage.persistentDataPath + "/" + Language::kChoiceFile;
}
}  // namespace

Lang Language::fromTag(std::string_view tag) {
  // The third character must end the language part: "JA" and "ja-JP" match, "jav" falls to
  // English.
  bool ja = tag.size() >= 2 && (tag[0] == 'j' || tag[0] == 'J') && (tag[1] == 'a' || tag[1] == 'A') &&
            (tag.size() == 2 || tag[2] == '-' || tag[2] == '_' || tag[2] == '.');
  return ja ? Lang::Japanese : Lang::English;
}

std::optional<Lang> Language::readChoice(const Storage& storage) {
  auto text = storage.readAllText(choicePath(storage));
  if (text == "ja") return Lang::Japanese;
  if (text == "en") return Lang::English;
  return std::nullopt;
}

void Language::choose(Lang l, const Storage& storage) {
  current = l;
  storage.writeAllText(choicePath(storage), tag(l));
}

const char* tr(const char* ja, const char* en) { return engine().language().english() ? en : ja; }
std::string tr(const std::string& ja, const std::string& en) { return engine().language().english() ? en : ja; }

}  // namespace tv

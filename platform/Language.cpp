/*
 * Chooses between Japanese and English texts and keeps the player's pick in a file. The Japanese
 * text is itself the key: the lookups find its entry in the English catalogue and fall back to the
 * Japanese when there is none. Texts with values then pass through filled, which puts the values
 * in place of the marks. The current language is read from the engine at each call, so a switch by
 * choose shows the next time a text is asked for.
 */
#include "platform/Language.h"

#include <algorithm>

#include "platform/Catalogue.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Storage.h"

namespace tv {

namespace {
std::string choicePath(const Storage& storage) { return storage.persistentDataPath + "/" + Language::kChoiceFile; }
}  // namespace

Lang Language::fromTag(std::string_view tag) {
  // The third character must be a separator, so ja_JP.UTF-8 is Japanese but a longer code such as
  // jam is not.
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
  // Set first, so the switch holds for this run even if the file can't be written.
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

namespace {
// The catalogue of a language; none for Japanese, the texts' own language.
const Catalogue* catalogueOf(Lang lang) {
  // Loaded once, on the first call for either language, and kept until the program ends, so the
  // returned pointer stays good.
  static const std::optional<Catalogue> english = catalogue(Language::tag(Lang::English));
  return lang == Lang::English && english ? &*english : nullptr;
}

const Catalogue* playing() { return catalogueOf(engine().language().current); }

const Translation* find(const Catalogue& c, std::string_view ja) {
  // The binary search needs the catalogue sorted by source text in byte order. It yields the first
  // entry not less than the key, which may be another text, hence the equality check.
  auto it = std::lower_bound(c.texts.begin(), c.texts.end(), ja,
                             [](const Translation& t, std::string_view s) { return std::string_view(t.source) < s; });
  return it != c.texts.end() && std::string_view(it->source) == ja ? &*it : nullptr;
}

std::string filled(std::string_view text, std::initializer_list<std::string> values) {
  std::string out;
  auto value = values.begin();
  for (std::size_t at = 0;;) {
    const std::size_t mark = text.find("%s", at);
    // Marks beyond the last value stay as they are, and surplus values are dropped: a%sb%s with
    // the single value 1 gives a1b%s. Inserted values are not searched for marks, since the search
    // goes on in the text itself.
    if (mark == std::string_view::npos || value == values.end()) {
      out.append(text.substr(at));
      return out;
    }
    out.append(text.substr(at, mark - at)).append(*value++);
    at = mark + 2;
  }
}
}  // namespace

// A text the catalogue lacks stays Japanese; the build's catalogue check keeps that from happening.
const char* translate(Lang lang, const char* ja) {
  const Catalogue* c = catalogueOf(lang);
  const Translation* t = c ? find(*c, ja) : nullptr;
  return t ? t->forms[0] : ja;
}

const char* tr(const char* ja) { return translate(engine().language().current, ja); }

std::string trWith(const char* ja, std::initializer_list<std::string> values) { return filled(tr(ja), values); }

std::string trCount(const char* ja, const char* jaPlural, long n) {
  const Catalogue* c = playing();
  const Translation* t = c ? find(*c, ja) : nullptr;
  const char* form = ja;
  if (t) {
    const int k = c->plural(static_cast<unsigned long>(n));
    // A form number outside the entry's range falls back to its last form.
    form = t->forms[k >= 0 && k < t->count ? k : t->count - 1];
  } else if (n != 1) {
    // The plural passed in serves only when no translation was found; the lookup goes by the first
    // text alone.
    form = jaPlural;
  }
  return filled(form, {std::to_string(n)});
}

}  // namespace tv

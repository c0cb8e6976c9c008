#pragma once
// The language the player reads: Japanese or English. It follows the device's language until
// the player picks one on the title; that pick is kept in a small file of its own in the data
// folder, beside the save file and never in it.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

class Storage;

enum class Lang { Japanese, English };

class Language {
 public:
  Lang current = Lang::Japanese;
  bool english() const { return current == Lang::English; }

  // A language tag of the device or browser ("ja", "ja-JP", "en-GB" …) or a locale name
  // ("ja_JP.UTF-8", "C", "POSIX"): Japanese for "ja*", English for anything else, an empty one
  // included. "ja"/"en" are also what the command line takes.
  static Lang fromTag(std::string_view tag);
  static const char* tag(Lang l) { return l == Lang::English ? "en" : "ja"; }

  // The player's pick, if one was kept; a file that says anything else counts as none.
  static std::optional<Lang> readChoice(const Storage& storage);
  // Switches and keeps the pick for the next start.
  void choose(Lang l, const Storage& storage);

  static constexpr const char* kChoiceFile = "Language";
};

// The text of the language being played. Every player-facing text is written in Japanese where
// it is used, as tr("…"); its other languages come from the catalogues po/<tag>.po, and the build
// stops while a catalogue lacks it (README: a text of its own).
const char* tr(const char* ja);
// The same in a given language.
const char* translate(Lang lang, const char* ja);
// A text with values: each "%s" of the text stands for the next value.
std::string trWith(const char* ja, std::initializer_list<std::string> values);
// A text about a count: "%s" stands for n, and the catalogue's plural rule picks the form. Japanese
// has one form: pass it twice.
std::string trCount(const char* ja, const char* jaPlural, long n);
// Marks a text kept in a table for the catalogue; the code shows it through tr().
#define N_(text) text

}  // namespace tv

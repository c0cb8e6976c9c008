#pragma once
// The translations of the game's texts, built from the catalogues po/<tag>.po (one a language,
// keyed by the Japanese text): see po/catalogue.py. Japanese, the language the game is written
// in, has none.

#include <optional>
#include <span>
#include <string_view>

namespace tv {

struct Translation {
  const char* source;        // the Japanese text
  const char* const* forms;  // its translation; a text with a count has one form a plural case
  int count;
};

struct Catalogue {
  std::span<const Translation> texts;  // sorted by source
  int (*plural)(unsigned long n);      // which form a count takes
};

std::optional<Catalogue> catalogue(std::string_view tag);

}  // namespace tv

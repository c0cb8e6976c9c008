#pragma once
// The desktop's language, for the window to follow while the player has picked none.

#include <string>

namespace tv {

// The desktop's first preferred language ("ja", "en" …) as SDL reads it from the environment
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); empty for the C or POSIX locale or none at all, which
// play in English.
std::string deviceLanguage();

}  // namespace tv

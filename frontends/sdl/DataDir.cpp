/*
 * Gives SDL's per-user data folder without its trailing slash, or empty when SDL fails.
 */
#include <SDL.h>

#include "frontends/App.h"

namespace tv {

std::string defaultDataDir() {
  char* pref = SDL_GetPrefPath("torvanel", "Torvanel");
  if (!pref) return {};
  std::string p = pref;
  SDL_free(pref);
  if (!p.empty() && p.back() == '/') p.pop_back();
  return p;
}

}  // namespace tv

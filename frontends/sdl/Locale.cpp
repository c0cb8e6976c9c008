/*
 * Copies the first preferred language out of SDL's list before freeing that list.
 */
#include "frontends/sdl/Locale.h"

#include <SDL.h>

namespace tv {

std::string deviceLanguage() {
  std::string tag;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) tag = locales[0].language;
    SDL_free(locales);
  }
  return tag;
}

}  // namespace tv

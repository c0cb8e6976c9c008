#pragma once
// Whether a text object's words fit its rectangle as the window draws them: SDL_ttf with the
// game's font, lines wrapped at the rectangle's width, at the reference screen (one pixel a
// unit) and at the default phone screen (1080 x 1920).

#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "frontends/sdl/TextureCache.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Language.h"

namespace tv::test {

// The game's font for the language being played at each size asked for, open until the tests end.
inline TTF_Font* fontAt(int px) {
  struct Fonts {
    std::map<std::pair<bool, int>, TTF_Font*> open;
    ~Fonts() {
      for (auto& [size, f] : open)
        if (f) TTF_CloseFont(f);
    }
  };
  static Fonts fonts;
  if (!TTF_WasInit()) TTF_Init();
  const bool english = engine().language().english();
  auto it = fonts.open.find({english, px});
  if (it == fonts.open.end())
    it = fonts.open.emplace(std::pair{english, px}, TTF_OpenFont(textFontFile(english).c_str(), px)).first;
  return it->second;
}

// Empty when it fits; otherwise what overflows, for the failure message.
inline std::string overflow(const std::string& text, const Text& style, Vec2 box) {
  if (textFontFile(engine().language().english()).empty()) return "no font to measure with";
  for (float k : {1.0f, 1920.0f / 1028.0f}) {
    const int px = std::max(6, static_cast<int>(std::lround(style.fontSize * k)));
    const int wrap = static_cast<int>(std::max(10.0f, box.x * k));
    const int align = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Right ? 2 : 1;
    SDL_Surface* s = renderText(fontAt(px), text, wrap, align);
    if (!s) return "cannot be drawn";
    const int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (w > wrap || h > static_cast<int>(std::ceil(box.y * k))) {
      std::ostringstream msg;
      msg << "drawn " << w << " x " << h << " px in a box of " << wrap << " x " << box.y * k << " (scale " << k << ")";
      return msg.str();
    }
  }
  return {};
}

inline std::string overflow(const GameObject& o) { return overflow(o.text()->text, *o.text(), o.worldSize()); }

}  // namespace tv::test

#pragma once
// The pictures and texts a renderer draws, as textures, within a budget of texture memory: the
// least recently drawn go first, copies at the drawn size before the pictures they were made from.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "frontends/sdl/SoftwareBlitter.h"

namespace tv {

class Engine;

// A picture in the cache.
struct CachedPicture : Picture {
  bool scaled = false;  // a copy at the size it is drawn, made from the picture
  std::size_t bytes = 0;
  std::uint64_t lastUse = 0;
  int lastW = 0, lastH = 0;  // the size the picture was last drawn at
  std::list<std::string>::iterator lru;
};

class TextureCache {
 public:
  // target: the surface a software renderer draws into (null: the window's), whose channel order
  // the pictures are kept in. plain: every picture as SDL makes it from the decoded file, blended.
  TextureCache(SDL_Renderer* r, std::size_t budgetBytes, SDL_Surface* target, bool plain);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // A new frame: what it draws stays in the cache. A new output size puts out the copies made at
  // the old one's sizes.
  void startFrame(bool outputResized);
  // The picture to copy into a w x h cell (a copy at that size where one is kept); null when it
  // cannot be loaded.
  CachedPicture* drawn(Engine& e, const std::string& name, int w, int h, bool fullScreen);
  // A text drawn in white, px high, wrapped and aligned as renderText does; null without a font.
  SDL_Texture* text(const std::string& text, int px, int wrap, int align, int* w, int* h);

 private:
  struct TexShape {
    Uint32 format;
    int access, w, h;
    bool operator==(const TexShape&) const = default;
  };
  CachedPicture* sprite(Engine& e, const std::string& name);
  CachedPicture* scaledCopy(const std::string& key, CachedPicture* t, int w, int h);
  SDL_Texture* makeTexture(SDL_Surface* s, bool* opaque, std::size_t bytes);
  SDL_Texture* plainTexture(SDL_Surface* s, bool* opaque);
  SDL_Texture* byteOrderTexture(SDL_Surface* s, const ByteOrder& from, Uint32 format, const ByteOrder& to,
                                std::size_t bytes);
  SDL_Texture* convertedTexture(SDL_Surface* s, bool noAlpha, bool* opaque, std::size_t bytes);
  CachedPicture& keep(const std::string& key, CachedPicture t);
  SDL_Texture* evict(std::size_t room = 0, const TexShape& like = {});
  SDL_Texture* newTexture(const TexShape& shape, std::size_t bytes);
  void dropScaled();
  TTF_Font* font(int px);
  void dropOldTexts();

  SDL_Renderer* r_;
  std::size_t budget_;
  bool plain_;
  bool software_ = false;
  bool prescale_ = false;
  Uint32 opaqueFormat_ = SDL_PIXELFORMAT_UNKNOWN, alphaFormat_ = SDL_PIXELFORMAT_UNKNOWN;
  std::size_t bytes_ = 0;
  std::unordered_map<std::string, CachedPicture> sprites_;
  std::list<std::string> lru_;                       // most recent first
  std::map<std::pair<bool, int>, TTF_Font*> fonts_;  // (English, px)
  struct TextTex {
    SDL_Texture* tex;
    int w, h;
    std::uint64_t lastUse;
  };
  std::unordered_map<std::string, TextTex> texts_;
  std::uint64_t frame_ = 0;
};

// The font texts are drawn with: IPA Gothic where installed, and for English a proportional
// face (IPA P Gothic or DejaVu Sans); empty when none is found.
const std::string& textFontFile(bool english = false);
// A text as the renderer draws it: letters px high, lines broken at line feeds and wrapped
// at `wrap` pixels, aligned by `align` (0 left, 1 centre, 2 right). Null without a font.
SDL_Surface* renderText(TTF_Font* f, const std::string& text, int wrap, int align);

}  // namespace tv

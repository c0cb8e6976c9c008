#pragma once
// Draws the running scene onto an SDL renderer (a window or an offscreen surface).

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

namespace tv {

class Engine;
struct Vec2;

class Renderer {
 public:
  // budgetBytes: how much texture memory the sprite cache may keep.
  Renderer(SDL_Renderer* r, std::size_t budgetBytes = 32u << 20);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the scene into the rectangle `view` of the output (the letterboxed phone screen).
  void draw(Engine& e, SDL_Rect view);
  // Window pixel -> world point, for taps.
  static Vec2 toWorld(const Engine& e, SDL_Rect view, int px, int py);

 private:
  struct Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    std::size_t bytes = 0;
    std::list<std::string>::iterator lru;
  };
  Tex* sprite(Engine& e, const std::string& name);
  SDL_Texture* textTexture(const std::string& text, int px, int wrap, int align, int* w, int* h);
  TTF_Font* font(int px);
  void evict();

  SDL_Renderer* r_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::unordered_map<std::string, Tex> sprites_;
  std::list<std::string> lru_;  // most recent first
  std::map<int, TTF_Font*> fonts_;
  std::string fontPath_;
  struct TextTex {
    SDL_Texture* tex;
    int w, h;
    std::uint64_t lastUse;
  };
  std::unordered_map<std::string, TextTex> texts_;
  std::uint64_t frame_ = 0;
};

// The font texts are drawn with (IPA Gothic where installed); empty when none is found.
const std::string& textFontFile();
// A text as the renderer draws it: letters px high, lines broken at line feeds and wrapped
// at `wrap` pixels, aligned by `align` (0 left, 1 centre, 2 right). Null without a font.
SDL_Surface* renderText(TTF_Font* f, const std::string& text, int wrap, int align);

// Writes the current frame of the scene as a PNG at the screen's size (no window needed).
bool saveScreenshot(Engine& e, const std::string& file, int w, int h);

}  // namespace tv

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
#include <vector>

namespace tv {

class Engine;
class GameObject;
struct Color;
struct Vec2;

class Renderer {
 public:
  // budgetBytes: how much texture memory the sprite cache may keep. target: the surface a software
  // renderer draws into (null: the window's). plain: every picture blended by SDL, every layer
  // drawn and the screen cleared, the reference the fast paths must look like.
  Renderer(SDL_Renderer* r, std::size_t budgetBytes = 32u << 20, SDL_Surface* target = nullptr, bool plain = false);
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
    bool opaque = false;
    bool scaled = false;  // a copy at the size it is drawn, made from the picture
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;
    int lastW = 0, lastH = 0;  // the size the picture was last drawn at
    std::list<std::string>::iterator lru;
  };
  struct Layer {
    GameObject* o;
    SDL_FRect dst;
    SDL_Rect cell;
    float alpha;
    Tex* tex = nullptr;
    bool hidden = false;  // wholly under opaque pictures
  };
  Tex* sprite(Engine& e, const std::string& name);
  Tex* drawn(Engine& e, const std::string& name, int w, int h, bool fullScreen);
  SDL_Texture* makeTexture(SDL_Surface* s, bool* opaque, std::size_t bytes);
  SDL_Texture* textTexture(const std::string& text, int px, int wrap, int align, int* w, int* h);
  TTF_Font* font(int px);
  Tex& keep(const std::string& key, Tex t);
  struct TexShape {
    Uint32 format;
    int access, w, h;
    bool operator==(const TexShape&) const = default;
  };
  SDL_Texture* evict(std::size_t room = 0, const TexShape& like = {});
  SDL_Texture* newTexture(const TexShape& shape, std::size_t bytes);
  void dropScaled();
  void drawLayer(Engine& e, const Layer& l, float k);
  void fill(const SDL_Rect& cell, SDL_Color c);
  bool drawStraight(Tex& t, const SDL_Rect& cell, const Color& tint, Uint8 alpha);
  bool stretch(SDL_Texture* from, SDL_Texture* to);
  SDL_Surface* scratch(int w, int h, Uint32 format);

  SDL_Renderer* r_;
  std::size_t budget_;
  bool plain_;
  SDL_Surface* target_;
  bool software_ = false;
  SDL_Surface* direct_ = nullptr;  // this frame's pixels, to blend into in place of SDL's loops
  SDL_Rect clip_{};
  SDL_Surface* scratch_ = nullptr;  // the pixels a picture drawn scaled and blended is stretched into
  std::uint64_t scratchUse_ = 0;
  Uint32 opaqueFormat_ = SDL_PIXELFORMAT_UNKNOWN, alphaFormat_ = SDL_PIXELFORMAT_UNKNOWN;
  bool prescale_ = false;
  int outW_ = -1, outH_ = -1;
  std::size_t bytes_ = 0;
  std::unordered_map<std::string, Tex> sprites_;
  std::list<std::string> lru_;  // most recent first
  std::vector<Layer> layers_;
  std::vector<SDL_Rect> covers_;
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

// Writes the current frame of the scene as a PNG at the screen's size (no window needed).
bool saveScreenshot(Engine& e, const std::string& file, int w, int h);

}  // namespace tv

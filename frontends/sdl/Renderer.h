#pragma once
// Draws the running scene onto an SDL renderer (a window or an offscreen surface): each frame built
// from the scene's draw list (platform/DrawList.h), its pictures from the texture cache, copied and
// blended by the software blitter where SDL's software renderer draws.

#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

#include "frontends/sdl/SoftwareBlitter.h"
#include "frontends/sdl/TextureCache.h"

namespace tv {

class Engine;
class GameObject;
class ScreenMap;
struct Image;
struct Text;
struct Vec2;

class Renderer {
 public:
  // budgetBytes: how much texture memory the sprite cache may keep. target: the surface a software
  // renderer draws into (null: the window's). plain: every picture blended by SDL, every layer
  // drawn and the screen cleared, the reference the fast paths must look like.
  Renderer(SDL_Renderer* r, std::size_t budgetBytes = 32u << 20, SDL_Surface* target = nullptr, bool plain = false);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the scene into the rectangle `view` of the output (the letterboxed phone screen).
  void draw(Engine& e, SDL_Rect view);
  // Window pixel -> world point, for taps.
  static Vec2 toWorld(const Engine& e, SDL_Rect view, int px, int py);

 private:
  struct Layer {
    GameObject* o;
    SDL_FRect dst;
    SDL_Rect cell;
    float alpha;
    CachedPicture* tex = nullptr;
    bool hidden = false;  // wholly under opaque pictures
  };
  void collectLayers(const Engine& e, const ScreenMap& map, const SDL_Rect& clip);
  void loadUncovered(Engine& e, const SDL_Rect& clip);
  bool screenCovered(const SDL_Rect& clip) const;
  void clearAround(const SDL_Rect& clip, int ow, int oh);
  SDL_Surface* directPixels(int ow, int oh) const;
  void drawLayer(const Layer& l, float k);
  void drawImage(const Layer& l, const Image& img, float k);
  void drawMissing(const Layer& l, const std::string& sprite, Uint8 alpha, float k);
  void drawText(const Layer& l, const Text& txt, float k);
  void fill(const SDL_Rect& cell, SDL_Color c);

  SDL_Renderer* r_;
  bool plain_;
  SDL_Surface* target_;
  bool software_ = false;
  int outW_ = -1, outH_ = -1;
  TextureCache cache_;
  SoftwareBlitter blitter_;
  std::vector<Layer> layers_;
  std::vector<SDL_Rect> covers_;
};

// Writes the current frame of the scene as a PNG at the screen's size (no window needed).
bool saveScreenshot(Engine& e, const std::string& file, int w, int h);

}  // namespace tv

#include "frontends/sdl/Renderer.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "platform/Assets.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Language.h"

namespace tv {

namespace {
const char* kFontCandidates[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

bool fileExists(const char* f) {
  struct stat st {};
  return ::stat(f, &st) == 0;
}

float worldScale(const Engine& e, SDL_Rect view) {
  float ortho = e.scene() && e.scene()->camera ? e.scene()->camera->orthographicSize : 514.0f;
  return static_cast<float>(view.h) / (2 * ortho);
}

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Whole pixels from rounded edges: two pictures that meet in world units meet on screen too, without
// the one-pixel seam or overlap that rounding position and size separately leaves.
SDL_Rect snap(const SDL_FRect& f) {
  int x0 = static_cast<int>(std::lround(f.x)), y0 = static_cast<int>(std::lround(f.y));
  int x1 = static_cast<int>(std::lround(f.x + f.w)), y1 = static_cast<int>(std::lround(f.y + f.h));
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

const std::string& textFontFile() {
  static const std::string found = [] {
    for (const char* f : kFontCandidates)
      if (fileExists(f)) return std::string(f);
    return std::string();
  }();
  return found;
}

SDL_Surface* renderText(TTF_Font* f, const std::string& text, int wrap, int align) {
  if (!f || text.empty()) return nullptr;
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
  TTF_SetFontWrappedAlign(f, align == 0 ? TTF_WRAPPED_ALIGN_LEFT : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                                               : TTF_WRAPPED_ALIGN_CENTER);
#endif
  return TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                        static_cast<Uint32>(std::max(wrap, 1)));
}

Renderer::Renderer(SDL_Renderer* r, std::size_t budgetBytes) : r_(r), budget_(budgetBytes) {
  if (!TTF_WasInit()) TTF_Init();
  fontPath_ = textFontFile();
}

Renderer::~Renderer() {
  for (auto& [k, t] : sprites_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* Renderer::font(int px) {
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = fontPath_.empty() ? nullptr : TTF_OpenFont(fontPath_.c_str(), px);
  fonts_[px] = f;
  return f;
}

void Renderer::evict() {
  while (bytes_ > budget_ && lru_.size() > 1) {
    const std::string victim = lru_.back();
    lru_.pop_back();
    auto it = sprites_.find(victim);
    if (it != sprites_.end()) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      bytes_ -= it->second.bytes;
      sprites_.erase(it);
    }
  }
}

Renderer::Tex* Renderer::sprite(Engine& e, const std::string& name) {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return it->second.tex ? &it->second : nullptr;
  }
  Tex t;
  std::string file = e.assets().spriteFile(name);
  if (SDL_Surface* s = IMG_Load(file.c_str())) {
    t.tex = SDL_CreateTextureFromSurface(r_, s);
    // a picture without an alpha channel still fades with its image's or group's alpha
    if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    t.w = s->w;
    t.h = s->h;
    t.bytes = static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4;
    SDL_FreeSurface(s);
  } else if (e.assets().firstMiss("sprite:" + name)) {
    e.device().LogWarning("missing sprite: " + name);
  }
  lru_.push_front(name);
  t.lru = lru_.begin();
  bytes_ += t.bytes;
  auto& slot = sprites_[name] = t;
  evict();
  return slot.tex ? &sprites_[name] : nullptr;
}

SDL_Texture* Renderer::textTexture(const std::string& text, int px, int wrap, int align, int* w, int* h) {
  std::string key = std::to_string(px) + "/" + std::to_string(wrap) + "/" + std::to_string(align) + "/" + text;
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUse = frame_;
    *w = it->second.w;
    *h = it->second.h;
    return it->second.tex;
  }
  SDL_Surface* s = renderText(font(px), text, wrap, align);
  if (!s) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, s);
  *w = s->w;
  *h = s->h;
  SDL_FreeSurface(s);
  if (texts_.size() > 256) {
    for (auto i = texts_.begin(); i != texts_.end();) {
      if (i->second.lastUse + 2 < frame_) {
        SDL_DestroyTexture(i->second.tex);
        i = texts_.erase(i);
      } else {
        ++i;
      }
    }
  }
  texts_[key] = {tex, *w, *h, frame_};
  return tex;
}

Vec2 Renderer::toWorld(const Engine& e, SDL_Rect view, int px, int py) {
  float k = worldScale(e, view);
  return {(static_cast<float>(px - view.x) - view.w / 2.0f) / k, (view.h / 2.0f - static_cast<float>(py - view.y)) / k};
}

void Renderer::draw(Engine& e, SDL_Rect view) {
  ++frame_;
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  float k = worldScale(e, view);
  // the game screen is 578 units wide: what lies beyond (the neighbouring walls) stays unseen
  SDL_Rect clip = view;
  int gameW = static_cast<int>(std::lround(578 * k));
  if (gameW < clip.w) {
    clip.x += (clip.w - gameW) / 2;
    clip.w = gameW;
  }
  SDL_RenderSetClipRect(r_, &clip);
  for (GameObject* o : e.drawList()) {
    if (!o->image() && !o->text()) continue;
    float alpha = 1;
    for (const GameObject* a = o; a; a = a->parent())
      if (a->group()) alpha *= a->group()->alpha;
    Vec2 c = o->position();
    Vec2 s = o->worldSize();
    SDL_FRect dst{view.x + view.w / 2.0f + (c.x - s.x / 2) * k, view.y + view.h / 2.0f - (c.y + s.y / 2) * k, s.x * k,
                  s.y * k};
    const SDL_Rect cell = snap(dst);
    // what lies wholly off the screen (the walls not faced) is neither drawn nor loaded
    if (!SDL_HasIntersection(&cell, &clip)) continue;
    if (const Image* img = o->image()) {
      float a = alpha * img->color.a;
      if (a > 0.001f) {
        if (img->sprite.empty()) {
          SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
          SDL_SetRenderDrawColor(r_, byte(img->color.r), byte(img->color.g), byte(img->color.b), byte(a));
          SDL_RenderFillRect(r_, &cell);
        } else if (Tex* t = sprite(e, e.assets().shownSprite(img->sprite, e.language().english()))) {
          SDL_SetTextureColorMod(t->tex, byte(img->color.r), byte(img->color.g), byte(img->color.b));
          SDL_SetTextureAlphaMod(t->tex, byte(a));
          SDL_RenderCopy(r_, t->tex, nullptr, &cell);
        } else {
          // a picture that is not there: a magenta box with its name
          SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
          SDL_SetRenderDrawColor(r_, 255, 0, 255, byte(a));
          SDL_RenderFillRect(r_, &cell);
          int tw = 0, th = 0;
          if (SDL_Texture* tt = textTexture(img->sprite, std::max(8, static_cast<int>(14 * k)),
                                            static_cast<int>(std::max(10.0f, dst.w)), 1, &tw, &th)) {
            SDL_SetTextureColorMod(tt, 0, 0, 0);
            SDL_SetTextureAlphaMod(tt, byte(a));
            SDL_FRect td{dst.x + (dst.w - tw) / 2, dst.y + (dst.h - th) / 2, static_cast<float>(tw),
                         static_cast<float>(th)};
            SDL_RenderCopyF(r_, tt, nullptr, &td);
          }
        }
      }
    }
    if (const Text* txt = o->text()) {
      float a = alpha * txt->color.a;
      int px = std::max(6, static_cast<int>(std::lround(txt->fontSize * k)));
      int align = txt->align == TextAlign::Left ? 0 : txt->align == TextAlign::Right ? 2 : 1;
      int tw = 0, th = 0;
      if (a > 0.001f) {
        if (SDL_Texture* tt = textTexture(txt->text, px, static_cast<int>(std::max(10.0f, dst.w)), align, &tw, &th)) {
          SDL_SetTextureColorMod(tt, byte(txt->color.r), byte(txt->color.g), byte(txt->color.b));
          SDL_SetTextureAlphaMod(tt, byte(a));
          float x = align == 0 ? dst.x : align == 2 ? dst.x + dst.w - tw : dst.x + (dst.w - tw) / 2;
          SDL_FRect td{x, dst.y + (dst.h - th) / 2, static_cast<float>(tw), static_cast<float>(th)};
          SDL_RenderCopyF(r_, tt, nullptr, &td);
        }
      }
    }
  }
  SDL_RenderSetClipRect(r_, nullptr);
}

bool saveScreenshot(Engine& e, const std::string& file, int w, int h) {
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surf) return false;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
  bool ok = false;
  if (r) {
    {
      Renderer rr(r);
      rr.draw(e, SDL_Rect{0, 0, w, h});
    }
    SDL_RenderPresent(r);
    ok = IMG_SavePNG(surf, file.c_str()) == 0;
    SDL_DestroyRenderer(r);
  }
  SDL_FreeSurface(surf);
  return ok;
}

}  // namespace tv

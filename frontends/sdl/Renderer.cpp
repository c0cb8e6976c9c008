#include "frontends/sdl/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/Assets.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Language.h"

namespace tv {

namespace {

ScreenMap screenMap(const Engine& e, SDL_Rect view) {
  return ScreenMap(e, static_cast<float>(view.x), static_cast<float>(view.y), static_cast<float>(view.w),
                   static_cast<float>(view.h));
}

SDL_FRect sdlRect(const ScreenRect& r) { return {r.x, r.y, r.w, r.h}; }

// Whole pixels: the rounded corner and the size rounded up. Two pictures that meet in world units
// meet on screen too (at most a pixel over each other, never a seam between), and a picture keeps
// its size in pixels as it slides: a wall turning stays 1080 wide wherever its edges fall, so the
// copy made at that size serves the whole turn.
SDL_Rect snap(const SDL_FRect& f) {
  auto up = [](float v) { return static_cast<int>(std::ceil(v - 1e-3f)); };
  return {static_cast<int>(std::lround(f.x)), static_cast<int>(std::lround(f.y)), up(f.w), up(f.h)};
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Whether the rectangles from `from` on cover `r` between them (two walls meeting mid-turn do): what
// the first leaves of it, in up to four pieces, covered by the rest.
bool coveredBy(const SDL_Rect& r, const std::vector<SDL_Rect>& covers, std::size_t from) {
  if (r.w <= 0 || r.h <= 0) return true;
  if (from >= covers.size()) return false;
  const SDL_Rect& c = covers[from];
  SDL_Rect in{};
  if (!SDL_IntersectRect(&r, &c, &in)) return coveredBy(r, covers, from + 1);
  const SDL_Rect left[] = {{r.x, r.y, r.w, in.y - r.y},
                           {r.x, in.y + in.h, r.w, r.y + r.h - in.y - in.h},
                           {r.x, in.y, in.x - r.x, in.h},
                           {in.x + in.w, in.y, r.x + r.w - in.x - in.w, in.h}};
  return std::all_of(std::begin(left), std::end(left),
                     [&](const SDL_Rect& p) { return coveredBy(p, covers, from + 1); });
}

}  // namespace

Renderer::Renderer(SDL_Renderer* r, std::size_t budgetBytes, SDL_Surface* target, bool plain)
    : r_(r), plain_(plain), target_(target), cache_(r, budgetBytes, target, plain), blitter_(r) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r_, &info);
  software_ = info.flags & SDL_RENDERER_SOFTWARE;
}

Vec2 Renderer::toWorld(const Engine& e, SDL_Rect view, int px, int py) {
  return screenMap(e, view).toWorld(static_cast<float>(px), static_cast<float>(py));
}

void Renderer::draw(Engine& e, SDL_Rect view) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  const bool resized = ow != outW_ || oh != outH_;
  cache_.startFrame(resized);
  blitter_.startFrame(resized);
  outW_ = ow;
  outH_ = oh;
  const ScreenMap map = screenMap(e, view);
  // the game screen is 578 units wide: what lies beyond (the neighbouring walls) stays unseen; its
  // edges round as a picture's do, so that a full-width picture is not cut by a pixel
  const SDL_Rect game = snap(sdlRect(map.gameStrip()));
  SDL_Rect clip = view;
  SDL_IntersectRect(&game, &view, &clip);
  collectLayers(e, map, clip);
  loadUncovered(e, clip);
  clearAround(clip, ow, oh);
  blitter_.target(directPixels(ow, oh), clip);
  SDL_RenderSetClipRect(r_, &clip);
  for (const Layer& l : layers_)
    if (!l.hidden) drawLayer(l, map.scale());
  SDL_RenderSetClipRect(r_, nullptr);
  blitter_.target(nullptr, clip);
}

// The draw list's items on the screen. What lies wholly off it (the walls not faced) is neither
// drawn nor loaded; the walls beside the one faced end where it begins, though their rounded-up
// cells reach a pixel in.
void Renderer::collectLayers(const Engine& e, const ScreenMap& map, const SDL_Rect& clip) {
  layers_.clear();
  for (const DrawItem& item : drawList(e, map)) {
    const SDL_FRect dst = sdlRect(item.rect);
    const SDL_Rect cell = snap(dst);
    if (!SDL_HasIntersection(&cell, &clip) || dst.x + dst.w < clip.x + 0.5f || dst.x > clip.x + clip.w - 0.5f ||
        dst.y + dst.h < clip.y + 0.5f || dst.y > clip.y + clip.h - 0.5f)
      continue;
    layers_.push_back({item.object, dst, cell, item.alpha});
  }
}

// From the top down: a layer that opaque pictures above hide wholly is neither drawn nor loaded;
// the others' pictures are loaded, and the opaque ones kept as covers.
void Renderer::loadUncovered(Engine& e, const SDL_Rect& clip) {
  covers_.clear();
  for (auto l = layers_.rbegin(); l != layers_.rend(); ++l) {
    SDL_Rect seen{};
    SDL_IntersectRect(&l->cell, &clip, &seen);
    if (!plain_ && std::any_of(covers_.begin(), covers_.end(), [&](const SDL_Rect& c) { return contains(c, seen); })) {
      l->hidden = true;
      continue;
    }
    const Image* img = l->o->image();
    if (!img) continue;
    const float a = l->alpha * img->color.a;
    if (byte(a) == 0) continue;
    if (!img->sprite.empty())
      l->tex = cache_.drawn(e, e.assets().shownSprite(img->sprite, e.language().english()), l->cell.w, l->cell.h,
                            contains(seen, clip));
    if (!plain_ && byte(a) == 255 && (img->sprite.empty() || (l->tex && l->tex->opaque))) covers_.push_back(seen);
  }
}

// The game screen covered by one opaque layer, or by a few large ones between them.
bool Renderer::screenCovered(const SDL_Rect& clip) const {
  if (std::any_of(covers_.begin(), covers_.end(), [&](const SDL_Rect& c) { return contains(c, clip); })) return true;
  std::vector<SDL_Rect> large;
  for (const SDL_Rect& c : covers_)
    if (c.w * c.h >= clip.w * clip.h / 8 && large.size() < 4) large.push_back(c);
  return large.size() > 1 && coveredBy(clip, large, 0);
}

// The whole output covered needs no clear; the game screen covered, only the bars beside it.
void Renderer::clearAround(const SDL_Rect& clip, int ow, int oh) {
  const SDL_Rect whole{0, 0, ow, oh};
  const bool covered = screenCovered(clip);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  if (plain_ || !covered) {
    SDL_RenderClear(r_);
  } else if (!contains(clip, whole)) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    const SDL_Rect bars[] = {{0, 0, ow, clip.y},
                             {0, clip.y + clip.h, ow, oh - clip.y - clip.h},
                             {0, clip.y, clip.x, clip.h},
                             {clip.x + clip.w, clip.y, ow - clip.x - clip.w, clip.h}};
    for (const SDL_Rect& b : bars)
      if (b.w > 0 && b.h > 0) SDL_RenderFillRect(r_, &b);
  }
}

// The pixels drawn into, where the software renderer draws them straight (never a texture's).
SDL_Surface* Renderer::directPixels(int ow, int oh) const {
  if (plain_ || !software_ || SDL_GetRenderTarget(r_)) return nullptr;
  SDL_Surface* s = target_;
  if (!s)
    if (SDL_Window* w = SDL_RenderGetWindow(r_)) s = SDL_GetWindowSurface(w);
  if (s && s->format->BytesPerPixel == 4 && s->format->Amask == 0 && !SDL_MUSTLOCK(s) && s->w == ow && s->h == oh)
    return s;
  return nullptr;
}

void Renderer::drawLayer(const Layer& l, float k) {
  if (const Image* img = l.o->image()) drawImage(l, *img, k);
  if (const Text* txt = l.o->text()) drawText(l, *txt, k);
}

// A plain box, or a picture copied straight into the pixels or else by SDL.
void Renderer::drawImage(const Layer& l, const Image& img, float k) {
  const float a = l.alpha * img.color.a;
  if (byte(a) == 0) return;
  if (img.sprite.empty()) {
    fill(l.cell, SDL_Color{byte(img.color.r), byte(img.color.g), byte(img.color.b), byte(a)});
  } else if (!l.tex) {
    drawMissing(l, img.sprite, byte(a), k);
  } else if (!blitter_.copy(*l.tex, l.cell, img.color, byte(a))) {
    SDL_Texture* t = l.tex->tex;
    SDL_SetTextureBlendMode(t, l.tex->opaque && byte(a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, byte(img.color.r), byte(img.color.g), byte(img.color.b));
    SDL_SetTextureAlphaMod(t, byte(a));
    SDL_RenderCopy(r_, t, nullptr, &l.cell);
  }
}

// A picture that is not there: a magenta box with its name.
void Renderer::drawMissing(const Layer& l, const std::string& sprite, Uint8 alpha, float k) {
  const SDL_FRect& dst = l.dst;
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, 255, 0, 255, alpha);
  SDL_RenderFillRect(r_, &l.cell);
  int tw = 0, th = 0;
  if (SDL_Texture* tt = cache_.text(sprite, std::max(8, static_cast<int>(14 * k)),
                                    static_cast<int>(std::max(10.0f, dst.w)), 1, &tw, &th)) {
    SDL_SetTextureColorMod(tt, 0, 0, 0);
    SDL_SetTextureAlphaMod(tt, alpha);
    SDL_FRect td{dst.x + (dst.w - tw) / 2, dst.y + (dst.h - th) / 2, static_cast<float>(tw), static_cast<float>(th)};
    SDL_RenderCopyF(r_, tt, nullptr, &td);
  }
}

void Renderer::drawText(const Layer& l, const Text& txt, float k) {
  const SDL_FRect& dst = l.dst;
  float a = l.alpha * txt.color.a;
  int px = std::max(6, static_cast<int>(std::lround(txt.fontSize * k)));
  int align = txt.align == TextAlign::Left ? 0 : txt.align == TextAlign::Right ? 2 : 1;
  int tw = 0, th = 0;
  if (!(a > 0.001f)) return;
  if (SDL_Texture* tt = cache_.text(txt.text, px, static_cast<int>(std::max(10.0f, dst.w)), align, &tw, &th)) {
    SDL_SetTextureColorMod(tt, byte(txt.color.r), byte(txt.color.g), byte(txt.color.b));
    SDL_SetTextureAlphaMod(tt, byte(a));
    float x = align == 0 ? dst.x : align == 2 ? dst.x + dst.w - tw : dst.x + (dst.w - tw) / 2;
    SDL_FRect td{x, dst.y + (dst.h - th) / 2, static_cast<float>(tw), static_cast<float>(th)};
    SDL_RenderCopyF(r_, tt, nullptr, &td);
  }
}

// A colour over the cell, blended by its alpha: by the blitter where it draws, else by SDL.
void Renderer::fill(const SDL_Rect& cell, SDL_Color c) {
  if (blitter_.fill(cell, c)) return;
  SDL_SetRenderDrawBlendMode(r_, !plain_ && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(r_, &cell);
}

bool saveScreenshot(Engine& e, const std::string& file, int w, int h) {
  // the window's own format, so that a screenshot shows what the window shows
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (!surf) return false;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
  bool ok = false;
  if (r) {
    {
      Renderer rr(r, 32u << 20, surf);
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

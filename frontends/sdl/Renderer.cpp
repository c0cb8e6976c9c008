#include "frontends/sdl/Renderer.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frontends/sdl/Blend.h"
#include "platform/Assets.h"
#include "platform/Device.h"
#include "platform/DrawList.h"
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
// English in a proportional face: the Japanese face draws Latin letters and quotes monospaced,
// with wide gaps
const char* kLatinFontCandidates[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

bool fileExists(const char* f) {
  struct stat st {};
  return ::stat(f, &st) == 0;
}

ScreenMap screenMap(const Engine& e, SDL_Rect view) {
  return ScreenMap(e, static_cast<float>(view.x), static_cast<float>(view.y), static_cast<float>(view.w),
                   static_cast<float>(view.h));
}

SDL_FRect sdlRect(const ScreenRect& r) { return {r.x, r.y, r.w, r.h}; }

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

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

// Where a format's channels sit, for formats whose channels are whole bytes (3 or 4 to a pixel)
// on a little-endian machine: the byte of red, green, blue and alpha (-1: none).
struct ByteOrder {
  int size = 0, r = -1, g = -1, b = -1, a = -1;
};

bool byteOrder(Uint32 format, ByteOrder* o) {
  int bpp = 0;
  Uint32 masks[4]{};
  if (SDL_BYTEORDER != SDL_LIL_ENDIAN || SDL_ISPIXELFORMAT_INDEXED(format) || SDL_ISPIXELFORMAT_FOURCC(format) ||
      !SDL_PixelFormatEnumToMasks(format, &bpp, &masks[0], &masks[1], &masks[2], &masks[3]))
    return false;
  o->size = SDL_BYTESPERPIXEL(format);
  if (o->size != 3 && o->size != 4) return false;
  int* at[4] = {&o->r, &o->g, &o->b, &o->a};
  for (int c = 0; c < 4; ++c) {
    *at[c] = -1;
    for (int b = 0; b < o->size; ++b)
      if (masks[c] == 0xffu << (8 * b)) *at[c] = b;
    if (*at[c] < 0 && (c < 3 || masks[c] != 0)) return false;
  }
  return true;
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

// Every pixel fully opaque.
bool allOpaque(const SDL_Surface* s, const ByteOrder& o) {
  if (o.a < 0) return true;
  for (int y = 0; y < s->h; ++y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + o.a;
    for (int x = 0; x < s->w; ++x, p += o.size)
      if (*p != 255) return false;
  }
  return true;
}

// The surface's pixels rewritten in the 32-bit byte order `to` (its alpha byte, if any, opaque
// where the surface has none).
void convertPixels(const SDL_Surface* s, const ByteOrder& from, void* dst, int pitch, const ByteOrder& to) {
  const Uint32 fill = to.a >= 0 && from.a < 0 ? 0xffu << (8 * to.a) : 0;
  for (int y = 0; y < s->h; ++y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst) + y * pitch);
    for (int x = 0; x < s->w; ++x, p += from.size) {
      Uint32 v =
          fill | Uint32{p[from.r]} << (8 * to.r) | Uint32{p[from.g]} << (8 * to.g) | Uint32{p[from.b]} << (8 * to.b);
      if (to.a >= 0 && from.a >= 0) v |= Uint32{p[from.a]} << (8 * to.a);
      d[x] = v;
    }
  }
}
// 32-bit pixels stretched smoothly, by the game's own loop where both sides are at least 2 pixels.
bool stretchPixels(const void* src, int sw, int sh, int srcPitch, void* dst, int dw, int dh, int dstPitch,
                   Uint32 format) {
  if (sw >= 2 && sh >= 2 && dw >= 1 && dh >= 1) {
    stretchLinear(static_cast<const Uint32*>(src), sw, sh, srcPitch, static_cast<Uint32*>(dst), dw, dh, dstPitch, 0, 0,
                  dw, dh);
    return true;
  }
  SDL_Surface* a = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(src), sw, sh, 32, srcPitch, format);
  SDL_Surface* b = SDL_CreateRGBSurfaceWithFormatFrom(dst, dw, dh, 32, dstPitch, format);
  const bool ok = a && b && SDL_SoftStretchLinear(a, nullptr, b, nullptr) == 0;
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  return ok;
}
}  // namespace

const std::string& textFontFile(bool english) {
  static const std::string found[2] = {[] {
                                         for (const char* f : kFontCandidates)
                                           if (fileExists(f)) return std::string(f);
                                         return std::string();
                                       }(),
                                       [] {
                                         for (const char* f : kLatinFontCandidates)
                                           if (fileExists(f)) return std::string(f);
                                         return std::string();
                                       }()};
  return found[english ? 1 : 0];
}

SDL_Surface* renderText(TTF_Font* f, const std::string& text, int wrap, int align) {
  if (!f || text.empty()) return nullptr;
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
  TTF_SetFontWrappedAlign(f, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                             : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                          : TTF_WRAPPED_ALIGN_CENTER);
#endif
  return TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                        static_cast<Uint32>(std::max(wrap, 1)));
}

Renderer::Renderer(SDL_Renderer* r, std::size_t budgetBytes, SDL_Surface* target, bool plain)
    : r_(r), budget_(budgetBytes), plain_(plain), target_(target) {
  if (!TTF_WasInit()) TTF_Init();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r_, &info);
  // a GPU scales for free; in software a copy at the drawn size saves a rescale every frame
  software_ = info.flags & SDL_RENDERER_SOFTWARE;
  prescale_ = !plain_ && software_ && (info.flags & SDL_RENDERER_TARGETTEXTURE);
  Uint32 targetFormat = target_ ? target_->format->format : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
  if (!target_)
    if (SDL_Window* w = SDL_RenderGetWindow(r_)) targetFormat = SDL_GetWindowPixelFormat(w);
  // pictures kept in the target's own channel order copy without a conversion
  int bpp = 0;
  Uint32 rm = 0, gm = 0, bm = 0, am = 0;
  if (SDL_PixelFormatEnumToMasks(targetFormat, &bpp, &rm, &gm, &bm, &am) && bpp == 32) {
    opaqueFormat_ = SDL_MasksToPixelFormatEnum(32, rm, gm, bm, 0);
    alphaFormat_ = SDL_MasksToPixelFormatEnum(32, rm, gm, bm, ~(rm | gm | bm));
  }
  auto supported = [&](Uint32 f) {
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
      if (info.texture_formats[i] == f) return true;
    return false;
  };
  if (!supported(alphaFormat_))
    alphaFormat_ = info.num_texture_formats ? info.texture_formats[0] : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
  if (!supported(opaqueFormat_)) opaqueFormat_ = alphaFormat_;
}

Renderer::~Renderer() {
  for (auto& [k, t] : sprites_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  SDL_FreeSurface(scratch_);
}

TTF_Font* Renderer::font(int px) {
  const bool english = engine().language().english();
  auto it = fonts_.find({english, px});
  if (it != fonts_.end()) return it->second;
  const std::string& path = textFontFile(english);
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), px);
  fonts_[{english, px}] = f;
  return f;
}

// Least recently used first, until `room` more bytes fit; never what the frame being drawn uses.
// The first texture put out that is like `like` (size, format, access) is handed back to be
// drawn over, not destroyed: a new picture the size of an old one takes its memory as it stands.
SDL_Texture* Renderer::evict(std::size_t room, const TexShape& like) {
  SDL_Texture* spare = nullptr;
  // copies at the drawn size first: one is made again from its picture in a fraction of the time
  // that picture takes to decode, and takes three or four times its memory
  for (const bool copies : {true, false}) {
    for (auto it = lru_.end(); bytes_ + room > budget_ && it != lru_.begin();) {
      --it;
      auto s = sprites_.find(*it);
      if (s->second.lastUse == frame_ || (copies && !s->second.scaled)) continue;
      if (SDL_Texture* t = s->second.tex) {
        TexShape shape{};
        SDL_QueryTexture(t, &shape.format, &shape.access, &shape.w, &shape.h);
        if (!spare && like.w > 0 && shape == like) {
          spare = t;
        } else {
          SDL_DestroyTexture(t);
        }
      }
      bytes_ -= s->second.bytes;
      sprites_.erase(s);
      it = lru_.erase(it);
    }
  }
  return spare;
}

// A texture of that shape, room made for `bytes` more: one put out of the cache if there is one.
SDL_Texture* Renderer::newTexture(const TexShape& shape, std::size_t bytes) {
  SDL_Texture* t = evict(bytes, shape);
  return t ? t : SDL_CreateTexture(r_, shape.format, shape.access, shape.w, shape.h);
}

void Renderer::dropScaled() {
  for (auto it = lru_.begin(); it != lru_.end();) {
    auto s = sprites_.find(*it);
    if (!s->second.scaled) {
      ++it;
      continue;
    }
    SDL_DestroyTexture(s->second.tex);
    bytes_ -= s->second.bytes;
    sprites_.erase(s);
    it = lru_.erase(it);
  }
}

Renderer::Tex& Renderer::keep(const std::string& key, Tex t) {
  lru_.push_front(key);
  t.lru = lru_.begin();
  t.lastUse = frame_;
  bytes_ += t.bytes;
  Tex& slot = sprites_[key] = t;
  evict();
  return slot;
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): waits for the renderer's split into cache, blitter and frame builder
// NOLINTNEXTLINE(readability-function-cognitive-complexity): waits for the renderer's split into cache, blitter and frame builder
SDL_Texture* Renderer::makeTexture(SDL_Surface* s, bool* opaque, std::size_t bytes) {
  if (plain_) {
    *opaque = false;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
    // a picture without an alpha channel still fades with its image's or group's alpha
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
  }
  // a picture without an alpha channel is opaque as it stands; one with, only if every pixel is
  const bool noAlpha = !SDL_ISPIXELFORMAT_ALPHA(s->format->format) && !SDL_ISPIXELFORMAT_INDEXED(s->format->format) &&
                       !SDL_HasColorKey(s);
  ByteOrder from{}, to{};
  if (byteOrder(s->format->format, &from)) {
    // a decoded PNG (bytes R, G, B and maybe A) goes straight into the texture, a byte at a time:
    // SDL's conversion between these orders goes a channel at a time through lookup tables
    *opaque = noAlpha || allOpaque(s, from);
    const Uint32 format = *opaque ? opaqueFormat_ : alphaFormat_;
    if (byteOrder(format, &to) && SDL_BYTESPERPIXEL(format) == 4) {
      const TexShape shape{format, software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, s->w, s->h};
      SDL_Texture* t = newTexture(shape, bytes);
      if (!t) return nullptr;
      void* pixels = nullptr;
      int pitch = 0;
      std::vector<Uint32> rows;
      const bool locked =
          shape.access == SDL_TEXTUREACCESS_STREAMING && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0;
      if (!locked) {
        rows.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
        pixels = rows.data();
        pitch = s->w * 4;
      }
      convertPixels(s, from, pixels, pitch, to);
      const bool ok = locked ? (SDL_UnlockTexture(t), true) : SDL_UpdateTexture(t, nullptr, pixels, pitch) == 0;
      if (ok) return t;
      SDL_DestroyTexture(t);
      return nullptr;
    }
  }
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, noAlpha ? opaqueFormat_ : alphaFormat_, 0);
  if (!c) return nullptr;
  *opaque = noAlpha || (byteOrder(c->format->format, &from) && allOpaque(c, from));
  if (*opaque && c->format->format != opaqueFormat_) {
    SDL_Surface* o = SDL_ConvertSurfaceFormat(c, opaqueFormat_, 0);
    SDL_FreeSurface(c);
    if (!(c = o)) return nullptr;
  }
  const TexShape shape{c->format->format, software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, c->w,
                       c->h};
  SDL_Texture* t = newTexture(shape, bytes);
  if (t && SDL_UpdateTexture(t, nullptr, c->pixels, c->pitch) != 0) {
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  SDL_FreeSurface(c);
  return t;
}

Renderer::Tex* Renderer::sprite(Engine& e, const std::string& name) {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    it->second.lastUse = frame_;
    return it->second.tex ? &it->second : nullptr;
  }
  Tex t;
  std::string file = e.assets().spriteFile(name);
  if (SDL_Surface* s = IMG_Load(file.c_str())) {
    t.w = s->w;
    t.h = s->h;
    t.bytes = static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4;
    t.tex = makeTexture(s, &t.opaque, t.bytes);
    // smooth scaling in the window and in screenshots alike
    if (t.tex) SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
    SDL_FreeSurface(s);
  } else if (e.assets().firstMiss("sprite:" + name)) {
    e.device().LogWarning("missing sprite: " + name);
  }
  Tex& slot = keep(name, t);
  return slot.tex ? &slot : nullptr;
}

// The picture to copy into a w x h cell: once it is drawn at the same size twice running (not
// mid-tween), a copy at that size when the budget has room, so that later frames copy it 1:1.
bool Renderer::stretch(SDL_Texture* from, SDL_Texture* to) {
  void* src = nullptr;
  void* dst = nullptr;
  int srcPitch = 0, dstPitch = 0, sw = 0, sh = 0, dw = 0, dh = 0;
  Uint32 format = 0;
  SDL_QueryTexture(from, &format, nullptr, &sw, &sh);
  SDL_QueryTexture(to, nullptr, nullptr, &dw, &dh);
  if (SDL_LockTexture(from, nullptr, &src, &srcPitch) != 0) return false;
  bool ok = false;
  if (SDL_LockTexture(to, nullptr, &dst, &dstPitch) == 0) {
    ok = stretchPixels(src, sw, sh, srcPitch, dst, dw, dh, dstPitch, format);
    SDL_UnlockTexture(to);
  }
  SDL_UnlockTexture(from);
  return ok;
}

Renderer::Tex* Renderer::drawn(Engine& e, const std::string& name, int w, int h, bool fullScreen) {
  // the copy alone is touched, so that the picture it was made from can age out of the cache
  const std::string key = prescale_ && w > 0 && h > 0 ? name + "@" + std::to_string(w) + "x" + std::to_string(h) : "";
  if (auto it = key.empty() ? sprites_.end() : sprites_.find(key); it != sprites_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    it->second.lastUse = frame_;
    return &it->second;
  }
  Tex* t = sprite(e, name);
  if (!t || key.empty() || (t->w == w && t->h == h)) return t;
  // a picture that fills the screen gets its copy on the first frame it is drawn; one whose size
  // changes from frame to frame (a zoom) is stretched as it is drawn until it holds still
  const bool settled = (t->lastW == w && t->lastH == h) || (fullScreen && t->lastW == 0);
  t->lastW = w;
  t->lastH = h;
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  if (!settled) return t;
  const TexShape shape{t->opaque ? opaqueFormat_ : alphaFormat_, SDL_TEXTUREACCESS_STREAMING, w, h};
  SDL_Texture* copy = evict(bytes, shape);
  if (bytes_ + bytes > budget_) {
    if (copy) SDL_DestroyTexture(copy);
    return t;
  }
  if (!copy) copy = SDL_CreateTexture(r_, shape.format, shape.access, w, h);
  if (!copy) return t;
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(copy, 255, 255, 255);
  SDL_SetTextureAlphaMod(copy, 255);
  SDL_SetTextureBlendMode(t->tex, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(t->tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(t->tex, 255);
  // stretched as the software renderer stretches a copy, into pixels that a fade can read
  if (!stretch(t->tex, copy)) {
    SDL_DestroyTexture(copy);
    return t;
  }
  Tex c;
  c.tex = copy;
  c.w = w;
  c.h = h;
  c.opaque = t->opaque;
  c.scaled = true;
  c.bytes = bytes;
  return &keep(key, c);
}

SDL_Texture* Renderer::textTexture(const std::string& text, int px, int wrap, int align, int* w, int* h) {
  std::string key = std::string(Language::tag(engine().language().current)) + "/" + std::to_string(px) + "/" +
                    std::to_string(wrap) + "/" + std::to_string(align) + "/" + text;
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
  return screenMap(e, view).toWorld(static_cast<float>(px), static_cast<float>(py));
}

// A picture copied or blended (fading, or with transparent parts) straight into the pixels: SDL
// goes a pixel at a time, and for a picture drawn scaled it first stretches the whole of it into a
// surface made and freed on every draw. Here only the part that shows is stretched, as SDL
// stretches, straight into the pixels or into a scratch surface kept from frame to frame. False
// NOLINTNEXTLINE(readability-function-cognitive-complexity): waits for the renderer's split into cache, blitter and frame builder
// where SDL draws it (a tinted picture).
// NOLINTNEXTLINE(readability-function-cognitive-complexity): waits for the renderer's split into cache, blitter and frame builder
bool Renderer::drawStraight(Tex& t, const SDL_Rect& cell, const Color& tint, Uint8 alpha) {
  SDL_Rect r{};
  const bool scaled = t.w != cell.w || t.h != cell.h;
  if (!direct_ || byte(tint.r) != 255 || byte(tint.g) != 255 || byte(tint.b) != 255 ||
      !SDL_IntersectRect(&cell, &clip_, &r))
    return false;
  // a picture a pixel wide or high is left to SDL
  if (scaled && (t.w < 2 || t.h < 2)) return false;
  // the same channels as the pixels drawn into, and an alpha byte where the picture has one
  Uint32 format = 0;
  int bpp = 0;
  Uint32 rm = 0, gm = 0, bm = 0, am = 0;
  SDL_QueryTexture(t.tex, &format, nullptr, nullptr, nullptr);
  const SDL_PixelFormat* target = direct_->format;
  if (!SDL_PixelFormatEnumToMasks(format, &bpp, &rm, &gm, &bm, &am) || bpp != 32 || rm != target->Rmask ||
      gm != target->Gmask || bm != target->Bmask)
    return false;
  int alphaByte = -1;
  for (int b = 0; b < 4; ++b)
    if (am == 0xffu << (8 * b)) alphaByte = b;
  if (!t.opaque && (alphaByte < 0 || SDL_BYTEORDER != SDL_LIL_ENDIAN)) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(t.tex, nullptr, &pixels, &pitch) != 0) return false;
  SDL_RenderFlush(r_);
  // what to draw each row from: the row of `rows` for the window's row `top`, from column `left`
  const Uint8* rows = static_cast<const Uint8*>(pixels);
  int top = cell.y, left = r.x - cell.x;
  // a scaled picture: only the part that shows is stretched, straight into the pixels where
  // nothing is to be blended, else into the scratch pixels to blend from
  if (scaled) {
    Uint32* window = reinterpret_cast<Uint32*>(static_cast<Uint8*>(direct_->pixels) + r.y * direct_->pitch) + r.x;
    if (t.opaque && alpha == 255) {
      stretchLinear(static_cast<const Uint32*>(pixels), t.w, t.h, pitch, window, cell.w, cell.h, direct_->pitch,
                    r.x - cell.x, r.y - cell.y, r.w, r.h);
      SDL_UnlockTexture(t.tex);
      return true;
    }
    SDL_Surface* to = scratch(r.w, r.h, format);
    if (!to) {
      SDL_UnlockTexture(t.tex);
      return false;
    }
    stretchLinear(static_cast<const Uint32*>(pixels), t.w, t.h, pitch, static_cast<Uint32*>(to->pixels), cell.w, cell.h,
                  to->pitch, r.x - cell.x, r.y - cell.y, r.w, r.h);
    // the scratch holds the part that shows, from its top left corner
    rows = static_cast<const Uint8*>(to->pixels);
    pitch = to->pitch;
    top = r.y;
    left = 0;
    SDL_FreeSurface(to);
  }
  for (int y = r.y; y < r.y + r.h; ++y) {
    Uint32* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(direct_->pixels) + y * direct_->pitch) + r.x;
    const Uint32* src = reinterpret_cast<const Uint32*>(rows + (y - top) * pitch) + left;
    if (t.opaque && alpha == 255) {
      std::memcpy(d, src, static_cast<std::size_t>(r.w) * 4);
    } else if (t.opaque) {
      blendCopy(d, src, r.w, alpha);
    } else {
      blendAlpha(d, src, r.w, alpha, alphaByte);
    }
  }
  SDL_UnlockTexture(t.tex);
  return true;
}

// A w x h surface of the given format over the scratch pixels, grown as needed (free it after use;
// the pixels stay). Null when there is no memory for it.
SDL_Surface* Renderer::scratch(int w, int h, Uint32 format) {
  if (!scratch_ || scratch_->w < w || scratch_->h < h) {
    const int sw = std::max(w, scratch_ ? scratch_->w : 0), sh = std::max(h, scratch_ ? scratch_->h : 0);
    SDL_FreeSurface(scratch_);
    scratch_ = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!scratch_) return nullptr;
  }
  scratchUse_ = frame_;
  return SDL_CreateRGBSurfaceWithFormatFrom(scratch_->pixels, w, h, 32, scratch_->pitch, format);
}

// A colour over the cell, blended by its alpha.
void Renderer::fill(const SDL_Rect& cell, SDL_Color c) {
  SDL_Rect r{};
  if (!direct_ || c.a == 255 || !SDL_IntersectRect(&cell, &clip_, &r)) {
    SDL_SetRenderDrawBlendMode(r_, !plain_ && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r_, &cell);
    return;
  }
  // SDL's own blended fill goes a pixel at a time; this one a row at a time
  SDL_RenderFlush(r_);
  const Uint32 colour = SDL_MapRGB(direct_->format, c.r, c.g, c.b);
  for (int y = r.y; y < r.y + r.h; ++y)
    blendFill(reinterpret_cast<Uint32*>(static_cast<Uint8*>(direct_->pixels) + y * direct_->pitch) + r.x, r.w, colour,
              c.a);
  // NOLINTNEXTLINE(readability-function-cognitive-complexity): waits for the renderer's split into cache, blitter and frame builder
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): waits for the renderer's split into cache, blitter and frame builder
void Renderer::drawLayer(Engine& e, const Layer& l, float k) {
  GameObject* o = l.o;
  const SDL_FRect& dst = l.dst;
  const SDL_Rect& cell = l.cell;
  if (const Image* img = o->image()) {
    float a = l.alpha * img->color.a;
    if (byte(a) > 0) {
      if (img->sprite.empty()) {
        fill(cell, SDL_Color{byte(img->color.r), byte(img->color.g), byte(img->color.b), byte(a)});
      } else if (Tex* t = l.tex; t && drawStraight(*t, cell, img->color, byte(a))) {
      } else if (t) {
        SDL_SetTextureBlendMode(t->tex, t->opaque && byte(a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
    float a = l.alpha * txt->color.a;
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
    // NOLINTNEXTLINE(readability-function-cognitive-complexity): waits for the renderer's split into cache, blitter and frame builder
  }
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): waits for the renderer's split into cache, blitter and frame builder
void Renderer::draw(Engine& e, SDL_Rect view) {
  ++frame_;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  // the scratch pixels go once sixty frames have been drawn without them
  if (scratch_ && (ow != outW_ || oh != outH_ || frame_ > scratchUse_ + 60)) {
    SDL_FreeSurface(scratch_);
    scratch_ = nullptr;
  }
  if (ow != outW_ || oh != outH_) {
    dropScaled();
    outW_ = ow;
    outH_ = oh;
  }
  const ScreenMap map = screenMap(e, view);
  const float k = map.scale();
  // the game screen is 578 units wide: what lies beyond (the neighbouring walls) stays unseen; its
  // edges round as a picture's do, so that a full-width picture is not cut by a pixel
  const SDL_Rect game = snap(sdlRect(map.gameStrip()));
  SDL_Rect clip = view;
  SDL_IntersectRect(&game, &view, &clip);
  layers_.clear();
  for (const DrawItem& item : drawList(e, map)) {
    const SDL_FRect dst = sdlRect(item.rect);
    const SDL_Rect cell = snap(dst);
    // what lies wholly off the screen (the walls not faced) is neither drawn nor loaded; the walls
    // beside the one faced end where it begins, though their rounded-up cells reach a pixel in
    if (!SDL_HasIntersection(&cell, &clip) || dst.x + dst.w < clip.x + 0.5f || dst.x > clip.x + clip.w - 0.5f ||
        dst.y + dst.h < clip.y + 0.5f || dst.y > clip.y + clip.h - 0.5f)
      continue;
    layers_.push_back({item.object, dst, cell, item.alpha});
  }
  // from the top down: a layer that opaque pictures above hide wholly is neither drawn nor loaded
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
      l->tex = drawn(e, e.assets().shownSprite(img->sprite, e.language().english()), l->cell.w, l->cell.h,
                     contains(seen, clip));
    if (!plain_ && byte(a) == 255 && (img->sprite.empty() || (l->tex && l->tex->opaque))) covers_.push_back(seen);
  }
  // the whole output covered needs no clear; the game screen covered, only the bars beside it
  const SDL_Rect whole{0, 0, ow, oh};
  // by one opaque layer, or by a few large ones between them
  bool screenCovered =
      std::any_of(covers_.begin(), covers_.end(), [&](const SDL_Rect& c) { return contains(c, clip); });
  if (!screenCovered) {
    std::vector<SDL_Rect> large;
    for (const SDL_Rect& c : covers_)
      if (c.w * c.h >= clip.w * clip.h / 8 && large.size() < 4) large.push_back(c);
    screenCovered = large.size() > 1 && coveredBy(clip, large, 0);
  }
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  if (plain_ || !screenCovered) {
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
  // the pixels drawn into, where the software renderer draws them straight (never a texture's)
  direct_ = nullptr;
  if (!plain_ && software_ && !SDL_GetRenderTarget(r_)) {
    SDL_Surface* s = target_;
    if (!s)
      if (SDL_Window* w = SDL_RenderGetWindow(r_)) s = SDL_GetWindowSurface(w);
    if (s && s->format->BytesPerPixel == 4 && s->format->Amask == 0 && !SDL_MUSTLOCK(s) && s->w == ow && s->h == oh)
      direct_ = s;
  }
  clip_ = clip;
  SDL_RenderSetClipRect(r_, &clip);
  for (const Layer& l : layers_)
    if (!l.hidden) drawLayer(e, l, k);
  SDL_RenderSetClipRect(r_, nullptr);
  direct_ = nullptr;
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

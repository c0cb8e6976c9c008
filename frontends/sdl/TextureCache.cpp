#include "frontends/sdl/TextureCache.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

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

TextureCache::TextureCache(SDL_Renderer* r, std::size_t budgetBytes, SDL_Surface* target, bool plain)
    : r_(r), budget_(budgetBytes), plain_(plain) {
  if (!TTF_WasInit()) TTF_Init();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r_, &info);
  // a GPU scales for free; in software a copy at the drawn size saves a rescale every frame
  software_ = info.flags & SDL_RENDERER_SOFTWARE;
  prescale_ = !plain_ && software_ && (info.flags & SDL_RENDERER_TARGETTEXTURE);
  Uint32 targetFormat = target ? target->format->format : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
  if (!target)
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

TextureCache::~TextureCache() {
  for (auto& [k, t] : sprites_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

void TextureCache::startFrame(bool outputResized) {
  ++frame_;
  if (outputResized) dropScaled();
}

TTF_Font* TextureCache::font(int px) {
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
SDL_Texture* TextureCache::evict(std::size_t room, const TexShape& like) {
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
SDL_Texture* TextureCache::newTexture(const TexShape& shape, std::size_t bytes) {
  SDL_Texture* t = evict(bytes, shape);
  return t ? t : SDL_CreateTexture(r_, shape.format, shape.access, shape.w, shape.h);
}

void TextureCache::dropScaled() {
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

CachedPicture& TextureCache::keep(const std::string& key, CachedPicture t) {
  lru_.push_front(key);
  t.lru = lru_.begin();
  t.lastUse = frame_;
  bytes_ += t.bytes;
  CachedPicture& slot = sprites_[key] = t;
  evict();
  return slot;
}

SDL_Texture* TextureCache::makeTexture(SDL_Surface* s, bool* opaque, std::size_t bytes) {
  if (plain_) return plainTexture(s, opaque);
  // a picture without an alpha channel is opaque as it stands; one with, only if every pixel is
  const bool noAlpha = !SDL_ISPIXELFORMAT_ALPHA(s->format->format) && !SDL_ISPIXELFORMAT_INDEXED(s->format->format) &&
                       !SDL_HasColorKey(s);
  ByteOrder from{}, to{};
  if (byteOrder(s->format->format, &from)) {
    *opaque = noAlpha || allOpaque(s, from);
    const Uint32 format = *opaque ? opaqueFormat_ : alphaFormat_;
    if (byteOrder(format, &to) && SDL_BYTESPERPIXEL(format) == 4) return byteOrderTexture(s, from, format, to, bytes);
  }
  return convertedTexture(s, noAlpha, opaque, bytes);
}

SDL_Texture* TextureCache::plainTexture(SDL_Surface* s, bool* opaque) {
  *opaque = false;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
  // a picture without an alpha channel still fades with its image's or group's alpha
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// A decoded PNG (bytes R, G, B and maybe A) goes straight into the texture, a byte at a time:
// SDL's conversion between these orders goes a channel at a time through lookup tables.
SDL_Texture* TextureCache::byteOrderTexture(SDL_Surface* s, const ByteOrder& from, Uint32 format, const ByteOrder& to,
                                            std::size_t bytes) {
  const TexShape shape{format, software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, s->w, s->h};
  SDL_Texture* t = newTexture(shape, bytes);
  if (!t) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  std::vector<Uint32> rows;
  const bool locked = shape.access == SDL_TEXTUREACCESS_STREAMING && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0;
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

// Any other picture converted by SDL into the texture's format.
SDL_Texture* TextureCache::convertedTexture(SDL_Surface* s, bool noAlpha, bool* opaque, std::size_t bytes) {
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, noAlpha ? opaqueFormat_ : alphaFormat_, 0);
  if (!c) return nullptr;
  ByteOrder from{};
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

CachedPicture* TextureCache::sprite(Engine& e, const std::string& name) {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    it->second.lastUse = frame_;
    return it->second.tex ? &it->second : nullptr;
  }
  CachedPicture t;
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
  CachedPicture& slot = keep(name, t);
  return slot.tex ? &slot : nullptr;
}

// Once a picture is drawn at the same size twice running (not mid-tween), a copy at that size when
// the budget has room, so that later frames copy it 1:1.
CachedPicture* TextureCache::drawn(Engine& e, const std::string& name, int w, int h, bool fullScreen) {
  // the copy alone is touched, so that the picture it was made from can age out of the cache
  const std::string key = prescale_ && w > 0 && h > 0 ? name + "@" + std::to_string(w) + "x" + std::to_string(h) : "";
  if (auto it = key.empty() ? sprites_.end() : sprites_.find(key); it != sprites_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    it->second.lastUse = frame_;
    return &it->second;
  }
  CachedPicture* t = sprite(e, name);
  if (!t || key.empty() || (t->w == w && t->h == h)) return t;
  // a picture that fills the screen gets its copy on the first frame it is drawn; one whose size
  // changes from frame to frame (a zoom) is stretched as it is drawn until it holds still
  const bool settled = (t->lastW == w && t->lastH == h) || (fullScreen && t->lastW == 0);
  t->lastW = w;
  t->lastH = h;
  return settled ? scaledCopy(key, t, w, h) : t;
}

// The picture's copy at w x h kept under `key`; the picture itself where there is no room for one.
CachedPicture* TextureCache::scaledCopy(const std::string& key, CachedPicture* t, int w, int h) {
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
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
  if (!stretchTexture(t->tex, copy)) {
    SDL_DestroyTexture(copy);
    return t;
  }
  CachedPicture c;
  c.tex = copy;
  c.w = w;
  c.h = h;
  c.opaque = t->opaque;
  c.scaled = true;
  c.bytes = bytes;
  return &keep(key, c);
}

SDL_Texture* TextureCache::text(const std::string& text, int px, int wrap, int align, int* w, int* h) {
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
  if (texts_.size() > 256) dropOldTexts();
  texts_[key] = {tex, *w, *h, frame_};
  return tex;
}

// The texts not drawn in the last two frames.
void TextureCache::dropOldTexts() {
  for (auto i = texts_.begin(); i != texts_.end();) {
    if (i->second.lastUse + 2 < frame_) {
      SDL_DestroyTexture(i->second.tex);
      i = texts_.erase(i);
    } else {
      ++i;
    }
  }
}

}  // namespace tv

#include "frontends/sdl/SoftwareBlitter.h"

#include <cstring>

#include "frontends/sdl/Blend.h"
#include "platform/Types.h"

namespace tv {

namespace {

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

// The texture's format and the byte of its alpha (-1: none), where its channels sit as the pixels
// drawn into have theirs and a picture with transparent parts has an alpha byte to blend by.
bool channelsLike(const Picture& t, const SDL_PixelFormat* target, Uint32* format, int* alphaByte) {
  int bpp = 0;
  Uint32 rm = 0, gm = 0, bm = 0, am = 0;
  SDL_QueryTexture(t.tex, format, nullptr, nullptr, nullptr);
  if (!SDL_PixelFormatEnumToMasks(*format, &bpp, &rm, &gm, &bm, &am) || bpp != 32 || rm != target->Rmask ||
      gm != target->Gmask || bm != target->Bmask)
    return false;
  *alphaByte = -1;
  for (int b = 0; b < 4; ++b)
    if (am == 0xffu << (8 * b)) *alphaByte = b;
  return t.opaque || (*alphaByte >= 0 && SDL_BYTEORDER == SDL_LIL_ENDIAN);
}

}  // namespace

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

bool allOpaque(const SDL_Surface* s, const ByteOrder& o) {
  if (o.a < 0) return true;
  for (int y = 0; y < s->h; ++y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + o.a;
    for (int x = 0; x < s->w; ++x, p += o.size)
      if (*p != 255) return false;
  }
  return true;
}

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

bool stretchTexture(SDL_Texture* from, SDL_Texture* to) {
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

SoftwareBlitter::~SoftwareBlitter() { SDL_FreeSurface(scratch_); }

void SoftwareBlitter::startFrame(bool outputResized) {
  ++frame_;
  if (scratch_ && (outputResized || frame_ > scratchUse_ + 60)) {
    SDL_FreeSurface(scratch_);
    scratch_ = nullptr;
  }
}

void SoftwareBlitter::target(SDL_Surface* pixels, const SDL_Rect& clip) {
  direct_ = pixels;
  clip_ = clip;
}

// SDL goes a pixel at a time, and for a picture drawn scaled it first stretches the whole of it
// into a surface made and freed on every draw. Here only the part that shows is stretched, as SDL
// stretches, straight into the pixels or into a scratch surface kept from frame to frame.
bool SoftwareBlitter::copy(const Picture& t, const SDL_Rect& cell, const Color& tint, Uint8 alpha) {
  SDL_Rect r{};
  const bool scaled = t.w != cell.w || t.h != cell.h;
  if (!direct_ || byte(tint.r) != 255 || byte(tint.g) != 255 || byte(tint.b) != 255 ||
      !SDL_IntersectRect(&cell, &clip_, &r))
    return false;
  // a picture a pixel wide or high is left to SDL
  if (scaled && (t.w < 2 || t.h < 2)) return false;
  Uint32 format = 0;
  int alphaByte = -1;
  if (!channelsLike(t, direct_->format, &format, &alphaByte)) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(t.tex, nullptr, &pixels, &pitch) != 0) return false;
  SDL_RenderFlush(r_);
  bool ok = true;
  if (scaled) {
    ok = stretchCopy(t, cell, r, pixels, pitch, format, alpha, alphaByte);
  } else {
    blendRows(t, r, static_cast<const Uint8*>(pixels), pitch, cell.y, r.x - cell.x, alpha, alphaByte);
  }
  SDL_UnlockTexture(t.tex);
  return ok;
}

// A scaled picture: only the part that shows (r) is stretched, straight into the pixels where
// nothing is to be blended, else into the scratch pixels to blend from. False without memory for
// the scratch.
bool SoftwareBlitter::stretchCopy(const Picture& t, const SDL_Rect& cell, const SDL_Rect& r, const void* pixels,
                                  int pitch, Uint32 format, Uint8 alpha, int alphaByte) {
  if (t.opaque && alpha == 255) {
    Uint32* window = reinterpret_cast<Uint32*>(static_cast<Uint8*>(direct_->pixels) + r.y * direct_->pitch) + r.x;
    stretchLinear(static_cast<const Uint32*>(pixels), t.w, t.h, pitch, window, cell.w, cell.h, direct_->pitch,
                  r.x - cell.x, r.y - cell.y, r.w, r.h);
    return true;
  }
  SDL_Surface* to = scratch(r.w, r.h, format);
  if (!to) return false;
  stretchLinear(static_cast<const Uint32*>(pixels), t.w, t.h, pitch, static_cast<Uint32*>(to->pixels), cell.w, cell.h,
                to->pitch, r.x - cell.x, r.y - cell.y, r.w, r.h);
  // the scratch holds the part that shows, from its top left corner
  blendRows(t, r, static_cast<const Uint8*>(to->pixels), to->pitch, r.y, 0, alpha, alphaByte);
  SDL_FreeSurface(to);
  return true;
}

// The rows of r drawn from `rows`: the row for the window's row `top` first, each from column `left`.
void SoftwareBlitter::blendRows(const Picture& t, const SDL_Rect& r, const Uint8* rows, int pitch, int top, int left,
                                Uint8 alpha, int alphaByte) {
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
}

// A w x h surface of the given format over the scratch pixels, grown as needed (free it after use;
// the pixels stay). Null when there is no memory for it.
SDL_Surface* SoftwareBlitter::scratch(int w, int h, Uint32 format) {
  if (!scratch_ || scratch_->w < w || scratch_->h < h) {
    const int sw = std::max(w, scratch_ ? scratch_->w : 0), sh = std::max(h, scratch_ ? scratch_->h : 0);
    SDL_FreeSurface(scratch_);
    scratch_ = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!scratch_) return nullptr;
  }
  scratchUse_ = frame_;
  return SDL_CreateRGBSurfaceWithFormatFrom(scratch_->pixels, w, h, 32, scratch_->pitch, format);
}

// SDL's own blended fill goes a pixel at a time; this one a row at a time.
bool SoftwareBlitter::fill(const SDL_Rect& cell, SDL_Color c) {
  SDL_Rect r{};
  if (!direct_ || c.a == 255 || !SDL_IntersectRect(&cell, &clip_, &r)) return false;
  SDL_RenderFlush(r_);
  const Uint32 colour = SDL_MapRGB(direct_->format, c.r, c.g, c.b);
  for (int y = r.y; y < r.y + r.h; ++y)
    blendFill(reinterpret_cast<Uint32*>(static_cast<Uint8*>(direct_->pixels) + y * direct_->pitch) + r.x, r.w, colour,
              c.a);
  return true;
}

}  // namespace tv

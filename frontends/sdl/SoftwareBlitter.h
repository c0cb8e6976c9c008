#pragma once
// Pixels by the game's own loops: a surface's pixels rewritten in a texture's byte order, pictures
// stretched, and pictures and colours copied or blended straight into the software renderer's
// pixels, where SDL goes a pixel at a time.

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace tv {

struct Color;

// A colour's channel or an alpha (0 to 1) as a byte.
inline Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A picture as a texture: its size in pixels, and whether every pixel of it is opaque.
struct Picture {
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;
  bool opaque = false;
};

// Where a format's channels sit, for formats whose channels are whole bytes (3 or 4 to a pixel)
// on a little-endian machine: the byte of red, green, blue and alpha (-1: none).
struct ByteOrder {
  int size = 0, r = -1, g = -1, b = -1, a = -1;
};

// False for a format whose channels are not whole bytes.
bool byteOrder(Uint32 format, ByteOrder* o);
// Every pixel fully opaque.
bool allOpaque(const SDL_Surface* s, const ByteOrder& o);
// The surface's pixels rewritten in the 32-bit byte order `to` (its alpha byte, if any, opaque
// where the surface has none).
void convertPixels(const SDL_Surface* s, const ByteOrder& from, void* dst, int pitch, const ByteOrder& to);
// One streaming texture's pixels stretched smoothly over another's whole, as the software renderer
// stretches a copy.
bool stretchTexture(SDL_Texture* from, SDL_Texture* to);

// Draws into the pixels of one frame (the window's surface, or a screenshot's), inside a clip.
class SoftwareBlitter {
 public:
  explicit SoftwareBlitter(SDL_Renderer* r) : r_(r) {}
  ~SoftwareBlitter();
  SoftwareBlitter(const SoftwareBlitter&) = delete;
  SoftwareBlitter& operator=(const SoftwareBlitter&) = delete;

  // A new frame; the scratch pixels go once sixty frames have been drawn without them, or when
  // the output changed size.
  void startFrame(bool outputResized);
  // The pixels drawn into from now on (null: none, SDL draws everything), and the clip.
  void target(SDL_Surface* pixels, const SDL_Rect& clip);
  // A picture copied or blended into the cell; false where SDL is to draw it (a tinted picture).
  bool copy(const Picture& t, const SDL_Rect& cell, const Color& tint, Uint8 alpha);
  // A colour blended by its alpha over the cell; false where SDL is to fill it (an opaque colour).
  bool fill(const SDL_Rect& cell, SDL_Color c);

 private:
  bool stretchCopy(const Picture& t, const SDL_Rect& cell, const SDL_Rect& r, const void* pixels, int pitch,
                   Uint32 format, Uint8 alpha, int alphaByte);
  void blendRows(const Picture& t, const SDL_Rect& r, const Uint8* rows, int pitch, int top, int left, Uint8 alpha,
                 int alphaByte);
  SDL_Surface* scratch(int w, int h, Uint32 format);

  SDL_Renderer* r_;
  SDL_Surface* direct_ = nullptr;
  SDL_Rect clip_{};
  SDL_Surface* scratch_ = nullptr;  // the pixels a picture drawn scaled and blended is stretched into
  std::uint64_t scratchUse_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace tv

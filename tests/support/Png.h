#pragma once
// A rasterised sprite or screenshot as 8-bit RGBA rows, for tests that look at pixels.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tv::test {

struct Rgba {
  int w = 0, h = 0;
  std::vector<uint8_t> px;  // w * h * 4 bytes, rows top to bottom
  const uint8_t* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

inline std::optional<Rgba> loadPng(const std::string& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return std::nullopt;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return std::nullopt;
  Rgba out{s->w, s->h, std::vector<uint8_t>(static_cast<size_t>(s->w) * s->h * 4)};
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    std::copy(row, row + s->w * 4, out.px.begin() + static_cast<ptrdiff_t>(y) * s->w * 4);
  }
  SDL_FreeSurface(s);
  return out;
}

}  // namespace tv::test

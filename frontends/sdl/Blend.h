#pragma once
// Blending loops for drawing straight into a 32-bit software surface, where SDL's own are generic
// C, a pixel at a time.

#include <cstdint>

namespace tv {

// Each byte of `n` 32-bit pixels at `dst` moved to `colour`'s byte by alpha/255, rounded.
void blendFill(std::uint32_t* dst, int n, std::uint32_t colour, std::uint8_t alpha);
// The same with each pixel's own colour from `src` (of the same format): an opaque picture fading.
void blendCopy(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint8_t alpha);
// The same where each source pixel also has its own alpha, in byte `alphaByte` of it: a picture
// with transparent parts fading.
void blendAlpha(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint8_t alpha, int alphaByte);

// A 32-bit picture sw x sh (rows `srcPitch` bytes apart) stretched smoothly to dw x dh: each pixel
// the blend of the four source pixels around the point its centre maps to, as SDL's linear stretch
// samples, within a step of rounding. Both sides at least 2 pixels. Only the part x, y, w, h of the
// stretched picture is made (the same pixels as in the whole), written from `dst` on.
void stretchLinear(const std::uint32_t* src, int sw, int sh, int srcPitch, std::uint32_t* dst, int dw, int dh,
                   int dstPitch, int x, int y, int w, int h);

}  // namespace tv

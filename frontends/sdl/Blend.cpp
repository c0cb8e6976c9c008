/*
 * Blends one row of 32-bit pixels per call, byte by byte, as (source * a + dest * (255 - a)) /
 * 255. The two weights add up to 255, so the sum never passes 255 * 255 and fits the 16 bits
 * div255 takes.
 */
#include "frontends/sdl/Blend.h"

#include <cstring>

namespace tv {

namespace {
// x / 255 rounded, for x up to 255 * 255 + 127: exact, and vectorises (no division).
inline std::uint16_t div255(std::uint16_t x) {
  // The 128 makes the shift round: 65025 becomes 65153, plus its high byte 254 is 65407, and >> 8
  // gives 255.
  x = static_cast<std::uint16_t>(x + 128);
  return static_cast<std::uint16_t>((x + (x >> 8)) >> 8);
}
}  // namespace

// wider vectors where the processor has them
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define TV_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TV_CLONES
#endif

TV_CLONES void blendFill(std::uint32_t* dst, int n, std::uint32_t colour, std::uint8_t alpha) {
  std::uint8_t c[4];
  // Bytes in memory order, so that c[k] lines up with d[i + k] on either endianness.
  std::memcpy(c, &colour, 4);
  std::uint16_t ca[4];
  // The colour's share is the same for every pixel, so it is multiplied once.
  for (int i = 0; i < 4; ++i) ca[i] = static_cast<std::uint16_t>(c[i] * alpha);
  const std::uint16_t keep = static_cast<std::uint16_t>(255 - alpha);
  auto* d = reinterpret_cast<std::uint8_t*>(dst);
  for (int i = 0; i < n * 4; i += 4)
    for (int k = 0; k < 4; ++k)
      d[i + k] = static_cast<std::uint8_t>(div255(static_cast<std::uint16_t>(ca[k] + d[i + k] * keep)));
}

TV_CLONES void blendCopy(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint8_t alpha) {
  const std::uint16_t keep = static_cast<std::uint16_t>(255 - alpha);
  auto* d = reinterpret_cast<std::uint8_t*>(dst);
  const auto* s = reinterpret_cast<const std::uint8_t*>(src);
  for (int i = 0; i < n * 4; ++i)
    d[i] = static_cast<std::uint8_t>(div255(static_cast<std::uint16_t>(s[i] * alpha + d[i] * keep)));
}

TV_CLONES void blendAlpha(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint8_t alpha, int alphaByte) {
  auto* d = reinterpret_cast<std::uint8_t*>(dst);
  const auto* s = reinterpret_cast<const std::uint8_t*>(src);
  for (int i = 0; i < n * 4; i += 4) {
    // The pixel's own alpha scaled by the fade: 128 under 128 gives a = 64, keep = 191. At a = 0
    // the destination stays as it was.
    const std::uint16_t a = div255(static_cast<std::uint16_t>(s[i + alphaByte] * alpha));
    const std::uint16_t keep = static_cast<std::uint16_t>(255 - a);
    for (int k = 0; k < 4; ++k)
      d[i + k] = static_cast<std::uint8_t>(div255(static_cast<std::uint16_t>(s[i + k] * a + d[i + k] * keep)));
  }
}

}  // namespace tv

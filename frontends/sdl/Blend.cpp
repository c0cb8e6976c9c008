#include "frontends/sdl/Blend.h"

#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {
// Where each of `to` pixels samples a line of `from`: between pixel i and i + 1, with the weight of
// i + 1 out of 128. Positions step in 16.16 fixed point and weights drop their remainder, as SDL's
// stretch does, so that both draw the same picture. Beyond the edge pixels' centres, the edge pixel.
struct Tap {
  int i;
  std::uint16_t w;
};

std::vector<Tap> taps(int from, int to) {
  std::vector<Tap> t(static_cast<std::size_t>(to));
  const std::int64_t step = (static_cast<std::int64_t>(from) << 16) / to;
  for (int n = 0; n < to; ++n) {
    std::int64_t f = step * n + step / 2 - (1 << 15);
    if (f < 0) f = 0;
    int i = static_cast<int>(f >> 16);
    int w = static_cast<int>((f >> 9) & 127);
    // the last pixel is sampled as the far end of the pair before it, so that i + 1 stays inside
    if (i >= from - 1) {
      i = from - 2;
      w = 128;
    }
    t[static_cast<std::size_t>(n)] = {i, static_cast<std::uint16_t>(w)};
  }
  return t;
}

// One source row stretched across: four 16-bit channels (0-255) for each of the taps' pixels.
// `weights`: for each tap, eight 16-bit weights, of its pixel i for the first four channels and
// of i + 1 for the last four.
void across(const std::uint8_t* row, const std::vector<Tap>& tx, const std::uint16_t* weights, std::uint16_t* out) {
  std::size_t n = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // two pixels at a time: each pair of source pixels as eight 16-bit channels, weighted, and the
  // near and far pixels' halves added
  for (; n + 2 <= tx.size(); n += 2) {
    const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 4 * tx[n].i));
    const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 4 * tx[n + 1].i));
    const __m128i ma =
        _mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 8 * n)));
    const __m128i mb = _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 8 * n + 8)));
    const __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(ma, mb), _mm_unpackhi_epi64(ma, mb));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * n), _mm_srli_epi16(sum, 7));
  }
#endif
  for (; n < tx.size(); ++n) {
    const std::uint8_t* p = row + 4 * tx[n].i;
    const unsigned w = tx[n].w, v = 128 - w;
    for (int c = 0; c < 4; ++c) out[4 * n + c] = static_cast<std::uint16_t>((p[c] * v + p[4 + c] * w) >> 7);
  }
}

// Two stretched rows blended, the second by w/128, into 8-bit channels.
TV_CLONES void down(const std::uint16_t* a, const std::uint16_t* b, std::uint16_t w, int n, std::uint8_t* out) {
  const std::uint16_t v = static_cast<std::uint16_t>(128 - w);
  for (int i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(a[i] * v + b[i] * w) >> 7);
}
}  // namespace

void stretchLinear(const std::uint32_t* src, int sw, int sh, int srcPitch, std::uint32_t* dst, int dw, int dh,
                   int dstPitch, int x, int y, int w, int h) {
  const std::vector<Tap> all = taps(sw, dw), ty = taps(sh, dh);
  const std::vector<Tap> tx(all.begin() + x, all.begin() + x + w);
  const std::size_t n = static_cast<std::size_t>(w) * 4;
  std::vector<std::uint16_t> weights(2 * n);
  for (std::size_t i = 0; i < tx.size(); ++i)
    for (int c = 0; c < 4; ++c) {
      weights[8 * i + c] = static_cast<std::uint16_t>(128 - tx[i].w);
      weights[8 * i + 4 + c] = tx[i].w;
    }
  // the two source rows the current output row lies between, stretched across, kept for the next
  std::vector<std::uint16_t> rows(2 * n);
  std::uint16_t* row[2] = {rows.data(), rows.data() + n};
  int have[2] = {-1, -1};
  const auto* base = reinterpret_cast<const std::uint8_t*>(src);
  for (int r = 0; r < h; ++r) {
    const Tap& t = ty[static_cast<std::size_t>(y + r)];
    if (have[0] != t.i) {
      if (have[1] == t.i) {
        std::swap(row[0], row[1]);
        std::swap(have[0], have[1]);
      } else {
        across(base + static_cast<std::ptrdiff_t>(t.i) * srcPitch, tx, weights.data(), row[0]);
        have[0] = t.i;
      }
    }
    if (have[1] != t.i + 1) {
      across(base + static_cast<std::ptrdiff_t>(t.i + 1) * srcPitch, tx, weights.data(), row[1]);
      have[1] = t.i + 1;
    }
    down(row[0], row[1], t.w, static_cast<int>(n),
         reinterpret_cast<std::uint8_t*>(dst) + static_cast<std::ptrdiff_t>(r) * dstPitch);
  }
}

}  // namespace tv

// The allocator SDL's pictures take answers as malloc and calloc do: a size that cannot be had is
// refused, never wrapped round into a small block, and a zeroed block is zero throughout.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "frontends/sdl/HugePages.h"

#ifdef TORVANEL_HUGE_PAGES

namespace tv {
namespace {

TEST(HugePages, RefusesSizesThatWouldWrapRound) {
  EXPECT_EQ(hugePagesCalloc(SIZE_MAX / 2 + 1, 2), nullptr);  // the product wraps to 0
  EXPECT_EQ(hugePagesCalloc(SIZE_MAX / 16 + 1, 32), nullptr);
  EXPECT_EQ(hugePagesMalloc(SIZE_MAX), nullptr);  // the header would wrap it
  EXPECT_EQ(hugePagesMalloc(SIZE_MAX - 8), nullptr);
}

TEST(HugePages, GivesZeroedBlocksSmallAndLarge) {
  // a small block comes from malloc, a large one from its own mapping, a reused one from the kept
  for (const std::size_t n : {std::size_t{64}, std::size_t{3} << 20, std::size_t{3} << 20}) {
    auto* p = static_cast<unsigned char*>(hugePagesCalloc(n, 1));
    ASSERT_NE(p, nullptr);
    std::size_t nonZero = 0;
    for (std::size_t i = 0; i < n; ++i) nonZero += p[i] != 0;
    EXPECT_EQ(nonZero, 0u) << n;
    std::memset(p, 0xab, n);  // dirties the block the next round may be given back
    hugePagesFree(p);
  }
}

}  // namespace
}  // namespace tv

#endif

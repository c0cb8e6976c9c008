#include "frontends/sdl/HugePages.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tv {

namespace {

// SDL's pictures (decoded PNGs, textures, copies at the window's size) in huge pages: a fresh
// megabyte-sized block otherwise faults in page by page, which cost more than drawing it.
// Each block carries a header: the size of its own mapping, or 0 for one from malloc.
constexpr std::size_t kHeader = 16, kBig = 1u << 20, kHuge = 2u << 20, kPage = 4096;

// The last block given back of a decoded picture's size, and of a full-screen copy's, each kept
// for the next one of about its size: a picture is decoded, converted into its texture and freed,
// and the next picture decoded takes its pages as they stand instead of faulting fresh ones in;
// a copy put out of the cache leaves its pages to the next copy made.
constexpr std::size_t kKeep = 4u << 20, kKeepLarge = 12u << 20;
std::atomic<char*> kept{nullptr}, keptLarge{nullptr};

std::atomic<char*>& slotFor(std::size_t len) { return len <= kKeep ? kept : keptLarge; }

void unmap(char* base) { munmap(base, *reinterpret_cast<std::size_t*>(base)); }

void* bigAlloc(std::size_t n, bool zero) {
  // a size that the header and the alignment would wrap round is refused, as malloc refuses it
  if (n > SIZE_MAX - kHeader - 2 * kHuge) return nullptr;
  if (n + kHeader < kBig) {
    void* p = zero ? std::calloc(1, n + kHeader) : std::malloc(n + kHeader);
    if (!p) return nullptr;
    *static_cast<std::size_t*>(p) = 0;
    return static_cast<char*>(p) + kHeader;
  }
  // whole pages, starting on a huge page's boundary: the tail in small pages, so that a block
  // takes no more memory than it asks for
  const std::size_t len = (n + kHeader + kPage - 1) / kPage * kPage;
  if (len <= kKeepLarge)
    if (char* k = slotFor(len).exchange(nullptr)) {
      const std::size_t have = *reinterpret_cast<std::size_t*>(k);
      if (have >= len && have <= 2 * len) {
        if (zero) std::memset(k + kHeader, 0, n);
        return k + kHeader;
      }
      unmap(k);
    }
  char* raw =
      static_cast<char*>(mmap(nullptr, len + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  if (raw == MAP_FAILED) return nullptr;
  char* p = raw + (kHuge - reinterpret_cast<std::uintptr_t>(raw) % kHuge) % kHuge;
  if (p > raw) munmap(raw, static_cast<std::size_t>(p - raw));
  if (raw + len + kHuge > p + len) munmap(p + len, static_cast<std::size_t>(raw + len + kHuge - (p + len)));
  madvise(p, len, MADV_HUGEPAGE);
  *reinterpret_cast<std::size_t*>(p) = len;
  return static_cast<char*>(p) + kHeader;
}

std::size_t mappedSize(void* p) { return *reinterpret_cast<std::size_t*>(static_cast<char*>(p) - kHeader); }

void bigFree(void* p) {
  if (!p) return;
  char* base = static_cast<char*>(p) - kHeader;
  if (const std::size_t len = mappedSize(p)) {
    if (len > kKeepLarge) {
      munmap(base, len);
    } else if (char* old = slotFor(len).exchange(base)) {
      unmap(old);
    }
  } else {
    std::free(base);
  }
}

void* bigRealloc(void* p, std::size_t n) {
  if (!p) return bigAlloc(n, false);
  const std::size_t len = mappedSize(p);
  if (len == 0 && n + kHeader < kBig) {
    void* q = std::realloc(static_cast<char*>(p) - kHeader, n + kHeader);
    return q ? static_cast<char*>(q) + kHeader : nullptr;
  }
  if (len != 0 && n + kHeader <= len) return p;
  void* q = bigAlloc(n, false);
  if (!q) return nullptr;
  const std::size_t old = len ? len - kHeader : malloc_usable_size(static_cast<char*>(p) - kHeader) - kHeader;
  std::memcpy(q, p, std::min(old, n));
  bigFree(p);
  return q;
}

}  // namespace

void* hugePagesMalloc(std::size_t n) { return bigAlloc(n, false); }

void* hugePagesCalloc(std::size_t count, std::size_t size) {
  std::size_t n = 0;
  if (__builtin_mul_overflow(count, size, &n)) return nullptr;
  return bigAlloc(n, true);
}

void hugePagesFree(void* p) { bigFree(p); }

void allocatePicturesInHugePages() { SDL_SetMemoryFunctions(hugePagesMalloc, hugePagesCalloc, bigRealloc, bigFree); }

}  // namespace tv

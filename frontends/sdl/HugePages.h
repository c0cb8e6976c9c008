#pragma once
// SDL's memory in huge pages (the build option TORVANEL_HUGE_PAGES; elsewhere SDL keeps its own).

#include <cstddef>

namespace tv {

#ifdef TORVANEL_HUGE_PAGES
// Called before SDL allocates anything.
void allocatePicturesInHugePages();
// The functions SDL is given, as malloc, calloc and free answer: null for a size too large.
void* hugePagesMalloc(std::size_t n);
void* hugePagesCalloc(std::size_t count, std::size_t size);
void hugePagesFree(void* p);
#else
inline void allocatePicturesInHugePages() {}
#endif

}  // namespace tv

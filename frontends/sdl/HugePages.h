#pragma once
// SDL's memory in huge pages (the build option TORVANEL_HUGE_PAGES; elsewhere SDL keeps its own).

namespace tv {

#ifdef TORVANEL_HUGE_PAGES
// Called before SDL allocates anything.
void allocatePicturesInHugePages();
#else
inline void allocatePicturesInHugePages() {}
#endif

}  // namespace tv

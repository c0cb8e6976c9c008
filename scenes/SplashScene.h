#pragma once

namespace tv {
class Scene;
// "01_SplashScene": the maker's logo, then the title.
void buildSplashScene(Scene& scene);
}  // namespace tv

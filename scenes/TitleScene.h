#pragma once

namespace tv {
class Scene;
// "02_TitleScene": start or continue, reset, credits and links.
void buildTitleScene(Scene& scene);
}  // namespace tv

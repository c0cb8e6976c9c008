#pragma once

namespace tv {
class Scene;
// "04_ResultScene": after the escape; leads back to the title.
void buildResultScene(Scene& scene);
}  // namespace tv

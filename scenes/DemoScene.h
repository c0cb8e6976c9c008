#pragma once

namespace tv {
class Scene;
// A small scene that shows the engine at work: a fading picture, a button with a sound,
// a delayed call.
void buildDemoScene(Scene& scene);
}  // namespace tv

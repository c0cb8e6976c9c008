#pragma once

namespace tv {

class Engine;

// Makes every scene of the game known to the engine by name.
void registerScenes(Engine& engine);

// Started when the scene asked for on the command line does not exist.
inline constexpr const char* kFallbackScene = "00_DemoScene";

}  // namespace tv

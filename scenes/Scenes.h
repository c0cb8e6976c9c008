#pragma once

namespace tv {

class Engine;

// Makes every scene of the game known to the engine by name.
void registerScenes(Engine& engine);

// The phone's back (Escape, Android's back, the browser's back): does what the topmost back button
// on the screen would (the pause sheet, a prompt, an overlay, a close-up or the item view) and
// answers whether there was one; at a wall or the title there is none, and nothing happens.
bool back(Engine& engine);

// Started when the scene asked for on the command line does not exist.
inline constexpr const char* kFallbackScene = "00_DemoScene";

}  // namespace tv

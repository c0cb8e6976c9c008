#include "scenes/Scenes.h"

#include "platform/Engine.h"
#include "scenes/DemoScene.h"

namespace tv {

void registerScenes(Engine& engine) { engine.registerScene("00_DemoScene", buildDemoScene); }

}  // namespace tv

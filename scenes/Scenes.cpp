#include "scenes/Scenes.h"

#include "platform/Engine.h"
#include "exploration/GameScene.h"
#include "scenes/DemoScene.h"

namespace tv {

void registerScenes(Engine& engine) {
  engine.registerScene("00_DemoScene", buildDemoScene);
  engine.registerScene("03_GameScene", buildGameScene);
}

}  // namespace tv

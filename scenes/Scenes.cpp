/*
 * Ties each scene name to the function that builds it. Calls to loadScene use these same strings,
 * and kFallbackScene has to match one of them.
 */
#include "scenes/Scenes.h"

#include "exploration/GameScene.h"
#include "platform/Engine.h"
#include "scenes/DemoScene.h"
#include "scenes/ResultScene.h"
#include "scenes/SplashScene.h"
#include "scenes/TitleScene.h"

namespace tv {

void registerScenes(Engine& engine) {
  engine.registerScene("00_DemoScene", buildDemoScene);
  engine.registerScene("01_SplashScene", buildSplashScene);
  engine.registerScene("02_TitleScene", buildTitleScene);
  engine.registerScene("03_GameScene", buildGameScene);
  engine.registerScene("04_ResultScene", buildResultScene);
}

}  // namespace tv

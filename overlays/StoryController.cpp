#include "overlays/StoryController.h"

namespace tv {

void StoryController::build(GameScene& g) {}
void StoryController::connect(GameScene& g) {}
void StoryController::openStory(int /*Num*/) {}

}  // namespace tv

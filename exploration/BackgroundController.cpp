#include "exploration/BackgroundController.h"

namespace tv {

void BackgroundController::build(GameScene& g) {}
void BackgroundController::connect(GameScene& g) {}
void BackgroundController::openBackground() {}
void BackgroundController::closeBackground() {}
void BackgroundController::CloseBackgroundBtnDown() {}

}  // namespace tv

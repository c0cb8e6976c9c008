#include "closeups/Zoom3BtnController.h"

namespace tv {

void Zoom3BtnController::build(GameScene& g) {}
void Zoom3BtnController::connect(GameScene& g) {}
void Zoom3BtnController::openZoom3(int /*Num*/) {}
void Zoom3BtnController::changeBgZoom3() {}
void Zoom3BtnController::closeZoom3() {}

}  // namespace tv

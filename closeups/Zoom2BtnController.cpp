#include "closeups/Zoom2BtnController.h"

namespace tv {

void Zoom2BtnController::build(GameScene& g) {}
void Zoom2BtnController::connect(GameScene& g) {}
void Zoom2BtnController::openZoom2(int /*Num*/) {}
void Zoom2BtnController::changeBgZoom2() {}
void Zoom2BtnController::closeZoom2() {}

}  // namespace tv

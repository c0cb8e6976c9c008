#include "closeups/Zoom1BtnController.h"

namespace tv {

void Zoom1BtnController::build(GameScene& g) {}
void Zoom1BtnController::connect(GameScene& g) {}
void Zoom1BtnController::openZoom1(int /*Num*/) {}
void Zoom1BtnController::changeBgZoom1() {}
void Zoom1BtnController::closeZoom1() {}
void Zoom1BtnController::Ending1() {}
void Zoom1BtnController::Ending2() {}

}  // namespace tv

#include "exploration/NorthBtnController.h"

namespace tv {

void NorthBtnController::build(GameScene& g) {}
void NorthBtnController::connect(GameScene& g) {}
void NorthBtnController::changeBgNorth() {}

}  // namespace tv

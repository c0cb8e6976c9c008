#include "exploration/EastBtnController.h"

namespace tv {

void EastBtnController::build(GameScene& g) {}
void EastBtnController::connect(GameScene& g) {}
void EastBtnController::changeBgEast() {}

}  // namespace tv

#include "exploration/WestBtnController.h"

namespace tv {

void WestBtnController::build(GameScene& g) {}
void WestBtnController::connect(GameScene& g) {}
void WestBtnController::changeBgWest() {}

}  // namespace tv

#include "exploration/SouthBtnController.h"

namespace tv {

void SouthBtnController::build(GameScene& g) {}
void SouthBtnController::connect(GameScene& g) {}
void SouthBtnController::changeBgSouth() {}
void SouthBtnController::SouthEat0() {}
void SouthBtnController::SouthEat1() {}
void SouthBtnController::SouthEat2() {}

}  // namespace tv

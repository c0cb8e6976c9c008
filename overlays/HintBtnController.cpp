#include "overlays/HintBtnController.h"

namespace tv {

void HintBtnController::build(GameScene& g) {}
void HintBtnController::connect(GameScene& g) {}
void HintBtnController::openHint(int /*Num*/) {}
void HintBtnController::closeHint() {}
void HintBtnController::rewardHint() {}
void HintBtnController::notrewardHint() {}

}  // namespace tv

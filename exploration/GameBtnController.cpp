#include "exploration/GameBtnController.h"

namespace tv {

void GameBtnController::build(GameScene& g) {}
void GameBtnController::connect(GameScene& g) {}
void GameBtnController::LBtn_Game() {}
void GameBtnController::RBtn_Game() {}
void GameBtnController::onForegroundCanvas() {}
void GameBtnController::offForegroundCanvas() {}
void GameBtnController::ForegroundCanvasHidden() {}
void GameBtnController::onLRBtn() {}
void GameBtnController::offLRBtn() {}
void GameBtnController::changeBg() {}
void GameBtnController::moveBg(int /*Num*/) {}

}  // namespace tv

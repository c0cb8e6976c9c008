#include "overlays/MenuBtnController.h"

namespace tv {

void MenuBtnController::build(GameScene& g) {}
void MenuBtnController::connect(GameScene& g) {}
void MenuBtnController::openMenu() {}
void MenuBtnController::closeMenu() {}

}  // namespace tv

#include "overlays/HelpBtnController.h"

namespace tv {

void HelpBtnController::build(GameScene& g) {}
void HelpBtnController::connect(GameScene& g) {}
void HelpBtnController::openHelp() {}

}  // namespace tv

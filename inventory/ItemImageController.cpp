#include "inventory/ItemImageController.h"

namespace tv {

void ItemImageController::build(GameScene& g) {}
void ItemImageController::connect(GameScene& g) {}
void ItemImageController::changeItemBoxImage(int /*Num*/) {}
void ItemImageController::BackButton1Down_Game() {}
void ItemImageController::BackButtonDown_Game() {}
void ItemImageController::onBackButton() {}
bool ItemImageController::useItem(int /*Num*/) { return false; }
void ItemImageController::ItemBoxHide() {}
void ItemImageController::MenuButtonDown_Game() {}

}  // namespace tv

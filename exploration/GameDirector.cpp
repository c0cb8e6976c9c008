#include "exploration/GameDirector.h"

namespace tv {

void GameDirector::build(GameScene& g) {}
void GameDirector::connect(GameScene& g) {}
void GameDirector::releaseFlag(int /*Num*/) {}

}  // namespace tv

#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class GameDirector : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void releaseFlag(int Num);

};

}  // namespace tv

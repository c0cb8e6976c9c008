#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class NorthBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void changeBgNorth();

};

}  // namespace tv

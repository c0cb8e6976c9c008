#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class WestBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void changeBgWest();

};

}  // namespace tv

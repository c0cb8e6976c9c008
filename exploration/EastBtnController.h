#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class EastBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void changeBgEast();

};

}  // namespace tv

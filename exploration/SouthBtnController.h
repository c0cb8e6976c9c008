#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class SouthBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void changeBgSouth();
  void SouthEat0();
  void SouthEat1();
  void SouthEat2();

};

}  // namespace tv

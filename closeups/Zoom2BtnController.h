#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class Zoom2BtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void openZoom2(int Num);
  void changeBgZoom2();
  void closeZoom2();
  int Zoom2Num = 0;
};

}  // namespace tv

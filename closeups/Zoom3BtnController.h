#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class Zoom3BtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void openZoom3(int Num);
  void changeBgZoom3();
  void closeZoom3();
  int Zoom3Num = 0;
};

}  // namespace tv

#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class Zoom1BtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void openZoom1(int Num);
  void changeBgZoom1();
  void closeZoom1();
  void Ending1();
  void Ending2();
  int Zoom1Num = 0;
};

}  // namespace tv

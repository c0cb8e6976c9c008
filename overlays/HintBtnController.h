#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class HintBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void openHint(int Num);
  void closeHint();
  void rewardHint();
  void notrewardHint();

};

}  // namespace tv

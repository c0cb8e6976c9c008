#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class BackgroundController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void openBackground();
  void closeBackground();
  void CloseBackgroundBtnDown();

};

}  // namespace tv

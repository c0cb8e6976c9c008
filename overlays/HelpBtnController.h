#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class HelpBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void openHelp();

};

}  // namespace tv

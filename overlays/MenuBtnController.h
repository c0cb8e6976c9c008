#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class MenuBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void openMenu();
  void closeMenu();
  // the next return from the background was caused by the game itself
  bool isnotBg = false;
};

}  // namespace tv

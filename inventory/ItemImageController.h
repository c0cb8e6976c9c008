#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class ItemImageController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void changeItemBoxImage(int Num);
  void BackButton1Down_Game();
  void BackButtonDown_Game();
  void onBackButton();
  bool useItem(int Num);
  void ItemBoxHide();
  void MenuButtonDown_Game();

};

}  // namespace tv

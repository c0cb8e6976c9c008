#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class GameBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void LBtn_Game();
  void RBtn_Game();
  void onForegroundCanvas();
  void offForegroundCanvas();
  void ForegroundCanvasHidden();
  void onLRBtn();
  void offLRBtn();
  void changeBg();
  void moveBg(int Num);

};

}  // namespace tv

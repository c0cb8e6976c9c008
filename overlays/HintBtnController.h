#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

// The hint or the answer of the current stage, behind a video the first time in a stage.
class HintBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void openHint(int Num);
  void closeHint();
  void rewardHint();
  void notrewardHint();

  void HintYesBtnDown();
  void HintNoBtnDown();
  void HintCloseBtnDown();

  GameGoogleMobileAds* gameGoogleMobileAds = nullptr;
  CanvasGroup* HintCanvas = nullptr;
  GameObject* HintCloseBtn = nullptr;
  GameObject* HintNoBtn = nullptr;
  GameObject* HintYesBtn = nullptr;
  GameObject* HintText1 = nullptr;
  GameObject* HintText2 = nullptr;
  GameObject* HintText3 = nullptr;
  GameObject* HintText4 = nullptr;

 private:
  int HintOrAnswer = 0;          // 0 the hint, 1 the answer
  GameObject* _title = nullptr;  // the window's heading: hint or answer
};

}  // namespace tv

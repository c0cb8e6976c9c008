#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

// The in-game menu: music and sound switches, hints and answers, help, links, back to the
// title; every third opening shows an interstitial.
class MenuBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void openMenu();
  void closeMenu();

  void CloseBtnDown();
  void TitleBtnDown();
  void HelpBtnDown();
  void HintBtnDown();
  void AnswerBtnDown();
  void BGMBtnDown();
  void SEBtnDown();
  void TwitterBtnDown();
  void LINEBtnDown();
  void CodeBtnDown();

  GameGoogleMobileAds* gameGoogleMobileAds = nullptr;
  GameBtnController* gameBtnController = nullptr;
  HintBtnController* hintBtnController = nullptr;
  HelpBtnController* helpBtnController = nullptr;
  SaveCodeController* saveCodeController = nullptr;
  CanvasGroup* MenuCanvas = nullptr;
  static constexpr const char* Menu_Btn_BGM1 = "Menu_Btn_BGM1";
  static constexpr const char* Menu_Btn_BGM2 = "Menu_Btn_BGM2";
  static constexpr const char* Menu_Btn_SE1 = "Menu_Btn_SE1";
  static constexpr const char* Menu_Btn_SE2 = "Menu_Btn_SE2";
  GameObject* BGMBtn = nullptr;
  GameObject* SEBtn = nullptr;
  GameObject* ADImage1 = nullptr;
  GameObject* ADImage2 = nullptr;
  // the next return from the background was caused by the game itself
  bool isnotBg = false;
};

}  // namespace tv

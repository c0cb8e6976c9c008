#pragma once

#include "platform/Engine.h"

namespace tv {

// The title screen: start or continue, reset, credits, links, and the one-time other-apps prompt.
class TitleBtnController : public Behaviour {
 public:
  void Start() override;

  void NewGameBtnDown();
  void LINEBtnDown();
  void AppsBtnDown();
  void ResetBtnDown();
  void ResetBtnYesDown();
  void ResetBtnNoDown();
  void CreditBtnDown();
  void Credit1BtnDown();
  void Credit2BtnDown();
  void Credit3BtnDown();
  void Credit4BtnDown();
  void Credit5BtnDown();
  void Credit6BtnDown();
  void Credit7BtnDown();
  void CreditCloseBtnDown();
  void PpBtnDown();
  void DLBtn1Down();
  void DLBtn2Down();
  void ATTBtnDown();
  // Switches between Japanese and English, keeps the pick and shows the title again in it.
  void LangBtnDown();

  CanvasGroup* CanvasDL = nullptr;
  CanvasGroup* CanvasReset = nullptr;
  CanvasGroup* CanvasCredit = nullptr;
  CanvasGroup* CanvasLoading1 = nullptr;
  CanvasGroup* CanvasATT = nullptr;
  CanvasGroup* CanvasWhiteTitle = nullptr;
  static constexpr const char* Title_Btn_New = "Title_Btn_New";
  static constexpr const char* Title_Btn_Load = "Title_Btn_Load";
  static constexpr const char* Title_Btn_Apps_A = "Title_Btn_Apps_A";
  static constexpr const char* Title_Loading = "Title_Loading";
  GameObject* Btn_New = nullptr;
  GameObject* Btn_Apps = nullptr;
  GameObject* Title_ImgNowLoading = nullptr;
  GameObject* AttObjC = nullptr;

 private:
  void closeDL();
  bool _onATTBtn = false;
};

}  // namespace tv

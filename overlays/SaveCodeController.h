#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"
#include "state/SaveCode.h"

namespace tv {

// The menu's save code page: the code of the game as it stands, a button that copies it, and a
// field where a code is typed or pasted to go on with the game it holds (after a question when
// the game played now has progress of its own).
class SaveCodeController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);
  void Start() override;
  // The pause sheet that comes back with the app lies over the field: typing waits for a tap on it.
  void OnApplicationPause(bool paused) override;
  void OnScreenResized() override;

  void openSaveCode();
  void closeSaveCode();

  void CodeCopyBtnDown();
  void CodeFieldDown();
  void CodeEnterBtnDown();
  void CodeCloseBtnDown();
  void CodeYesBtnDown();
  void CodeNoBtnDown();

  GameGoogleMobileAds* gameGoogleMobileAds = nullptr;
  CanvasGroup* SaveCodeCanvas = nullptr;
  GameObject* CodeText = nullptr;
  GameObject* CodeStatus = nullptr;
  GameObject* CodeField = nullptr;
  GameObject* CodeFieldText = nullptr;
  GameObject* CodeMessage = nullptr;
  GameObject* CodeConfirm = nullptr;

 private:
  void showField(const std::string& typed);
  void takeTyping(const std::string& text);
  // Writes the code's game into the record, saves it and starts the game scene on it.
  void restore(const SaveCodeReading& reading);

  GameObject* canvas_ = nullptr;
  Color inkColor_;
  SaveCodeReading pending_;
};

}  // namespace tv

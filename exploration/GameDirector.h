#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"
#include "state/Steps.h"

namespace tv {

// The hub of the game scene: fits the layout to tall screens, starts the music, saves when the
// app leaves and shows the pause overlay when it comes back, and releases the progress flags.
class GameDirector : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnScreenResized() override;

  // Completes step Num: sets its flag, moves its items, advances the hint stage, refreshes the
  // views and saves.
  void releaseFlag(int Num);
  void releaseFlag(Step s) { releaseFlag(number(s)); }

  GameGoogleMobileAds* gameGoogleMobileAds = nullptr;
  Zoom1BtnController* zoom1BtnController = nullptr;
  Zoom2BtnController* zoom2BtnController = nullptr;
  Zoom3BtnController* zoom3BtnController = nullptr;
  ItemImageController* itemImageController = nullptr;
  GameBtnController* gameBtnController = nullptr;
  MenuBtnController* menuBtnController = nullptr;
  BackgroundController* backgroundController = nullptr;
  Camera* cameraGame = nullptr;

  GameObject* CanvasGame = nullptr;
  GameObject* CanvasFlame = nullptr;
  GameObject* NorthCanvas = nullptr;
  GameObject* EastCanvas = nullptr;
  GameObject* SouthCanvas = nullptr;
  GameObject* WestCanvas = nullptr;
  GameObject* Zoom1Canvas = nullptr;
  GameObject* Zoom2Canvas = nullptr;
  GameObject* Zoom3Canvas = nullptr;
  GameObject* GameButtonCanvas = nullptr;
  GameObject* MenuCanvas = nullptr;
  GameObject* HintCanvas = nullptr;
  GameObject* HelpCanvas = nullptr;
  GameObject* StoryCanvas = nullptr;
  GameObject* CanvasBlackGame = nullptr;
  GameObject* CanvasWhiteGame = nullptr;
  GameObject* CanvasLoading2 = nullptr;
  GameObject* BackgroundCanvas = nullptr;
  GameObject* ForegroundCanvas = nullptr;

 private:
  // The step's item states: Item<n> := state for each pair of its row.
  static void assignItems(int Num);
};

}  // namespace tv

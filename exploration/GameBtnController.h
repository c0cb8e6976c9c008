#pragma once

#include <string>

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

// The four walls, in the order a right turn goes round them.
enum class Wall { North, East, South, West };

// Which wall the player faces, the turns between walls, the input blocker, the wall arrows,
// and the hidden start of every overlay with the loading screen lifting.
class GameBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);
  void Start() override;

  void LBtn_Game();
  void RBtn_Game();
  void onForegroundCanvas();
  void offForegroundCanvas();
  void ForegroundCanvasHidden();
  void onLRBtn();
  void offLRBtn();
  void changeBg();
  void moveBg(int Num);

  GameDirector* gameDirector = nullptr;
  NorthBtnController* northBtnController = nullptr;
  EastBtnController* eastBtnController = nullptr;
  SouthBtnController* southBtnController = nullptr;
  WestBtnController* westBtnController = nullptr;
  StoryController* storyController = nullptr;

  CanvasGroup* Zoom1Canvas = nullptr;
  CanvasGroup* Zoom2Canvas = nullptr;
  CanvasGroup* Zoom3Canvas = nullptr;
  CanvasGroup* MenuCanvas = nullptr;
  CanvasGroup* HintCanvas = nullptr;
  CanvasGroup* HelpCanvas = nullptr;
  CanvasGroup* StoryCanvas = nullptr;
  CanvasGroup* CanvasBlackGame = nullptr;
  CanvasGroup* CanvasWhiteGame = nullptr;
  CanvasGroup* CanvasLoading2 = nullptr;
  CanvasGroup* BackgroundCanvas = nullptr;
  Canvas* ForegroundCanvas = nullptr;

  GameObject* NorthImage = nullptr;
  GameObject* EastImage = nullptr;
  GameObject* SouthImage = nullptr;
  GameObject* WestImage = nullptr;
  GameObject* LButton = nullptr;
  GameObject* RButton = nullptr;
  std::string Game_Loading = "Game_Loading";
  GameObject* Game_ImgNowLoading = nullptr;

 private:
  GameObject* wallImage(Wall wall) const;
  // Slides the new wall in from `fromX` while the old one leaves the other way.
  void turnTo(Wall wall, float fromX);

  Wall Compass = Wall::North;
};

}  // namespace tv

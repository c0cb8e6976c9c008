#pragma once
// The game scene "03_GameScene": its canvases and controllers, wired together once.

namespace tv {

class Scene;
class GameObject;
struct Camera;
class GameDirector;
class BackgroundController;
class GameBtnController;
class NorthBtnController;
class EastBtnController;
class SouthBtnController;
class WestBtnController;
class Zoom1BtnController;
class Zoom2BtnController;
class Zoom3BtnController;
class ItemImageController;
class MenuBtnController;
class HintBtnController;
class HelpBtnController;
class StoryController;
class SaveCodeController;
class GameGoogleMobileAds;

// Everything a controller may hold a reference to. Each controller builds its own objects
// under its canvas in build(), then takes the references it needs in connect().
struct GameScene {
  Scene* scene = nullptr;
  Camera* cameraGame = nullptr;

  // canvases, in the order the tall-screen layout visits them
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
  GameObject* SaveCodeCanvas = nullptr;
  GameObject* CanvasBlackGame = nullptr;
  GameObject* CanvasWhiteGame = nullptr;
  GameObject* CanvasLoading2 = nullptr;
  GameObject* BackgroundCanvas = nullptr;
  GameObject* ForegroundCanvas = nullptr;

  GameDirector* gameDirector = nullptr;
  BackgroundController* backgroundController = nullptr;
  GameBtnController* gameBtnController = nullptr;
  NorthBtnController* northBtnController = nullptr;
  EastBtnController* eastBtnController = nullptr;
  SouthBtnController* southBtnController = nullptr;
  WestBtnController* westBtnController = nullptr;
  Zoom1BtnController* zoom1BtnController = nullptr;
  Zoom2BtnController* zoom2BtnController = nullptr;
  Zoom3BtnController* zoom3BtnController = nullptr;
  ItemImageController* itemImageController = nullptr;
  MenuBtnController* menuBtnController = nullptr;
  HintBtnController* hintBtnController = nullptr;
  HelpBtnController* helpBtnController = nullptr;
  StoryController* storyController = nullptr;
  SaveCodeController* saveCodeController = nullptr;
  GameGoogleMobileAds* gameGoogleMobileAds = nullptr;
};

void buildGameScene(Scene& scene);

// Drawing order of the game scene's canvases (higher is drawn later, on top).
namespace layer {
inline constexpr int Game = 0, Flame = 1, Wall = 2, Zoom1 = 10, Zoom2 = 11, Zoom3 = 12, GameButton = 20, Menu = 30,
                     Hint = 31, Help = 32, Story = 33, SaveCode = 34, Black = 40, White = 41, Loading = 50,
                     Background = 60, Foreground = 100;
}

}  // namespace tv

#pragma once
// The first close-up level: thirteen views opened from the walls, the fishing game at the
// beach, the arrow fork in the jungle and the two timed parts of the ending.

#include "closeups/Views.h"
#include "closeups/ZoomLevel.h"
#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class Zoom1BtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);
  void Start() override;

  void openZoom1(Zoom1View Num);
  void changeBgZoom1();
  void closeZoom1();
  void Ending1();
  void Ending2();
  Zoom1View Zoom1Num = Zoom1View::Reef;

  void ActiveBtn1(float X, float Y, float W, float H);
  void ActiveBtn2(float X, float Y, float W, float H);
  void ActiveBtn3(float X, float Y, float W, float H);
  void ActiveBtn4(float X, float Y, float W, float H);
  void ActiveBtn5(float X, float Y, float W, float H);
  void ActiveBtn6(float X, float Y, float W, float H);

  void Zoom1Btn1Down();
  void Zoom1Btn2Down();
  void Zoom1Btn3Down();
  void Zoom1Btn4Down();
  void Zoom1Btn5Down();
  void Zoom1Btn6Down();

  // fishing at the beach
  void BeachOn2F();
  void BeachOn2S();
  void BeachBtn1Down();
  void BeachBtn2Down();
  void GetFishing1();
  void GetFishing2();

  // the jungle fork
  void WoodsOn2();
  // Where the fork's arrow order stands (Woods1) after walking `arrow` (1 left, 2 up, 3 right)
  // from `before`; the walk leads through when a right arrow leaves it at 6.
  static int nextWoods(int before, int arrow, bool squidGiven);

  // the level's panel, picture, bubble and hotspots
  ZoomLevel zoom;

  GameDirector* gameDirector = nullptr;
  GameBtnController* gameBtnController = nullptr;
  ItemImageController* itemImageController = nullptr;
  Zoom2BtnController* zoom2BtnController = nullptr;
  StoryController* storyController = nullptr;
  GameGoogleMobileAds* gameGoogleMobileAds = nullptr;
  CanvasGroup* CanvasBlackGame = nullptr;
  CanvasGroup* CanvasWhiteGame = nullptr;

  GameObject* BeachBtn1 = nullptr;           // the fish or squid: tap to hit
  GameObject* BeachBtn2 = nullptr;           // the sea around it: tap to miss
  GameObject* North_01_BeachNumM = nullptr;  // the catch splash
  GameObject* BeachCaption = nullptr;        // the line under the sea while fishing
  GameObject* South_01_WoodsNum = nullptr;   // the blinking fork arrows
  Image* PanelBlack = nullptr;               // the walking picture on the black panel

 private:
  void setPicture(const char* sprite);
  // Ends a showing bubble at once; the loop that carried it stops at its next tick.
  void hideBubbleNow();

  void refreshBeach();
  void kappaGirlCall();
  void startFishing(bool squid);
  void swim(const char* sprite, float fromX, float toX, float seconds);
  void fishTick();
  void squidTick();
  static float laneY();

  void startFork();
  void woodsTick();
  void walk(int arrow);

  void sharkBoyFalls();
  void harpoonHandOver();
  void squidForSharkBoy();
  void kappaGirlSlides();
  void coconutShot();
  void clearStrawMat();
  void escape();

  bool _BeachOn = false;
  int _BeachOnNum = 0;
  int _BeachOnNumF = 0;
  bool _WoodsOn = false;
  int _WoodsOnNum = 0;
  // the pending tick of each loop, so that a restart never leaves two chains running
  TimerId beachTick_ = 0;
  TimerId woodsTick_ = 0;
};

}  // namespace tv

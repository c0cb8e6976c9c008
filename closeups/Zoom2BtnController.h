#pragma once
// The second close-up level: twenty-four closer looks at spots of the first level, the bell,
// bonfire, tree and door sequences, the bottle and lion statue locks and the pond goddess.

#include "closeups/DialLock.h"
#include "closeups/Views.h"
#include "closeups/ZoomLevel.h"
#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class Zoom2BtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);
  void Start() override;

  void openZoom2(Zoom2View Num);
  void changeBgZoom2();
  void closeZoom2();
  Zoom2View Zoom2Num = Zoom2View::Shells;

  void ActiveBtn1(float X, float Y, float W, float H);
  void ActiveBtn2(float X, float Y, float W, float H);
  void ActiveBtn3(float X, float Y, float W, float H);

  void Zoom2Btn1Down();
  void Zoom2Btn2Down();
  void Zoom2Btn3Down();

  // the bottle on the beach (Zoom2View::Bottle)
  void BottleBtn1Down();
  void BottleBtn2Down();
  void BottleBtn3Down();
  void BottleBtn4Down();
  void releaseBottle();
  // the lion bronze statue (Zoom2View::LionStatue)
  void BronzeBtn1Down();
  void BronzeBtn2Down();
  void BronzeBtn3Down();
  void releaseBronze();
  // the pond overlay's blink loop (Zoom2View::Pond)
  void PondZOn1();
  void PondZOn2();

  GameDirector* gameDirector = nullptr;
  GameBtnController* gameBtnController = nullptr;
  ItemImageController* itemImageController = nullptr;
  Zoom3BtnController* zoom3BtnController = nullptr;
  StoryController* storyController = nullptr;
  CanvasGroup* CanvasWhiteGame = nullptr;

  GameObject* Zoom2Btn1 = nullptr;
  GameObject* Zoom2Btn2 = nullptr;
  GameObject* Zoom2Btn3 = nullptr;
  GameObject* Zoom2F = nullptr;
  GameObject* BottleBtn1 = nullptr;
  GameObject* BottleBtn2 = nullptr;
  GameObject* BottleBtn3 = nullptr;
  GameObject* BottleBtn4 = nullptr;
  GameObject* BronzeBtn1 = nullptr;
  GameObject* BronzeBtn2 = nullptr;
  GameObject* BronzeBtn3 = nullptr;
  GameObject* South_02_PondZNum = nullptr;
  GameObject* PondZCard = nullptr;  // the plain-axe card: a tap on it is the back button's

  DialLock BottleLock;
  DialLock BronzeLock;

 private:
  void buildPuzzles(GameObject& canvas);
  void setPicture(const char* sprite);
  void block();
  void unblock();
  void release(int Num);

  // scripted sequences A to H
  void openShells();
  void digPaddle();
  void grillFish();
  void ringBell();
  void giveSkillet();
  void chopTree();
  void fellTree();
  void unlockDoor();

  // the pond goddess
  void summonGoddess();
  void wrongAxe();
  void declineAxes();
  void takeOwnAxe();
  void startPondBlink(const char* sprite);
  void stopPondBlink();
  void pondTick();

  ZoomLevel zoom;
  bool _PondZOn = true;
  int _PondZOnNum = 0;
  // the pending blink tick, so that a restarted loop never runs as two chains
  TimerId pondTick_ = 0;
};

}  // namespace tv

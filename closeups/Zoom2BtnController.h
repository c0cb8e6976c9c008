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

  // the pond overlay's blink loop (Zoom2View::Pond)
  void queuePondTick();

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
  GameObject* South_02_PondZNum = nullptr;
  GameObject* PondZCard = nullptr;  // the plain-axe card: a tap on it is the back button's

  DialLock BottleLock;  // the bottle on the beach
  DialLock BronzeLock;  // the lion bronze statue

 private:
  void buildPuzzles(GameObject& canvas);
  void setPicture(const char* sprite);
  void block();
  void unblock();
  void release(Step step);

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

#pragma once
// The third close-up level: the drawer and box locks, the TV on the small island, the crab at
// the rocks and the treasure rarity chart. Every view is opened from the second level.

#include <functional>
#include <string>

#include "closeups/DialLock.h"
#include "closeups/Views.h"
#include "closeups/ZoomLevel.h"
#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class Zoom3BtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);
  void Start() override;

  void openZoom3(Zoom3View Num);
  void changeBgZoom3();
  void closeZoom3();
  Zoom3View Zoom3Num = Zoom3View::Crab;

  void ActiveBtn1(float X, float Y, float W, float H);
  void Zoom3Btn1Down();

  // rusted box (Zoom3View::RustedBox): yellow, light blue, purple, brown
  void MBoxZBtn1Down();
  void MBoxZBtn2Down();
  void MBoxZBtn3Down();
  void MBoxZBtn4Down();
  // bottom purple drawer (Zoom3View::BottomPurpleDrawer): ranch, sea, field and tree
  void DraPzBtn1Down();
  void DraPzBtn2Down();
  void DraPzBtn3Down();

  // the TV slideshow (Zoom3View::Tv) and the crab (Zoom3View::Crab)
  void queueTvTick();
  void queueCrabTick();

  GameDirector* gameDirector = nullptr;
  GameBtnController* gameBtnController = nullptr;
  ItemImageController* itemImageController = nullptr;

  GameObject* Zoom3Btn1 = nullptr;
  GameObject* Zoom3F = nullptr;
  GameObject* MBoxZBtn1 = nullptr;
  GameObject* MBoxZBtn2 = nullptr;
  GameObject* MBoxZBtn3 = nullptr;
  GameObject* MBoxZBtn4 = nullptr;
  GameObject* North_03_TvNum = nullptr;
  GameObject* DraPzBtn1 = nullptr;
  GameObject* DraPzBtn2 = nullptr;
  GameObject* DraPzBtn3 = nullptr;
  GameObject* East_03_DraByNum = nullptr;
  GameObject* North_03_RockyZZ_O = nullptr;
  GameObject* CrabSteps = nullptr;  // "North_03_RockyZZ_Steps": the run drawn in the sand once it ends

  DialLock DraBxLock;   // top blue drawer
  DialLock DraBzLock;   // bottom blue drawer
  DialLock StoneZLock;  // wooden box under the stone
  DialLock DraByLock;   // middle blue drawer
  DialLock DraPxLock;   // top purple drawer
  DialLock DraPyLock;   // middle purple drawer
  DialLock ChestZLock;  // treasure chest

 private:
  GameObject* addLockButton(const std::string& name, Vec2 at, Vec2 size, std::function<void()> onClick);
  // Spots painted on the picture keep their look when touched: a round shade "<name>Press"
  // with a bright rim lies over them for a moment instead.
  void addPressShade(GameObject* button);
  void showPress(GameObject* button);
  void setPicture(const char* sprite);
  void showTv();
  void showCrab();
  void tvTick();
  void crabTick();
  void showCrabSteps();
  void crabPose(const char* sprite, Vec2 scale);

  ZoomLevel zoom;
  bool _TvOn = true;
  int _TvOnNum = 0;
  bool _TvTickPending = false;
  bool _RockyZZOn = true;
  int _RockyZZOnNum = 0;
  bool _RockyZZTickPending = false;
};

}  // namespace tv

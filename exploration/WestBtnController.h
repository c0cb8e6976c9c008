#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

// The west wall: the cave, the lion statue and the sunken door.
class WestBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);
  void Start() override;

  void changeBgWest();
  void WestBtn1Down();
  void WestBtn2Down();
  void WestBtn3Down();

  GameObject* WestImage = nullptr;
  GameObject* WestBtn1 = nullptr;
  GameObject* WestBtn2 = nullptr;
  GameObject* WestBtn3 = nullptr;
  Zoom1BtnController* zoom1BtnController = nullptr;

  static constexpr const char* West_00_Bg1 = "West_00_Bg1";
  static constexpr const char* West_00_Bg2 = "West_00_Bg2";
};

}  // namespace tv

/*
 * Shows the east wall and turns taps on its hotspots into close-ups; build() makes the objects,
 * connect() fetches the close-up controller and changeBgEast() redraws after progress.
 */
#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

// The east wall: the stranded ship and the cliff.
class EastBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);
  void Start() override;

  void changeBgEast();
  void EastBtn1Down();
  void EastBtn2Down();
  void EastBtn3Down();
  void EastBtn4Down();

  // Null until build(); GameBtnController::connect() copies this pointer, so it must run later.
  GameObject* EastImage = nullptr;
  GameObject* EastBtn1 = nullptr;
  GameObject* EastBtn2 = nullptr;
  GameObject* EastBtn3 = nullptr;
  GameObject* EastBtn4 = nullptr;
  Zoom1BtnController* zoom1BtnController = nullptr;

  static constexpr const char* East_00_Bg1 = "East_00_Bg1";
  static constexpr const char* East_00_Bg2 = "East_00_Bg2";
  static constexpr const char* East_00_Bg3 = "East_00_Bg3";
  static constexpr const char* East_00_Bg4 = "East_00_Bg4";
  static constexpr const char* East_00_Bg5 = "East_00_Bg5";
  static constexpr const char* East_00_Bg6 = "East_00_Bg6";
  static constexpr const char* East_00_Bg7 = "East_00_Bg7";
  // Out of number order: changeBgEast() ranks it between East_00_Bg3 and East_00_Bg4.
  static constexpr const char* East_00_Bg8 = "East_00_Bg8";
};

}  // namespace tv

/*
 * Declares the controller of one wall, which holds no progress of its own: the picture is derived
 * from SaveData whenever changeBgNorth() runs.
 */
#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

// The north wall: the sea and the beach.
class NorthBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);
  void Start() override;

  // Can be repeated at any time after build(), as it only rereads the flags and replaces the
  // sprite.
  void changeBgNorth();
  void NorthBtn1Down();
  void NorthBtn2Down();
  void NorthBtn3Down();

  // Null until build() has run; the three hotspots are children of this picture and move with it.
  GameObject* NorthImage = nullptr;
  GameObject* NorthBtn1 = nullptr;
  GameObject* NorthBtn2 = nullptr;
  GameObject* NorthBtn3 = nullptr;
  // Set by connect(); a tap handler dereferences it without a check.
  Zoom1BtnController* zoom1BtnController = nullptr;

  static constexpr const char* North_00_Bg1 = "North_00_Bg1";
  static constexpr const char* North_00_Bg2 = "North_00_Bg2";
  static constexpr const char* North_00_Bg3 = "North_00_Bg3";
  static constexpr const char* North_00_Bg4 = "North_00_Bg4";
  static constexpr const char* North_00_Bg5 = "North_00_Bg5";
  static constexpr const char* North_00_Bg6 = "North_00_Bg6";
  static constexpr const char* North_00_Bg7 = "North_00_Bg7";
  static constexpr const char* North_00_Bg8 = "North_00_Bg8";
  static constexpr const char* North_00_Bg9 = "North_00_Bg9";
  static constexpr const char* North_00_Bg10 = "North_00_Bg10";
};

}  // namespace tv

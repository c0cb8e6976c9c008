/*
 * Declares the south wall's controller, which besides picture and hotspots needs references to the
 * director, the story and the item box for the meal scenes. All of them are null until connect(),
 * and the objects are null until build().
 */
#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

// The south wall: the jungle, and the meal that ends step 30.
class SouthBtnController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);
  void Start() override;

  void changeBgSouth();
  void SouthBtn1Down();
  void SouthBtn2Down();
  void SouthBtn3Down();
  // Each of the three meal methods plays one part and returns at once; SouthEat0 and SouthEat2
  // finish their work in a delayed callback.
  void SouthEat0();
  void SouthEat1();
  void SouthEat2();

  GameObject* SouthImage = nullptr;
  GameObject* SouthBtn1 = nullptr;
  GameObject* SouthBtn2 = nullptr;
  GameObject* SouthBtn3 = nullptr;
  GameBtnController* gameBtnController = nullptr;
  Zoom1BtnController* zoom1BtnController = nullptr;
  ItemImageController* itemImageController = nullptr;
  GameDirector* gameDirector = nullptr;
  StoryController* storyController = nullptr;
  // The canvas group rather than the canvas object, because SouthEat0() only fades it.
  CanvasGroup* CanvasWhiteGame = nullptr;

  static constexpr const char* South_00_Bg1 = "South_00_Bg1";
  static constexpr const char* South_00_Bg2 = "South_00_Bg2";
  static constexpr const char* South_00_Bg3 = "South_00_Bg3";
  static constexpr const char* South_00_Bg4 = "South_00_Bg4";
  static constexpr const char* South_00_Bg5 = "South_00_Bg5";
  static constexpr const char* South_00_Bg6 = "South_00_Bg6";
  static constexpr const char* South_00_Bg7 = "South_00_Bg7";
  static constexpr const char* South_00_Bg8 = "South_00_Bg8";
  static constexpr const char* South_00_Bg9 = "South_00_Bg9";
  static constexpr const char* South_00_Bg10 = "South_00_Bg10";
  static constexpr const char* South_00_Bg11 = "South_00_Bg11";
  static constexpr const char* South_00_Bg12 = "South_00_Bg12";
  // Used by SouthEat2() alone; changeBgSouth() chooses among the other twelve.
  static constexpr const char* South_00_Bg13 = "South_00_Bg13";
};

}  // namespace tv

/*
 * Declares the controller that shows a story by number, turns its pages on taps and passes control
 * to the help, south or zoom controller afterwards.
 */
#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

// The picture stories: pages advanced by tapping; closing one starts what follows it.
class StoryController : public Behaviour {
 public:
  void build(GameScene& g);
  // Needed before openStory, which uses the canvas group fetched here.
  void connect(GameScene& g);

  void openStory(int Num);
  void StoryImagesBtnDown();
  // Expects the next page's picture to be set already; it only counts and fades.
  void NextStory();
  void closeStory();

  CanvasGroup* StoryCanvas = nullptr;
  GameObject* StoryImages = nullptr;
  HelpBtnController* helpBtnController = nullptr;
  SouthBtnController* southBtnController = nullptr;
  Zoom1BtnController* zoom1BtnController = nullptr;

  static constexpr const char* Story_Img_Bg1 = "Story_Img_Bg1";
  static constexpr const char* Story_Img_Bg2 = "Story_Img_Bg2";
  static constexpr const char* Story_Img_Bg3 = "Story_Img_Bg3";
  static constexpr const char* Story_Img_Bg4 = "Story_Img_Bg4";
  static constexpr const char* Story_Img_Bg5 = "Story_Img_Bg5";
  static constexpr const char* Story_Img_Bg6 = "Story_Img_Bg6";
  static constexpr const char* Story_Img_Bg7 = "Story_Img_Bg7";
  static constexpr const char* Story_Img_Bg8 = "Story_Img_Bg8";
  static constexpr const char* Story_Img_Bg9 = "Story_Img_Bg9";
  static constexpr const char* Story_Img_Bg10 = "Story_Img_Bg10";
  static constexpr const char* Story_Img_Bg11 = "Story_Img_Bg11";

 private:
  void followUp();

  GameObject* canvas_ = nullptr;
  // Which story is open, 0 … 4; it also selects the follow-up.
  int StoryOpEndNum = 0;
  // Pages turned so far, 0 on the first page.
  int StoryNum = 0;
  // True only while a page is fully shown and may be tapped.
  bool onStory = false;
};

}  // namespace tv

#pragma once

#include <vector>

#include "exploration/GameScene.h"
#include "platform/Engine.h"
#include "state/Steps.h"

namespace tv {

// The six-slot item box, the enlarged item view with its combinations, and the back button
// shared by the close-up levels.
class ItemImageController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);
  void Start() override;

  void changeItemBoxImage(int Num);
  bool useItem(int Num);
  bool useItem(Item i) { return useItem(number(i)); }
  void ItemBoxHide();
  void changetemWhiteButton();
  void ItemWhiteButton1Down_Game();
  void ItemWhiteButton2Down_Game();
  void ItemWhiteButton3Down_Game();
  void ItemWhiteButton4Down_Game();
  void ItemWhiteButton5Down_Game();
  void ItemWhiteButton6Down_Game();
  void ItemButton1Down_Game();
  void ItemButton2Down_Game();
  void ItemButton3Down_Game();
  void ItemButton4Down_Game();
  void ItemButton5Down_Game();
  void ItemButton6Down_Game();
  void MenuButtonDown_Game();
  // A tap on the strip around the slots (an empty slot included) lets go of the selection.
  void ItemBoxBgDown_Game();
  // The selected item's slot shakes: the item was tried and nothing came of it.
  void shakeSelected();

  void actionItemButton(int Num);
  void closeItemButton();
  void ItemViewImageDown_Game();
  void onBackButton();
  void BackButtonDown_Game();
  void BackButton1Down_Game();

  int Box = 0;
  int openBox = 0;
  int ItemFBNum = 0;
  bool ItemFB = false;
  bool getBoxoff = false;
  std::vector<int> BoxList;

  CanvasGroup* Zoom1Canvas = nullptr;
  CanvasGroup* Zoom2Canvas = nullptr;
  CanvasGroup* Zoom3Canvas = nullptr;
  GameDirector* gameDirector = nullptr;
  Zoom1BtnController* zoom1BtnController = nullptr;
  Zoom2BtnController* zoom2BtnController = nullptr;
  Zoom3BtnController* zoom3BtnController = nullptr;
  GameBtnController* gameBtnController = nullptr;
  MenuBtnController* menuBtnController = nullptr;

  // The six pictures are separate members, not an array, so a slot number cannot index them
  // directly.
  Image* ItemBoxImage1 = nullptr;
  Image* ItemBoxImage2 = nullptr;
  Image* ItemBoxImage3 = nullptr;
  Image* ItemBoxImage4 = nullptr;
  Image* ItemBoxImage5 = nullptr;
  Image* ItemBoxImage6 = nullptr;
  GameObject* ItemPanel = nullptr;
  GameObject* BackButton = nullptr;
  GameObject* ItemView = nullptr;
  GameObject* ItemViewImage = nullptr;

  // These are pointers to text: == on two const char* compares addresses, so matching a name by
  // content needs a string comparison.
  static constexpr const char* ItemBoxImageC00 = "ItemBoxImageC00";
  static constexpr const char* ItemBoxImageZ02x = "ItemBoxImageZ02x";
  static constexpr const char* ItemBoxImageZ04x = "ItemBoxImageZ04x";
  static constexpr const char* ItemBoxImageZ06 = "ItemBoxImageZ06";
  static constexpr const char* ItemBoxImageZ06x = "ItemBoxImageZ06x";
  static constexpr const char* ItemBoxImageZ06y = "ItemBoxImageZ06y";
  static constexpr const char* ItemBoxImageZ09 = "ItemBoxImageZ09";
  static constexpr const char* ItemBoxImageZ09x = "ItemBoxImageZ09x";
  static constexpr const char* ItemBoxImageZ10x = "ItemBoxImageZ10x";
  static constexpr const char* ItemBoxImageZ17x = "ItemBoxImageZ17x";

 private:
  Image* slotPicture(int N) const;
  void selectSlot(int N);
  void openSlot(int N);
  // The item in slot N (1..6), 0 for no slot.
  int slotItem(int N) const;
  void combine(const char* picture, const char* se, Step step);
  // Closing the first level: arrows back, back button gone on the next frame.
  void leaveCloseUp();

  // The newest item's slot lights up once.
  void flashSlot(int N);

  TimerId viewHide_ = 0;
  TimerId backHide_ = 0;
  GameObject* flash_ = nullptr;
  std::vector<GameObject*> slotPictures_;  // slot 1 first
  int flashRun_ = 0;                       // a later flash outlives the end of an earlier one
  // one tap's asks of useItem with an item selected: a refusal shakes the slot unless one was taken
  bool asked_ = false;
  bool taken_ = false;
};

}  // namespace tv

/*
 * Runs the six-slot item box, the enlarged item card and the shared back button. The save holds
 * which item is in which slot; changeItemBoxImage repacks it and redraws the slots from it. Box is
 * the selected slot and openBox the slot whose card is up, both 0 for none, and they may differ:
 * that is how a selected item is held to another item's card to combine the two. The first tap on
 * a slot selects it, the second opens its card. build must run before a refresh and connect before
 * a card opens, since both use the pointers these set.
 */
#include "inventory/ItemImageController.h"

#include <cstdio>

#include "closeups/Zoom1BtnController.h"
#include "closeups/Zoom2BtnController.h"
#include "closeups/Zoom3BtnController.h"
#include "exploration/GameBtnController.h"
#include "exploration/GameDirector.h"
#include "exploration/MyCanvas.h"
#include "overlays/MenuBtnController.h"
#include "platform/Sound.h"
#include "platform/Tween.h"
#include "scenes/SceneKit.h"
#include "state/SaveData.h"

namespace tv {

namespace {

// Shared by the strip, the slots, the flash and the shake, so that they stay on one line.
constexpr float kSlotY = -350;
// Both the length of the card's fades and the delay before the faded objects are switched off, so
// the two end together.
constexpr float kViewSeconds = 0.2f;
// The card rises 50 units from here to kViewUp as it opens, and sinks back as it closes.
constexpr Vec2 kViewDown{0, -7};
constexpr Vec2 kViewUp{0, 43};
// a warm brown between the strip over sand and over jungle, opaque
constexpr Color kSlotWell{0.42f, 0.33f, 0.25f, 1};
// the back button while a scene holds every tap: still there, plainly not for now
constexpr float kBackWaiting = 0.4f;
// the newest slot's light: up quickly, then slowly away
constexpr float kFlashIn = 0.15f;
constexpr float kFlashOut = 0.65f;
// the refused item's shake: side to side, dying out, a quarter of a second in all
constexpr struct { float dx, seconds; } kShake[] = {{7, 0.05f}, {-7, 0.07f}, {4, 0.06f}, {0, 0.07f}};

// "ItemBoxImageC07", "ItemBoxImageZ26": the slot and view pictures of item n.
std::string itemSprite(char kind, int n) {
  // A two-digit item needs 16 bytes with the terminator; %02d pads item 7 to "07", as the sprite
  // names have it.
  char buf[24];
  std::snprintf(buf, sizeof buf, "ItemBoxImage%c%02d", kind, n);
  return buf;
}

// Slot centres lie 96 apart and symmetric about the middle: slot 1 at -240, slot 6 at 240. The 90
// wide buttons leave gaps of 6.
float slotX(int N) { return -240 + 96.0f * static_cast<float>(N - 1); }

// A button whose picture carries its own caption; the label stays, empty.
GameObject& pictured(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const char* sprite,
                     std::function<void()> onClick) {
  GameObject& b = addSpriteButton(parent, name, pos, size, sprite, std::move(onClick));
  GameObject& t = b.addChild(name + "Label");
  t.size = size;
  t.addText("").fontSize = 26;
  return b;
}

// "ItemButton" and 3 give "ItemButton3". build names the objects this way and later calls look
// them up by the same names, so a family name must change in both places.
std::string numbered(const char* family, int N) { return family + std::to_string(N); }

}  // namespace

void ItemImageController::build(GameScene& g) {
  GameObject& c = *g.GameButtonCanvas;

  // the view lies under the item box, so another item can be selected while one is enlarged
  ItemPanel = &c.addChild("ItemPanel");
  fitSheet(*ItemPanel);
  ItemPanel->addImage().color = {0, 0, 0, 0.4f};
  ItemPanel->SetActive(false);
  // the white backdrop sits wholly behind the card's rounded face and rises with it, so no
  // square corner of it shows around the card
  ItemView = &c.addChild("ItemView");
  ItemView->localPosition = kViewUp;
  ItemView->size = {360, 360};
  ItemView->addImage().color = {1, 1, 1, 0};
  ItemView->SetActive(false);
  ItemViewImage = &c.addChild("ItemViewImage");
  ItemViewImage->localPosition = kViewUp;
  ItemViewImage->size = {400, 400};
  ItemViewImage->addImage();
  // The card is its own button: a tap turns it, combines it or closes it, as
  // ItemViewImageDown_Game decides.
  ItemViewImage->addButton([this] { ItemViewImageDown_Game(); });
  ItemViewImage->SetActive(false);

  // the box's strip behind the six slots: a tap on it, or on an empty slot, lets go of the selection
  GameObject& strip = c.addChild("ItemBoxBg");
  strip.localPosition = {0, kSlotY};
  strip.size = {kGameScreen.x, 110};
  strip.addImage("UI_ItemBoxBg").color.a = 0.6f;
  strip.addButton([this] { ItemBoxBgDown_Game(); });

  // per slot: the slot button (the selected look), the white button over it, the picture on top
  std::function<void()> slotDown[6] = {[this] { ItemButton1Down_Game(); }, [this] { ItemButton2Down_Game(); },
                                       [this] { ItemButton3Down_Game(); }, [this] { ItemButton4Down_Game(); },
                                       [this] { ItemButton5Down_Game(); }, [this] { ItemButton6Down_Game(); }};
  std::function<void()> whiteDown[6] = {
      [this] { ItemWhiteButton1Down_Game(); }, [this] { ItemWhiteButton2Down_Game(); },
      [this] { ItemWhiteButton3Down_Game(); }, [this] { ItemWhiteButton4Down_Game(); },
      [this] { ItemWhiteButton5Down_Game(); }, [this] { ItemWhiteButton6Down_Game(); }};
  // Addresses of the six members, so the loop can fill the pointers that slotPicture hands out by
  // number.
  Image** pictures[6] = {&ItemBoxImage1, &ItemBoxImage2, &ItemBoxImage3,
                         &ItemBoxImage4, &ItemBoxImage5, &ItemBoxImage6};
  for (int N = 1; N <= 6; ++N) {
    Vec2 at{slotX(N), kSlotY};
    GameObject& slot = c.addChild(numbered("ItemButton", N));
    slot.localPosition = at;
    slot.size = {90, 90};
    slot.addImage("UI_SlotSelected");
    slot.addButton(slotDown[N - 1]);
    slot.SetActive(false);
    // opaque, so the selected look beneath stays hidden until the white button goes
    GameObject& white = c.addChild(numbered("ItemWhiteButton", N));
    white.localPosition = at;
    white.size = {90, 90};
    white.addImage().color = kSlotWell;
    white.addButton(whiteDown[N - 1]);
    GameObject& rim = white.addChild(numbered("ItemWhiteButton", N) + "Rim");
    rim.size = {90, 90};
    // The rim and the item picture lie over the buttons and must let taps through to them.
    rim.addImage("UI_SlotWhite").raycastTarget = false;
    white.SetActive(false);
    GameObject& picture = c.addChild(numbered("ItemBoxImage", N));
    picture.localPosition = at;
    picture.size = {80, 80};
    Image& img = picture.addImage(ItemBoxImageC00);
    img.raycastTarget = false;
    picture.SetActive(false);
    *pictures[N - 1] = &img;
    // Pushed in slot order, so slot N is at index N - 1, which shakeSelected relies on. It needs
    // the object in order to move it; the image pointers serve to change the sprite.
    slotPictures_.push_back(&picture);
  }
  // One light serves all six slots: flashSlot moves it to the slot it needs. It lies above them,
  // so it must not catch their taps.
  flash_ = &c.addChild("ItemBoxFlash");
  flash_->size = {90, 90};
  flash_->addImage("UI_SlotFlash").raycastTarget = false;
  flash_->SetActive(false);

  BackButton = &pictured(c, "BackButton", {0, -440}, {200, 56}, "UI_BackButton", [this] { BackButtonDown_Game(); });
  // The group gives the button a second alpha. ItemBoxHide dims through the group while opening
  // and closing fade the image, so neither overwrites the other.
  BackButton->addGroup();
  BackButton->SetActive(false);
  pictured(c, "MenuButton", {240, 420}, {80, 60}, "UI_MenuButton", [this] { MenuButtonDown_Game(); });
}

void ItemImageController::connect(GameScene& g) {
  // The three groups are only read here: an interactable one means that close-up level is open.
  Zoom1Canvas = g.Zoom1Canvas->group();
  Zoom2Canvas = g.Zoom2Canvas->group();
  Zoom3Canvas = g.Zoom3Canvas->group();
  gameDirector = g.gameDirector;
  zoom1BtnController = g.zoom1BtnController;
  zoom2BtnController = g.zoom2BtnController;
  zoom3BtnController = g.zoom3BtnController;
  gameBtnController = g.gameBtnController;
  menuBtnController = g.menuBtnController;
}

void ItemImageController::Start() {
  // Half a second in, the slots are filled from the save; 0 means no item is announced.
  delay(0.5, [this] { changeItemBoxImage(0); });
}

Image* ItemImageController::slotPicture(int N) const {
  switch (N) {
    case 1: return ItemBoxImage1;
    case 2: return ItemBoxImage2;
    case 3: return ItemBoxImage3;
    case 4: return ItemBoxImage4;
    case 5: return ItemBoxImage5;
    case 6: return ItemBoxImage6;
    default: return nullptr;
  }
}

// Slot 0 or any other number outside 1 to 6 reads as item 0, so callers can pass Box or openBox
// without checking for "none".
int ItemImageController::slotItem(int N) const { return N >= 1 && N <= 6 ? SaveData::Instance().box(N) : 0; }

// Redraws the box from the save, and for a nonzero Num presents that item as just obtained. Held
// items are packed in ascending order: 3, 7 and 12 go to slots 1 to 3, and once 3 is gone, 7 moves
// to slot 1. As slots change owners this way, the selection and the open slot are dropped first.
void ItemImageController::changeItemBoxImage(int Num) {
  SaveData& s = SaveData::Instance();
  Box = 0;
  openBox = 0;
  BoxList.clear();
  for (int k = 1; k <= 26; ++k)
    if (s.item(k) == 1) BoxList.push_back(k);
  // with more than six held items the slots keep what they showed
  if (BoxList.size() <= 6)
    for (int N = 1; N <= 6; ++N) s.setBox(N, N <= static_cast<int>(BoxList.size()) ? BoxList[N - 1] : 0);

  MyCanvas::SetActive("ItemBoxBg", true);
  // Undoes the dimming that ItemBoxHide left.
  BackButton->group()->alpha = 1;
  int slots[6];
  for (int N = 1; N <= 6; ++N) slots[N - 1] = s.box(N);
  for (int N = 1; N <= 6; ++N) {
    int v = slots[N - 1];
    MyCanvas::SetActive(numbered("ItemButton", N), v != 0);
    // A filled slot starts covered by its white button, so none looks selected. An empty slot has
    // all its parts off, which lets a tap fall through to the strip.
    MyCanvas::SetActive(numbered("ItemWhiteButton", N), v != 0);
    if (v == 0)
      slotPicture(N)->sprite = ItemBoxImageC00;
    else if (v >= 1 && v <= 26)
      slotPicture(N)->sprite = itemSprite('C', v);
    MyCanvas::SetActive(numbered("ItemBoxImage", N), v != 0);
  }
  if (Num == 0) return;

  // Remembers that this card opened by itself, so that closing it also drops the selection made
  // below.
  getBoxoff = true;
  for (int N = 1; N <= 6; ++N)
    if (slots[N - 1] == Num) {
      // The new item counts as selected although its white button still covers the slot. If no
      // slot holds it, Box stays 0 and nothing flashes, but the card opens all the same.
      Box = N;
      openBox = N;
      break;
    }
  sound().PlaySE("SE/SE_Game_getItem");
  flashSlot(Box);
  actionItemButton(Num);
}

void ItemImageController::flashSlot(int N) {
  if (N < 1 || N > 6) return;
  // A flash still running would go on changing the same alpha, so it is stopped before the light
  // moves.
  killTweens(flash_->image());
  flash_->localPosition = {slotX(N), kSlotY};
  flash_->image()->color.a = 0;
  flash_->SetActive(true);
  Sequence()
      .append(fadeImage(*flash_->image(), 1, kFlashIn))
      .append(fadeImage(*flash_->image(), 0, kFlashOut))
      .onComplete([this, run = ++flashRun_] {
        // Each flash keeps its own number. If a second one raises flashRun_ to 2, the end of run 1
        // finds a mismatch and leaves the light on.
        if (run == flashRun_) flash_->SetActive(false);
      })
      .play();
}

// A hotspot asks for each item it knows; the selected one fitting none of them is a wrong try,
// told once the tap's handler is done.
bool ItemImageController::useItem(int Num) {
  // With nothing selected, only a question for item 0 is answered yes, so useItem(0) can ask for
  // an empty hand.
  if (Box < 1 || Box > 6) return Num == 0;
  bool fits = slotItem(Box) == Num;
  // Gathers the answers of one tap: with item 7 selected, asking for 3 and then 7 gives false and
  // true, and taken_ stays true, so nothing shakes.
  taken_ = taken_ || fits;
  if (!asked_) {
    asked_ = true;
    // Only the first ask sets up this check. It runs after the later asks of the same tap have
    // added their answers, then clears both flags for the next tap.
    delay(0, [this] {
      if (!taken_) shakeSelected();
      asked_ = false;
      taken_ = false;
    });
  }
  return fits;
}

void ItemImageController::shakeSelected() {
  if (Box < 1 || Box > 6) return;
  GameObject& picture = *slotPictures_[static_cast<size_t>(Box - 1)];
  killTweens(&picture);
  const float x = slotX(Box);
  // A stopped shake may have left the picture off centre, so it starts again from the slot's own
  // place.
  picture.localPosition = {x, kSlotY};
  Sequence shake;
  // The targets are absolute: slot 1 goes to -233, -247, -236 and back to -240, so the last step
  // restores the resting place.
  for (const auto& step : kShake) shake.append(moveLocalX(picture, x + step.dx, step.seconds));
  shake.play();
}

// The strip goes with the slots: six empty frames during a scene would read as items lost.
// The back button takes no tap until the scene ends, so it is drawn faded meanwhile.
void ItemImageController::ItemBoxHide() {
  // Only the looks change: the selection and the saved slots stay, and changeItemBoxImage brings
  // strip, slots and full back button back.
  MyCanvas::SetActive("ItemBoxBg", false);
  flash_->SetActive(false);
  BackButton->group()->alpha = kBackWaiting;
  for (int N = 1; N <= 6; ++N) {
    MyCanvas::SetActive(numbered("ItemBoxImage", N), false);
    MyCanvas::SetActive(numbered("ItemButton", N), false);
    MyCanvas::SetActive(numbered("ItemWhiteButton", N), false);
  }
}

// Covers the selected slot again but leaves Box alone; the caller sets it afterwards. The sound
// comes even with nothing selected, which gives selectSlot its sound for a first selection.
void ItemImageController::changetemWhiteButton() {
  sound().PlaySE("SE/SE_Common_Select");
  if (Box >= 1 && Box <= 6) MyCanvas::SetActive(numbered("ItemWhiteButton", Box), true);
}

// The order matters. Going from slot 2 to 5, slot 2 is covered while Box still says 2, then Box
// becomes 5 and slot 5 is uncovered. Setting Box first would leave slot 2 looking selected.
void ItemImageController::selectSlot(int N) {
  changetemWhiteButton();
  Box = N;
  MyCanvas::SetActive(numbered("ItemWhiteButton", N), false);
}

void ItemImageController::ItemWhiteButton1Down_Game() { selectSlot(1); }
void ItemImageController::ItemWhiteButton2Down_Game() { selectSlot(2); }
void ItemImageController::ItemWhiteButton3Down_Game() { selectSlot(3); }
void ItemImageController::ItemWhiteButton4Down_Game() { selectSlot(4); }
void ItemImageController::ItemWhiteButton5Down_Game() { selectSlot(5); }
void ItemImageController::ItemWhiteButton6Down_Game() { selectSlot(6); }

// Reached by tapping a slot whose white button is gone. If its card is already up nothing happens;
// if another slot's card is up, the card changes to this item.
void ItemImageController::openSlot(int N) {
  if (openBox == N) return;
  sound().PlaySE("SE/SE_Common_Select");
  openBox = N;
  actionItemButton(slotItem(N));
}

void ItemImageController::ItemButton1Down_Game() { openSlot(1); }
void ItemImageController::ItemButton2Down_Game() { openSlot(2); }
void ItemImageController::ItemButton3Down_Game() { openSlot(3); }
void ItemImageController::ItemButton4Down_Game() { openSlot(4); }
void ItemImageController::ItemButton5Down_Game() { openSlot(5); }
void ItemImageController::ItemButton6Down_Game() { openSlot(6); }

void ItemImageController::ItemBoxBgDown_Game() {
  // Without a selection the tap stays silent. An open card is not affected by letting go.
  if (Box < 1 || Box > 6) return;
  changetemWhiteButton();
  Box = 0;
}

void ItemImageController::MenuButtonDown_Game() {
  sound().PlaySE("SE/SE_Common_Select");
  menuBtnController->openMenu();
}

// Opens the card for item Num, or swaps the item on a card already up. An item outside 1 to 26
// leaves the last picture on it.
void ItemImageController::actionItemButton(int Num) {
  // A card opens on its first side, whichever way it was last turned.
  ItemFBNum = 0;
  ItemFB = false;
  bool wasOpen = ItemViewImage->activeSelf();
  gameBtnController->offLRBtn();
  onBackButton();
  // a view reopened while it was still closing must stay
  engine().cancel(viewHide_);
  // closeItemButton had switched the card's taps off.
  MyCanvas::SetInteractive("ItemViewImage", true);
  MyCanvas::SetActive("ItemPanel", true);
  MyCanvas::SetActive("ItemView", true);
  MyCanvas::SetActive("ItemViewImage", true);
  Image& picture = *ItemViewImage->image();
  Image& backdrop = *ItemView->image();
  if (Num >= 1 && Num <= 26) picture.sprite = itemSprite('Z', Num);
  // On a swap the backdrop stays where it is and just the picture fades in anew.
  if (!wasOpen) {
    backdrop.color = {1, 1, 1, 0};
    ItemView->localScale = {0.85f, 0.85f};
    ItemView->localPosition = kViewDown;
  }
  picture.color = {1, 1, 1, 0};
  ItemViewImage->localScale = {0.85f, 0.85f};
  ItemViewImage->localPosition = kViewDown;
  Sequence()
      .append(fadeImage(backdrop, 0.7f, kViewSeconds))
      .join(scaleTo(*ItemView, {1, 1}, kViewSeconds))
      .join(moveLocalTo(*ItemView, kViewUp, kViewSeconds))
      .play();
  Sequence()
      .append(fadeImage(picture, 1, kViewSeconds))
      .join(scaleTo(*ItemViewImage, {1, 1}, kViewSeconds))
      .join(moveLocalTo(*ItemViewImage, kViewUp, kViewSeconds))
      .play();
}

// Closes the card. In the room the arrows return and the back button goes; inside a close-up the
// back button stays, since it still has a level to close.
void ItemImageController::closeItemButton() {
  SaveData& s = SaveData::Instance();
  if (getBoxoff) {
    getBoxoff = false;
    Box = 0;
    // Covers the filled slots again, including one the player selected while the new item's card
    // was up.
    for (int N = 1; N <= 6; ++N) MyCanvas::SetActive(numbered("ItemWhiteButton", N), s.box(N) != 0);
  }
  // Lets openSlot open the same slot again.
  openBox = 0;

  if (!Zoom1Canvas->interactable) {
    gameBtnController->onLRBtn();
    // The button takes no more taps during its fade; its object goes when the fade ends.
    MyCanvas::SetInteractive("BackButton", false);
    BackButton->image()->color = {1, 1, 1, 1};
    fadeImage(*BackButton->image(), 0, kViewSeconds).play();
    // The timer is kept so that onBackButton can cancel it; 0 again means no fade is pending.
    backHide_ = delay(kViewSeconds, [this] {
      backHide_ = 0;
      MyCanvas::SetActive("BackButton", false);
    });
  }

  MyCanvas::SetInteractive("ItemViewImage", false);
  viewHide_ = delay(kViewSeconds, [this] {
    viewHide_ = 0;
    MyCanvas::SetActive("ItemPanel", false);
    MyCanvas::SetActive("ItemView", false);
    MyCanvas::SetActive("ItemViewImage", false);
  });

  Image& picture = *ItemViewImage->image();
  Image& backdrop = *ItemView->image();
  // Closing starts from the fully open look, even if the opening had not finished.
  backdrop.color = {1, 1, 1, 0.7f};
  picture.color = {1, 1, 1, 1};
  ItemView->localScale = {1, 1};
  ItemView->localPosition = kViewUp;
  ItemViewImage->localScale = {1, 1};
  ItemViewImage->localPosition = kViewUp;
  Sequence()
      .append(fadeImage(backdrop, 0, kViewSeconds))
      .join(scaleTo(*ItemView, {0.85f, 0.85f}, kViewSeconds))
      .join(moveLocalTo(*ItemView, kViewDown, kViewSeconds))
      .play();
  Sequence()
      .append(fadeImage(picture, 0, kViewSeconds))
      .join(scaleTo(*ItemViewImage, {0.85f, 0.85f}, kViewSeconds))
      .join(moveLocalTo(*ItemViewImage, kViewDown, kViewSeconds))
      .play();
}

// A tap on the card. The straw mat and the harpoon only turn over and return before the pairs are
// tried, so a tap never closes them; the back button does.
void ItemImageController::ItemViewImageDown_Game() {
  int viewed = slotItem(openBox);
  int selected = slotItem(Box);
  Image& picture = *ItemViewImage->image();

  if (viewed == number(Item::StrawMat)) {
    sound().PlaySE("SE/SE_Game_Select");
    // The mat goes through three pictures in a circle: 0 to 1, 1 to 2, 2 back to 0.
    if (ItemFBNum == 0) {
      ItemFBNum = 1;
      picture.sprite = ItemBoxImageZ06x;
    } else if (ItemFBNum == 1) {
      ItemFBNum = 2;
      picture.sprite = ItemBoxImageZ06y;
    } else {
      ItemFBNum = 0;
      picture.sprite = ItemBoxImageZ06;
    }
    return;
  }
  if (viewed == number(Item::Harpoon)) {
    sound().PlaySE("SE/SE_Game_Select");
    ItemFB = !ItemFB;
    picture.sprite = ItemFB ? ItemBoxImageZ09x : ItemBoxImageZ09;
    return;
  }

  // Either item may be on the card with the other selected, so the order in which the player picks
  // them does not matter.
  auto pair = [viewed, selected](Item a, Item b) {
    return (viewed == number(a) && selected == number(b)) || (viewed == number(b) && selected == number(a));
  };
  if (pair(Item::Slingshot, Item::Marble)) {
    combine(ItemBoxImageZ02x, "SE/SE_Game_putItems", Step::SlingshotLoaded);
  } else if (pair(Item::Coconut, Item::Knife)) {
    combine(ItemBoxImageZ04x, "SE/SE_Game_Knife", Step::CoconutOpened);
  } else if (pair(Item::Fish, Item::ThinStick)) {
    combine(ItemBoxImageZ10x, "SE/SE_Game_putItems", Step::FishSkewered);
  } else if (pair(Item::Log, Item::String)) {
    combine(ItemBoxImageZ17x, "SE/SE_Game_putItems", Step::RaftMade);
  } else {
    // another item held to the card that makes nothing with it: a wrong try
    if (selected != 0 && selected != viewed) shakeSelected();
    // a card with nothing else to do closes alone at a tap, as the back button closes it
    sound().PlaySE("SE/SE_Common_Move");
    closeItemButton();
  }
}

// Shows the combined picture for 1.8 seconds before the step is released. The foreground canvas is
// on from the tap until then, and the card itself is not closed here.
void ItemImageController::combine(const char* picture, const char* se, Step step) {
  gameBtnController->onForegroundCanvas();
  sound().PlaySE(se);
  ItemViewImage->image()->sprite = picture;
  delay(1.8, [this, step] {
    gameDirector->releaseFlag(step);
    gameBtnController->offForegroundCanvas();
  });
}

void ItemImageController::onBackButton() {
  MyCanvas::SetInteractive("BackButton", true);
  MyCanvas::SetActive("BackButton", true);
  // a back button still fading out from a closed view comes back instead of vanishing
  if (backHide_) {
    // Otherwise the pending timer would switch the button off shortly after it came back.
    engine().cancel(backHide_);
    backHide_ = 0;
    fadeImage(*BackButton->image(), 1, kViewSeconds).play();
  } else {
    // A fade of no length: full at once.
    fadeImage(*BackButton->image(), 1, 0).play();
  }
}

// Takes back one layer per tap, the topmost first: the card, then levels 3, 2 and 1. With a card
// open over level 2, the first tap closes just the card. Leaving level 1 also brings the arrows
// back.
void ItemImageController::BackButtonDown_Game() {
  sound().PlaySE("SE/SE_Common_Move");
  if (ItemViewImage->activeSelf()) {
    closeItemButton();
  } else if (Zoom3Canvas->interactable) {
    zoom3BtnController->closeZoom3();
  } else if (Zoom2Canvas->interactable) {
    zoom2BtnController->closeZoom2();
  } else if (Zoom1Canvas->interactable) {
    zoom1BtnController->closeZoom1();
    leaveCloseUp();
  }
}

// Leaves the first level without a sound and without checking what else is open.
void ItemImageController::BackButton1Down_Game() {
  zoom1BtnController->closeZoom1();
  leaveCloseUp();
}

void ItemImageController::leaveCloseUp() {
  gameBtnController->onLRBtn();
  MyCanvas::SetInteractive("BackButton", false);
  fadeImage(*BackButton->image(), 0, 0).play();
  delay(0, [] { MyCanvas::SetActive("BackButton", false); });
}

}  // namespace tv

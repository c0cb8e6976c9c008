#pragma once
// What the three close-up levels share: the panel, the picture, the hotspots and the
// reaction bubble with its life-time loop. Each level controller owns one.

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace tv {

// The reactions a close-up's bubble shows, numbered across the three levels (each level draws
// only its own), named by what the bubble says.
enum class Reaction {
  Hungry = 1,      // "おなかすいた〜！"
  StartledHit,     // "!?", with the hit sound
  WantsFish,       // a fish thought of
  Cheerful,        // "♪ えへへ"
  Snoring,         // "Z z z" from under the ship
  YouCalled,       // "呼んだかね？"
  RanToBeach,      // the label across the screen: the shark boy ran to the beach
  WantsSkillet,    // a skillet thought of
  Heart,           // a heart
  TwoHearts,       // drawn with Heart's picture
  WantsSquid,      // a squid thought of
  CookingShow,     // "料理番組見てるの！"
  FoundCrab,       // "カニさんはっけん！"
  Exclaim,         // "!"
  TakenAback,      // "まあ…！"
  Liar,            // drawn with TakenAback's picture
  HonestGetsAll,   // "正直者にはぜんぶあげましょう"
  DoubleExclaim,   // drawn with Exclaim's picture
  OffIGo,          // "いってきます！"
  IllPush,         // "おしてあげる！"
  TakeCare,        // "げんきでね！"
  CheerfulOnLeaf,  // drawn with Cheerful's picture
  ImTheChef,       // "わしはカッパのシェフじゃ"
  WillCook,        // "うまい料理を作ってやろう"
  NoSkillet,       // "じゃがフライパンがない…"
  FindSkillet,     // "フライパンをさがしておくれ！"
};

class ZoomLevel {
 public:
  // Creates "Zoom<N>Image" (the full-screen picture, which swallows taps that miss a hotspot).
  void buildPicture(GameObject& canvas, int level);
  // Creates the bubble "Zoom<N>F" and the hotspots "Zoom<N>Btn1" … on top of everything
  // built so far; a hotspot tap calls onTap(k) with k from 1.
  void buildHotspots(int count, std::function<void(int)> onTap);

  // Hotspot images white, faintly visible in a development build, invisible otherwise.
  void tintHotspots();

  // The level is open exactly while its group is interactable.
  bool isOpen() const;
  // Panel on: interactable, blocking, alpha 1; bubble counter reset and ready.
  void open();
  // Panel off: not interactable, not blocking, alpha 0; a showing bubble goes with it.
  void close();
  // The refresh's common first step: every hotspot and the bubble deactivated.
  void hideAll();

  // Activates hotspot k (1-based) at world (x, y) with a w by h tap rectangle.
  void activeBtn(int k, float x, float y, float w, float h);
  // Puts the bubble where it will pop up, without showing it.
  void activeFZ(float x, float y, float w, float h);
  // Shows reaction S's bubble at (x, y), w by h, unless one is showing: its sounds in order and
  // its picture, where this level has one (else the bubble keeps the picture it last had).
  void activeF(Reaction S, float x, float y, float w, float h);
  // A character's silent "…" at (x, y) with a w by h size, drawn only: no sound, and the reaction
  // bubble's loop is left alone. Not while a reaction bubble shows, which answers already.
  void showDots(float x, float y, float w, float h);

  GameObject* canvas = nullptr;
  CanvasGroup* group = nullptr;
  Image* picture = nullptr;
  GameObject* bubble = nullptr;
  GameObject* dots = nullptr;  // "Zoom<N>Dots"
  std::vector<GameObject*> hotspots;
  int FNum = 0;
  bool ready = true;    // isZoom<N>F: no bubble showing
  bool cancel = false;  // Cancel<N>F

 private:
  void hideBubble();
  // The bubble's life-time loop: while the level is open and the bubble not cancelled, a tick
  // every 0.1 s; else the bubble goes.
  void checkBubble();
  void queueBubbleTick();
  void tick();
  int level_ = 0;
  int bubbleLoop_ = 0;  // which bubble the pending tick belongs to
  int dotsRun_ = 0;     // a later "…" outlives the end of an earlier one
};

}  // namespace tv

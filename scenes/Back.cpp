#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "scenes/Scenes.h"

namespace tv {

bool back(Engine& e) {
  // every button that closes what is open, topmost first; a tap on its middle must reach it, so
  // the one of the topmost open thing is pressed, and none while the input blocker is on
  static const char* const kBackButtons[] = {
      "AdClose",  "CloseBackgroundBtn", "HintNoBtn", "HintCloseBtn", "CodeNoBtn",      "CodeCloseBtn", "SkipBtn",
      "CloseBtn", "BackButton",         "DLBtn2",    "ResetBtnNo",   "CreditCloseBtn", "LINEBtn2",     "ReviewBtnNo"};
  Scene* scene = e.scene();
  if (!scene) return false;
  for (const char* name : kBackButtons) {
    GameObject* b = scene->find(name);
    if (!b || !b->activeInHierarchy() || e.buttonAt(b->position()) != b) continue;
    e.tap(b->position());
    return true;
  }
  return false;
}

}  // namespace tv

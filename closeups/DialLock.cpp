/*
 * Steps saved dial states by taps and releases the lock's step once they match the target. A tap
 * changes the record, redraws its button and, if opens() holds, schedules a second check that does
 * the release. display() must run before the buttons can be seen or tapped.
 */
#include "closeups/DialLock.h"

#include "exploration/GameDirector.h"
#include "platform/Sound.h"

namespace tv {

void DialLock::addButtons(GameObject& canvas, const std::string& family, std::initializer_list<Vec2> places,
                          Vec2 size) {
  int k = 0;
  for (Vec2 at : places) {
    ++k;
    GameObject& b = canvas.addChild(family + "Btn" + std::to_string(k));
    b.setPosition(at);
    b.size = size;
    // sprites must be filled before this call, since front() needs an element.
    b.addImage(sprites.front());
    b.addButton([this, k] {
      if (tap(k)) recheckLater();
    });
    b.SetActive(false);
    buttons.push_back(&b);
  }
}

bool DialLock::opens() const {
  const SaveData& d = SaveData::Instance();
  if (arming && !d.done(*arming)) return false;
  if (d.done(lock)) return false;
  // target needs at least as many entries as states, as both are read by the same index.
  for (size_t i = 0; i < states.size(); ++i)
    if (d.*states[i] != target[i]) return false;
  return true;
}

bool DialLock::tap(int k) {
  if (k < 1 || k > static_cast<int>(states.size())) return false;
  sound().PlaySE("SE/SE_Game_Select");
  size_t i = static_cast<size_t>(k - 1);
  int& s = SaveData::Instance().*states[i];
  int highest = static_cast<int>(sprites.size()) - 1;
  // Wraps after the last picture: with four sprites, 2 becomes 3 and 3 becomes 0. A saved value
  // above the range also returns to 0.
  s = s >= highest ? 0 : s + 1;
  showState(i);
  return opens();
}

void DialLock::recheckLater() {
  delay(0.5, [this] {
    // Another tap within the half second may have moved a dial off its target.
    if (!opens()) return;
    sound().PlaySE("SE/SE_Game_Correct");
    director->releaseFlag(lock);
  });
}

void DialLock::display() {
  // A target entered while the lock was not yet armed released nothing: put it one step off,
  // so that completing it again by a tap runs the check.
  if (rearm >= 0 && opens()) SaveData::Instance().*states.back() = rearm;
  for (GameObject* b : buttons) b->SetActive(true);
  for (GameObject* f : fixed) f->SetActive(true);
  for (size_t i = 0; i < buttons.size(); ++i) showState(i);
}

void DialLock::hide() {
  for (GameObject* b : buttons) b->SetActive(false);
  for (GameObject* f : fixed) f->SetActive(false);
}

void DialLock::showState(size_t i) {
  int s = SaveData::Instance().*states[i];
  if (s < 0 || s >= static_cast<int>(sprites.size())) return;  // a damaged save: keep the picture
  buttons[i]->image()->sprite = sprites[static_cast<size_t>(s)];
}

}  // namespace tv

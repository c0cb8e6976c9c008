#pragma once
// Tweens and sequences, evaluated from the engine's one real-time clock.

#include <functional>
#include <vector>

#include "platform/Ease.h"
#include "platform/GameObject.h"

namespace tv {

// A tween not yet started: what it animates, for how long, with which curve.
// Start values are taken when the tween starts, so a tween in a sequence starts
// from wherever the previous one left its target.
struct [[nodiscard]] Tween {
  float duration = 0;
  Ease ease = Ease::Linear;
  // Called at the start; returns the function that applies an eased progress.
  std::function<std::function<void(float)>()> begin;
  std::function<void()> complete;
  // What it animates (an object, a group, an image or a text), so its tweens can be stopped.
  const void* target = nullptr;

  Tween& setEase(Ease e) {
    ease = e;
    return *this;
  }
  Tween& onComplete(std::function<void()> fn) {
    complete = std::move(fn);
    return *this;
  }
  // Starts now (or after `delay` seconds).
  void play(double delay = 0) const;
};

Tween fadeGroup(CanvasGroup& group, float to, float duration);
Tween fadeImage(Image& image, float to, float duration);
Tween fadeText(Text& text, float to, float duration);
Tween moveTo(GameObject& obj, Vec2 worldTo, float duration);
Tween moveLocalTo(GameObject& obj, Vec2 localTo, float duration);
Tween moveLocalX(GameObject& obj, float x, float duration);
Tween moveLocalY(GameObject& obj, float y, float duration);
Tween scaleTo(GameObject& obj, Vec2 to, float duration);

// Stops every tween of `target` where it stands, running or still to start; none completes.
void killTweens(const void* target);

// Tweens placed one after another (append) or alongside the last appended one (join).
class [[nodiscard]] Sequence {
 public:
  Sequence& append(Tween tween);
  Sequence& join(Tween tween);
  Sequence& appendInterval(float seconds);
  Sequence& appendCallback(std::function<void()> fn);
  Sequence& onComplete(std::function<void()> fn);
  void play() const;

 private:
  struct Item {
    double start;
    Tween tween;
  };
  std::vector<Item> items_;
  double lastStart_ = 0;
  double end_ = 0;
  std::function<void()> complete_;
};

}  // namespace tv

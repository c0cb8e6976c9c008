/*
 * Builds tweens that carry one value of an object to a target, and sequences that place tweens on
 * a timeline. The factories only pack closures into a Tween; nothing is scheduled until play
 * passes it to the engine. A Sequence stores a start offset with each item and hands it over as
 * the delay. The closures hold references, so the object must stay alive while they can still run.
 */
#include "platform/Tween.h"

#include <algorithm>

#include "platform/Engine.h"

namespace tv {

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

// A tween of one value: read where it stands as the tween starts, then written on its way to `to`.
template <class T, class Get, class Set>
Tween valueTween(const void* target, float duration, T to, Get get, Set set) {
  Tween s;
  s.duration = duration;
  s.target = target;
  // The start value is read when begin is called, not when the tween is built, so it includes
  // changes made in between.
  s.begin = [to, get, set]() -> std::function<void(float)> {
    T from = get();
    return [from, to, set](float t) { set(lerp(from, to, t)); };
  };
  return s;
}
}  // namespace

void Tween::play(double delay) const { Engine::get().startTween(duration, ease, begin, complete, delay, target); }

void killTweens(const void* target) { Engine::get().killTweens(target); }

Tween fadeGroup(CanvasGroup& g, float to, float duration) {
  return valueTween(
      &g, duration, to, [&g] { return g.alpha; }, [&g](float v) { g.alpha = v; });
}

Tween fadeImage(Image& img, float to, float duration) {
  return valueTween(
      &img, duration, to, [&img] { return img.color.a; }, [&img](float v) { img.color.a = v; });
}

Tween fadeText(Text& txt, float to, float duration) {
  return valueTween(
      &txt, duration, to, [&txt] { return txt.color.a; }, [&txt](float v) { txt.color.a = v; });
}

Tween moveTo(GameObject& o, Vec2 to, float duration) {
  return valueTween(
      &o, duration, to, [&o] { return o.position(); }, [&o](Vec2 v) { o.setPosition(v); });
}

Tween moveLocalTo(GameObject& o, Vec2 to, float duration) {
  return valueTween(
      &o, duration, to, [&o] { return o.localPosition; }, [&o](Vec2 v) { o.localPosition = v; });
}

Tween moveLocalX(GameObject& o, float x, float duration) {
  return valueTween(
      &o, duration, x, [&o] { return o.localPosition.x; }, [&o](float v) { o.localPosition.x = v; });
}

Tween moveLocalY(GameObject& o, float y, float duration) {
  return valueTween(
      &o, duration, y, [&o] { return o.localPosition.y; }, [&o](float v) { o.localPosition.y = v; });
}

Tween scaleTo(GameObject& o, Vec2 to, float duration) {
  return valueTween(
      &o, duration, to, [&o] { return o.localScale; }, [&o](Vec2 v) { o.localScale = v; });
}

// Starts at the current end: with end_ at 0.5, a 0.3 s tween starts at 0.5 and moves end_ to 0.8.
Sequence& Sequence::append(Tween s) {
  lastStart_ = end_;
  end_ = lastStart_ + s.duration;
  items_.push_back({lastStart_, std::move(s)});
  return *this;
}

// Starts together with the latest item. With lastStart_ 0.5 and end_ 0.8, joining 0.2 s leaves the
// end at 0.8, while 0.6 s moves it to 1.1.
Sequence& Sequence::join(Tween s) {
  end_ = std::max(end_, lastStart_ + s.duration);
  items_.push_back({lastStart_, std::move(s)});
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  end_ += seconds;
  // A join after the interval thus starts after the pause, not beside the earlier tween.
  lastStart_ = end_;
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
  Tween s;
  s.begin = [] { return [](float) {}; };
  s.complete = std::move(fn);
  // end_ stays put, so the next append starts at the callback's own time.
  lastStart_ = end_;
  items_.push_back({end_, std::move(s)});
  return *this;
}

Sequence& Sequence::onComplete(std::function<void()> fn) {
  complete_ = std::move(fn);
  return *this;
}

void Sequence::play() const {
  for (const auto& it : items_) it.tween.play(it.start);
  // Timed from end_ rather than from the last item, so a trailing interval also holds it back.
  if (complete_) Engine::get().delay(end_, complete_);
}

}  // namespace tv

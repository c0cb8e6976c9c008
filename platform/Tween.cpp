/*
 * Builds tweens as plain descriptions and hands them to the engine, which runs them. Each factory
 * stores a begin function that reads the starting value and returns a second function applying the
 * progress, so nothing is read or changed until begin is called. A Sequence only works out start
 * times while it is built; play passes its items to the engine with those times as delays.
 */
#include "platform/Tween.h"

#include <algorithm>

#include "platform/Engine.h"

namespace tv {

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

Tween tween(const void* target, float duration, std::function<std::function<void(float)>()> begin) {
  Tween s;
  s.duration = duration;
  s.begin = std::move(begin);
  s.target = target;
  return s;
}
}  // namespace

void Tween::play(double delay) const { Engine::get().startTween(duration, ease, begin, complete, delay, target); }

void killTweens(const void* target) { Engine::get().killTweens(target); }

Tween fadeGroup(CanvasGroup& g, float to, float duration) {
  // The group is captured by reference, so it must outlive the tween or have its tweens killed
  // first; the other factories work alike.
  return tween(&g, duration, [&g, to]() -> std::function<void(float)> {
    float from = g.alpha;
    return [&g, from, to](float t) { g.alpha = lerp(from, to, t); };
  });
}

Tween fadeImage(Image& img, float to, float duration) {
  return tween(&img, duration, [&img, to]() -> std::function<void(float)> {
    float from = img.color.a;
    return [&img, from, to](float t) { img.color.a = lerp(from, to, t); };
  });
}

Tween fadeText(Text& txt, float to, float duration) {
  return tween(&txt, duration, [&txt, to]() -> std::function<void(float)> {
    float from = txt.color.a;
    return [&txt, from, to](float t) { txt.color.a = lerp(from, to, t); };
  });
}

Tween moveTo(GameObject& o, Vec2 to, float duration) {
  return tween(&o, duration, [&o, to]() -> std::function<void(float)> {
    Vec2 from = o.position();
    return [&o, from, to](float t) { o.setPosition(lerp(from, to, t)); };
  });
}

Tween moveLocalTo(GameObject& o, Vec2 to, float duration) {
  return tween(&o, duration, [&o, to]() -> std::function<void(float)> {
    Vec2 from = o.localPosition;
    return [&o, from, to](float t) { o.localPosition = lerp(from, to, t); };
  });
}

Tween moveLocalX(GameObject& o, float x, float duration) {
  return tween(&o, duration, [&o, x]() -> std::function<void(float)> {
    float from = o.localPosition.x;
    return [&o, from, x](float t) { o.localPosition.x = lerp(from, x, t); };
  });
}

Tween moveLocalY(GameObject& o, float y, float duration) {
  return tween(&o, duration, [&o, y]() -> std::function<void(float)> {
    float from = o.localPosition.y;
    return [&o, from, y](float t) { o.localPosition.y = lerp(from, y, t); };
  });
}

Tween scaleTo(GameObject& o, Vec2 to, float duration) {
  return tween(&o, duration, [&o, to]() -> std::function<void(float)> {
    Vec2 from = o.localScale;
    return [&o, from, to](float t) { o.localScale = lerp(from, to, t); };
  });
}

Sequence& Sequence::append(Tween s) {
  // Starts where everything so far ends: appending 0.15 s and then 0.5 s gives starts of 0 and
  // 0.15 and an end of 0.65.
  lastStart_ = end_;
  end_ = lastStart_ + s.duration;
  items_.push_back({lastStart_, std::move(s)});
  return *this;
}

Sequence& Sequence::join(Tween s) {
  // Shares the start of the last item; max keeps the end when the joined tween is shorter, as with
  // 0.2 s beside 0.5 s.
  end_ = std::max(end_, lastStart_ + s.duration);
  items_.push_back({lastStart_, std::move(s)});
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  end_ += seconds;
  // A join after the gap starts at its end, not beside the tween before it.
  lastStart_ = end_;
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
  Tween s;
  // A tween of zero length whose step does nothing; only its completion matters, and end_ stays
  // put.
  s.begin = [] { return [](float) {}; };
  s.complete = std::move(fn);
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
  // Runs on its own delay, not as part of the last tween, so a sequence of intervals alone still
  // completes.
  if (complete_) Engine::get().delay(end_, complete_);
}

}  // namespace tv

/*
 * Converts between world units and view pixels, and gives each drawable object of the engine's
 * ordered list its pixel rectangle and alpha.
 */
#include "platform/DrawList.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace tv {

ScreenMap::ScreenMap(const Engine& e, float x, float y, float w, float h) : view_{x, y, w, h} {
  const float ortho = e.scene() && e.scene()->camera ? e.scene()->camera->orthographicSize : kGameScreen.y / 2;
  // orthographicSize is half the visible height: a view 1000 pixels high with size 250 gives 2
  // pixels a unit.
  k_ = h / (2 * ortho);
}

ScreenRect ScreenMap::toScreen(Vec2 c, Vec2 s) const {
  return {view_.x + view_.w / 2.0f + (c.x - s.x / 2) * k_, view_.y + view_.h / 2.0f - (c.y + s.y / 2) * k_, s.x * k_,
          s.y * k_};
}

Vec2 ScreenMap::toWorld(float px, float py) const {
  return {(px - view_.x - view_.w / 2.0f) / k_, (view_.h / 2.0f - (py - view_.y)) / k_};
}

ScreenRect ScreenMap::gameStrip() const {
  return {view_.x + view_.w / 2.0f - kGameScreen.x / 2 * k_, view_.y, kGameScreen.x * k_, view_.h};
}

std::vector<DrawItem> drawList(const Engine& e, const ScreenMap& map) {
  std::vector<DrawItem> out;
  for (GameObject* o : e.drawList()) {
    if (!o->image() && !o->text()) continue;
    float alpha = 1;
    // The walk starts at the object itself, so its own group counts too: 0.5 under 0.5 gives 0.25.
    for (const GameObject* a = o; a; a = a->parent())
      if (a->group()) alpha *= a->group()->alpha;
    out.push_back({o, o->image(), o->text(), map.toScreen(o->position(), o->worldSize()), alpha});
  }
  return out;
}

}  // namespace tv

#pragma once
// The table the pictures are drawn to, assets/art/places.json (written by `torvanel_views
// --places`, held to the game by the pictures.places test): where the game puts each hotspot and
// lock button on each picture. A view's test checks what the game placed against it rather than
// typing the rectangles again.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/GameObject.h"
#include "platform/Json.h"

namespace tv::test {

inline const Json& placesTable() {
  static const Json table = [] {
    std::ifstream in(TV_SOURCE_DIR "/assets/art/places.json");
    std::ostringstream text;
    text << in.rdbuf();
    return Json::parse(text.str()).value_or(Json::object());
  }();
  return table;
}

// The rectangles the table has for `picture`; null when the walk of the views never shows it.
inline const Json* placesOn(const std::string& picture) {
  const Json* views = placesTable().get("views");
  return views ? views->get(picture) : nullptr;
}

// `o` lies where the table puts it on `picture`, its centre taken from `origin` (a wall's hotspots
// from their wall's picture).
inline void expectPlacedAsDrawn(const GameObject& o, const std::string& picture, Vec2 origin = {}) {
  const Json* on = placesOn(picture);
  ASSERT_NE(on, nullptr) << picture << " is not in assets/art/places.json";
  const Json* at = on->get(o.name);
  ASSERT_NE(at, nullptr) << o.name << " has no place on " << picture << " in assets/art/places.json";
  ASSERT_EQ(at->items().size(), 4u);
  const Vec2 c = o.position(), s = o.worldSize();
  const float got[] = {c.x - origin.x, c.y - origin.y, s.x, s.y};
  for (size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(got[i], at->items()[i].asDouble(), 0.01)
        << o.name << " on " << picture << ", [x, y, w, h][" << i << "]";
}

}  // namespace tv::test

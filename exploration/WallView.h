#pragma once
// What the four walls share: a full-screen picture on the wall's canvas with its hotspots
// as children, so that a turn slides them together.

#include <functional>
#include <vector>

#include "platform/GameObject.h"

namespace tv {

// The wall picture "<name>" centred on its canvas.
GameObject& buildWallPicture(GameObject& canvas, const char* name);
// An invisible tap rectangle centred on (x, y) of the picture.
GameObject& buildWallHotspot(GameObject& picture, const char* name, float x, float y, float w, float h,
                             std::function<void()> onTap);
// White, faintly visible in a development build and invisible otherwise; tappable either way.
void tintWallHotspots(const std::vector<GameObject*>& hotspots);

}  // namespace tv

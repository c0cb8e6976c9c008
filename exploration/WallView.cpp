/*
 * Builds the object tree of one wall, with transparent buttons under a full-screen picture, and
 * retints those buttons to suit the build.
 */
#include "exploration/WallView.h"

#include "platform/Device.h"
#include "platform/Engine.h"

namespace tv {

GameObject& buildWallPicture(GameObject& canvas, const char* name) {
  GameObject& p = canvas.addChild(name);
  p.size = kGameScreen;
  p.addImage();
  return p;
}

GameObject& buildWallHotspot(GameObject& picture, const char* name, float x, float y, float w, float h,
                             std::function<void()> onTap) {
  GameObject& b = picture.addChild(name);
  b.localPosition = {x, y};
  b.size = {w, h};
  b.addImage().color = {1, 1, 1, 0};
  b.addButton(std::move(onTap));
  return b;
}

void tintWallHotspots(const std::vector<GameObject*>& hotspots) {
  // Hotspots are created with alpha 0, so tap areas become visible only once this has run in a
  // development build.
  float a = device().developmentBuild ? 0.3f : 0.0f;
  for (GameObject* h : hotspots) h->image()->color = {1, 1, 1, a};
}

}  // namespace tv

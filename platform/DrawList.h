#pragma once
// The scene as the screen shows it: what is drawn, back to front, placed in the pixels of the
// rectangle the phone screen fills. The window's renderer, the page and the headless screenshot
// all draw this one list.

#include <vector>

#include "platform/Types.h"

namespace tv {

class Engine;
class GameObject;
struct Image;
struct Text;

// A rectangle in pixels: its top-left corner and its size.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
};

// World units to the pixels of a view: the camera's height fills the view, the world's origin at
// its centre, y down on the screen.
class ScreenMap {
 public:
  ScreenMap(const Engine& e, float x, float y, float w, float h);
  // Pixels a world unit.
  float scale() const { return k_; }
  // A world rectangle (centre and size) on the screen.
  ScreenRect toScreen(Vec2 centre, Vec2 size) const;
  Vec2 toWorld(float px, float py) const;
  // The 578 units the game is drawn for, the view's whole height: beside it lies what the screen
  // does not show (the walls not faced).
  ScreenRect gameStrip() const;
  const ScreenRect& view() const { return view_; }

 private:
  ScreenRect view_;
  float k_;
};

struct DrawItem {
  GameObject* object;
  const Image* image;  // null for a text alone
  const Text* text;    // null for a picture or a plain box alone
  ScreenRect rect;
  float alpha;  // its canvas groups' alphas together; the image's and the text's own come on top
};

// Every active picture, plain box and text of the scene in drawing order.
std::vector<DrawItem> drawList(const Engine& e, const ScreenMap& map);

}  // namespace tv

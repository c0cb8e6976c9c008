#include "scenes/SceneKit.h"

#include "platform/Device.h"
#include "platform/Engine.h"

namespace tv {

namespace {
constexpr Color kButtonFace{1, 1, 1, 0.92f};
constexpr Color kCaption{0.16f, 0.2f, 0.28f, 1};
}  // namespace

bool isTallScreen() {
  const Device& d = device();
  return static_cast<double>(d.screenWidth) / d.screenHeight <= 0.55;
}

GameObject& addSceneCanvas(Scene& scene, const std::string& name, int order) {
  GameObject& c = scene.add(name);
  c.addCanvas().sortingOrder = order;
  c.addGroup();
  c.size = {578, 1028};
  return c;
}

GameObject& addPanel(GameObject& parent, const std::string& name, Color color, const std::string& sprite) {
  GameObject& p = parent.addChild(name);
  p.size = {578, 1028};
  p.addImage(sprite).color = color;
  return p;
}

GameObject& addWindow(GameObject& parent, const std::string& name, Vec2 size) {
  GameObject& w = parent.addChild(name);
  w.size = size;
  w.addImage().color = kWindowColor;
  return w;
}

GameObject& addLabel(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
                     float fontSize) {
  GameObject& l = parent.addChild(name);
  l.localPosition = pos;
  l.size = size;
  Text& t = l.addText(text);
  t.fontSize = fontSize;
  t.color = kCaption;
  return l;
}

GameObject& addTextButton(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& caption,
                          std::function<void()> onClick) {
  GameObject& b = parent.addChild(name);
  b.localPosition = pos;
  b.size = size;
  b.addImage().color = kButtonFace;
  b.addButton(std::move(onClick));
  addLabel(b, name + "Label", {0, 0}, size, caption, size.y >= 70 ? 30 : 24);
  return b;
}

GameObject& addSpriteButton(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite,
                            std::function<void()> onClick) {
  GameObject& b = parent.addChild(name);
  b.localPosition = pos;
  b.size = size;
  b.addImage(sprite);
  b.addButton(std::move(onClick));
  return b;
}

void setTakesInput(CanvasGroup& group, bool on) {
  group.interactable = on;
  group.blocksRaycasts = on;
}

}  // namespace tv

/*
 * Builds the tree of scene objects and derives world geometry from it. Each object owns its
 * children and holds at most one of each built-in component. World position, scale and size are
 * worked out up the parent chain on every call, so moving an ancestor needs no update below it.
 */
#include "platform/GameObject.h"

#include <cmath>

namespace tv {

GameObject::GameObject(std::string objName, GameObject* parent) : name(std::move(objName)), parent_(parent) {}

GameObject& GameObject::addChild(std::string childName) {
  children_.push_back(std::make_unique<GameObject>(std::move(childName), this));
  return *children_.back();
}

void GameObject::destroyChild(GameObject* child) {
  // A pointer that is not a direct child matches nothing and leaves the tree unchanged.
  std::erase_if(children_, [child](const std::unique_ptr<GameObject>& c) { return c.get() == child; });
}

GameObject* GameObject::findChild(const std::string& childName) const {
  for (const auto& c : children_)
    if (c->name == childName) return c.get();
  return nullptr;
}

GameObject* GameObject::findDescendant(const std::string& objName) {
  if (name == objName) return this;
  for (const auto& c : children_)
    if (GameObject* hit = c->findDescendant(objName)) return hit;
  return nullptr;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

Vec2 GameObject::lossyScale() const {
  Vec2 s = localScale;
  for (const GameObject* p = parent_; p; p = p->parent_) {
    s.x *= p->localScale.x;
    s.y *= p->localScale.y;
  }
  return s;
}

Vec2 GameObject::position() const {
  if (!parent_) return localPosition;
  Vec2 pp = parent_->position();
  Vec2 ps = parent_->lossyScale();
  // With the parent at (100, 0) and scale 2, a local (10, 5) lands at (120, 10).
  return {pp.x + localPosition.x * ps.x, pp.y + localPosition.y * ps.y};
}

void GameObject::setPosition(Vec2 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  Vec2 pp = parent_->position();
  Vec2 ps = parent_->lossyScale();
  // Inverts position(). On an axis with zero scale no local value could reach the point, so 0 is
  // stored instead of dividing.
  localPosition = {ps.x != 0 ? (world.x - pp.x) / ps.x : 0, ps.y != 0 ? (world.y - pp.y) / ps.y : 0};
}

Vec2 GameObject::worldSize() const {
  Vec2 s = lossyScale();
  // A mirrored object has negative scale; without fabs its size would be negative and contains()
  // could never match.
  return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

bool GameObject::contains(Vec2 p) const {
  Vec2 c = position();
  Vec2 s = worldSize();
  return p.x >= c.x - s.x / 2 && p.x <= c.x + s.x / 2 && p.y >= c.y - s.y / 2 && p.y <= c.y + s.y / 2;
}

// Adding a component again replaces the old one and invalidates references to it, as with the
// other components below.
Canvas& GameObject::addCanvas() {
  canvas_ = std::make_unique<Canvas>();
  return *canvas_;
}
CanvasGroup& GameObject::addGroup() {
  group_ = std::make_unique<CanvasGroup>();
  return *group_;
}
Image& GameObject::addImage(std::string sprite) {
  image_ = std::make_unique<Image>();
  image_->sprite = std::move(sprite);
  return *image_;
}
Button& GameObject::addButton(std::function<void()> onClick) {
  button_ = std::make_unique<Button>();
  button_->onClick = std::move(onClick);
  return *button_;
}
Text& GameObject::addText(std::string t) {
  text_ = std::make_unique<Text>();
  text_->text = std::move(t);
  return *text_;
}
Camera& GameObject::addCamera() {
  camera_ = std::make_unique<Camera>();
  return *camera_;
}

void visitTree(GameObject& obj, const std::function<void(GameObject&)>& fn) {
  // fn runs before the children are walked, so children it adds to obj are visited too.
  fn(obj);
  for (const auto& c : obj.children()) visitTree(*c, fn);
}

}  // namespace tv

#pragma once
// Scene objects and their components: the little UI engine every scene is made of.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace tv {

class GameObject;

// A UI canvas: drawn in sortingOrder, hit-tested only while enabled.
struct Canvas {
  bool enabled = true;
  Vec2 referenceResolution = kGameScreen;
  int sortingOrder = 0;
};

// Alpha, interactable and blocks-input for an object and everything below it.
struct CanvasGroup {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

struct Image {
  std::string sprite;  // empty: a plain rectangle of `color`
  Color color;
  bool raycastTarget = true;
};

struct Button {
  bool interactable = true;
  std::function<void()> onClick;
};

enum class TextAlign { Left, Center, Right };

struct Text {
  std::string text;
  float fontSize = 24;
  Color color{0, 0, 0, 1};
  TextAlign align = TextAlign::Center;
  float lineSpacing = 1.3f;
};

struct Camera {
  float orthographicSize = kGameScreen.y / 2;
};

// A script attached to an object. The engine calls Start once when the scene starts,
// OnApplicationPause when the app goes to the background or comes back, and OnScreenResized
// when the screen changes its size (the device's width and height are the new ones then).
class Behaviour {
 public:
  virtual ~Behaviour() = default;
  virtual void Start() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnScreenResized() {}
  GameObject* gameObject = nullptr;
};

class GameObject {
 public:
  explicit GameObject(std::string name, GameObject* parent = nullptr);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject& addChild(std::string childName);
  GameObject* findChild(const std::string& childName) const;  // direct children only
  // Removes a direct child with everything below it; pointers to them become invalid.
  void destroyChild(GameObject* child);
  GameObject* findDescendant(const std::string& objName);  // this or below, tree order

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active) { active_ = active; }

  // Rectangle transform. Positions are centres; size is unscaled.
  Vec2 localPosition;
  Vec2 localScale{1, 1};
  Vec2 size{100, 100};
  Vec2 position() const;
  void setPosition(Vec2 world);
  Vec2 lossyScale() const;
  Vec2 worldSize() const;
  bool contains(Vec2 world) const;

  Canvas* canvas() const { return canvas_.get(); }
  CanvasGroup* group() const { return group_.get(); }
  Image* image() const { return image_.get(); }
  Button* button() const { return button_.get(); }
  Text* text() const { return text_.get(); }
  Camera* camera() const { return camera_.get(); }

  Canvas& addCanvas();
  CanvasGroup& addGroup();
  Image& addImage(std::string sprite = {});
  Button& addButton(std::function<void()> onClick);
  Text& addText(std::string text);
  Camera& addCamera();

  template <class T, class... Args>
  T& addBehaviour(Args&&... args) {
    auto b = std::make_unique<T>(std::forward<Args>(args)...);
    b->gameObject = this;
    T& ref = *b;
    behaviours_.push_back(std::move(b));
    return ref;
  }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

 private:
  GameObject* parent_;
  bool active_ = true;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<CanvasGroup> group_;
  std::unique_ptr<Image> image_;
  std::unique_ptr<Button> button_;
  std::unique_ptr<Text> text_;
  std::unique_ptr<Camera> camera_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

// Visits an object and its descendants in tree order.
void visitTree(GameObject& obj, const std::function<void(GameObject&)>& fn);

}  // namespace tv

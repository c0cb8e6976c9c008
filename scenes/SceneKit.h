#pragma once
// Builders shared by the scenes around the game and the game's overlays: full-screen canvases,
// panels, captioned buttons, the input state of a canvas group and the tall-screen rule.

#include <functional>
#include <string>

#include "platform/GameObject.h"

namespace tv {

class Scene;

// Phones narrower than 0.55 (width / height) show more height: a larger camera and taller canvases.
bool isTallScreen();
inline constexpr float kTallCameraSize = 627.13f;
inline constexpr Vec2 kTallReferenceResolution{578, 1254.26f};

// A full-screen canvas with its canvas group, drawn in `order`.
GameObject& addSceneCanvas(Scene& scene, const std::string& name, int order);

// A full-screen picture; it swallows every tap aimed at what lies beneath.
GameObject& addPanel(GameObject& parent, const std::string& name, Color color, const std::string& sprite = {});

// The backing of a prompt: a dim full-screen panel under a light window of `size`.
inline constexpr Color kDimColor{0, 0, 0, 0.6f};
inline constexpr Color kWindowColor{0.98f, 0.96f, 0.9f, 1};
GameObject& addWindow(GameObject& parent, const std::string& name, Vec2 size);

// A text without a picture of its own (taps pass through it to its parent's picture).
GameObject& addLabel(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
                     float fontSize = 28);

// A button with a plain face and a caption as its child "<name>Label".
GameObject& addTextButton(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& caption,
                          std::function<void()> onClick);

// A button drawn by a sprite.
GameObject& addSpriteButton(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite,
                            std::function<void()> onClick);

// A group takes taps (interactable and blocking) or lets them through untouched.
void setTakesInput(CanvasGroup& group, bool on);

}  // namespace tv

#pragma once
// Builders shared by the scenes around the game and the game's overlays: full-screen canvases,
// panels, captioned buttons, the input state of a canvas group and the tall-screen rule.

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/GameObject.h"

namespace tv {

class Scene;

// Phones narrower than 0.55 (width / height) show more height: a larger camera and taller canvases.
bool isTallScreen();
inline constexpr float kTallCameraSize = 627.13f;
inline constexpr Vec2 kTallReferenceResolution{kGameScreen.x, 1254.26f};
// The camera of a tall screen: 627.13, or more where the screen is so narrow that 627.13 would cut
// the sides of the 578-unit-wide pictures and put the wall arrows off the screen.
float tallCameraSize();
// The scalers' reference resolution that goes with it: 578 wide, the camera's whole height.
Vec2 tallReferenceResolution();

// The scene's camera ("Main Camera"): 514, or a little more on a screen a little narrower than 9:16,
// so that the whole width shows there too; the directors apply the tall rule over it.
Camera& addSceneCamera(Scene& scene);

// The camera and the canvases' scalers for the screen as it is now: the tall rule on a tall phone,
// else the 9:16 one. The directors apply it as their scene starts and whenever the screen resizes.
void fitScreen(Camera& camera, std::initializer_list<GameObject*> canvases);
// A canvas's scaler alone.
void fitCanvas(GameObject& canvas);
// Keeps a full-screen sheet the size sheetSize() gives, now and as the screen resizes.
void fitSheet(GameObject& sheet);

// What the screen shows in world units: 578 wide, taller on tall phones.
Vec2 visibleScreenSize();
// A full-screen sheet's size: the whole screen on every phone, never less than a tall screen's.
Vec2 sheetSize();

// A full-screen canvas with its canvas group, drawn in `order`.
GameObject& addSceneCanvas(Scene& scene, const std::string& name, int order);

// A plain colour over the whole visible screen; it swallows every tap aimed at what lies beneath.
GameObject& addPanel(GameObject& parent, const std::string& name, Color color);

// A full-screen picture drawn for the 9:16 screen; on taller phones bands of its top and bottom edge
// colours ("<name>Top", "<name>Bottom") carry it on to the screen's edges. Like a panel, it swallows taps.
GameObject& addBackdrop(GameObject& parent, const std::string& name, const std::string& sprite, Color top,
                        Color bottom);
inline constexpr Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// The dim full-screen panel behind a prompt's window.
inline constexpr Color kDimColor{0, 0, 0, 0.6f};
// A prompt's window drawn by its picture.
GameObject& addWindow(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite);

// A text without a picture of its own (taps pass through it to its parent's picture).
GameObject& addLabel(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
                     float fontSize = 28);

// A button with a plain face and a caption as its child "<name>Label", for a button that has no picture.
GameObject& addTextButton(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& caption,
                          std::function<void()> onClick);

// A button drawn by a sprite.
GameObject& addSpriteButton(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite,
                            std::function<void()> onClick);

// A group takes taps (interactable and blocking) or lets them through untouched.
void setTakesInput(CanvasGroup& group, bool on);

// The sand along the bottom edge of the title's and the result's pictures.
inline constexpr Color kSandEdge = rgb(239, 203, 134);

// Builds the scenes around the game (the title, the result) alike: the camera first, then
// full-screen canvases, each handed to the director that fits it to the screen and, where the
// controller shows and hides it, to the controller; prompts on them, and the white the scene
// fades in from, drawn over everything else.
class SceneBuilder {
 public:
  explicit SceneBuilder(Scene& scene) : scene_(scene), camera_(addSceneCamera(scene)) {}

  Camera& camera() { return camera_; }
  // A canvas drawn in `order`, kept in the director's field `fitted` and the controller's `shown`.
  GameObject& canvas(const std::string& name, int order, GameObject*& fitted, CanvasGroup** shown = nullptr);
  // A canvas whose backdrop picture `sprite` is carried on to tall screens' edges in `top` and `bottom`.
  GameObject& backdrop(const std::string& name, const std::string& backdrop, const std::string& sprite, Color top,
                       Color bottom, GameObject*& fitted);
  // A prompt's canvas: the dim panel "<key>Bg" and the window "<key>Window" drawn by `picture`,
  // which gets the prompt's text and buttons; hands back the window.
  GameObject& prompt(const std::string& name, int order, const std::string& key, Vec2 pos, Vec2 size,
                     const std::string& picture, GameObject*& fitted, CanvasGroup*& shown);
  // The white over the whole scene ("<name>", its picture `image`) that the scene fades in from.
  GameObject& white(const std::string& name, const std::string& image, GameObject*& fitted, CanvasGroup*& shown);

 private:
  Scene& scene_;
  Camera& camera_;
};

// Fades a prompt in. From its first frame it keeps taps away from what lies beneath; its own
// buttons answer a second after it starts to show, so a tap meant for what was there before
// cannot answer it.
void fadeInPrompt(CanvasGroup& group, float duration);

}  // namespace tv

/*
 * Works out how much of the world the current screen shows and builds canvases, panels, pictures
 * and buttons to match. The aspect ratio picks the tall or the 9:16 rule, and that choice sets the
 * camera's half height, the canvases' reference resolution and the visible size, so the three must
 * change together. Objects that have to follow the screen go through keepFitted, which sizes them
 * once and again on each resize. SceneBuilder composes the free functions and hands the results
 * out through the caller's pointers.
 */
#include "scenes/SceneKit.h"

#include <algorithm>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Tween.h"

namespace tv {

namespace {
// the artist's dark ink, for texts and the rim of the drawn buttons
constexpr Color kInk{0.23f, 0.16f, 0.13f, 1};
constexpr Color kButtonFace{1, 0.97f, 0.9f, 1};
constexpr float kRim = 4;

// Half the height that shows the whole width on this screen.
float fitsWidth() {
  const Device& d = device();
  return kGameScreen.x / 2 * static_cast<float>(d.screenHeight) / static_cast<float>(d.screenWidth);
}

// At 1080 x 1920 the width needs only 513.8, so 514 holds; a ratio of 0.56 needs 516.1 and gets
// it.
float wideCameraSize() { return std::max(kGameScreen.y / 2, fitsWidth()); }

// Keeps its object fitted to the screen as the screen changes.
class ScreenFit : public Behaviour {
 public:
  explicit ScreenFit(std::function<void(GameObject&)> fit) : fit_(std::move(fit)) {}
  void OnScreenResized() override { fit_(*gameObject); }

 private:
  std::function<void(GameObject&)> fit_;
};

// Fits the object now and on every resize.
void keepFitted(GameObject& o, std::function<void(GameObject&)> fit) {
  // The first fit has to come before the move, which leaves fit in an unspecified state.
  fit(o);
  o.addBehaviour<ScreenFit>(std::move(fit));
}

// A backdrop's bands above and below its picture, made when the screen first needs them.
void fitBands(GameObject& p, Color top, Color bottom) {
  // A visible height of 1254.26 gives bands of 113.13. The visible height is never below 1028, so
  // the band is never negative.
  const float band = (visibleScreenSize().y - kGameScreen.y) / 2;
  for (const bool above : {true, false}) {
    const std::string name = p.name + (above ? "Top" : "Bottom");
    GameObject* b = p.findChild(name);
    // Without a gap, a band that was never made needs no hiding; one made earlier goes on to be
    // switched off below.
    if (!b && band <= 0) continue;
    if (!b) {
      b = &p.addChild(name);
      b->addImage().color = above ? top : bottom;
    }
    b->SetActive(band > 0);
    b->size = {kGameScreen.x, band};
    // For a band of 113.13 the centre lies at 570.57, so it runs from the picture's edge at 514 to
    // 627.13.
    b->localPosition = {0, (above ? 1 : -1) * (kGameScreen.y + band) / 2};
  }
}
}  // namespace

bool isTallScreen() {
  const Device& d = device();
  // The cast avoids an integer division, which would give 0 on a portrait screen and make 9:16
  // (0.5625) count as tall.
  return static_cast<double>(d.screenWidth) / d.screenHeight <= 0.55;
}

// A screen a touch wider than the tall layout (390 x 844, 1080 x 2340) would show the pictures'
// edges as hairlines down both sides: within two units of the width, the camera fits the width.
float tallCameraSize() {
  const float fit = fitsWidth();
  // For 390 x 844, fit is 625.43; widened by 2/578 it is 627.59, above 627.13, so 625.43 is
  // returned. For 1080 x 2160 the two are 578 and 580, so 627.13 stays.
  return fit * (1 + 2 / kGameScreen.x) > kTallCameraSize ? fit : kTallCameraSize;
}

// 1080 x 2400 gives a height of 1284.4; where the camera drops to 625.43, the height stays at
// 1254.26.
Vec2 tallReferenceResolution() { return {kGameScreen.x, std::max(kTallReferenceResolution.y, 2 * tallCameraSize())}; }

Camera& addSceneCamera(Scene& scene) {
  Camera& c = scene.add("Main Camera").addCamera();
  c.orthographicSize = wideCameraSize();
  scene.camera = &c;
  return c;
}

void fitCanvas(GameObject& canvas) {
  canvas.canvas()->referenceResolution = isTallScreen() ? tallReferenceResolution() : kGameScreen;
}

void fitScreen(Camera& camera, std::initializer_list<GameObject*> canvases) {
  camera.orthographicSize = isTallScreen() ? tallCameraSize() : wideCameraSize();
  for (GameObject* c : canvases) fitCanvas(*c);
}

void fitSheet(GameObject& sheet) {
  keepFitted(sheet, [](GameObject& o) { o.size = sheetSize(); });
}

Vec2 visibleScreenSize() {
  return isTallScreen() ? tallReferenceResolution() : Vec2{kGameScreen.x, 2 * wideCameraSize()};
}

// At 9:16 the sheet is 1254.26 high while 1028 shows, so 226.26 of it falls outside the screen.
Vec2 sheetSize() { return {kGameScreen.x, std::max(kTallReferenceResolution.y, visibleScreenSize().y)}; }

GameObject& addSceneCanvas(Scene& scene, const std::string& name, int order) {
  GameObject& c = scene.add(name);
  c.addCanvas().sortingOrder = order;
  c.addGroup();
  c.size = kGameScreen;
  return c;
}

GameObject& addPanel(GameObject& parent, const std::string& name, Color color) {
  GameObject& p = parent.addChild(name);
  keepFitted(p, [](GameObject& o) { o.size = visibleScreenSize(); });
  p.addImage().color = color;
  return p;
}

GameObject& addBackdrop(GameObject& parent, const std::string& name, const std::string& sprite, Color top,
                        Color bottom) {
  GameObject& p = parent.addChild(name);
  p.size = kGameScreen;
  p.addImage(sprite);
  // The colours are captured by value because the function runs again on later resizes, after this
  // call has returned.
  keepFitted(p, [top, bottom](GameObject& o) { fitBands(o, top, bottom); });
  return p;
}

GameObject& addWindow(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite) {
  GameObject& w = parent.addChild(name);
  w.localPosition = pos;
  w.size = size;
  w.addImage(sprite);
  return w;
}

GameObject& addLabel(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
                     float fontSize) {
  GameObject& l = parent.addChild(name);
  l.localPosition = pos;
  l.size = size;
  Text& t = l.addText(text);
  t.fontSize = fontSize;
  t.color = kInk;
  return l;
}

GameObject& addTextButton(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& caption,
                          std::function<void()> onClick) {
  GameObject& b = parent.addChild(name);
  b.localPosition = pos;
  b.size = size;
  b.addImage().color = kInk;
  b.addButton(std::move(onClick));
  GameObject& face = b.addChild(name + "Face");
  // The rim takes 4 from each side: a 240 x 80 button gets a 232 x 72 face.
  face.size = {size.x - 2 * kRim, size.y - 2 * kRim};
  Image& f = face.addImage();
  f.color = kButtonFace;
  f.raycastTarget = false;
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

GameObject& SceneBuilder::canvas(const std::string& name, int order, GameObject*& fitted, CanvasGroup** shown) {
  GameObject& c = addSceneCanvas(scene_, name, order);
  fitted = &c;
  // A caller with no controller field to fill leaves this null, as backdrop() does.
  if (shown) *shown = c.group();
  return c;
}

GameObject& SceneBuilder::backdrop(const std::string& name, const std::string& backdrop, const std::string& sprite,
                                   Color top, Color bottom, GameObject*& fitted) {
  GameObject& c = canvas(name, 0, fitted);
  addBackdrop(c, backdrop, sprite, top, bottom);
  return c;
}

GameObject& SceneBuilder::prompt(const std::string& name, int order, const std::string& key, Vec2 pos, Vec2 size,
                                 const std::string& picture, GameObject*& fitted, CanvasGroup*& shown) {
  GameObject& c = canvas(name, order, fitted, &shown);
  addPanel(c, key + "Bg", kDimColor);
  return addWindow(c, key + "Window", pos, size, picture);
}

GameObject& SceneBuilder::white(const std::string& name, const std::string& image, GameObject*& fitted,
                                CanvasGroup*& shown) {
  // This lies above the orders 0, 10, 20 and 21 of the result scene; a canvas ordered above 40
  // would show over the white.
  constexpr int kOverAll = 40;
  GameObject& c = canvas(name, kOverAll, fitted, &shown);
  addPanel(c, image, {1, 1, 1, 1});
  return c;
}

void fadeInPrompt(CanvasGroup& group, float duration) {
  constexpr float kSettle = 1;
  group.interactable = false;
  group.blocksRaycasts = true;
  fadeGroup(group, 1, duration).play();
  // a prompt closed meanwhile stays closed
  delay(std::max(duration, kSettle), [&group] {
    // Closing a prompt with setTakesInput(group, false) clears blocksRaycasts, so the flag tells
    // whether it is still open when the wait ends. A fade of 0.18 s waits 1 s; a fade longer than
    // 1 s waits for its own end. The group is held by reference and has to exist until then.
    if (group.blocksRaycasts) setTakesInput(group, true);
  });
}

}  // namespace tv

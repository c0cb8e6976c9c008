/*
 * Lays out one canvas with a picture, a caption and a button, and animates them from a behaviour
 * on the same canvas. The builder fills the behaviour's two pointers, which Start and PressDown
 * dereference, so both must be set before Start runs. Taps arrive through the button's callback.
 */
#include "scenes/DemoScene.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Language.h"
#include "platform/Sound.h"
#include "platform/Tween.h"

namespace tv {

namespace {
class DemoController : public Behaviour {
 public:
  GameObject* picture = nullptr;
  GameObject* label = nullptr;
  int taps = 0;

  void Start() override {
    // The picture is built with alpha 0, so this makes it appear over the first second.
    fadeImage(*picture->image(), 1, 1.0f).play();
    delay(1.5, [this] { label->text()->text = tr("タップしてね"); });
  }
  void PressDown() {
    ++taps;
    sound().PlaySE("SE/SE_Common_Select");
    label->text()->text = trWith("タップ %s", {std::to_string(taps)});
    // The swell takes 0.15 s; the return starts from the size it reached and ends at 0.65 s.
    Sequence()
        .append(scaleTo(*picture, {1.2f, 1.2f}, 0.15f).setEase(Ease::OutQuad))
        .append(scaleTo(*picture, {1, 1}, 0.5f).setEase(Ease::OutElastic))
        .play();
  }
};
}  // namespace

void buildDemoScene(Scene& scene) {
  GameObject& cam = scene.add("Main Camera");
  scene.camera = &cam.addCamera();
  GameObject& canvas = scene.add("DemoCanvas");
  canvas.addCanvas();
  canvas.size = kGameScreen;
  GameObject& bg = canvas.addChild("DemoBg");
  bg.size = kGameScreen;
  bg.addImage().color = {0.55f, 0.8f, 0.95f, 1};
  GameObject& pic = canvas.addChild("DemoPicture");
  pic.size = {300, 300};
  pic.localPosition = {0, 80};
  Image& img = pic.addImage();
  img.color = {1, 0.85f, 0.3f, 0};
  GameObject& label = canvas.addChild("DemoLabel");
  label.size = {500, 60};
  label.localPosition = {0, -200};
  label.addText("Torvanel").fontSize = 32;
  auto& ctl = canvas.addBehaviour<DemoController>();
  ctl.picture = &pic;
  ctl.label = &label;
  GameObject& btn = canvas.addChild("DemoButton");
  btn.size = {240, 80};
  btn.localPosition = {0, -320};
  btn.addImage().color = {0.2f, 0.5f, 0.3f, 1};
  // The callback holds the controller by reference, so the controller must live as long as the
  // button.
  btn.addButton([&ctl] { ctl.PressDown(); });
}

}  // namespace tv

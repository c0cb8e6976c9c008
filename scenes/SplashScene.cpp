#include "scenes/SplashScene.h"

#include "platform/Engine.h"
#include "scenes/SceneKit.h"
#include "scenes/SplashDirector.h"

namespace tv {

void buildSplashScene(Scene& s) {
  GameObject& cam = s.add("Main Camera");
  s.camera = &cam.addCamera();
  GameObject& canvas = addSceneCanvas(s, "CanvasSplash", 0);
  addPanel(canvas, "SplashBg", {1, 1, 1, 1});
  addLabel(canvas, "SplashLogo", {0, 20}, {520, 90}, "Velmora Apps", 52);

  auto& director = s.add("SplashDirector").addBehaviour<SplashDirector>();
  director.cameraSplash = s.camera;
  director.CanvasSplash = &canvas;
}

}  // namespace tv

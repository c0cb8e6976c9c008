#include "scenes/SplashScene.h"

#include "platform/Engine.h"
#include "scenes/SceneKit.h"
#include "scenes/SplashDirector.h"

namespace tv {

void buildSplashScene(Scene& s) {
  addSceneCamera(s);
  GameObject& canvas = addSceneCanvas(s, "CanvasSplash", 0);
  // the logo picture is white around the maker's mark, and the white runs on to the edges of tall screens
  addPanel(canvas, "SplashBg", {1, 1, 1, 1});
  GameObject& logo = canvas.addChild("SplashLogo");
  logo.size = kGameScreen;
  logo.addImage("Splash_Logo");

  auto& director = s.add("SplashDirector").addBehaviour<SplashDirector>();
  director.cameraSplash = s.camera;
  director.CanvasSplash = &canvas;
}

}  // namespace tv

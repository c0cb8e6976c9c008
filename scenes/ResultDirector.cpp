#include "scenes/ResultDirector.h"

#include "scenes/SceneKit.h"

namespace tv {

void ResultDirector::Start() {
  if (!isTallScreen()) return;
  cameraResult->orthographicSize = kTallCameraSize;
  for (GameObject* c : {ResultBgCanvas, ResultButtonCanvas, LINECanvas, ReviewCanvas, CanvasWhiteResult})
    c->canvas()->referenceResolution = kTallReferenceResolution;
}

}  // namespace tv

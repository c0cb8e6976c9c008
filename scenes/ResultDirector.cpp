/*
 * On a tall screen, gives the result camera and the five canvases their tall sizes; other screens
 * keep theirs.
 */
#include "scenes/ResultDirector.h"

#include "scenes/SceneKit.h"

namespace tv {

void ResultDirector::Start() {
  if (!isTallScreen()) return;
  cameraResult->orthographicSize = tallCameraSize();
  for (GameObject* c : {ResultBgCanvas, ResultButtonCanvas, LINECanvas, ReviewCanvas, CanvasWhiteResult})
    c->canvas()->referenceResolution = tallReferenceResolution();
}

}  // namespace tv

/*
 * Leaves the title as built unless the screen is tall; then camera and canvases get matching
 * heights.
 */
#include "scenes/TitleDirector.h"

#include "scenes/SceneKit.h"

namespace tv {

void TitleDirector::Start() {
  if (!isTallScreen()) return;
  cameraTitle->orthographicSize = tallCameraSize();
  for (GameObject* c : {CanvasTitle, CanvasDL, CanvasReset, CanvasCredit, CanvasLoading1, CanvasATT, CanvasWhiteTitle})
    c->canvas()->referenceResolution = tallReferenceResolution();
}

}  // namespace tv

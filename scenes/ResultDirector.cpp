/*
 * Fits the result camera and its five canvases at the start and on each resize.
 */
#include "scenes/ResultDirector.h"

#include "scenes/SceneKit.h"

namespace tv {

void ResultDirector::Start() { OnScreenResized(); }

void ResultDirector::OnScreenResized() {
  fitScreen(*cameraResult, {ResultBgCanvas, ResultButtonCanvas, LINECanvas, ReviewCanvas, CanvasWhiteResult});
}

}  // namespace tv

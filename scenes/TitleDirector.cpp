/*
 * Hands the camera and the title's seven canvases to fitScreen; Start reuses the resize handler
 * for the first layout.
 */
#include "scenes/TitleDirector.h"

#include "scenes/SceneKit.h"

namespace tv {

void TitleDirector::Start() { OnScreenResized(); }

void TitleDirector::OnScreenResized() {
  fitScreen(*cameraTitle,
            {CanvasTitle, CanvasDL, CanvasReset, CanvasCredit, CanvasLoading1, CanvasATT, CanvasWhiteTitle});
}

}  // namespace tv

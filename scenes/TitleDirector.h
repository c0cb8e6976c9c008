#pragma once

#include "platform/Engine.h"

namespace tv {

// Fits the title screen to the phone, tall ones too, and again when the screen resizes.
class TitleDirector : public Behaviour {
 public:
  void Start() override;
  void OnScreenResized() override;

  Camera* cameraTitle = nullptr;
  GameObject* CanvasTitle = nullptr;
  GameObject* CanvasDL = nullptr;
  GameObject* CanvasReset = nullptr;
  GameObject* CanvasCredit = nullptr;
  GameObject* CanvasLoading1 = nullptr;
  GameObject* CanvasATT = nullptr;
  GameObject* CanvasWhiteTitle = nullptr;
};

}  // namespace tv

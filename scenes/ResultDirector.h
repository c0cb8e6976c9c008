#pragma once

#include "platform/Engine.h"

namespace tv {

// Fits the result screen to tall phones.
class ResultDirector : public Behaviour {
 public:
  void Start() override;
  void OnScreenResized() override;

  Camera* cameraResult = nullptr;
  GameObject* ResultBgCanvas = nullptr;
  GameObject* ResultButtonCanvas = nullptr;
  GameObject* LINECanvas = nullptr;
  GameObject* ReviewCanvas = nullptr;
  GameObject* CanvasWhiteResult = nullptr;
};

}  // namespace tv

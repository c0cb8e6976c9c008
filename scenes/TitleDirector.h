#pragma once

#include "platform/Engine.h"

namespace tv {

// Fits the title screen to tall phones.
class TitleDirector : public Behaviour {
 public:
  void Start() override;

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

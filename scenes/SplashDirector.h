#pragma once

#include "platform/Engine.h"

namespace tv {

// The maker's logo for 2.4 s while the app gets ready: frame rate, SDKs, the saved sound settings.
class SplashDirector : public Behaviour {
 public:
  void Start() override;
  void OnScreenResized() override;

  Camera* cameraSplash = nullptr;
  GameObject* CanvasSplash = nullptr;
};

}  // namespace tv

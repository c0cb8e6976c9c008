#pragma once

#include "platform/Engine.h"

namespace tv {

// Carries the request for the platform's tracking permission. This platform has no such
// prompt, so starting it does nothing.
class AttObjC : public Behaviour {
 public:
  void Start() override {}
};

}  // namespace tv

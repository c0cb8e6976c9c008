#pragma once

#include <memory>

#include "platform/Device.h"
#include "platform/Sound.h"

namespace tv {

// Sound through SDL_mixer; nullptr when no audio device opens.
std::unique_ptr<AudioOut> openMixerAudio();
// Links through SDL's URL opener (never a shell).
std::unique_ptr<DeviceOut> makeSdlDevice();

}  // namespace tv

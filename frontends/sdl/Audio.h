#pragma once

#include <SDL.h>

#include <memory>

#include "platform/Device.h"
#include "platform/Sound.h"

namespace tv {

// Sound through SDL_mixer; nullptr when no audio device opens. The device sleeps while nothing
// sounds.
std::unique_ptr<AudioOut> openMixerAudio();
// The main loop hands every event here first: true for the end of a sound, which lets the audio
// device sleep if it was the last one.
bool handleAudioEvent(const SDL_Event& ev);
// Links through SDL's URL opener (never a shell).
std::unique_ptr<DeviceOut> makeSdlDevice();

}  // namespace tv

#include "frontends/sdl/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>

namespace tv {

namespace {

// The event a sound's end sends from the audio thread to the main loop.
Uint32 soundEndedEvent() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

void postSoundEnded() {
  SDL_Event ev{};
  ev.type = soundEndedEvent();
  SDL_PushEvent(&ev);
}

class MixerAudio;
MixerAudio* live = nullptr;

// SDL keeps mixing silence into a paused device, waking some forty times a second; so while
// nothing sounds the main thread holds the device's lock, and its thread sleeps until a sound
// starts. It parks only between sounds, after a buffer of silence: no click, and a sound that
// starts wakes it within the buffer it would have waited for anyway.
class MixerAudio : public AudioOut {
 public:
  explicit MixerAudio(SDL_AudioDeviceID device) : device_(device) {
    live = this;
    Mix_ChannelFinished([](int) { postSoundEnded(); });
    Mix_HookMusicFinished(postSoundEnded);
    parkIfSilent();
  }
  ~MixerAudio() override {
    wake();
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [k, c] : chunks_) Mix_FreeChunk(c);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    live = nullptr;
  }

  void playEffect(const std::string& file, const std::string& path, float volume, float, bool loop) override {
    // an effect at no volume is not played at all, so that it keeps no device awake
    if (se_ == 0 || volume <= 0) return;
    Mix_Chunk* c = chunk(file);
    if (!c) return;
    wake();
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0) {
      parkIfSilent();
      return;
    }
    Mix_Volume(ch, static_cast<int>(MIX_MAX_VOLUME * volume * se_));
    channels_[path] = ch;
  }
  void fadeOutEffect(const std::string& path, float seconds) override {
    auto it = channels_.find(path);
    if (it != channels_.end() && Mix_Playing(it->second))
      Mix_FadeOutChannel(it->second, static_cast<int>(seconds * 1000));
  }
  void playMusic(const std::string& file, float volume, bool loop) override {
    wake();
    if (music_) {
      Mix_HaltMusic();
      Mix_FreeMusic(music_);
    }
    music_ = Mix_LoadMUS(file.c_str());
    rate_ = volume;
    if (music_) Mix_PlayMusic(music_, loop ? -1 : 1);
    Mix_VolumeMusic(static_cast<int>(MIX_MAX_VOLUME * rate_ * bgm_));
    parkIfSilent();
  }
  void stopMusic() override {
    Mix_HaltMusic();
    parkIfSilent();
  }
  void setVolumes(float music, float effects) override {
    wake();
    bgm_ = music;
    se_ = effects;
    Mix_VolumeMusic(static_cast<int>(MIX_MAX_VOLUME * rate_ * bgm_));
    if (se_ == 0) Mix_Volume(-1, 0);
    parkIfSilent();
  }

  // Music at no volume counts as silence: it stands still while the device sleeps.
  void parkIfSilent() {
    if (parked_ || !device_) return;
    SDL_LockAudioDevice(device_);
    const bool music = Mix_PlayingMusic() && !Mix_PausedMusic() && rate_ * bgm_ > 0;
    if (Mix_Playing(-1) == 0 && !music)
      parked_ = true;
    else
      SDL_UnlockAudioDevice(device_);
  }

 private:
  void wake() {
    if (!parked_) return;
    parked_ = false;
    SDL_UnlockAudioDevice(device_);
  }
  Mix_Chunk* chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    chunks_[file] = c;
    return c;
  }
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, int> channels_;
  Mix_Music* music_ = nullptr;
  float bgm_ = 1, se_ = 1, rate_ = 1;
  SDL_AudioDeviceID device_;
  bool parked_ = false;
};

class SdlDevice : public DeviceOut {
 public:
  void openURL(const std::string& url) override {
    if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) SDL_OpenURL(url.c_str());
  }
  void vibrate() override {}
};

}  // namespace

std::unique_ptr<AudioOut> openMixerAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return nullptr;
  Mix_AllocateChannels(24);
  soundEndedEvent();
  // the mixer keeps its device's number to itself: it is the one device of the process that is open
  SDL_AudioDeviceID device = 0;
  for (SDL_AudioDeviceID id = 2; id < 64 && !device; ++id)
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) device = id;
  return std::make_unique<MixerAudio>(device);
}

bool handleAudioEvent(const SDL_Event& ev) {
  if (ev.type != soundEndedEvent()) return false;
  if (live) live->parkIfSilent();
  return true;
}

std::unique_ptr<DeviceOut> makeSdlDevice() { return std::make_unique<SdlDevice>(); }

}  // namespace tv

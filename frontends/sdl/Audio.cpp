#include "frontends/sdl/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>

namespace tv {

namespace {

class MixerAudio : public AudioOut {
 public:
  ~MixerAudio() override {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [k, c] : chunks_) Mix_FreeChunk(c);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
  }

  void playEffect(const std::string& file, const std::string& path, float volume, float, bool loop) override {
    Mix_Chunk* c = chunk(file);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0) return;
    Mix_Volume(ch, static_cast<int>(MIX_MAX_VOLUME * volume * se_));
    channels_[path] = ch;
  }
  void fadeOutEffect(const std::string& path, float seconds) override {
    auto it = channels_.find(path);
    if (it != channels_.end() && Mix_Playing(it->second)) Mix_FadeOutChannel(it->second, static_cast<int>(seconds * 1000));
  }
  void playMusic(const std::string& file, float volume, bool loop) override {
    if (music_) {
      Mix_HaltMusic();
      Mix_FreeMusic(music_);
    }
    music_ = Mix_LoadMUS(file.c_str());
    rate_ = volume;
    if (music_) Mix_PlayMusic(music_, loop ? -1 : 1);
    Mix_VolumeMusic(static_cast<int>(MIX_MAX_VOLUME * rate_ * bgm_));
  }
  void stopMusic() override { Mix_HaltMusic(); }
  void setVolumes(float music, float effects) override {
    bgm_ = music;
    se_ = effects;
    Mix_VolumeMusic(static_cast<int>(MIX_MAX_VOLUME * rate_ * bgm_));
    if (se_ == 0) Mix_Volume(-1, 0);
  }

 private:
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
  return std::make_unique<MixerAudio>();
}

std::unique_ptr<DeviceOut> makeSdlDevice() { return std::make_unique<SdlDevice>(); }

}  // namespace tv

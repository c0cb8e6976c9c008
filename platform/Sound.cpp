/*
 * Turns resource paths into files and passes play requests to an optional audio output, tracing
 * them with or without one. Effects are resolved in start, music in PlayBGM itself. The base
 * volumes are kept here, so they outlast a change of output and are handed to the next one.
 */
#include "platform/Sound.h"

#include <cstdio>

#include "platform/Assets.h"
#include "platform/Device.h"
#include "platform/Engine.h"

namespace tv {

namespace {
std::string fmt(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}
}  // namespace

// A missing sound is warned about once and then skipped, with or without an audio device.
std::string Sound::resolve(const std::string& path) {
  // A missing file is cached as an empty string, so a repeated request returns here without a
  // second file check or warning.
  auto it = files_.find(path);
  if (it != files_.end()) return it->second;
  Assets& a = Engine::get().assets();
  std::string file = a.soundFile(path);
  if (!a.fileExists(file)) {
    file.clear();
    Engine::get().device().LogWarning("missing sound: " + path);
  }
  return files_[path] = file;
}

void Sound::start(const std::string& path, float volumeRate, float pitch, bool loop) {
  std::string file = resolve(path);
  if (out_ && !file.empty()) out_->playEffect(file, path, volumeRate, pitch, loop);
}

void Sound::PlaySE(const std::string& path, float volumeRate, float delay, float pitch, bool loop) {
  Engine::get().trace("se", path);
  // A delayed effect resolves its path and tests out_ only when the delay ends, so an output set
  // in the meantime is used.
  if (delay > 0)
    Engine::get().delay(delay, [this, path, volumeRate, pitch, loop] { start(path, volumeRate, pitch, loop); });
  else
    start(path, volumeRate, pitch, loop);
}

void Sound::FadeOutSE(const std::string& path, float seconds) {
  Engine::get().trace("se-fade", path + " " + fmt(seconds));
  if (out_) out_->fadeOutEffect(path, seconds);
}

void Sound::PlayBGM(const std::string& path, float volumeRate, float delay, float pitch, bool loop,
                    bool allowDuplicate) {
  if (!allowDuplicate && music_ == path) return;
  // Set before the file is resolved, so playingMusic names the requested path even when there is
  // no output or file.
  music_ = path;
  Engine::get().trace("bgm", path);
  std::string file = resolve(path);
  if (!out_ || file.empty()) return;
  if (delay > 0)
    Engine::get().delay(delay, [this, file, volumeRate, loop] { out_->playMusic(file, volumeRate, loop); });
  else
    out_->playMusic(file, volumeRate, loop);
}

void Sound::StopBGM() {
  // With the name cleared, PlayBGM accepts the same path again even when allowDuplicate is false.
  music_.clear();
  Engine::get().trace("bgm-stop");
  if (out_) out_->stopMusic();
}

void Sound::setOutput(std::unique_ptr<AudioOut> out) {
  out_ = std::move(out);
  if (out_) out_->setVolumes(bgmVolume_, seVolume_);
}

void Sound::restoreBaseVolumes(float music, float effects) {
  bgmVolume_ = music;
  seVolume_ = effects;
  if (out_) out_->setVolumes(bgmVolume_, seVolume_);
}

void Sound::SetBaseVolumeBGM(float v) {
  bgmVolume_ = v;
  Engine::get().trace("volume", "bgm " + fmt(v));
  if (out_) out_->setVolumes(bgmVolume_, seVolume_);
}

void Sound::SetBaseVolumeSE(float v) {
  seVolume_ = v;
  Engine::get().trace("volume", "se " + fmt(v));
  if (out_) out_->setVolumes(bgmVolume_, seVolume_);
}

}  // namespace tv

#pragma once
// The sound manager: effects and music by resource path ("SE/SE_Game_Touch", "BGM/BGM_Game").

#include <map>
#include <memory>
#include <string>

namespace tv {

// What actually makes noise; the headless frontend has none.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void playEffect(const std::string& file, const std::string& path, float volume, float pitch, bool loop) = 0;
  virtual void fadeOutEffect(const std::string& path, float seconds) = 0;
  virtual void playMusic(const std::string& file, float volume, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void setVolumes(float music, float effects) = 0;
};

class Sound {
 public:
  // A new output starts at the base volumes set so far.
  void setOutput(std::unique_ptr<AudioOut> out);

  void PlaySE(const std::string& path, float volumeRate = 1, float delay = 0, float pitch = 1, bool loop = false);
  void FadeOutSE(const std::string& path, float seconds);
  // With allowDuplicate false the call does nothing while the same music plays.
  void PlayBGM(const std::string& path, float volumeRate = 1, float delay = 0, float pitch = 1, bool loop = true,
               bool allowDuplicate = false);
  void StopBGM();
  void SetBaseVolumeBGM(float v);
  void SetBaseVolumeSE(float v);
  // Both base volumes as the player last left them, taken on without a trace line: the game
  // plays as its save says from the start, and the scenes that apply the settings say so.
  void restoreBaseVolumes(float music, float effects);
  float BaseVolumeBGM() const { return bgmVolume_; }
  float BaseVolumeSE() const { return seVolume_; }
  const std::string& playingMusic() const { return music_; }

 private:
  void start(const std::string& path, float volumeRate, float pitch, bool loop);
  std::string resolve(const std::string& path);
  std::unique_ptr<AudioOut> out_;
  std::string music_;
  float bgmVolume_ = 1;
  float seVolume_ = 1;
  std::map<std::string, std::string> files_;  // path -> file, empty when missing
};

}  // namespace tv

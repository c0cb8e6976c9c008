#pragma once
// Device services: links, vibration, frame rate, screen, network, build kind, log, random.

#include <cstdint>
#include <memory>
#include <string>

namespace tv {

class DeviceOut {
 public:
  virtual ~DeviceOut() = default;
  virtual void openURL(const std::string& url) = 0;
  virtual void vibrate() = 0;
};

class Device {
 public:
  void setOutput(std::unique_ptr<DeviceOut> out) { out_ = std::move(out); }

  void OpenURL(const std::string& url);
  void Vibrate();
  void SetTargetFrameRate(int fps);
  int targetFrameRate() const { return fps_; }

  int screenWidth = 1080;
  int screenHeight = 1920;
  bool internetReachable = true;
  bool developmentBuild = false;
  // Whether the simulated ad network fills requests (a driver knob; real networks decide).
  bool adNetworkFills = true;

  void Log(const std::string& text);
  void LogWarning(const std::string& text);
  void LogError(const std::string& text);

  void seed(std::uint64_t s);
  // Uniform integer in [minInclusive, maxInclusive].
  int RandomInt(int minInclusive, int maxInclusive);

 private:
  std::unique_ptr<DeviceOut> out_;
  int fps_ = 60;
  std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// Percent-encoding for a URL query: UTF-8 bytes, space as '+', letters, digits and - _ . ~ kept.
std::string urlEncode(const std::string& text);

}  // namespace tv

/*
 * Traces device requests through the engine, passes links and vibration on to an output if one is
 * set, and supplies seeded random numbers and URL encoding.
 */
#include "platform/Device.h"

#include "platform/Engine.h"

namespace tv {

void Device::OpenURL(const std::string& url) {
  Engine::get().trace("url", url);
  if (out_) out_->openURL(url);
}

void Device::Vibrate() {
  Engine::get().trace("vibrate");
  if (out_) out_->vibrate();
}

void Device::SetTargetFrameRate(int fps) {
  // Stored and traced; the output is not told.
  fps_ = fps;
  Engine::get().trace("fps", std::to_string(fps));
}

void Device::Log(const std::string& text) { Engine::get().trace("log", text); }
void Device::LogWarning(const std::string& text) { Engine::get().trace("warning", text); }
void Device::LogError(const std::string& text) { Engine::get().trace("error", text); }

// Seed 0 gives the same state as a device that was never seeded.
void Device::seed(std::uint64_t s) { state_ = s ^ 0x9E3779B97F4A7C15ull; }

// splitmix64: the same numbers for the same seed on every machine
int Device::RandomInt(int lo, int hi) {
  // An empty or single-value range returns `lo` without advancing the sequence.
  if (hi <= lo) return lo;
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Computed in 64 bits so a wide range cannot overflow int: -2 to 3 gives 6, and the remainder
  // 0..5 is added to -2.
  std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
  return lo + static_cast<int>(z % span);
}

std::string urlEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so bytes from 0x80 up index `hex` correctly: the UTF-8 bytes C3 A9 become "%C3%A9".
  for (unsigned char c : text) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                c == '.' || c == '~';
    if (keep) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace tv

#pragma once

namespace tv {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

// The game screen in world units: 578 wide, 1028 high at 9:16 (taller phones see more height).
inline constexpr Vec2 kGameScreen{578, 1028};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace tv

/*
 * Maps linear progress onto a curve by closed formulas, with both ends pinned to exactly 0 and 1
 * before a curve is chosen.
 */
#include "platform/Ease.h"

#include <cmath>
#include <numbers>

namespace tv {

float evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float pi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InOutSine: return -0.5f * (std::cos(pi * t) - 1);
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::OutElastic: {
      // amplitude 1.70158, period 0.3 of the duration: a springy overshoot that settles
      const float amplitude = 1.70158f;
      const float period = 0.3f;
      // This phase shift makes the sine -1/amplitude at t = 0, so the curve starts from 0.
      const float s = period / (2 * pi) * std::asin(1 / amplitude);
      return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * pi) / period) + 1;
    }
  }
  return t;
}

}  // namespace tv

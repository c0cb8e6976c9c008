#pragma once

namespace tv {

enum class Ease { Linear, InOutSine, OutElastic, OutQuad };

// Eased progress for a linear progress t in [0, 1].
float evaluate(Ease ease, float t);

}  // namespace tv

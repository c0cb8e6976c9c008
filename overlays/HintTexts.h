#pragma once
// The hint and the answer of every hint stage 1 … 55 (the stage is HintNum).
//
// Each text goes whole into the overlay's one text object: a heading line
// ("【脱出のヒント】" or "【脱出の答え】" behind its indent), then the body,
// lines separated by '\n' and none at the end, at most 14 characters a line.
// The four item combinations (7, 12, 28, 49) show the default hint, stage 33
// shows the hint of stage 16 and stage 34 that of stage 14; every answer is
// the stage's own. In English (from the catalogue, po/en.po) the headings say
// "Hint" and "Answer" and the body is one line, which the overlay wraps at its
// width.

#include <string>

namespace tv {

constexpr int kHintStageCount = 55;

// In the language being played; nullptr outside 1 … 55: there is no text, and the overlay
// keeps what it shows.
const std::string* hintText(int stage);
const std::string* answerText(int stage);

}  // namespace tv

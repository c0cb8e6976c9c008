#pragma once
// The step table's item columns: what each step's release does to the item states, and which
// item it announces in the item box. Read by the flag release, and by whoever plans the steps.

namespace tv {

inline constexpr int kStepCount = 54;
// The row's release makes no call to the item box.
inline constexpr int kNoBoxCall = -1;

struct ItemState {
  int item = 0;  // 0 ends the row's list
  int state = 0;
};

// What a step does to the items, and which item the box announces (0: rebuild only).
struct StepItems {
  int box = kNoBoxCall;
  ItemState set[3] = {};
};

// The row of step Num; a number without a row gets an empty one.
const StepItems& stepItems(int Num);

}  // namespace tv

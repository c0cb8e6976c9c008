#include "state/StepItems.h"

namespace tv {

namespace {

const StepItems kStepItems[kStepCount + 1] = {
    {},                                 // no step 0
    {1, {{1, 1}}},                      // 1 oyster knife from the sand
    {0, {{1, 2}}},                      // 2 oyster knife on the reef shells
    {},                                 // 3 top blue drawer opens
    {2, {{2, 1}}},                      // 4 slingshot
    {},                                 // 5 bottle opens
    {3, {{3, 1}}},                      // 6 marble
    {22, {{2, 2}, {3, 2}, {22, 1}}},    // 7 slingshot with marble
    {0, {{22, 2}}},                     // 8 coconut shot down
    {4, {{4, 1}}},                      // 9 coconut
    {},                                 // 10 rusted box opens
    {5, {{5, 1}}},                      // 11 knife
    {23, {{4, 2}, {23, 1}}},            // 12 opened coconut
    {6, {{6, 1}}},                      // 13 straw mat
    {0},                                // 14 the shark boy
    {0, {{6, 2}}},                      // 15 straw mat on the bell mark
    {0},                                // 16 the kappa girl
    {},                                 // 17 bottom blue drawer opens
    {7, {{7, 1}}},                      // 18 bell
    {0, {{7, 2}}},                      // 19 bell on the mat
    {0},                                // 20 the bell rings
    {},                                 // 21 wooden box opens
    {8, {{8, 1}}},                      // 22 skillet
    {9, {{8, 2}, {9, 1}}},              // 23 skillet for the harpoon
    {0, {{9, 2}}},                      // 24 harpoon to the kappa girl
    {10, {{10, 1}}},                    // 25 fish
    {},                                 // 26 bronze statue circles
    {11, {{11, 1}}},                    // 27 thin stick
    {24, {{10, 2}, {11, 2}, {24, 1}}},  // 28 skewered fish
    {25, {{24, 2}, {25, 1}}},           // 29 grilled fish
    {0, {{23, 2}, {25, 2}}},            // 30 the meal
    {12, {{12, 1}}},                    // 31 torch
    {0, {{12, 2}}},                     // 32 torch in the cave
    {13, {{13, 1}}},                    // 33 squid
    {0, {{13, 2}}},                     // 34 squid to the shark boy
    {},                                 // 35 middle purple drawer opens
    {14, {{14, 1}}},                    // 36 binoculars
    {0, {{14, 2}}},                     // 37 binoculars on the small island
    {},                                 // 38 bottom purple drawer opens
    {15, {{15, 1}}},                    // 39 axe
    {},                                 // 40 the jungle fork
    {0, {{15, 2}}},                     // 41 axe into the pond
    {16, {{16, 1}}},                    // 42 three axes
    {17, {{16, 2}, {17, 1}}},           // 43 log
    {},                                 // 44 middle blue drawer opens
    {18, {{18, 1}}},                    // 45 key
    {0, {{18, 2}}},                     // 46 key in the sunken door
    {},                                 // 47 top purple drawer opens
    {19, {{19, 1}}},                    // 48 string
    {26, {{17, 2}, {19, 2}, {26, 1}}},  // 49 raft
    {0, {{26, 2}}},                     // 50 raft on the sea
    {0, {{5, 2}}},                      // 51 knife on the vines
    {},                                 // 52 treasure chest opens
    {20, {{20, 1}}},                    // 53 shovel
    {21, {{20, 2}, {21, 1}}},           // 54 paddle
};

}  // namespace

const StepItems& stepItems(int Num) {
  static const StepItems none;
  return Num >= 1 && Num <= kStepCount ? kStepItems[Num] : none;
}

}  // namespace tv

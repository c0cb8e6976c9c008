#pragma once
// The close-up views by what the player sees in them, one numbering per level (Zoom1Num,
// Zoom2Num, Zoom3Num hold them). The first level's views open from the walls, the deeper ones
// from the level above.

namespace tv {

enum class Zoom1View {
  Reef = 0,       // left of the sea, its shells and rocks
  Beach,          // the beach centre: the bottle, the shark boy, the kappa girl fishing, the raft
  SmallIsland,    // right of the sea, where the small island shows
  BigLeaf,        // on the east wall, once the kappa girl is met
  Ship,           // the stranded ship and the kappa chef
  CliffFoot,      // below the cliff: blue drawers, stone, bonfire, paddle
  CliffTop,       // where the kappa girl sits
  PalmTree,       // with its coconut
  Jungle,         // the jungle entrance with its fork, later the pond inside
  StrawMatPlace,  // where the shark boy fell and the meal is laid
  Cave,
  LionStatue,  // the lion bronze statue with the flowers
  Driftwood,   // in front of the sunken door
};

enum class Zoom2View {
  Shells = 0,   // on the reef
  Rocks,        // the reef closer, with the crab
  Bottle,       // the colour lock on the beach
  SmallIsland,  // through the binoculars
  Ship,
  BlueDrawers,
  Paddle,  // the yellow paddle in the sand
  Stone,   // with the wooden box under it
  Skillet,
  Bonfire,
  CliffTop,
  Leaf,
  StrawMat,   // where the shark boy fell
  JungleMat,  // the straw mat inside the jungle
  Tree,       // left of the pond
  Pond,       // and its goddess
  Basket,     // with the paper under it
  PurpleDrawers,
  Chest,  // the treasure chest in the cave
  Crystals,
  LionStatue,  // the lion bronze statue's circles
  Flowers,     // before the lion statue
  RustedBox,   // on the driftwood
  SunkenDoor,
};

enum class Zoom3View {
  Crab = 0,  // at the rocks
  Tv,        // the shark boy's TV on the small island
  TopBlueDrawer,
  MiddleBlueDrawer,
  BottomBlueDrawer,
  WoodenBox = 6,  // under the stone
  RarityChart,    // the paper under the basket
  RustedBox,      // its coloured spots
  TopPurpleDrawer,
  MiddlePurpleDrawer,
  BottomPurpleDrawer,
  ChestDials,  // the treasure chest's three digits
};

constexpr int number(Zoom1View v) { return static_cast<int>(v); }
constexpr int number(Zoom2View v) { return static_cast<int>(v); }
constexpr int number(Zoom3View v) { return static_cast<int>(v); }

static_assert(number(Zoom1View::Driftwood) == 12 && number(Zoom2View::SunkenDoor) == 23 &&
              number(Zoom3View::ChestDials) == 12);

}  // namespace tv

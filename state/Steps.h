#pragma once
// The game's 54 steps and 26 items by name, numbered as the save record keeps them (Flag<n>,
// Item<n>, Box<n>): a step n is done when Flag<n> is set.

namespace tv {

enum class Step {
  OysterKnifeFound = 1,  // dug up in the sand before the small island
  ShellsOpened,          // the oyster knife on the reef's shells
  TopBlueDrawerOpen,     // pearl pattern
  SlingshotFound,
  BottleOpen,  // colour lock on the beach
  MarbleFound,
  SlingshotLoaded,  // slingshot and marble combined
  CoconutShotDown,
  CoconutFound,
  RustedBoxOpen,  // tap order on the driftwood
  KnifeFound,
  CoconutOpened,  // coconut and knife combined
  StrawMatFound,
  SharkBoyMet,
  MatOnBellMark,
  KappaGirlMet,
  BottomBlueDrawerOpen,  // leaf shapes
  BellFound,
  BellOnMat,
  BellRung,
  WoodenBoxOpen,  // star positions, under the stone
  SkilletFound,
  HarpoonGot,    // the skillet to the kappa chef
  HarpoonGiven,  // to the kappa girl
  FishCaught,
  BronzeStatueSet,  // the lion statue's circles
  ThinStickFound,
  FishSkewered,  // fish and thin stick combined
  FishGrilled,
  MealEaten,
  TorchFound,
  CaveLit,
  SquidCaught,
  SquidGiven,              // to the shark boy
  MiddlePurpleDrawerOpen,  // crystal colours
  BinocularsFound,
  SmallIslandSeen,         // the binoculars on the small island
  BottomPurpleDrawerOpen,  // ingredient origins
  AxeFound,
  JungleForkWalked,
  AxeInPond,
  ThreeAxesGot,  // from the pond goddess
  LogCut,
  MiddleBlueDrawerOpen,  // rarity chart
  KeyFound,
  SunkenDoorOpen,
  TopPurpleDrawerOpen,  // missing corners
  StringFound,
  RaftMade,  // log and string combined
  RaftAfloat,
  VinesCut,
  ChestOpen,  // three digits
  ShovelFound,
  PaddleDug,
};

enum class Item {
  None = 0,  // an empty slot of the item box
  OysterKnife,
  Slingshot,
  Marble,
  Coconut,
  Knife,
  StrawMat,
  Bell,
  Skillet,
  Harpoon,
  Fish,
  ThinStick,
  Torch,
  Squid,
  Binoculars,
  Axe,
  ThreeAxes,
  Log,
  Key,
  String,
  Shovel,
  Paddle,
  LoadedSlingshot,
  OpenedCoconut,
  SkeweredFish,
  GrilledFish,
  Raft,
};

constexpr int number(Step s) { return static_cast<int>(s); }
constexpr int number(Item i) { return static_cast<int>(i); }

// the save record's families: Flag1 … Flag54, Item1 … Item26
static_assert(number(Step::PaddleDug) == 54 && number(Item::Raft) == 26);

}  // namespace tv

// What every second-level view shows, and where its hotspots lie, in the states that switch it:
// where the table the pictures are drawn to puts them.

#include <algorithm>
#include <vector>

#include "support/Places.h"
#include "zoom2_fixture.h"

namespace tv::test {
namespace {

struct ViewRow {
  Zoom2View view;
  std::vector<int> flags;
  const char* sprite;
  std::vector<int> spots;
  const char* lock = "";  // "bottle", "bronze" or none
};

const std::vector<ViewRow> kRows = {
    {Zoom2View::Shells, {}, "North_02_Shell1", {1}},
    {Zoom2View::Shells, {2}, "North_02_Shell3", {}},
    {Zoom2View::Rocks, {}, "North_02_RockyZ1", {1, 2}},
    {Zoom2View::Bottle, {}, "North_02_Bottle1", {}, "bottle"},
    {Zoom2View::Bottle, {5}, "North_02_Bottle2", {1}},
    {Zoom2View::Bottle, {5, 6}, "North_02_Bottle3", {}},
    {Zoom2View::Bottle, {6}, "North_02_Bottle3", {}},
    {Zoom2View::SmallIsland, {}, "North_02_IslaZ1", {1, 2}},
    {Zoom2View::Ship, {}, "East_02_ShipZ1", {}},
    {Zoom2View::BlueDrawers, {}, "East_02_DraB1", {1, 2, 3}},
    {Zoom2View::Paddle, {}, "East_02_Padd1", {1}},
    {Zoom2View::Stone, {}, "East_02_Stone1", {1}},
    {Zoom2View::Stone, {21}, "East_02_Stone3", {1}},
    {Zoom2View::Skillet, {}, "East_02_Skillet1", {}},
    {Zoom2View::Bonfire, {}, "East_02_Fire1", {1}},
    {Zoom2View::Bonfire, {29}, "East_02_Fire1", {1}},
    {Zoom2View::Bonfire, {29, 30}, "East_02_Fire3", {2}},
    {Zoom2View::Bonfire, {30, 31}, "East_02_Fire4", {}},
    {Zoom2View::CliffTop, {}, "East_02_OCliffZ1", {}},
    {Zoom2View::Leaf, {}, "East_02_LeafZ1", {}},
    {Zoom2View::StrawMat, {}, "South_02_GozaZ1", {1}},
    {Zoom2View::StrawMat, {15}, "South_02_GozaZ2", {2}},
    {Zoom2View::StrawMat, {15, 19}, "South_02_GozaZ3", {2}},
    {Zoom2View::StrawMat, {15, 19, 20}, "South_02_GozaZ10", {3}},
    {Zoom2View::StrawMat, {20}, "South_02_GozaZ10", {3}},
    {Zoom2View::JungleMat, {}, "South_02_WoodsZ1", {1}},
    {Zoom2View::JungleMat, {13}, "South_02_WoodsZ2", {}},
    {Zoom2View::Tree, {}, "South_02_Wood1", {1}},
    {Zoom2View::Tree, {41, 42}, "South_02_Wood1", {1}},
    {Zoom2View::Pond, {}, "South_02_PondZ1", {1}},
    {Zoom2View::Pond, {41}, "South_02_PondZ1", {1}},
    {Zoom2View::Basket, {}, "South_02_Paper1", {1}},
    {Zoom2View::PurpleDrawers, {}, "West_02_DraP1", {1, 2, 3}},
    {Zoom2View::Chest, {}, "West_02_Chest1", {1}},
    {Zoom2View::Chest, {51}, "West_02_Chest2", {2}},
    {Zoom2View::Chest, {51, 52}, "West_02_Chest3", {3}},
    {Zoom2View::Chest, {51, 52, 53}, "West_02_Chest4", {}},
    {Zoom2View::Crystals, {}, "West_02_Crysta1", {}},
    {Zoom2View::LionStatue, {}, "West_02_Bronze1", {}, "bronze"},
    {Zoom2View::LionStatue, {23}, "West_02_Bronze1", {}, "bronze"},
    {Zoom2View::LionStatue, {26}, "West_02_Bronze2", {1}},
    {Zoom2View::LionStatue, {26, 27}, "West_02_Bronze3", {}},
    {Zoom2View::Flowers, {}, "West_02_FlowerZ1", {}},
    {Zoom2View::RustedBox, {}, "West_02_MBox1", {1}},
    {Zoom2View::SunkenDoor, {}, "West_02_Door1", {1}},
    {Zoom2View::SunkenDoor, {46}, "West_02_Door5", {}},
};

class Zoom2Views : public Zoom2Fixture {};

// One game: each row sets its steps on the live record and opens its view, as the refresh
// reads the record at the moment it runs. The previous row's view is not closed first, so a
// row also shows that nothing of the earlier view survives the refresh.
TEST_F(Zoom2Views, EveryViewShowsItsPictureHotspotsAndLockButtons) {
  startWith({});
  for (const ViewRow& row : kRows) {
    SCOPED_TRACE("view " + std::to_string(number(row.view)) + " row " + row.sprite);
    for (int f = 1; f <= 54; ++f) save().setFlag(f, false);
    for (int f : row.flags) save().setFlag(f, true);
    openView(row.view);

    EXPECT_EQ(picture(), row.sprite);
    for (int k = 1; k <= 3; ++k) {
      std::string name = "Zoom2Btn" + std::to_string(k);
      bool listed = std::find(row.spots.begin(), row.spots.end(), k) != row.spots.end();
      GameObject* b = obj(name);
      ASSERT_EQ(b->activeSelf(), listed) << name;
      if (!listed) continue;
      expectPlacedAsDrawn(*b, row.sprite);
      // the tap rectangle reaches just inside its corners and the tap finds this hotspot
      Vec2 at = b->position(), size = b->worldSize();
      GameObject* hit = engine().hitTest({at.x - size.x / 2 + 1, at.y + size.y / 2 - 1});
      ASSERT_NE(hit, nullptr);
      EXPECT_EQ(hit->name, name);
    }
    std::string lock = row.lock;
    for (int k = 1; k <= 4; ++k) {
      GameObject* b = obj("BottleBtn" + std::to_string(k));
      EXPECT_EQ(b->activeInHierarchy(), lock == "bottle");
      if (lock == "bottle") expectPlacedAsDrawn(*b, row.sprite);
    }
    for (int k = 1; k <= 3; ++k) {
      GameObject* b = obj("BronzeBtn" + std::to_string(k));
      EXPECT_EQ(b->activeInHierarchy(), lock == "bronze");
      if (lock == "bronze") expectPlacedAsDrawn(*b, row.sprite);
    }
    EXPECT_FALSE(active("South_02_PondZNum"));
    EXPECT_FALSE(active("Zoom2F"));
  }
}

TEST_F(Zoom2Views, HotspotsAreClearInAReleaseBuild) {
  startWith({});
  z2->openZoom2(Zoom2View::BlueDrawers);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(obj("Zoom2Btn" + std::to_string(k))->image()->color.a, 0.0f);
}

TEST_F(Zoom2Views, OpeningPutsThePanelOnTopAndClosingTakesItAway) {
  startWith({});
  openView(Zoom2View::SmallIsland);
  EXPECT_TRUE(levelOpen());
  EXPECT_EQ(obj("Zoom2Canvas")->group()->alpha, 1.0f);
  // a tap beside the hotspots lands on the picture, not on the first level beneath
  EXPECT_EQ(engine().hitTest({-250, 400})->name, "Zoom2Image");
  press("BackButton");
  EXPECT_FALSE(levelOpen());
  EXPECT_FALSE(obj("Zoom2Canvas")->group()->blocksRaycasts);
  EXPECT_EQ(obj("Zoom2Canvas")->group()->alpha, 0.0f);
  // the first level stays open beneath
  EXPECT_TRUE(obj("Zoom1Canvas")->group()->interactable);
}

// The stone and the basket stay moved only until the view is drawn again.
struct SecondState {
  Zoom2View view;
  const char* moved;
  const char* rest;
};

class Zoom2SecondState : public Zoom2Fixture, public ::testing::WithParamInterface<SecondState> {};

TEST_P(Zoom2SecondState, LastsUntilTheNextRefresh) {
  const SecondState& c = GetParam();
  startWith({});
  openView(c.view);
  size_t from = lines.size();
  press("Zoom2Btn1");
  EXPECT_EQ(picture(), c.moved);
  EXPECT_FALSE(active("Zoom2Btn1"));
  ASSERT_TRUE(active("Zoom2Btn2"));
  expectPlacedAsDrawn(*obj("Zoom2Btn2"), c.moved);
  auto se = soundsSince(from, 0);
  ASSERT_EQ(se.size(), 1u);
  EXPECT_EQ(se[0].second, "SE/SE_Game_Cushion");

  // leaving and coming back puts it back
  press("BackButton");
  openView(c.view);
  EXPECT_EQ(picture(), c.rest);
  EXPECT_TRUE(active("Zoom2Btn1"));
  EXPECT_FALSE(active("Zoom2Btn2"));

  // so does a refresh while the view stays open
  press("Zoom2Btn1");
  z2->changeBgZoom2();
  EXPECT_EQ(picture(), c.rest);
  EXPECT_FALSE(active("Zoom2Btn2"));
}

INSTANTIATE_TEST_SUITE_P(StoneAndBasket, Zoom2SecondState,
                         ::testing::Values(SecondState{Zoom2View::Stone, "East_02_Stone2", "East_02_Stone1"},
                                           SecondState{Zoom2View::Basket, "South_02_Paper2", "South_02_Paper1"}));

}  // namespace
}  // namespace tv::test

// The two tap-order locks: the rusted box and the bottom purple drawer, from their tables.

#include <algorithm>
#include <string>
#include <vector>

#include "zoom3_helpers.h"

namespace tv::test {
namespace {

// One row of the table: the flags and the start value go into the save, the taps are pressed in
// order, and the row then names the value the lock must hold and whether it has opened.
struct OrderCase {
  const char* name;
  Zoom3View view;
  // A pointer to member lets one test body write and read either lock's counter through
  // s.*c.state.
  int SaveData::*state;
  std::vector<int> flags;
  int start;
  std::vector<std::string> taps;
  int end;
  bool opens;
};

// GoogleTest calls this to print a failing parameter, so a failure names the row instead of
// dumping the struct's bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// the rusted box's spots
const std::string yellow = "MBoxZBtn1", lightBlue = "MBoxZBtn2", purple = "MBoxZBtn3", brown = "MBoxZBtn4";
// the bottom purple drawer's symbols
const std::string ranch = "DraPzBtn1", sea = "DraPzBtn2", field = "DraPzBtn3";

// The state is the number of the next tap awaited. For the box, purple takes 1 to 2, light blue to
// 3, brown to 4, and yellow at 4 opens it while the state stays 4. A wrong tap drops the state to
// 1, or to 2 when the tap is itself the first right one, as purple after brown shows. The drawer
// counts to 6 the same way, except that further fields at 3 leave it at 3. Rows with a start
// outside the range, such as 9 or -3, expect the same two fallback values.
const std::vector<OrderCase> kCases = {
    {"BoxSolution", Zoom3View::RustedBox, &SaveData::MBoxZ1, {}, 1, {purple, lightBlue, brown, yellow}, 4, true},
    {"BoxExtraPurpleFirst",
     Zoom3View::RustedBox,
     &SaveData::MBoxZ1,
     {},
     1,
     {purple, purple, lightBlue, brown, yellow},
     4,
     true},
    {"BoxLightBlueFirst",
     Zoom3View::RustedBox,
     &SaveData::MBoxZ1,
     {},
     1,
     {lightBlue, purple, lightBlue, brown, yellow},
     4,
     true},
    {"BoxPurpleBrownResets", Zoom3View::RustedBox, &SaveData::MBoxZ1, {}, 1, {purple, brown}, 1, false},
    {"BoxYellowTooEarly", Zoom3View::RustedBox, &SaveData::MBoxZ1, {}, 1, {purple, lightBlue, yellow}, 1, false},
    {"BoxLightBlueTwice", Zoom3View::RustedBox, &SaveData::MBoxZ1, {}, 1, {purple, lightBlue, lightBlue}, 1, false},
    {"BoxBrownTwice", Zoom3View::RustedBox, &SaveData::MBoxZ1, {}, 1, {purple, lightBlue, brown, brown}, 1, false},
    {"BoxPurpleAfterBrown",
     Zoom3View::RustedBox,
     &SaveData::MBoxZ1,
     {},
     1,
     {purple, lightBlue, brown, purple},
     2,
     false},
    {"BoxThreeOfFourKept", Zoom3View::RustedBox, &SaveData::MBoxZ1, {}, 1, {purple, lightBlue, brown}, 4, false},
    {"BoxSavedProgressCounts", Zoom3View::RustedBox, &SaveData::MBoxZ1, {}, 4, {yellow}, 4, true},
    {"BoxDamagedHighPurple", Zoom3View::RustedBox, &SaveData::MBoxZ1, {}, 9, {purple}, 2, false},
    {"BoxDamagedHighYellow", Zoom3View::RustedBox, &SaveData::MBoxZ1, {}, 9, {yellow}, 1, false},
    {"BoxDamagedZeroLightBlue", Zoom3View::RustedBox, &SaveData::MBoxZ1, {}, 0, {lightBlue}, 1, false},
    {"BoxDamagedNegativeBrown", Zoom3View::RustedBox, &SaveData::MBoxZ1, {}, -3, {brown}, 1, false},

    {"DrawerSolution",
     Zoom3View::BottomPurpleDrawer,
     &SaveData::DraPz1,
     {37},
     1,
     {field, field, sea, ranch, ranch, field},
     6,
     true},
    {"DrawerWithoutBinoculars",
     Zoom3View::BottomPurpleDrawer,
     &SaveData::DraPz1,
     {},
     1,
     {field, field, sea, ranch, ranch, field},
     2,
     false},
    {"DrawerExtraFieldsCountAsTwo",
     Zoom3View::BottomPurpleDrawer,
     &SaveData::DraPz1,
     {37},
     1,
     {field, field, field, field, sea, ranch, ranch, field},
     6,
     true},
    {"DrawerSeaFirst", Zoom3View::BottomPurpleDrawer, &SaveData::DraPz1, {37}, 1, {sea}, 1, false},
    {"DrawerSeaAfterOneField", Zoom3View::BottomPurpleDrawer, &SaveData::DraPz1, {37}, 1, {field, sea}, 1, false},
    {"DrawerRanchTooEarly", Zoom3View::BottomPurpleDrawer, &SaveData::DraPz1, {37}, 1, {field, field, ranch}, 1, false},
    {"DrawerFieldAfterSea",
     Zoom3View::BottomPurpleDrawer,
     &SaveData::DraPz1,
     {37},
     1,
     {field, field, sea, field},
     2,
     false},
    {"DrawerFieldAfterOneRanch",
     Zoom3View::BottomPurpleDrawer,
     &SaveData::DraPz1,
     {37},
     1,
     {field, field, sea, ranch, field},
     2,
     false},
    {"DrawerSeaAfterRanch",
     Zoom3View::BottomPurpleDrawer,
     &SaveData::DraPz1,
     {37},
     1,
     {field, field, sea, ranch, sea},
     1,
     false},
    {"DrawerThirdRanch",
     Zoom3View::BottomPurpleDrawer,
     &SaveData::DraPz1,
     {37},
     1,
     {field, field, sea, ranch, ranch, ranch},
     1,
     false},
    {"DrawerSeaAtTheEnd",
     Zoom3View::BottomPurpleDrawer,
     &SaveData::DraPz1,
     {37},
     1,
     {field, field, sea, ranch, ranch, sea},
     1,
     false},
    {"DrawerDamagedHighField", Zoom3View::BottomPurpleDrawer, &SaveData::DraPz1, {37}, 12, {field}, 2, false},
    {"DrawerDamagedZeroField", Zoom3View::BottomPurpleDrawer, &SaveData::DraPz1, {37}, 0, {field}, 2, false},
    {"DrawerDamagedHighRanch", Zoom3View::BottomPurpleDrawer, &SaveData::DraPz1, {37}, 7, {ranch}, 1, false},
    {"DrawerDamagedNegativeSea", Zoom3View::BottomPurpleDrawer, &SaveData::DraPz1, {37}, -1, {sea}, 1, false},
};

class Zoom3TapOrder : public Zoom3Test, public ::testing::WithParamInterface<OrderCase> {};

// Runs one row from the saved start value to the last tap, then checks sounds, state and flag
// together. Rows that open the lock also check the order and time of the sounds and the redrawn
// picture.
TEST_P(Zoom3TapOrder, StateFollowsTheTable) {
  const OrderCase& c = GetParam();
  // The flag that marks the lock as open. The choice has two branches, so a row for a third view
  // would be checked against 38, the drawer's flag.
  int lockFlag = c.view == Zoom3View::RustedBox ? 10 : 38;
  // Flags and state are in the save before the view opens, so the first tap already meets the
  // row's start value, as if the progress came from an earlier session.
  startWith({}, [&](SaveData& s) {
    for (int f : c.flags) s.setFlag(f, true);
    s.*c.state = c.start;
  });
  open3(c.view);
  for (const std::string& t : c.taps) {
    // Opening a lock hides its spots, so a lock that opened too early stops the test here, at the
    // next tap, and not in a later comparison.
    ASSERT_TRUE(active(t)) << t;
    press(t);
  }
  // Wrong taps sound the same as right ones, so the count equals the number of taps whatever the
  // outcome.
  EXPECT_EQ(count("se SE/SE_Game_Select"), static_cast<int>(c.taps.size()));
  EXPECT_EQ(save().*c.state, c.end);
  // the lock opens at the last tap, without a delay
  EXPECT_EQ(save().flag(lockFlag), c.opens);
  EXPECT_EQ(count("se SE/SE_Game_Correct"), c.opens ? 1 : 0);
  if (c.opens) {
    std::vector<std::string> ev = events();
    auto correct = std::find(ev.begin(), ev.end(), "se SE/SE_Game_Correct");
    // The iterator is read just below, so a missing sound has to end the test here.
    ASSERT_NE(correct, ev.end());
    EXPECT_EQ(*(correct - 1), "se SE/SE_Game_Select") << "the select sound comes first";
    EXPECT_NEAR(timeOf("se SE/SE_Game_Correct"), engine().now(), 0.001) << "at the last tap, not later";
    EXPECT_EQ(picture(), c.view == Zoom3View::RustedBox ? "West_03_MBoxZ2" : "West_03_DraPz2");
    // The lock is open but its content is not taken yet, so the hotspot must be there in place of
    // the spots.
    EXPECT_TRUE(active("Zoom3Btn1"));
    EXPECT_FALSE(active(c.taps.back()));
  }
  wait(1);
  EXPECT_EQ(save().flag(lockFlag), c.opens) << "nothing is checked later";
}

// The spots are part of the picture, so each touch lays a round shade with a bright rim over its
// spot, whole for a moment and gone within half a second; the lock's state and the trace are
// those of the tap alone.
TEST_F(Zoom3Test, EveryTouchOfASpotShowsAPressOverIt) {
  // Presses the seven spots one after another and follows each shade through its fade, with the
  // trace cleared before each press.
  startWith({});
  for (Zoom3View view : {Zoom3View::RustedBox, Zoom3View::BottomPurpleDrawer}) {
    open3(view);
    for (const std::string& spot : view == Zoom3View::RustedBox
                                       ? std::vector<std::string>{yellow, lightBlue, purple, brown}
                                       : std::vector<std::string>{ranch, sea, field}) {
      SCOPED_TRACE(spot);
      const Image& shade = *obj(spot + "Press")->image();
      // The shade is active before any touch and hidden by its alpha of 0 alone, so the press only
      // has to change the colour.
      ASSERT_TRUE(active(spot + "Press"));
      EXPECT_EQ(shade.sprite, "UI_LockPress");
      EXPECT_FLOAT_EQ(shade.color.a, 0);
      lines.clear();
      press(spot);
      EXPECT_FLOAT_EQ(shade.color.a, 1);
      // The first entry is compared with itself, so what this pins is the count of two and the
      // select sound in second place.
      EXPECT_EQ(events(), (std::vector<std::string>{event(lines.front()), "se SE/SE_Game_Select"}));
      EXPECT_EQ(obj(spot + "Press")->position(), obj(spot)->position());
      EXPECT_EQ(obj(spot + "Press")->worldSize(), obj(spot)->worldSize());
      // The waits add up: at 0.1 s the shade is still whole, at 0.27 s it is part faded, and at
      // 0.47 s it is gone.
      wait(0.1);
      EXPECT_FLOAT_EQ(shade.color.a, 1);
      wait(0.17);
      EXPECT_GT(shade.color.a, 0.3f);
      EXPECT_LT(shade.color.a, 0.7f);
      wait(0.2);
      EXPECT_FLOAT_EQ(shade.color.a, 0);
      // The count is unchanged after the fade, so the shade adds nothing to the trace.
      EXPECT_EQ(events().size(), 2u);
    }
    zoom3()->closeZoom3();
  }
  // what the locks recorded is the taps' doing alone: yellow, light blue, purple, brown; ranch, sea, field
  EXPECT_EQ(save().MBoxZ1, 1);
  // In the box, purple makes 2 and brown straight after it resets to 1. In the drawer, the field
  // comes last and makes 2.
  EXPECT_EQ(save().DraPz1, 2);
}

// Row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(BothLocks, Zoom3TapOrder, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OrderCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace tv::test

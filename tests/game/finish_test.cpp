// The finisher: from saves that differ from the walkthrough's (locks turned part-way or left on
// their answer, orders half entered, steps done out of turn, the once-only prompts still due)
// its script finishes the game; from a save that cannot be finished it names the step and why.

#include "game/PlayThrough.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

class Finisher : public GameFixture {
 protected:
  // Steps 1 … done (and `extra`) released, the items as the step table leaves them, saved.
  void saveAfter(int done, const std::vector<int>& extra, const std::function<void(SaveData&)>& edit = {}) {
    startFrom([&](SaveData& s) {
      s.Tutorial = false;
      s.DL = false;
      for (int n = 1; n <= done; ++n) s.setFlag(n, true);
      for (int n : extra) s.setFlag(n, true);
      auto items = play::itemsAfter(done);
      for (int k = 1; k <= 26; ++k) s.setItem(k, items[static_cast<size_t>(k)]);
      s.HintNum = done + 1;
      if (edit) edit(s);
    });
  }
};

TEST_F(Finisher, FinishesSavesUnlikeTheWalkthroughs) {
  struct Case {
    const char* label;
    int done;
    std::vector<int> extra;
    std::function<void(SaveData&)> edit;
  };
  const Case cases[] = {
      {"a fresh install, no save at all", -1, {}, {}},
      {"every lock turned part-way, every order half entered",
       2,
       {},
       [](SaveData& s) {
         s.DraBx1 = 3, s.DraBx2 = 1, s.DraBx3 = 0, s.DraBx4 = 2, s.DraBx5 = 1;
         s.Bottle1 = 2, s.Bottle2 = 2, s.Bottle3 = 2, s.Bottle4 = 2;
         s.MBoxZ1 = 3;
         s.DraBz1 = 1, s.DraBz2 = 1, s.DraBz3 = 1, s.DraBz4 = 1, s.DraBz5 = 1, s.DraBz6 = 1;
         s.StoneZ1 = 2, s.StoneZ2 = 0, s.StoneZ3 = 2, s.StoneZ4 = 2, s.StoneZ5 = 0;
         s.Bronze1 = 3, s.Bronze2 = 3, s.Bronze3 = 3;
         s.DraPy1 = 1, s.DraPy2 = 1, s.DraPy3 = 1, s.DraPy4 = 1, s.DraPy5 = 1;
         s.DraPz1 = 5;
         // up and right from here leads through; the walkthrough's whole order does not
         s.Woods1 = 5, s.WoodsNum1 = 2;
         s.DraBy1 = 0, s.DraBy2 = 0, s.DraBy3 = 0, s.DraBy4 = 0;
         s.DraPx1 = 0, s.DraPx2 = 0, s.DraPx3 = 0, s.DraPx4 = 0;
         s.ChestZ1 = 9, s.ChestZ2 = 9, s.ChestZ3 = 9;
       }},
      // the bottle's colours stand on its answer, saved in the moment before its check
      {"a lock left on its answer before its check ran",
       4,
       {},
       [](SaveData& s) { s.Bottle1 = 0, s.Bottle2 = 2, s.Bottle3 = 3, s.Bottle4 = 1; }},
      {"dial states no picture shows", 2, {}, [](SaveData& s) { s.DraBx1 = 7, s.DraBx2 = -3; }},
      {"steps done out of turn", 13, {16, 17, 21, 26}, {}},
      {"the bell found before the mat is laid", 13, {16, 17, 18}, [](SaveData& s) { s.Item7 = 1; }},
      {"the title's other-apps prompt still due", 30, {}, [](SaveData& s) { s.DL = true; }},
      {"every step done, cleared before: only the escape is left", 54, {}, [](SaveData& s) { s.Clear = true; }},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    if (c.done >= 0) saveAfter(c.done, c.extra, c.edit);
    const auto before = readSaveFile();
    play::runFinisher(dataDir, 1);
    EXPECT_EQ(readSaveFile(), before) << c.label << ": the finisher changed the save";
    play::expectTheFinisherFinishes(dataDir, 1, c.label);
  }
}

TEST_F(Finisher, NamesTheStepThatCannotBeReachedAndWhy) {
  struct Case {
    const char* label;
    int done;
    std::function<void(SaveData&)> edit;
    const char* message;
  };
  const Case cases[] = {
      {"the slingshot used up with no shot fired", 6, [](SaveData& s) { s.Item2 = 2; },
       "step 7: it needs item 2, which is used up already"},
      {"the marble never found", 6, [](SaveData& s) { s.Item3 = 0; }, "step 7: it needs item 3, which was never found"},
      {"no paddle for the raft", 54, [](SaveData& s) { s.Item21 = 0; },
       "the escape: it needs item 21, which was never found"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    saveAfter(c.done, {}, c.edit);
    play::Finish f = play::runFinisher(dataDir, 1);
    EXPECT_EQ(f.exitCode, 1) << c.label;
    EXPECT_TRUE(f.script.empty()) << c.label;
    EXPECT_NE(f.stderrText.find(c.message), std::string::npos) << c.label << ": " << f.stderrText;
  }
}

}  // namespace
}  // namespace tv::test

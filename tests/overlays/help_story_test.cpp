/*
 * Pages through the story and the help by tapping their pictures, and checks when each overlay
 * opens, turns a page, closes and hands over to what follows. Fades last half a second and taps
 * are refused meanwhile, so the tests wait 0.5 s before a tap that should count and tap early to
 * prove a refusal. The save's Tutorial flag separates a first run, which opens the story and then
 * the help unasked, from a returning player, for whom the tests open them through their
 * controllers.
 */
#include <string>
#include <vector>

#include "overlays/HelpBtnController.h"
#include "overlays/StoryController.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

class Pages : public GameFixture {
 protected:
  void startReturning() {
    startFrom([](SaveData& s) { s.Tutorial = false; });
    loadGame();
  }
  CanvasGroup* story() { return obj("StoryCanvas")->group(); }
  CanvasGroup* help() { return obj("HelpCanvas")->group(); }
  std::string storyPage() { return obj("StoryImages")->image()->sprite; }
  std::string helpPage() { return obj("HelpImages")->image()->sprite; }
};

TEST_F(Pages, TheFirstRunOpensStoryZeroAtFourAndAHalfSecondsThenTheHelp) {
  // Loads the scene without preparing a save, so Tutorial is still set and the first-run sequence
  // starts.
  engine().loadScene("03_GameScene");
  wait(4.49);
  EXPECT_FALSE(story()->interactable);
  // Reaches 4.51 s, so the two waits bracket the opening at 4.5 s.
  wait(0.02);
  ASSERT_TRUE(story()->interactable);
  EXPECT_EQ(storyPage(), "Story_Img_Bg1");
  EXPECT_LT(story()->alpha, 0.1);

  // taps during the fade-in do nothing
  press("StoryImages");
  EXPECT_EQ(storyPage(), "Story_Img_Bg1");
  wait(0.5);
  EXPECT_FLOAT_EQ(story()->alpha, 1);

  // a fast double tap turns one page only
  press("StoryImages");
  press("StoryImages");
  EXPECT_EQ(storyPage(), "Story_Img_Bg2");
  // The new page begins transparent and takes 0.5 s to appear, which is why the second tap was
  // refused.
  EXPECT_FLOAT_EQ(obj("StoryImages")->image()->color.a, 0);
  wait(0.25);
  EXPECT_NEAR(obj("StoryImages")->image()->color.a, 0.5, 1e-3);
  wait(0.26);
  // The tap on the last page starts the closing fade. The help waits for the end of that fade
  // instead of appearing over it.
  press("StoryImages");
  EXPECT_FALSE(help()->interactable);
  wait(0.49);
  EXPECT_TRUE(story()->interactable);
  EXPECT_FALSE(help()->interactable);
  wait(0.02);
  EXPECT_FALSE(story()->interactable);
  EXPECT_FALSE(story()->blocksRaycasts);
  EXPECT_TRUE(help()->interactable);
  EXPECT_EQ(helpPage(), "Help_Img_Bg1");

  // the first-run help: three pages, then Tutorial is over
  std::vector<std::string> pages{helpPage()};
  press("HelpImages");  // still fading in
  EXPECT_EQ(helpPage(), "Help_Img_Bg1");
  for (int i = 0; i < 2; ++i) {
    wait(0.5);
    press("HelpImages");
    pages.push_back(helpPage());
    press("SkipBtn");  // refused while the new page fades in
  }
  EXPECT_EQ(pages, (std::vector<std::string>{"Help_Img_Bg1", "Help_Img_Bg2", "Help_Img_Bg3"}));
  EXPECT_TRUE(save().Tutorial);
  wait(0.5);
  // Makes the tap below the first line of the trace, which serves as time zero for the banners.
  lines.clear();
  press("HelpImages");
  // The flag drops with the tap itself, before the fade-out has run.
  EXPECT_FALSE(save().Tutorial);
  EXPECT_TRUE(help()->interactable);
  wait(0.25);
  EXPECT_NEAR(help()->alpha, 0.5, 1e-3);
  wait(0.26);
  EXPECT_FALSE(help()->interactable);
  EXPECT_FALSE(help()->blocksRaycasts);
  EXPECT_EQ(help()->alpha, 0);
  // the banners held back for the first run
  double closed = time(lines.front());
  // The banners return 0.4 s after the tap, slightly before the 0.5 s fade is over.
  EXPECT_NEAR(timeOf("ad banner1 show") - closed, 0.4, 1e-6) << traceText();
  EXPECT_NEAR(timeOf("ad banner2 show") - closed, 0.4, 1e-6);
}

TEST_F(Pages, StoryZeroIsNotShownOnceTheFirstRunHelpHasClosed) {
  startReturning();
  wait(3);
  EXPECT_FALSE(story()->interactable);
  // The arrow takes the tap itself, so no overlay lies over the wall.
  EXPECT_EQ(press("RButton")->name, "RButton");
}

TEST_F(Pages, SkipClosesTheHelpFromAnyPageButNotDuringAFade) {
  startReturning();
  lines.clear();
  controller<HelpBtnController>()->openHelp();
  // opened from the menu: the bottom banner in place of the menu rectangle
  EXPECT_EQ(events(), (std::vector<std::string>{"ad banner3 hide", "ad banner2 show"}));
  // Refused because the help is still fading in, so it's still open half a second later.
  press("SkipBtn");
  wait(0.5);
  EXPECT_TRUE(help()->interactable);
  press("HelpImages");
  EXPECT_EQ(helpPage(), "Help_Img_Bg2");
  wait(0.5);
  lines.clear();
  press("SkipBtn");
  wait(0.3);
  press("SkipBtn");  // already closing
  // Now 0.51 s after the first skip. Had the second one restarted the fade, the help would still
  // be open.
  wait(0.21);
  EXPECT_FALSE(help()->interactable);
  // and back again, for the menu is still open beneath
  EXPECT_EQ(linesMatching("ad "), (std::vector<std::string>{"6.400 ad banner2 hide", "6.400 ad banner3 show"}));

  // opened again it starts at the first page
  controller<HelpBtnController>()->openHelp();
  EXPECT_EQ(helpPage(), "Help_Img_Bg1");
  EXPECT_TRUE(help()->interactable);
}

// A story number and the pages it should show, in order.
struct StoryCase {
  int num;
  std::vector<std::string> pages;
};

class Stories : public Pages, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(Stories, PageThroughAndCloseAfterTheLast) {
  const StoryCase& c = GetParam();
  startReturning();
  controller<StoryController>()->openStory(c.num);
  std::vector<std::string> seen;
  for (size_t i = 0; i < c.pages.size(); ++i) {
    seen.push_back(storyPage());
    press("StoryImages");  // refused: fading
    EXPECT_EQ(storyPage(), seen.back());
    wait(0.5);
    // Turns the page, or on the last round starts the close. A story of two pages therefore closes
    // at its second accepted tap.
    press("StoryImages");
  }
  EXPECT_EQ(seen, c.pages);
  // The last page stays in place while the overlay fades, with no jump back to the first.
  EXPECT_EQ(storyPage(), c.pages.back());
  EXPECT_TRUE(story()->interactable);
  wait(0.51);
  EXPECT_FALSE(story()->interactable);
  EXPECT_EQ(story()->alpha, 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, Stories,
                         ::testing::Values(StoryCase{0, {"Story_Img_Bg1", "Story_Img_Bg2"}},
                                           StoryCase{1, {"Story_Img_Bg3", "Story_Img_Bg4"}},
                                           StoryCase{2, {"Story_Img_Bg5"}},
                                           StoryCase{3, {"Story_Img_Bg6", "Story_Img_Bg7", "Story_Img_Bg8"}},
                                           StoryCase{4, {"Story_Img_Bg9", "Story_Img_Bg10", "Story_Img_Bg11"}}));

TEST_F(Pages, StoryTwoLeadsToTheWhiteFadeAndStoryOneToTheRun) {
  startReturning();
  controller<StoryController>()->openStory(2);
  wait(0.5);
  press("StoryImages");
  wait(0.51);
  // Input is blocked between the two stories, until story one opens by itself during the next
  // wait.
  EXPECT_TRUE(obj("ForegroundCanvas")->canvas()->enabled);

  wait(3);
  ASSERT_TRUE(story()->interactable);
  EXPECT_EQ(storyPage(), "Story_Img_Bg3");
  wait(0.5);
  press("StoryImages");
  wait(0.5);
  press("StoryImages");
  // Cleared after the closing tap, so the running sound counted below must come as story one
  // finishes closing.
  lines.clear();
  wait(0.51);
  EXPECT_EQ(count("se SE/SE_Game_Run"), 1);
}

}  // namespace
}  // namespace tv::test

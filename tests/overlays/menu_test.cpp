/*
 * Drives the in-game menu through taps and checks what the player sees and hears, which ads are
 * asked for and in what order. The tests start a game, press buttons by name and compare the
 * recorded events, the save record and the state of named objects. Clearing lines before a press
 * limits the later event checks to what happens from that press on. The ad counter and the sound
 * switches live in the save record, so a test can set them by passing a function to startGame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "overlays/MenuBtnController.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

class MenuTest : public GameFixture {
 protected:
  CanvasGroup& menu() { return *obj("MenuCanvas")->group(); }
  // The events from the first one equal to `from` on.
  std::vector<std::string> eventsFrom(const std::string& from) const {
    std::vector<std::string> out;
    // Nothing is kept until the first match, and from there on each event is. When `from` does not
    // occur the result is empty, so a comparison with an expected list fails instead of passing by
    // accident.
    for (const auto& e : events())
      if (!out.empty() || e == from) out.push_back(e);
    return out;
  }
  bool blockerOn() const { return obj("ForegroundCanvas")->canvas()->enabled; }
};

TEST_F(MenuTest, OpensAndClosesWithTheBanners) {
  startGame();
  EXPECT_FLOAT_EQ(menu().alpha, 0);
  // press returns the object that took the tap, which need not be the named one: the third opening
  // in the next test gets ForegroundImage for CloseBtn.
  EXPECT_EQ(press("MenuButton")->name, "MenuButton");
  EXPECT_FLOAT_EQ(menu().alpha, 1);
  EXPECT_TRUE(takesInput(menu()));
  EXPECT_EQ(eventsFrom("ad banner2 hide"), (std::vector<std::string>{"ad banner2 hide", "ad banner3 show"}));
  EXPECT_FALSE(obj("ADImage1")->activeSelf());
  EXPECT_FALSE(obj("ADImage2")->activeSelf());

  lines.clear();
  EXPECT_EQ(press("CloseBtn")->name, "CloseBtn");
  EXPECT_EQ(events(), (std::vector<std::string>{"tap 0.0 -160.0 CloseBtn", "se SE/SE_Common_Select", "ad banner3 hide",
                                                "ad banner2 show"}));
  EXPECT_FLOAT_EQ(menu().alpha, 0);
  EXPECT_FALSE(takesInput(menu()));
  // the wall is back within reach
  EXPECT_EQ(press("MenuButton")->name, "MenuButton");
}

// Openings from a counter of 0: the first two show nothing, the third shows the interstitial
// after 1.5 s of notice with every tap blocked.
TEST_F(MenuTest, EveryThirdOpeningShowsTheInterstitial) {
  startGame();
  // The counter is read after the press: 0 goes to 1, then to 2, and the third opening wraps it to
  // 0 and starts the notice.
  const int expected[] = {1, 2, 0};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    lines.clear();
    press("MenuButton");
    EXPECT_EQ(save().Admob_I, expected[i]);
    const bool third = i == 2;
    EXPECT_EQ(obj("ADImage1")->activeSelf(), third);
    EXPECT_EQ(obj("ADImage2")->activeSelf(), third);
    EXPECT_EQ(blockerOn(), third);
    EXPECT_EQ(count("ad banner1 hide"), third ? 1 : 0);
    EXPECT_EQ(count("ad banner3 hide"), third ? 1 : 0);
    if (!third) {
      // Two seconds are longer than the 1.5 s notice, so an interstitial scheduled by mistake
      // would have appeared by now.
      wait(2);
      EXPECT_EQ(count("ad interstitial show"), 0);
      press("CloseBtn");
      continue;
    }
    EXPECT_EQ(press("CloseBtn")->name, "ForegroundImage");
    // 1.49 s ends just before the notice does, and the 0.02 s further down carry the clock to 1.51
    // s, just past it.
    wait(1.49);
    EXPECT_EQ(count("ad interstitial show"), 0);
    EXPECT_TRUE(obj("ADImage1")->activeSelf());
    lines.clear();
    wait(0.02);
    // the banners come back first, then the ad is asked for
    const auto ev = events();
    // Fewer than three events would put begin() + 3 beyond the end, so the test stops here in that
    // case.
    ASSERT_GE(ev.size(), 3u) << traceText();
    EXPECT_EQ(std::vector<std::string>(ev.begin(), ev.begin() + 3),
              (std::vector<std::string>{"ad banner1 show", "ad banner3 show", "ad interstitial show"}));
    EXPECT_FALSE(obj("ADImage1")->activeSelf());
    EXPECT_FALSE(obj("ADImage2")->activeSelf());
    EXPECT_FALSE(blockerOn());
  }
  EXPECT_FLOAT_EQ(menu().alpha, 1);
}

TEST_F(MenuTest, CounterOfTwoFromTheFileShowsTheAdAtTheFirstOpening) {
  // Starting from 2, this single opening is the third by count, and the counter returns to 0 as it
  // does after three openings from 0.
  startGame([](SaveData& s) { s.Admob_I = 2; });
  press("MenuButton");
  EXPECT_EQ(save().Admob_I, 0);
  EXPECT_TRUE(obj("ADImage1")->activeSelf());
  EXPECT_TRUE(blockerOn());
  wait(1.6);
  EXPECT_EQ(count("ad interstitial show"), 1) << traceText();
}

TEST_F(MenuTest, PicturesFollowTheSavedSwitches) {
  struct Case {
    bool bgm, se;
    const char* bgmSprite;
    const char* seSprite;
  };
  for (Case c :
       {Case{true, true, "Menu_Btn_BGM1", "Menu_Btn_SE1"}, Case{false, true, "Menu_Btn_BGM2", "Menu_Btn_SE1"},
        Case{true, false, "Menu_Btn_BGM1", "Menu_Btn_SE2"}, Case{false, false, "Menu_Btn_BGM2", "Menu_Btn_SE2"}}) {
    SCOPED_TRACE(testing::Message() << "BGM " << c.bgm << " SE " << c.se);
    startGame([&](SaveData& s) {
      s.BGM = c.bgm;
      s.SE = c.se;
    });
    press("MenuButton");
    EXPECT_EQ(obj("BGMBtn")->image()->sprite, c.bgmSprite);
    EXPECT_EQ(obj("SEBtn")->image()->sprite, c.seSprite);
  }
}

// The select sound follows the change: silent once sound effects are off, audible once on.
TEST_F(MenuTest, SoundEffectSwitchChangesBeforeItsSound) {
  startGame();
  press("MenuButton");
  lines.clear();
  press("SEBtn");
  EXPECT_EQ(eventsFrom("volume se 0"), (std::vector<std::string>{"volume se 0", "se SE/SE_Common_Select"}));
  EXPECT_FALSE(save().SE);
  EXPECT_FLOAT_EQ(sound().BaseVolumeSE(), 0);
  EXPECT_EQ(obj("SEBtn")->image()->sprite, "Menu_Btn_SE2");
  lines.clear();
  press("SEBtn");
  EXPECT_EQ(eventsFrom("volume se 1"), (std::vector<std::string>{"volume se 1", "se SE/SE_Common_Select"}));
  EXPECT_TRUE(save().SE);
  EXPECT_FLOAT_EQ(sound().BaseVolumeSE(), 1);
  EXPECT_EQ(obj("SEBtn")->image()->sprite, "Menu_Btn_SE1");
  // Changing the switch alters the record in memory but writes no save event;
  // SwitchesAreLostWithoutASave relies on that.
  EXPECT_EQ(count("save"), 0);
}

TEST_F(MenuTest, MusicSwitchStopsAndRestartsTheMusic) {
  startGame();
  ASSERT_EQ(sound().playingMusic(), "BGM/BGM_Game");
  press("MenuButton");
  lines.clear();
  press("BGMBtn");
  EXPECT_EQ(eventsFrom("volume bgm 0"),
            (std::vector<std::string>{"volume bgm 0", "bgm-stop", "se SE/SE_Common_Select"}));
  EXPECT_FALSE(save().BGM);
  EXPECT_EQ(sound().playingMusic(), "");
  EXPECT_EQ(obj("BGMBtn")->image()->sprite, "Menu_Btn_BGM2");
  lines.clear();
  press("BGMBtn");
  EXPECT_EQ(eventsFrom("volume bgm 1"),
            (std::vector<std::string>{"volume bgm 1", "bgm BGM/BGM_Game", "se SE/SE_Common_Select"}));
  EXPECT_TRUE(save().BGM);
  EXPECT_EQ(sound().playingMusic(), "BGM/BGM_Game");
  EXPECT_EQ(obj("BGMBtn")->image()->sprite, "Menu_Btn_BGM1");
  EXPECT_EQ(count("save"), 0);
}

// The switches reach the file only with the next save of the record.
TEST_F(MenuTest, SwitchesAreLostWithoutASave) {
  startGame();
  press("MenuButton");
  press("SEBtn");
  press("BGMBtn");
  // Both switches were turned off above. Dropping the record in memory makes save() give the
  // values from before the presses.
  SaveData::ResetForTests();
  EXPECT_TRUE(save().SE);
  EXPECT_TRUE(save().BGM);
}

TEST_F(MenuTest, TitleButtonStopsTheMusicDropsTheAdsAndLeavesWithoutSaving) {
  startGame();
  press("MenuButton");
  lines.clear();
  press("TitleBtn");
  wait(0.1);
  EXPECT_EQ(engine().scene()->name, "02_TitleScene");
  const auto ev = events();
  // Gives an event's position, or ev.size() when it is absent. A missing bgm-stop would therefore
  // fail the comparisons with the destroy events, but a missing scene event would pass them; the
  // check of the scene's name above covers that case.
  auto at = [&](const std::string& e) { return std::find(ev.begin(), ev.end(), e) - ev.begin(); };
  EXPECT_LT(at("se SE/SE_Common_Select"), at("bgm-stop"));
  for (const char* d : {"ad banner1 destroy", "ad banner2 destroy", "ad banner3 destroy", "ad banner4 destroy",
                        "ad interstitial destroy"}) {
    EXPECT_EQ(count(d), 1) << d;
    EXPECT_LT(at("bgm-stop"), at(d)) << d;
    EXPECT_LT(at(d), at("scene 02_TitleScene")) << d;
  }
  EXPECT_EQ(count("save"), 0);
  EXPECT_EQ(sound().playingMusic(), "");
}

TEST_F(MenuTest, HelpHintAndAnswerButtonsOpenTheirOverlays) {
  startGame();
  press("MenuButton");
  lines.clear();
  press("HelpBtn");
  EXPECT_EQ(count("se SE/SE_Common_Select"), 1);
  EXPECT_TRUE(obj("HelpCanvas")->group()->interactable);

  startGame();
  press("MenuButton");
  lines.clear();
  press("HintBtn");
  EXPECT_EQ(obj("HintText1")->text()->text, "動画広告を視聴してヒントを見ますか？");
  press("HintNoBtn");
  press("AnswerBtn");
  EXPECT_EQ(obj("HintText1")->text()->text, "動画広告を視聴して答えを見ますか？");
  // HintBtn, HintNoBtn and AnswerBtn were pressed since the lines were cleared, which accounts for
  // the three sounds.
  EXPECT_EQ(count("se SE/SE_Common_Select"), 3);
}

// Leaving through a link is the game's doing: no pause overlay on the way back.
TEST_F(MenuTest, LinksLeaveTheAppWithoutThePauseOverlay) {
  engine().settings().set("link_twitter_account", "https://twitter.example/Maker");
  engine().settings().set("link_line_add_friend", "https://line.example/@maker");
  struct Case {
    const char* button;
    const char* url;
  };
  for (Case c : {Case{"TwitterBtn", "https://twitter.example/Maker"}, Case{"LINEBtn", "https://line.example/@maker"}}) {
    SCOPED_TRACE(c.button);
    startGame();
    press("MenuButton");
    lines.clear();
    press(c.button);
    // The url event has to be the second and last line, so a select sound or an ad event here
    // would fail the count. The assertion also guards the access to lines[1].
    ASSERT_EQ(lines.size(), 2u) << traceText();
    EXPECT_EQ(event(lines[1]), std::string("url ") + c.url);
    EXPECT_TRUE(controller<MenuBtnController>()->isnotBg);
    // Going to the background and back uses up isnotBg: the overlay stays hidden this once and the
    // flag is false again afterwards.
    engine().setPaused(true);
    engine().setPaused(false);
    EXPECT_FLOAT_EQ(obj("BackgroundCanvas")->group()->alpha, 0);
    EXPECT_FALSE(controller<MenuBtnController>()->isnotBg);
  }
}

TEST_F(MenuTest, OtherAbsencesShowThePauseOverlay) {
  startGame();
  press("MenuButton");
  press("TwitterBtn");
  // closing the menu forgets that a link was opened
  press("CloseBtn");
  EXPECT_FALSE(controller<MenuBtnController>()->isnotBg);
  // With the flag already cleared by CloseBtn, the same pause and return bring the overlay up at
  // alpha 1.
  engine().setPaused(true);
  engine().setPaused(false);
  EXPECT_FLOAT_EQ(obj("BackgroundCanvas")->group()->alpha, 1);
}

}  // namespace
}  // namespace tv::test

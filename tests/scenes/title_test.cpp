/*
 * Drives the title scene through taps and simulated time, and checks the trace, the canvas groups
 * and the save file. A white layer holds taps for the first second; a prompt for the other apps
 * may start to show at 1 s and answers from 2 s, which is why the tests settle for different
 * times. The name that press returns tells which object the tap landed on, not that it acted, so
 * tests pair it with trace or state checks. Clearing the trace before a step limits the later
 * counts to that step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "scenes/TitleBtnController.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

class TitleTest : public GameFixture {
 protected:
  // The default of 1.5 s is past the white layer, so taps reach the title's buttons. Tests that
  // need the prompt's buttons pass more than 2 s, and those that watch a fade pass less.
  void startTitle(double settle = 1.5) {
    engine().loadScene("02_TitleScene");
    engine().advance(settle);
  }
  const std::string& sprite(const std::string& name) { return obj(name)->image()->sprite; }
  CanvasGroup& group(const std::string& name) { return *obj(name)->group(); }
};

TEST_F(TitleTest, FirstRunShowsNewGameAndNoPromptAndWritesNothing) {
  startTitle(0);
  EXPECT_EQ(sprite("Btn_New"), "Title_Btn_New");
  EXPECT_EQ(sprite("Btn_Apps"), "Title_Btn_Apps_A");
  for (const char* c : {"CanvasDL", "CanvasReset", "CanvasCredit", "CanvasLoading1", "CanvasATT"}) {
    EXPECT_FLOAT_EQ(group(c).alpha, 0) << c;
    EXPECT_FALSE(takesInput(group(c))) << c;
  }
  // Waits well past 1 s, when the prompt would start: on a fresh record Tutorial is still set, so
  // no prompt shows and nothing is written.
  wait(3);
  EXPECT_FLOAT_EQ(group("CanvasDL").alpha, 0);
  EXPECT_EQ(count("save"), 0);
  EXPECT_FALSE(readSaveFile().has_value());
}

TEST_F(TitleTest, WhiteLayerFadesInAndHoldsTapsForOneSecond) {
  // Halfway through the one second fade, so alpha is about 0.5 and the layer still catches the tap
  // meant for the button below.
  startTitle(0.5);
  EXPECT_NEAR(group("CanvasWhiteTitle").alpha, 0.5f, 0.01f);
  EXPECT_EQ(press("Btn_New")->name, "WhiteTitleImage");
  EXPECT_TRUE(linesMatching("se SE/").empty());
  wait(0.5);
  EXPECT_FLOAT_EQ(group("CanvasWhiteTitle").alpha, 0);
  EXPECT_FALSE(takesInput(group("CanvasWhiteTitle")));
  EXPECT_EQ(press("ResetBtn")->name, "ResetBtn");
  EXPECT_EQ(count("se SE/SE_Common_Select"), 1);
}

// The other apps are advertised once: at the first visit after the first-run help was closed.
TEST_F(TitleTest, OtherAppsPromptShowsOncePerInstallation) {
  startFrom([](SaveData& s) { s.Tutorial = false; });
  startTitle(0);
  EXPECT_EQ(sprite("Btn_New"), "Title_Btn_Load");
  wait(0.99);
  EXPECT_EQ(count("save"), 0);
  wait(0.01);
  // The save happens as the prompt starts to show, before any answer, so quitting without
  // answering does not bring it back.
  EXPECT_DOUBLE_EQ(timeOf("save"), 1.0);
  ASSERT_TRUE(readSaveFile().has_value());
  EXPECT_NE(readSaveFile()->find("\"DL\":false"), std::string::npos);
  wait(0.1);
  EXPECT_FALSE(takesInput(group("CanvasDL")));
  wait(0.1);
  EXPECT_FLOAT_EQ(group("CanvasDL").alpha, 1);
  // its buttons answer a second after it starts to show
  EXPECT_FALSE(takesInput(group("CanvasDL")));
  // Reaches 2.01 s, just past one second after the prompt's start at 1.0 s.
  wait(0.81);
  EXPECT_TRUE(takesInput(group("CanvasDL")));

  // the next visit, in this run and after a restart, shows none
  engine().loadScene("02_TitleScene");
  wait(2);
  EXPECT_FLOAT_EQ(group("CanvasDL").alpha, 0);
  // Stands for the restart: with the record in memory dropped, the next visit depends on what
  // reached the file. The trace is cleared as well, or the first visit's save would still be
  // counted.
  SaveData::ResetForTests();
  lines.clear();
  startTitle(2);
  EXPECT_FLOAT_EQ(group("CanvasDL").alpha, 0);
  EXPECT_EQ(count("save"), 0);
}

// While it fades in, the prompt already covers the title: the start button cannot slip the
// once-only prompt away, and the prompt's own buttons wait for the fade.
TEST_F(TitleTest, OtherAppsPromptHoldsTapsFromItsFirstFrame) {
  startFrom([](SaveData& s) {
    s.Tutorial = false;
    s.DL = true;
  });
  // 1.05 s falls inside the prompt's fade, which runs from 1.0 s to 1.2 s; the two asserts below
  // confirm that alpha is between its ends.
  startTitle(1.05);
  ASSERT_GT(group("CanvasDL").alpha, 0);
  ASSERT_LT(group("CanvasDL").alpha, 1);
  EXPECT_EQ(press("Btn_New")->name, "DLWindow");
  // The tap lands on the button, yet the button does not act while its group takes no input; the
  // missing sound and the later full alpha show this.
  EXPECT_EQ(press("DLBtn2")->name, "DLBtn2");
  EXPECT_TRUE(linesMatching("se SE/").empty());
  // shown whole, it still holds a tap until a second after it began to show
  wait(0.9);
  EXPECT_FLOAT_EQ(group("CanvasDL").alpha, 1);
  EXPECT_EQ(press("DLBtn1")->name, "DLBtn1");
  EXPECT_TRUE(linesMatching("url ").empty());
  wait(0.1);
  // A start tap loads the game one second later, so had the tap at 1.05 s got through, the game
  // scene would be in the trace by now, at 2.05 s.
  EXPECT_EQ(count("scene 03_GameScene"), 0);
  EXPECT_TRUE(takesInput(group("CanvasDL")));
  press("DLBtn2");
  wait(0.2);
  EXPECT_FLOAT_EQ(group("CanvasDL").alpha, 0);
  EXPECT_EQ(press("Btn_New")->name, "Btn_New");
}

TEST_F(TitleTest, OtherAppsPromptButtonsCloseIt) {
  engine().settings().set("link_store_developer", "https://store.example/store/apps/developer?id=Maker");
  struct Case {
    const char* button;
    int urls;
  };
  for (Case c : {Case{"DLBtn1", 1}, Case{"DLBtn2", 0}}) {
    SCOPED_TRACE(c.button);
    // The record is written anew in each round, because showing the prompt saves that it has been
    // shown and the second round would otherwise get none.
    startFrom([](SaveData& s) {
      s.Tutorial = false;
      s.DL = true;
    });
    startTitle(2.01);
    ASSERT_TRUE(takesInput(group("CanvasDL")));
    EXPECT_EQ(press(c.button)->name, c.button);
    EXPECT_EQ(count("url https://store.example/store/apps/developer?id=Maker"), c.urls);
    EXPECT_TRUE(linesMatching("se SE/").empty());
    // Input is cut at the tap itself, before the 0.2 s fade ends, so a second tap during the fade
    // cannot answer again.
    EXPECT_FALSE(takesInput(group("CanvasDL")));
    wait(0.2);
    EXPECT_FLOAT_EQ(group("CanvasDL").alpha, 0);
    EXPECT_EQ(press("ResetBtn")->name, "ResetBtn");
  }
}

TEST_F(TitleTest, StartPlaysItsSoundFadesOutAndLoadsTheGameWithoutSaving) {
  startTitle();
  press("Btn_New");
  const double t = engine().now();
  EXPECT_EQ(sprite("Title_ImgNowLoading"), "Title_Loading");
  EXPECT_EQ(count("se SE/SE_Title_Start"), 1);
  // The sound is asked for and set to fade within the same tap; the trace has both before any time
  // passes.
  EXPECT_EQ(count("se-fade SE/SE_Title_Start 2"), 1);
  EXPECT_TRUE(takesInput(group("CanvasLoading1")));
  // a second tap falls on the loading screen
  EXPECT_EQ(press("Btn_New")->name, "Title_ImgNowLoading");
  wait(0.5);
  EXPECT_NEAR(group("CanvasLoading1").alpha, 0.5f, 0.01f);
  wait(0.5);
  EXPECT_DOUBLE_EQ(timeOf("scene 03_GameScene"), t + 1);
  EXPECT_EQ(count("se SE/SE_Title_Start"), 1);
  std::vector<std::string> before;
  // Only events up to the game scene count here, since a save made after that point would not be
  // the title's.
  for (const auto& e : events()) {
    if (e == "scene 03_GameScene") break;
    before.push_back(e);
  }
  for (const auto& e : before) EXPECT_NE(e, "save");
}

struct ResetCase {
  bool clear, att;
};

class TitleResetTest : public TitleTest, public testing::WithParamInterface<ResetCase> {};

// A reset after the game was finished keeps Clear (and the tracking answer), turns both sounds
// back on and reaches the file.
TEST_P(TitleResetTest, ResetKeepsClearAndAttAndRestoresTheDefaults) {
  const ResetCase c = GetParam();
  // The fields that a reset must change start away from their defaults, for example HintNum at 2
  // instead of 1, so a field the reset forgets fails below.
  startFrom([&](SaveData& s) {
    s.Clear = c.clear;
    s.ATT = c.att;
    s.Tutorial = false;
    s.DL = false;
    s.setDone(Step::OysterKnifeFound);
    s.Item1 = 2;
    s.HintNum = 2;
    s.Hint = true;
    s.BGM = false;
    s.SE = false;
    s.Admob_I = 2;
  });
  startTitle();
  EXPECT_EQ(sprite("Btn_New"), "Title_Btn_Load");
  press("ResetBtn");
  EXPECT_FLOAT_EQ(group("CanvasReset").alpha, 1);
  EXPECT_TRUE(takesInput(group("CanvasReset")));
  lines.clear();
  EXPECT_EQ(press("ResetBtnYes")->name, "ResetBtnYes");

  // The reset window is gone without any wait, unlike the other apps prompt, which takes 0.2 s to
  // fade.
  EXPECT_FLOAT_EQ(group("CanvasReset").alpha, 0);
  EXPECT_FALSE(takesInput(group("CanvasReset")));
  EXPECT_EQ(sprite("Btn_New"), "Title_Btn_New");
  // The order matters: the volumes go back to 1 before the select sound, so it is heard although
  // effects were switched off in the record. The numbers are the button's position, so moving the
  // button in the layout changes this line.
  const std::vector<std::string> expected = {"tap -110.0 -90.0 ResetBtnYes", "volume bgm 1", "volume se 1", "save",
                                             "se SE/SE_Common_Select"};
  EXPECT_EQ(events(), expected);
  EXPECT_FLOAT_EQ(sound().BaseVolumeSE(), 1);

  // Drops the record in memory so that the checks below see what the reset wrote to the file, not
  // what it left in memory.
  SaveData::ResetForTests();
  const SaveData& s = save();
  EXPECT_EQ(s.Clear, c.clear);
  EXPECT_EQ(s.ATT, c.att);
  EXPECT_TRUE(s.Tutorial);
  EXPECT_TRUE(s.DL);
  EXPECT_FALSE(s.done(Step::OysterKnifeFound));
  EXPECT_EQ(s.Item1, 0);
  EXPECT_EQ(s.HintNum, 1);
  EXPECT_FALSE(s.Hint);
  EXPECT_TRUE(s.BGM);
  EXPECT_TRUE(s.SE);
  EXPECT_EQ(s.Admob_I, 0);
}

INSTANTIATE_TEST_SUITE_P(Markers, TitleResetTest,
                         testing::Values(ResetCase{true, true}, ResetCase{true, false}, ResetCase{false, true},
                                         ResetCase{false, false}),
                         [](const testing::TestParamInfo<ResetCase>& i) {
                           return std::string(i.param.clear ? "Cleared" : "NotCleared") +
                                  (i.param.att ? "Att" : "NoAtt");
                         });

TEST_F(TitleTest, ResetNoLeavesTheRecordAlone) {
  startFrom([](SaveData& s) { s.setDone(Step::OysterKnifeFound); });
  startTitle();
  press("ResetBtn");
  press("ResetBtnNo");
  EXPECT_EQ(count("se SE/SE_Common_Select"), 2);
  EXPECT_FLOAT_EQ(group("CanvasReset").alpha, 0);
  EXPECT_FALSE(takesInput(group("CanvasReset")));
  EXPECT_EQ(count("save"), 0);
  EXPECT_TRUE(save().done(Step::OysterKnifeFound));
  // A tap that reaches a title button again shows that the closed window no longer covers the
  // screen.
  EXPECT_EQ(press("CreditBtn")->name, "CreditBtn");
}

TEST_F(TitleTest, CreditsOpenTheirSevenLinks) {
  for (int i = 1; i <= 7; ++i)
    engine().settings().set("link_credit" + std::to_string(i), "https://credit" + std::to_string(i) + ".example/");
  startTitle();
  press("CreditBtn");
  EXPECT_FLOAT_EQ(group("CanvasCredit").alpha, 1);
  // Removes the select sound of the credits button, so the check for silence below covers the
  // seven links alone.
  lines.clear();
  for (int i = 1; i <= 7; ++i) press("Credit" + std::to_string(i) + "Btn");
  std::vector<std::string> urls;
  for (const auto& l : linesMatching("url ")) urls.push_back(event(l));
  const std::vector<std::string> expected = {"url https://credit1.example/", "url https://credit2.example/",
                                             "url https://credit3.example/", "url https://credit4.example/",
                                             "url https://credit5.example/", "url https://credit6.example/",
                                             "url https://credit7.example/"};
  // Comparing the whole list in order catches a button wired to another button's link, which a
  // plain count would miss.
  EXPECT_EQ(urls, expected);
  EXPECT_TRUE(linesMatching("se SE/").empty());
  press("CreditCloseBtn");
  EXPECT_EQ(count("se SE/SE_Common_Select"), 1);
  EXPECT_FLOAT_EQ(group("CanvasCredit").alpha, 0);
  EXPECT_FALSE(takesInput(group("CanvasCredit")));
}

TEST_F(TitleTest, LinksOpenWithoutSound) {
  engine().settings().set("link_privacy_policy", "https://maker.example/privacy-policy/");
  engine().settings().set("link_store_developer", "https://store.example/store/apps/developer?id=Maker");
  engine().settings().set("link_line_add_friend", "https://line.example/@maker");
  struct Case {
    const char* button;
    const char* url;
  };
  startTitle();
  for (Case c : {Case{"PpBtn", "https://maker.example/privacy-policy/"},
                 Case{"Btn_Apps", "https://store.example/store/apps/developer?id=Maker"},
                 Case{"LINEBtn", "https://line.example/@maker"}}) {
    lines.clear();
    press(c.button);
    // The two lines are the tap and the link. A sound, a save or any other event would make a
    // third and fail here.
    ASSERT_EQ(lines.size(), 2u) << traceText();
    EXPECT_EQ(event(lines[1]), std::string("url ") + c.url) << c.button;
  }
}

TEST_F(TitleTest, TrackingButtonWorksOnce) {
  startTitle();
  auto* ctl = controller<TitleBtnController>();
  ASSERT_NE(ctl, nullptr);
  EXPECT_FALSE(obj("AttObjC")->activeSelf());
  // the scene never shows the explanation; this stands in for a platform that would
  CanvasGroup& att = group("CanvasATT");
  att.alpha = 1;
  att.interactable = att.blocksRaycasts = true;
  EXPECT_EQ(press("ATTBtn")->name, "ATTBtn");
  EXPECT_TRUE(obj("AttObjC")->activeSelf());
  EXPECT_FLOAT_EQ(att.alpha, 0);
  EXPECT_FALSE(takesInput(att));
  // Only alpha is restored, so the group still takes no input and a tap could not reach the
  // button. The handler is called directly instead, and alpha staying at 1 shows that the second
  // call did nothing.
  att.alpha = 1;
  ctl->ATTBtnDown();
  EXPECT_FLOAT_EQ(att.alpha, 1);
  EXPECT_FALSE(save().ATT);
}

TEST_F(TitleTest, FitsTallScreens) {
  // The size is set before the scene loads, as the fit is checked right at its start. At
  // 1080x2400, 578 units across need 1284.44 units of height, twice the camera size; the prompts
  // and overlays must match it as the title canvas does.
  device().screenWidth = 1080;
  device().screenHeight = 2400;
  startTitle(0);
  // 627.13 would show only 564 of the 578 units across: the camera grows to fit them
  EXPECT_NEAR(engine().scene()->camera->orthographicSize, 642.22, 0.01);
  for (const char* c :
       {"CanvasTitle", "CanvasDL", "CanvasReset", "CanvasCredit", "CanvasLoading1", "CanvasATT", "CanvasWhiteTitle"})
    EXPECT_NEAR(obj(c)->canvas()->referenceResolution.y, 1284.44, 0.02) << c;
}

}  // namespace
}  // namespace tv::test

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/Json.h"
#include "scenes/Scenes.h"
#include "state/SaveCode.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

class SaveCodePage : public GameFixture {
 protected:
  CanvasGroup& page() { return *obj("SaveCodeCanvas")->group(); }
  void openPage() {
    press("MenuButton");
    press("CodeBtn");
  }
  std::string text(const std::string& name) { return obj(name)->text()->text; }
  Clipboard& clipboard() { return engine().clipboard(); }
  // The code of a game well on: the first twelve steps, a lock half set, the hint unlocked.
  static std::string codeOfAGameWellOn() {
    SaveData s;
    for (int n = 1; n <= 12; ++n) s.setFlag(n, true);
    s.setItem(5, 1);
    s.setItem(23, 1);
    s.setBox(1, 5);
    s.setBox(2, 23);
    s.DraBz2 = 2;
    s.HintNum = 13;
    s.Hint = true;
    return *saveCodeOf(s);
  }
  void enter(const std::string& typed) {
    clipboard().setField(typed);
    press("CodeEnterBtn");
  }
};

TEST_F(SaveCodePage, ShowsTheGamesCodeAndCopiesIt) {
  startGame([](SaveData& s) {
    s.setDone(Step::OysterKnifeFound);
    s.Item1 = 1;
    s.Box1 = 1;
    s.HintNum = 2;
  });
  openPage();
  EXPECT_FLOAT_EQ(page().alpha, 1);
  EXPECT_TRUE(takesInput(page()));
  const std::string code = *saveCodeOf(save());
  // three rows of four groups
  std::string shown = text("CodeText");
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 2);
  for (char& c : shown)
    if (c == '\n') c = '-';
  EXPECT_EQ(shown, code);
  EXPECT_TRUE(clipboard().fieldOpen()) << "typed text goes to the field while the page is open";

  press("CodeCopyBtn");
  EXPECT_EQ(clipboard().paste(), code);
  EXPECT_EQ(text("CodeStatus"), "コピーしました");
  wait(1);
  EXPECT_EQ(text("CodeStatus"), "コピーしました");
  // a clipboard that says no a moment later: the page says so, and the code stays to be written down
  press("CodeCopyBtn");
  clipboard().refuse();
  wait(0.5);
  EXPECT_EQ(text("CodeStatus"), "コピーできません。\n書きうつしてください");

  press("CodeCloseBtn");
  EXPECT_FLOAT_EQ(page().alpha, 0);
  EXPECT_FALSE(takesInput(page()));
  EXPECT_FALSE(clipboard().fieldOpen());
}

// A code that is not right is refused with its reason, and nothing is written or changed.
TEST_F(SaveCodePage, AWrongCodeChangesNothing) {
  startGame([](SaveData& s) { s.setDone(Step::OysterKnifeFound); });
  const std::string before = *readSaveFile();
  openPage();
  const std::string record = save().toJson();
  std::string typo = codeOfAGameWellOn();
  typo[7] = typo[7] == 'A' ? 'B' : 'A';
  for (const std::string& typed : {typo, std::string("ABC"), std::string()}) {
    lines.clear();
    enter(typed);
    EXPECT_FALSE(text("CodeMessage").empty()) << typed;
    EXPECT_FALSE(obj("CodeConfirm")->activeSelf());
    EXPECT_EQ(count("save"), 0);
    EXPECT_EQ(save().toJson(), record);
    EXPECT_EQ(*readSaveFile(), before);
    EXPECT_EQ(engine().scene()->name, "03_GameScene");
  }
  EXPECT_EQ(text("CodeMessage"), "コードを入力してください。");
  // typing again clears the message
  clipboard().type("1");
  EXPECT_EQ(text("CodeMessage"), "");
  EXPECT_EQ(text("CodeFieldText"), "1");
}

// A game with progress of its own asks first; No keeps it, Yes saves the code's game (the 144
// keys, the device's own settings kept) and the game scene starts again on it.
TEST_F(SaveCodePage, AGameWithProgressAsksBeforeItIsReplaced) {
  startGame([](SaveData& s) {
    s.setDone(Step::OysterKnifeFound);
    s.HintNum = 2;
    s.BGM = false;
    s.ATT = true;
  });
  const std::string before = *readSaveFile();
  openPage();
  enter(codeOfAGameWellOn());
  EXPECT_TRUE(obj("CodeConfirm")->activeInHierarchy());
  EXPECT_EQ(text("CodeMessage"), "");
  EXPECT_FALSE(clipboard().fieldOpen()) << "no typing under the question";
  lines.clear();
  press("CodeNoBtn");
  EXPECT_FALSE(obj("CodeConfirm")->activeSelf());
  EXPECT_TRUE(clipboard().fieldOpen());
  EXPECT_EQ(clipboard().fieldText(), codeOfAGameWellOn()) << "the code typed is still there";
  EXPECT_EQ(count("save"), 0);
  EXPECT_EQ(*readSaveFile(), before);

  press("CodeEnterBtn");
  press("CodeYesBtn");
  EXPECT_EQ(count("save"), 1);
  auto file = Json::parse(*readSaveFile());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->members().size(), 144u);
  EXPECT_TRUE(file->get("Flag12")->asBool());
  EXPECT_FALSE(file->get("Flag13")->asBool());
  EXPECT_EQ(file->get("Box2")->asInt(), 23);
  EXPECT_EQ(file->get("DraBz2")->asInt(), 2);
  EXPECT_EQ(file->get("HintNum")->asInt(), 13);
  EXPECT_TRUE(file->get("Hint")->asBool());
  EXPECT_FALSE(file->get("BGM")->asBool()) << "the sound settings stay the device's";
  EXPECT_TRUE(file->get("ATT")->asBool());
  EXPECT_FALSE(file->get("Tutorial")->asBool());
  EXPECT_FALSE(clipboard().fieldOpen());

  wait(5.5);
  EXPECT_EQ(count("scene 03_GameScene"), 1);
  EXPECT_TRUE(save().done(Step::CoconutOpened));
  EXPECT_EQ(save().HintNum, 13);
  EXPECT_FLOAT_EQ(page().alpha, 0);
  EXPECT_EQ(save().toJson(), *readSaveFile());
}

TEST_F(SaveCodePage, AFreshGameTakesTheCodeWithoutAQuestion) {
  startGame();
  openPage();
  enter(codeOfAGameWellOn());
  EXPECT_FALSE(obj("CodeConfirm")->activeSelf());
  EXPECT_EQ(count("save"), 1);
  EXPECT_TRUE(save().done(Step::CoconutOpened));
}

// Away and back: the pause sheet lies over the field, which takes typing again once tapped, with
// what was typed before.
TEST_F(SaveCodePage, TheFieldWaitsUnderThePauseSheetUntilItIsTapped) {
  startGame();
  openPage();
  clipboard().type("1ABC");
  engine().setPaused(true);
  EXPECT_FALSE(clipboard().fieldOpen());
  engine().setPaused(false);
  wait(0.5);
  press("CloseBackgroundBtn");
  wait(0.5);
  EXPECT_EQ(press("CodeField")->name, "CodeField");
  EXPECT_TRUE(clipboard().fieldOpen());
  clipboard().type("D");
  EXPECT_EQ(text("CodeFieldText"), "1ABCD");
}

// The phone's back closes the question, then the page, then the menu.
TEST_F(SaveCodePage, TheBackGestureClosesWhatIsOpenInTurn) {
  startGame([](SaveData& s) { s.setDone(Step::OysterKnifeFound); });
  openPage();
  enter(codeOfAGameWellOn());
  ASSERT_TRUE(obj("CodeConfirm")->activeSelf());
  EXPECT_TRUE(back(engine()));
  EXPECT_FALSE(obj("CodeConfirm")->activeSelf());
  EXPECT_FLOAT_EQ(page().alpha, 1);
  EXPECT_TRUE(back(engine()));
  EXPECT_FLOAT_EQ(page().alpha, 0);
  EXPECT_FLOAT_EQ(obj("MenuCanvas")->group()->alpha, 1);
  EXPECT_TRUE(back(engine()));
  EXPECT_FLOAT_EQ(obj("MenuCanvas")->group()->alpha, 0);
  EXPECT_FALSE(save().done(Step::CoconutOpened));
}

}  // namespace
}  // namespace tv::test

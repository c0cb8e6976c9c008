/*
 * Builds the title's objects and wires them to their two behaviours. TitleDirector and
 * TitleBtnController are made first, because each canvas built afterwards stores its address in
 * their fields. The buttons then call the controller's methods, and the controller shows, hides
 * and fades the canvases through those same fields. The prompts and the loading screen are built
 * up front with their input off, so a tap only has to reveal them.
 */
#include "scenes/TitleScene.h"

#include "platform/Engine.h"
#include "platform/Language.h"
#include "scenes/AttObjC.h"
#include "scenes/SceneKit.h"
#include "scenes/TitleBtnController.h"
#include "scenes/TitleDirector.h"

namespace tv {

namespace {

constexpr Color kCreditRowColor{0.96f, 0.89f, 0.75f, 1};
// the top edge of the title and loading pictures (the sand below is the result's too)
constexpr Color kSkyEdge = rgb(93, 183, 240);
// The small buttons stand in columns at x -95 and 95, which leaves 20 between them at this width;
// rows 70 apart leave 15.6.
constexpr Vec2 kSmallButton{170, 54.4f};

// A credit: what is credited on the left, the link's picture on the right; the whole row opens the link.
void addCreditRow(GameObject& window, const std::string& name, float y, const std::string& caption,
                  std::function<void()> onClick) {
  // The name also names the children: "Credit1Btn" gets "Credit1BtnLabel" and "Credit1BtnLink".
  GameObject& row = window.addChild(name);
  row.localPosition = {0, y};
  row.size = {440, 64};
  row.addImage().color = kCreditRowColor;
  row.addButton(std::move(onClick));
  // Measured from the row's middle, the caption spans -210 to 20 and the link picture 30 to 210,
  // so a longer caption has only 10 to spare before the picture.
  addLabel(row, name + "Label", {-95, 0}, {230, 64}, caption, 24).text()->align = TextAlign::Left;
  GameObject& link = row.addChild(name + "Link");
  link.localPosition = {120, 0};
  link.size = {180, 38.4f};
  // The picture takes no taps itself, so a tap on it is left to the row's button.
  link.addImage("Title_Btn_Link").raycastTarget = false;
}

}  // namespace

void buildTitleScene(Scene& s) {
  SceneBuilder b(s);
  auto& director = s.add("TitleDirector").addBehaviour<TitleDirector>();
  auto& ctl = s.add("TitleBtnController").addBehaviour<TitleBtnController>();
  // The button callbacks outlive this function, so each one copies this pointer.
  TitleBtnController* c = &ctl;
  director.cameraTitle = &b.camera();

  GameObject& title = b.backdrop("CanvasTitle", "TitleBg", "Title_Bg", kSkyEdge, kSandEdge, director.CanvasTitle);
  // the buttons keep clear of the castaways standing on the beach: the start button in the sky, the rest below
  ctl.Btn_New = &addSpriteButton(title, "Btn_New", {0, 125}, {320, 96}, TitleBtnController::Title_Btn_New,
                                 [c] { c->NewGameBtnDown(); });
  // No picture is given here; the controller's Start sets it. Start may also replace the one given
  // to Btn_New above.
  ctl.Btn_Apps = &addSpriteButton(title, "Btn_Apps", {0, 20}, {220, 72}, {}, [c] { c->AppsBtnDown(); });
  addSpriteButton(title, "ResetBtn", {-95, -345}, kSmallButton, "Title_Btn_Reset", [c] { c->ResetBtnDown(); });
  addSpriteButton(title, "CreditBtn", {95, -345}, kSmallButton, "Title_Btn_Credit", [c] { c->CreditBtnDown(); });
  addSpriteButton(title, "LINEBtn", {-95, -415}, kSmallButton, "Title_Btn_LINE", [c] { c->LINEBtnDown(); });
  addSpriteButton(title, "PpBtn", {95, -415}, kSmallButton, "Title_Btn_Pp", [c] { c->PpBtnDown(); });
  // the other language, named in its own words so that its readers find it
  addTextButton(title, "LangBtn", {205, 470}, {140, 50}, tr("English"), [c] { c->LangBtnDown(); });

  // the prompts start transparent and let taps through until they are opened
  GameObject& dlWin =
      b.prompt("CanvasDL", 10, "DL", {0, 0}, {500, 420}, "Title_DL_Bg", director.CanvasDL, ctl.CanvasDL);
  // This has to follow b.prompt, which fills ctl.CanvasDL. Start clears only the alpha, so without
  // this line the unseen prompt would block the title's buttons.
  setTakesInput(*ctl.CanvasDL, false);
  addLabel(dlWin, "DLText", {0, 50}, {440, 100}, tr("ほかの脱出ゲームも\n遊んでみませんか？"), 28);
  // Both buttons close the prompt; this one opens the store link first.
  addSpriteButton(dlWin, "DLBtn1", {0, -50}, {220, 72}, "Title_Btn_Apps_A", [c] { c->DLBtn1Down(); });
  addSpriteButton(dlWin, "DLBtn2", {0, -140}, {180, 72}, "Title_Btn_Close", [c] { c->DLBtn2Down(); });

  GameObject& resetWin =
      b.prompt("CanvasReset", 11, "Reset", {0, 0}, {500, 360}, "Title_Reset_Bg", director.CanvasReset, ctl.CanvasReset);
  setTakesInput(*ctl.CanvasReset, false);
  addLabel(resetWin, "ResetText", {0, 25}, {440, 90}, tr("セーブデータを消去して\n最初から始めますか？"), 26);
  // Yes only closes the prompt and resets the record; the title scene stays loaded, so the
  // controller changes the start button's picture itself.
  addSpriteButton(resetWin, "ResetBtnYes", {-110, -90}, {180, 72}, "Title_Btn_Yes", [c] { c->ResetBtnYesDown(); });
  addSpriteButton(resetWin, "ResetBtnNo", {110, -90}, {180, 72}, "Title_Btn_No", [c] { c->ResetBtnNoDown(); });

  GameObject& creditWin = b.prompt("CanvasCredit", 12, "Credit", {0, 20}, {520, 760}, "Title_Credit_Bg",
                                   director.CanvasCredit, ctl.CanvasCredit);
  setTakesInput(*ctl.CanvasCredit, false);
  // Rows are 64 high and 74 apart, which leaves 10 between them. The seventh ends at -246 and the
  // close button begins at -274, so an eighth row at -288 would run into the button; the window or
  // the spacing has to change first.
  addCreditRow(creditWin, "Credit1Btn", 230, tr("制作：Velmora Apps"), [c] { c->Credit1BtnDown(); });
  addCreditRow(creditWin, "Credit2Btn", 156, tr("イラスト素材"), [c] { c->Credit2BtnDown(); });
  addCreditRow(creditWin, "Credit3Btn", 82, tr("背景素材"), [c] { c->Credit3BtnDown(); });
  addCreditRow(creditWin, "Credit4Btn", 8, tr("効果音素材"), [c] { c->Credit4BtnDown(); });
  addCreditRow(creditWin, "Credit5Btn", -66, tr("BGM素材"), [c] { c->Credit5BtnDown(); });
  addCreditRow(creditWin, "Credit6Btn", -140, tr("アイコン素材"), [c] { c->Credit6BtnDown(); });
  addCreditRow(creditWin, "Credit7Btn", -214, tr("フォント"), [c] { c->Credit7BtnDown(); });
  addSpriteButton(creditWin, "CreditCloseBtn", {0, -310}, {180, 72}, "Title_Btn_Close",
                  [c] { c->CreditCloseBtnDown(); });

  GameObject& loading = b.canvas("CanvasLoading1", 20, director.CanvasLoading1, &ctl.CanvasLoading1);
  // The loading screen covers the title while still transparent, so it must let taps through until
  // NewGameBtnDown turns its input on.
  setTakesInput(*ctl.CanvasLoading1, false);
  // Built without a picture; NewGameBtnDown sets it before the canvas fades in.
  ctl.Title_ImgNowLoading = &addBackdrop(loading, "Title_ImgNowLoading", {}, kSkyEdge, kSandEdge);

  GameObject& attWin =
      b.prompt("CanvasATT", 30, "ATT", {0, 0}, {500, 420}, "Title_ATT_Bg", director.CanvasATT, ctl.CanvasATT);
  setTakesInput(*ctl.CanvasATT, false);
  addLabel(attWin, "ATTText", {0, 40}, {440, 150},
           tr("次の画面で「許可」を選ぶと、\nあなたの興味に合った広告が\n表示されるようになります。"), 24);
  addTextButton(attWin, "ATTBtn", {0, -120}, {200, 64}, tr("次へ"), [c] { c->ATTBtnDown(); });
  GameObject& attObj = s.add("AttObjC");
  attObj.addBehaviour<AttObjC>();
  // Kept inactive until ATTBtnDown switches it on through ctl.AttObjC, so the pointer below has to
  // be set for that button to work.
  attObj.SetActive(false);
  ctl.AttObjC = &attObj;

  // white at first, fading in; it takes taps until the fade is over
  b.white("CanvasWhiteTitle", "WhiteTitleImage", director.CanvasWhiteTitle, ctl.CanvasWhiteTitle);
}

}  // namespace tv

#include "scenes/TitleScene.h"

#include "platform/Engine.h"
#include "scenes/AttObjC.h"
#include "scenes/SceneKit.h"
#include "scenes/TitleBtnController.h"
#include "scenes/TitleDirector.h"

namespace tv {

void buildTitleScene(Scene& s) {
  GameObject& cam = s.add("Main Camera");
  s.camera = &cam.addCamera();
  auto& director = s.add("TitleDirector").addBehaviour<TitleDirector>();
  auto& ctl = s.add("TitleBtnController").addBehaviour<TitleBtnController>();
  TitleBtnController* c = &ctl;

  GameObject& title = addSceneCanvas(s, "CanvasTitle", 0);
  addPanel(title, "TitleBg", {0.55f, 0.82f, 0.93f, 1});
  addLabel(title, "TitleLogo", {0, 260}, {540, 110}, "Torvanel", 72);
  addLabel(title, "TitleSubtitle", {0, 180}, {540, 50}, "〜無人島からの脱出〜", 32);
  ctl.Btn_New = &addSpriteButton(title, "Btn_New", {0, -40}, {320, 110}, TitleBtnController::Title_Btn_New,
                                 [c] { c->NewGameBtnDown(); });
  ctl.Btn_Apps = &addSpriteButton(title, "Btn_Apps", {0, -180}, {260, 90}, {}, [c] { c->AppsBtnDown(); });
  addTextButton(title, "ResetBtn", {-185, -310}, {170, 60}, "リセット", [c] { c->ResetBtnDown(); });
  addTextButton(title, "CreditBtn", {0, -310}, {170, 60}, "クレジット", [c] { c->CreditBtnDown(); });
  addTextButton(title, "LINEBtn", {185, -310}, {170, 60}, "LINE", [c] { c->LINEBtnDown(); });
  addTextButton(title, "PpBtn", {0, -400}, {320, 56}, "プライバシーポリシー", [c] { c->PpBtnDown(); });

  // the prompts start transparent and let taps through until they are opened
  GameObject& dl = addSceneCanvas(s, "CanvasDL", 10);
  setTakesInput(*dl.group(), false);
  addPanel(dl, "DLBg", kDimColor);
  GameObject& dlWin = addWindow(dl, "DLWindow", {480, 420});
  addLabel(dlWin, "DLText", {0, 100}, {440, 120}, "ほかの脱出ゲームも\n遊んでみませんか？", 30);
  addTextButton(dlWin, "DLBtn1", {0, -40}, {300, 76}, "ストアを見る", [c] { c->DLBtn1Down(); });
  addTextButton(dlWin, "DLBtn2", {0, -140}, {300, 76}, "閉じる", [c] { c->DLBtn2Down(); });

  GameObject& reset = addSceneCanvas(s, "CanvasReset", 11);
  setTakesInput(*reset.group(), false);
  addPanel(reset, "ResetBg", kDimColor);
  GameObject& resetWin = addWindow(reset, "ResetWindow", {480, 360});
  addLabel(resetWin, "ResetText", {0, 70}, {440, 120}, "セーブデータを消去して\n最初から始めますか？", 30);
  addTextButton(resetWin, "ResetBtnYes", {-110, -90}, {180, 76}, "はい", [c] { c->ResetBtnYesDown(); });
  addTextButton(resetWin, "ResetBtnNo", {110, -90}, {180, 76}, "いいえ", [c] { c->ResetBtnNoDown(); });

  GameObject& credit = addSceneCanvas(s, "CanvasCredit", 12);
  setTakesInput(*credit.group(), false);
  addPanel(credit, "CreditBg", kWindowColor);
  addLabel(credit, "CreditTitle", {0, 400}, {500, 70}, "クレジット", 40);
  addTextButton(credit, "Credit1Btn", {0, 300}, {420, 70}, "制作：Velmora Apps", [c] { c->Credit1BtnDown(); });
  addTextButton(credit, "Credit2Btn", {0, 210}, {420, 70}, "イラスト素材", [c] { c->Credit2BtnDown(); });
  addTextButton(credit, "Credit3Btn", {0, 120}, {420, 70}, "背景素材", [c] { c->Credit3BtnDown(); });
  addTextButton(credit, "Credit4Btn", {0, 30}, {420, 70}, "効果音素材", [c] { c->Credit4BtnDown(); });
  addTextButton(credit, "Credit5Btn", {0, -60}, {420, 70}, "BGM素材", [c] { c->Credit5BtnDown(); });
  addTextButton(credit, "Credit6Btn", {0, -150}, {420, 70}, "アイコン素材", [c] { c->Credit6BtnDown(); });
  addTextButton(credit, "Credit7Btn", {0, -240}, {420, 70}, "フォント", [c] { c->Credit7BtnDown(); });
  addTextButton(credit, "CreditCloseBtn", {0, -380}, {260, 70}, "閉じる", [c] { c->CreditCloseBtnDown(); });

  GameObject& loading = addSceneCanvas(s, "CanvasLoading1", 20);
  setTakesInput(*loading.group(), false);
  ctl.Title_ImgNowLoading = &addPanel(loading, "Title_ImgNowLoading", {1, 1, 1, 1});

  GameObject& att = addSceneCanvas(s, "CanvasATT", 30);
  setTakesInput(*att.group(), false);
  addPanel(att, "ATTBg", kWindowColor);
  addLabel(att, "ATTText", {0, 120}, {520, 200},
           "次の画面で「許可」を選ぶと、\nあなたの興味に合った広告が\n表示されるようになります。", 28);
  addTextButton(att, "ATTBtn", {0, -120}, {260, 76}, "次へ", [c] { c->ATTBtnDown(); });
  GameObject& attObj = s.add("AttObjC");
  attObj.addBehaviour<AttObjC>();
  attObj.SetActive(false);
  ctl.AttObjC = &attObj;

  // white at first, fading in; it takes taps until the fade is over
  GameObject& white = addSceneCanvas(s, "CanvasWhiteTitle", 40);
  addPanel(white, "WhiteTitleImage", {1, 1, 1, 1});

  director.cameraTitle = s.camera;
  director.CanvasTitle = &title;
  director.CanvasDL = &dl;
  director.CanvasReset = &reset;
  director.CanvasCredit = &credit;
  director.CanvasLoading1 = &loading;
  director.CanvasATT = &att;
  director.CanvasWhiteTitle = &white;

  ctl.CanvasDL = dl.group();
  ctl.CanvasReset = reset.group();
  ctl.CanvasCredit = credit.group();
  ctl.CanvasLoading1 = loading.group();
  ctl.CanvasATT = att.group();
  ctl.CanvasWhiteTitle = white.group();
}

}  // namespace tv

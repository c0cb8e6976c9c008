#include "scenes/ResultScene.h"

#include "ads/ResultGoogleMobileAds.h"
#include "platform/Engine.h"
#include "scenes/ResultBtnController.h"
#include "scenes/ResultDirector.h"
#include "scenes/SceneKit.h"

namespace tv {

void buildResultScene(Scene& s) {
  GameObject& cam = s.add("Main Camera");
  s.camera = &cam.addCamera();
  auto& director = s.add("ResultDirector").addBehaviour<ResultDirector>();
  auto& ctl = s.add("ResultBtnController").addBehaviour<ResultBtnController>();
  ResultBtnController* c = &ctl;
  auto& ads = s.add("ResultGoogleMobileAds").addBehaviour<ResultGoogleMobileAds>();
  ads.resultBtnController = &ctl;
  ctl.resultGoogleMobileAds = &ads;

  GameObject& bg = addSceneCanvas(s, "ResultBgCanvas", 0);
  addPanel(bg, "ResultBgImage", {0.98f, 0.86f, 0.55f, 1});
  addLabel(bg, "ResultTitle", {0, 280}, {540, 110}, "脱出成功！", 72);
  addLabel(bg, "ResultMessage", {0, 140}, {540, 120}, "イカダに乗って\n無人島から脱出した！", 34);

  GameObject& buttons = addSceneCanvas(s, "ResultButtonCanvas", 10);
  addTextButton(buttons, "TweetBtn", {0, -100}, {360, 80}, "結果をツイート", [c] { c->TweetBtnDown(); });
  addTextButton(buttons, "ReviewBtn", {0, -200}, {360, 80}, "レビューを書く", [c] { c->ReviewBtnDown(); });
  addTextButton(buttons, "TitleBtn", {0, -300}, {360, 80}, "タイトルへ", [c] { c->TitleBtnDown(); });
  // the notice before the interstitial also keeps further taps off the buttons
  ctl.ADImageResult1 = &addPanel(buttons, "ADImageResult1", kDimColor);
  GameObject& notice = buttons.addChild("ADImageResult2");
  notice.size = {440, 160};
  notice.addImage().color = kWindowColor;
  addLabel(notice, "ADImageResult2Label", {0, 0}, {420, 140}, "このあと広告が\n表示されます", 32);
  ctl.ADImageResult2 = &notice;

  GameObject& line = addSceneCanvas(s, "LINECanvas", 20);
  addPanel(line, "LINEBg", kDimColor);
  GameObject& lineWin = addWindow(line, "LINEWindow", {480, 420});
  addLabel(lineWin, "LINEText", {0, 100}, {440, 140}, "LINE公式アカウントで\n新作の情報を\nお届けしています！", 30);
  addTextButton(lineWin, "LINEBtn1", {0, -50}, {300, 76}, "友だち追加", [c] { c->LINEBtn1Down(); });
  addTextButton(lineWin, "LINEBtn2", {0, -150}, {300, 76}, "閉じる", [c] { c->LINEBtn2Down(); });

  GameObject& review = addSceneCanvas(s, "ReviewCanvas", 21);
  addPanel(review, "ReviewBg", kDimColor);
  GameObject& reviewWin = addWindow(review, "ReviewWindow", {480, 420});
  addLabel(reviewWin, "ReviewText", {0, 100}, {440, 140},
           "遊んでいただき\nありがとうございます！\nレビューで応援してください", 30);
  addTextButton(reviewWin, "ReviewBtnYes", {0, -50}, {300, 76}, "レビューする", [c] { c->ReviewBtnYesDown(); });
  addTextButton(reviewWin, "ReviewBtnNo", {0, -150}, {300, 76}, "あとで", [c] { c->ReviewBtnNoDown(); });

  GameObject& white = addSceneCanvas(s, "CanvasWhiteResult", 40);
  addPanel(white, "WhiteResultImage", {1, 1, 1, 1});

  director.cameraResult = s.camera;
  director.ResultBgCanvas = &bg;
  director.ResultButtonCanvas = &buttons;
  director.LINECanvas = &line;
  director.ReviewCanvas = &review;
  director.CanvasWhiteResult = &white;

  ctl.CanvasWhiteResult = white.group();
  ctl.ResultButtonCanvas = buttons.group();
  ctl.LINECanvas = line.group();
  ctl.ReviewCanvas = review.group();
}

}  // namespace tv

/*
 * Assembles the result screen and wires its three behaviours together. The director receives the
 * camera and the canvases it refits on a resize, the button controller receives the canvas groups
 * it fades and opens to taps, and each button's callback leads to one controller method. The
 * pointers have to be filled before Start runs on the director and the controller, which
 * dereference them there.
 */
#include "scenes/ResultScene.h"

#include "ads/ResultGoogleMobileAds.h"
#include "platform/Engine.h"
#include "platform/Language.h"
#include "scenes/ResultBtnController.h"
#include "scenes/ResultDirector.h"
#include "scenes/SceneKit.h"

namespace tv {

namespace {
// the top edge of the result picture: the evening sky
constexpr Color kDuskEdge = rgb(244, 154, 106);
constexpr Vec2 kButton{240, 72};
}  // namespace

void buildResultScene(Scene& s) {
  SceneBuilder b(s);
  auto& director = s.add("ResultDirector").addBehaviour<ResultDirector>();
  auto& ctl = s.add("ResultBtnController").addBehaviour<ResultBtnController>();
  // The button callbacks copy this pointer, so they do not depend on the function's local
  // references, which are gone once it returns.
  ResultBtnController* c = &ctl;
  auto& ads = s.add("ResultGoogleMobileAds").addBehaviour<ResultGoogleMobileAds>();
  ads.resultBtnController = &ctl;
  ctl.resultGoogleMobileAds = &ads;
  director.cameraResult = &b.camera();

  GameObject& bg =
      b.backdrop("ResultBgCanvas", "ResultBgImage", "Result_Bg", kDuskEdge, kSandEdge, director.ResultBgCanvas);
  addLabel(bg, "ResultMessage", {0, 180}, {540, 100}, tr("イカダに乗って\n無人島から脱出した！"), 32);

  GameObject& buttons = b.canvas("ResultButtonCanvas", 10, director.ResultButtonCanvas, &ctl.ResultButtonCanvas);
  // below the castaways and their friends, so the picture keeps their faces
  addSpriteButton(buttons, "TitleBtn", {0, -352}, kButton, "Result_Btn_Title", [c] { c->TitleBtnDown(); });
  addSpriteButton(buttons, "TweetBtn", {-130, -437}, kButton, "Result_Btn_Tweet", [c] { c->TweetBtnDown(); });
  // Centres 260 apart with 240-wide buttons leave a gap of 20 between this one and TweetBtn.
  addSpriteButton(buttons, "ReviewBtn", {130, -437}, kButton, "Result_Btn_Review", [c] { c->ReviewBtnDown(); });
  // the notice before the interstitial also keeps further taps off the buttons
  ctl.ADImageResult1 = &addPanel(buttons, "ADImageResult1", kDimColor);
  // The controller's Start hides both notice objects; TitleBtnDown shows them for 1.5 s before it
  // asks for the ad.
  ctl.ADImageResult2 = &addWindow(buttons, "ADImageResult2", {0, 0}, {420, 120}, "AD_Notice");

  GameObject& lineWin =
      b.prompt("LINECanvas", 20, "LINE", {0, 0}, {500, 380}, "Result_LINE_Bg", director.LINECanvas, ctl.LINECanvas);
  addLabel(lineWin, "LINEText", {0, 30}, {440, 110}, tr("LINE公式アカウントで\n新作の情報を\nお届けしています！"), 26);
  addSpriteButton(lineWin, "LINEBtn1", {-110, -110}, {200, 80}, "Result_Btn_LINE", [c] { c->LINEBtn1Down(); });
  addSpriteButton(lineWin, "LINEBtn2", {110, -110}, {200, 80}, "Hint_Btn_Close", [c] { c->LINEBtn2Down(); });

  // Order 21 puts this prompt over the LINE prompt at 20, and both lie over the result buttons at
  // 10.
  GameObject& reviewWin = b.prompt("ReviewCanvas", 21, "Review", {0, 0}, {500, 380}, "Result_Review_Bg",
                                   director.ReviewCanvas, ctl.ReviewCanvas);
  addLabel(reviewWin, "ReviewText", {0, 30}, {440, 110},
           tr("遊んでいただき\nありがとうございます！\nレビューで応援してください"), 26);
  addSpriteButton(reviewWin, "ReviewBtnYes", {-110, -110}, {200, 80}, "Result_Btn_Yes", [c] { c->ReviewBtnYesDown(); });
  addSpriteButton(reviewWin, "ReviewBtnNo", {110, -110}, {200, 80}, "Result_Btn_No", [c] { c->ReviewBtnNoDown(); });

  b.white("CanvasWhiteResult", "WhiteResultImage", director.CanvasWhiteResult, ctl.CanvasWhiteResult);
}

}  // namespace tv

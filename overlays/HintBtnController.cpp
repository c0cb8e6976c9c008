#include "overlays/HintBtnController.h"

#include "ads/GameGoogleMobileAds.h"
#include "overlays/HintTexts.h"
#include "platform/Language.h"
#include "platform/Sound.h"
#include "scenes/SceneKit.h"
#include "state/SaveData.h"

namespace tv {

namespace {
constexpr Color kPaperColor = rgb(255, 248, 230);
}

void HintBtnController::build(GameScene& g) {
  GameObject& canvas = *g.HintCanvas;
  addPanel(canvas, "HintBg", kDimColor);
  GameObject& window = addWindow(canvas, "HintWindow", {0, 120}, {560, 668}, "Hint_Bg");
  // the picture's own heading says hint; a patch of its paper covers it for a heading that can also say answer
  GameObject& patch = window.addChild("HintTitlePaper");
  patch.localPosition = {0, 267};
  patch.size = {160, 44};
  patch.addImage().color = kPaperColor;
  _title = &addLabel(window, "HintTitle", {0, 267}, {300, 50}, tr("ヒント"), 34);

  HintText1 = &addLabel(window, "HintText1", {0, 200}, {510, 70}, "", 26);
  HintText2 =
      &addLabel(window, "HintText2", {0, 80}, {510, 140},
                tr("動画を最後まで見ると、\nこのステージのヒントと答えが\nどちらも見られるようになります。"), 24);
  if (engine().language().english()) {
    // a translation's lines are wrapped at the box's width, each centred, clear of the card's edge
    HintText3 = &addLabel(window, "HintText3", {0, 10}, {450, 420}, "", 32);
  } else {
    // the Japanese lines are fourteen characters wide and left-aligned: the box sits to the right so that they
    // come out centred, and the box is wider than the lines because a line that fills it wraps again at its
    // line feed
    HintText3 = &addLabel(window, "HintText3", {28, 10}, {500, 420}, "", 32);
    HintText3->text()->align = TextAlign::Left;
  }
  HintText4 = &addLabel(window, "HintText4", {0, 100}, {510, 160},
                        tr("ただいま動画広告を\n表示できません。\n時間をおいてお試しください。"), 28);
  HintYesBtn =
      &addSpriteButton(window, "HintYesBtn", {-120, -130}, {200, 80}, "Hint_Btn_Yes", [this] { HintYesBtnDown(); });
  HintNoBtn = &addSpriteButton(window, "HintNoBtn", {120, -130}, {200, 80}, "Hint_Btn_No", [this] { HintNoBtnDown(); });
  HintCloseBtn =
      &addSpriteButton(window, "HintCloseBtn", {0, -240}, {200, 80}, "Hint_Btn_Close", [this] { HintCloseBtnDown(); });
}

void HintBtnController::connect(GameScene& g) {
  gameGoogleMobileAds = g.gameGoogleMobileAds;
  HintCanvas = g.HintCanvas->group();
}

void HintBtnController::openHint(int Num) {
  setTakesInput(*HintCanvas, true);
  HintCanvas->alpha = 1;
  HintOrAnswer = Num == 0 ? 0 : 1;
  _title->text()->text = HintOrAnswer == 0 ? tr("ヒント") : tr("答え");
  if (SaveData::Instance().Hint) {
    rewardHint();
    return;
  }
  HintText1->SetActive(true);
  HintText2->SetActive(true);
  HintNoBtn->SetActive(true);
  HintYesBtn->SetActive(true);
  HintText3->SetActive(false);
  HintText4->SetActive(false);
  HintCloseBtn->SetActive(false);
  HintText1->text()->text =
      Num != 0 ? tr("動画広告を視聴して答えを見ますか？") : tr("動画広告を視聴してヒントを見ますか？");
}

void HintBtnController::closeHint() {
  setTakesInput(*HintCanvas, false);
  HintCanvas->alpha = 0;
}

// The stage is read now: a step released while the video played moves the text on with it.
void HintBtnController::rewardHint() {
  HintText1->SetActive(false);
  HintText2->SetActive(false);
  HintText4->SetActive(false);
  HintNoBtn->SetActive(false);
  HintYesBtn->SetActive(false);
  HintText3->SetActive(true);
  HintCloseBtn->SetActive(true);
  const int stage = SaveData::Instance().HintNum;
  const std::string* text = HintOrAnswer != 0 ? answerText(stage) : hintText(stage);
  if (text) HintText3->text()->text = *text;
}

void HintBtnController::notrewardHint() {
  HintText1->SetActive(false);
  HintText2->SetActive(false);
  HintNoBtn->SetActive(false);
  HintYesBtn->SetActive(false);
  HintText4->SetActive(true);
  HintCloseBtn->SetActive(true);
}

void HintBtnController::HintYesBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  gameGoogleMobileAds->UserChoseToWatchAd();
}

void HintBtnController::HintNoBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  closeHint();
}

void HintBtnController::HintCloseBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  closeHint();
}

}  // namespace tv

#include "scenes/ResultBtnController.h"

#include "ads/ResultGoogleMobileAds.h"
#include "platform/Device.h"
#include "platform/Language.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/Tween.h"
#include "scenes/SceneKit.h"
#include "state/SaveData.h"

namespace tv {

namespace {

constexpr float kPromptFade = 0.18f;
// from the answer to the review until the LINE prompt starts to show: the review's fade and a
// pause of half a second, so the tap that answered cannot fall on the next prompt
constexpr float kBetweenPrompts = kPromptFade + 0.52f;

void openSetting(const char* key) { device().OpenURL(engine().settings().get(key)); }

}  // namespace

void ResultBtnController::Start() {
  fadeGroup(*CanvasWhiteResult, 0, 3).play();
  setTakesInput(*CanvasWhiteResult, false);
  for (CanvasGroup* g : {ResultButtonCanvas, LINECanvas, ReviewCanvas}) {
    g->alpha = 0;
    setTakesInput(*g, false);
  }
  ADImageResult1->SetActive(false);
  ADImageResult2->SetActive(false);

  // a game started here reads its save now, so that the save's sound switches hold for the jingle
  SaveData::Instance();
  delay(0.5, [] { sound().PlaySE("SE/SE_Result"); });
  delay(7, [this] {
    fadeGroup(*ResultButtonCanvas, 1, 1).play();
    SaveData& s = SaveData::Instance();
    // the review is asked for once per installation: Clear outlives a reset
    if (!s.Clear) {
      s.Clear = true;
      s.Save();
      delay(1, [this] { fadeInPrompt(*ReviewCanvas, kPromptFade); });
    }
  });
  delay(8, [this] { setTakesInput(*ResultButtonCanvas, true); });
}

std::string ResultBtnController::shareText(const std::string& androidLink, const std::string& iphoneLink) {
  return trWith(
      "脱出成功！\n"
      "\n"
      "【Torvanel】\n"
      "Android：%s \n"
      "iPhone：%s \n"
      "\n"
      "#脱出ゲーム #VelmoraApps",
      {androidLink, iphoneLink});
}

void ResultBtnController::TweetBtnDown() {
  const Settings& st = engine().settings();
  const std::string text = shareText(st.get("share_link_android"), st.get("share_link_iphone"));
  // The text holds line breaks, # signs and Japanese, which a query string can carry only when
  // encoded.
  device().OpenURL(st.get("link_tweet_intent") + "?text=" + urlEncode(text));
}

// Opens the same page as ReviewBtnYesDown but leaves the prompts alone, as it belongs to the
// screen's own buttons.
void ResultBtnController::ReviewBtnDown() { openSetting("link_store_app"); }

void ResultBtnController::ReviewBtnYesDown() {
  openSetting("link_store_app");
  closeReview();
}

void ResultBtnController::ReviewBtnNoDown() { closeReview(); }

// Either answer to the review prompt leads on to the LINE prompt.
void ResultBtnController::closeReview() {
  setTakesInput(*ReviewCanvas, false);
  fadeGroup(*ReviewCanvas, 0, kPromptFade).play();
  // meanwhile the unseen prompt keeps the taps off the result buttons beneath
  LINECanvas->blocksRaycasts = true;
  delay(kBetweenPrompts, [this] { fadeInPrompt(*LINECanvas, kPromptFade); });
}

void ResultBtnController::LINEBtn1Down() {
  openSetting("link_line_add_friend");
  closeLINE();
}

void ResultBtnController::LINEBtn2Down() { closeLINE(); }

void ResultBtnController::closeLINE() {
  setTakesInput(*LINECanvas, false);
  fadeGroup(*LINECanvas, 0, kPromptFade).play();
}

void ResultBtnController::TitleBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  ADImageResult1->SetActive(true);
  ADImageResult2->SetActive(true);
  delay(1.5, [this] {
    ADImageResult1->SetActive(false);
    ADImageResult2->SetActive(false);
    resultGoogleMobileAds->showIS();
    // white over everything: no tap reaches the buttons while the ad plays
    CanvasWhiteResult->alpha = 1;
    setTakesInput(*CanvasWhiteResult, true);
  });
}

void ResultBtnController::closeResult() {
  if (resultGoogleMobileAds->interstitialResult) resultGoogleMobileAds->interstitialResult->Destroy();
  engine().loadScene("02_TitleScene");
}

}  // namespace tv

#pragma once

#include <string>

#include "platform/Engine.h"

namespace tv {

class ResultGoogleMobileAds;

// The escape's result: the jingle, sharing, the store review, the LINE account, back to the title.
class ResultBtnController : public Behaviour {
 public:
  void Start() override;

  void TweetBtnDown();
  void ReviewBtnDown();
  void TitleBtnDown();
  void ReviewBtnYesDown();
  void ReviewBtnNoDown();
  void LINEBtn1Down();
  void LINEBtn2Down();
  // Leaves for the title once the interstitial is over (or there was none).
  void closeResult();

  // The text players share: seven lines, the store links quoted in it.
  static std::string shareText(const std::string& androidLink, const std::string& iphoneLink);

  ResultGoogleMobileAds* resultGoogleMobileAds = nullptr;
  CanvasGroup* CanvasWhiteResult = nullptr;
  CanvasGroup* ResultButtonCanvas = nullptr;
  CanvasGroup* LINECanvas = nullptr;
  CanvasGroup* ReviewCanvas = nullptr;
  GameObject* ADImageResult1 = nullptr;
  GameObject* ADImageResult2 = nullptr;

 private:
  void closeReview();
  void closeLINE();
};

}  // namespace tv

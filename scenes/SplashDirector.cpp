/*
 * Runs the app's start-up as a timetable counted from Start: frame rate, screen fit, analytics
 * check and ads at once, then delayed steps up to the change to the title at 2.4 s. The saved
 * volumes are applied at 0.2 s, ahead of the logo sound at 0.5 s, so a switched-off effect setting
 * already holds for it.
 */
#include "scenes/SplashDirector.h"

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Sound.h"
#include "scenes/SceneKit.h"
#include "state/SaveData.h"

namespace tv {

namespace {

const char* statusName(Analytics::DependencyStatus status) {
  switch (status) {
    case Analytics::DependencyStatus::Available: return "Available";
    case Analytics::DependencyStatus::Unavailable: return "Unavailable";
  }
  // Reached only by a value outside the two listed above.
  return "Unknown";
}

}  // namespace

void SplashDirector::OnScreenResized() { fitScreen(*cameraSplash, {CanvasSplash}); }

void SplashDirector::Start() {
  device().SetTargetFrameRate(60);
  OnScreenResized();
  engine().analytics().CheckAndFixDependencies([](Analytics::DependencyStatus status) {
    if (status != Analytics::DependencyStatus::Available)
      device().LogError(std::string("Could not resolve all analytics dependencies: ") + statusName(status));
  });
  ads().Initialize();

  // the first use of the save record: the file is read here
  delay(0.2, [] {
    const SaveData& s = SaveData::Instance();
    sound().SetBaseVolumeBGM(s.BGM ? 1 : 0);
    sound().SetBaseVolumeSE(s.SE ? 1 : 0);
  });
  delay(0.5, [] { sound().PlaySE("SE/SE_Splash_Logo"); });
  delay(1.5, [] { engine().analytics().LogEvent(Analytics::EventAppOpen); });
  delay(2.4, [] { engine().loadScene("02_TitleScene"); });
}

}  // namespace tv

// The two animated clues of the third level: the TV's course meal and the crab at the rocks.
// Each is a chain of single delayed ticks that goes on while its running flag is set.
#include "closeups/Zoom3BtnController.h"
#include "platform/Tween.h"

namespace tv {

namespace {
constexpr double kTick = 0.2;
constexpr Vec2 kCrabHome{0, -50};
constexpr Vec2 kCrabUp{0, 180};
constexpr Vec2 kCrabLeft{-260, -50};
constexpr Vec2 kCrabRight{260, -50};
constexpr Vec2 kSideways{336, 140};
constexpr Vec2 kUpright{140, 336};
constexpr float kCrabMove = 0.6f;
}  // namespace

// A refresh while the level is closed starts neither show: nobody could see it, and the
// slideshow would otherwise tick on for good behind the walls.
void Zoom3BtnController::showTv() {
  if (!zoom.isOpen()) return;
  _TvOn = true;
  _TvOnNum = 0;
  North_03_TvNum->SetActive(true);
  queueTvTick();
}

void Zoom3BtnController::queueTvTick() {
  if (_TvOnNum == 0) North_03_TvNum->image()->sprite = "North_03_TvNum0";
  if (_TvTickPending) return;  // a restart keeps the tick already on its way
  _TvTickPending = true;
  delay(kTick, [this] {
    _TvTickPending = false;
    tvTick();
  });
}

// Fifteen ticks (3 s) a picture, seven pictures, then round again.
void Zoom3BtnController::tvTick() {
  int n = _TvOnNum;
  _TvOnNum = n + 1;
  Image& screen = *North_03_TvNum->image();
  switch (n) {
    case 14: screen.sprite = "North_03_TvNum1"; break;
    case 29: screen.sprite = "North_03_TvNum2"; break;
    case 44: screen.sprite = "North_03_TvNum3"; break;
    case 59: screen.sprite = "North_03_TvNum4"; break;
    case 74: screen.sprite = "North_03_TvNum5"; break;
    case 89: screen.sprite = "North_03_TvNum6"; break;
    case 104: _TvOnNum = 0; break;
    default: break;
  }
  if (_TvOn) queueTvTick();
}

void Zoom3BtnController::showCrab() {
  if (!zoom.isOpen()) return;
  _RockyZZOn = true;
  _RockyZZOnNum = 0;
  North_03_RockyZZ_O->SetActive(true);
  // a run left unfinished by the last opening must not pull the crab away from home
  killTweens(North_03_RockyZZ_O);
  crabPose("North_03_RockyZZ_O0", kSideways);
  North_03_RockyZZ_O->setPosition(kCrabHome);
  queueCrabTick();
}

void Zoom3BtnController::queueCrabTick() {
  if (_RockyZZTickPending) return;
  _RockyZZTickPending = true;
  delay(kTick, [this] {
    _RockyZZTickPending = false;
    crabTick();
  });
}

// The run stays readable after it: its steps come up in the sand as the crab walks home.
void Zoom3BtnController::showCrabSteps() {
  Image& steps = *CrabSteps->image();
  killTweens(&steps);
  steps.color.a = 0;
  CrabSteps->SetActive(true);
  fadeImage(steps, 1, kCrabMove).play();
}

void Zoom3BtnController::crabPose(const char* sprite, Vec2 scale) {
  North_03_RockyZZ_O->image()->sprite = sprite;
  North_03_RockyZZ_O->localScale = scale;
}

// Up, left, right, right, up, right, once per opening; then the crab rests at home.
void Zoom3BtnController::crabTick() {
  int n = _RockyZZOnNum;
  _RockyZZOnNum = n + 1;
  GameObject& crab = *North_03_RockyZZ_O;
  switch (n) {
    case 4:
    case 56:
      crabPose("North_03_RockyZZ_O1", kUpright);
      moveTo(crab, kCrabUp, kCrabMove).play();
      break;
    case 17:
      crabPose("North_03_RockyZZ_O0", kSideways);
      moveTo(crab, kCrabLeft, kCrabMove).play();
      break;
    case 30:
    case 43: moveTo(crab, kCrabRight, kCrabMove).play(); break;
    case 69:
      crabPose("North_03_RockyZZ_O0", kSideways);
      moveTo(crab, kCrabRight, kCrabMove).play();
      break;
    case 7:
    case 20:
    case 33:
    case 46:
    case 59: moveTo(crab, kCrabHome, kCrabMove).play(); break;
    case 72:
      moveTo(crab, kCrabHome, kCrabMove).play();
      _RockyZZOn = false;
      showCrabSteps();
      return;
    default: break;
  }
  if (_RockyZZOn) queueCrabTick();
}

}  // namespace tv

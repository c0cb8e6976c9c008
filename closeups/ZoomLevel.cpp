#include "closeups/ZoomLevel.h"

#include "exploration/WallView.h"
#include "platform/Sound.h"
#include "platform/Tween.h"

namespace tv {

namespace {
// the silent "…": up quickly, a moment to read, gone within a second and a half
constexpr float kDotsIn = 0.15f;
constexpr float kDotsHold = 0.9f;
constexpr float kDotsOut = 0.3f;
}  // namespace

void ZoomLevel::buildPicture(GameObject& c, int level) {
  canvas = &c;
  group = c.group() ? c.group() : &c.addGroup();
  std::string n = std::to_string(level);
  GameObject& pictureObj = c.addChild("Zoom" + n + "Image");
  pictureObj.size = kGameScreen;
  picture = &pictureObj.addImage();
}

void ZoomLevel::buildHotspots(int count, std::function<void(int)> onTap) {
  std::string n = canvas->name.substr(4, 1);  // "Zoom1Canvas" -> "1"
  bubble = &canvas->addChild("Zoom" + n + "F");
  bubble->addImage().raycastTarget = false;
  bubble->SetActive(false);
  dots = &canvas->addChild("Zoom" + n + "Dots");
  dots->addImage("UI_BubbleDots").raycastTarget = false;
  dots->SetActive(false);
  for (int k = 1; k <= count; ++k) {
    GameObject& b = canvas->addChild("Zoom" + n + "Btn" + std::to_string(k));
    b.addImage().color = {1, 1, 1, 0};
    b.addButton([onTap, k] { onTap(k); });
    b.SetActive(false);
    hotspots.push_back(&b);
  }
}

void ZoomLevel::tintHotspots() { tintWallHotspots(hotspots); }

bool ZoomLevel::isOpen() const { return group->interactable; }

void ZoomLevel::open() {
  group->interactable = true;
  group->blocksRaycasts = true;
  group->alpha = 1;
  FNum = 0;
  ready = true;
}

// Closing ends the bubble's loop at once: a tick still on its way must not count on into a
// bubble of the level opened again.
void ZoomLevel::close() {
  if (dots) dots->SetActive(false);
  group->interactable = false;
  group->blocksRaycasts = false;
  group->alpha = 0;
  ++bubbleLoop_;
  if (!ready) hideBubble();
}

void ZoomLevel::hideAll() {
  for (GameObject* h : hotspots) h->SetActive(false);
  bubble->SetActive(false);
  dots->SetActive(false);
}

void ZoomLevel::showDots(float x, float y, float w, float h) {
  if (!ready) return;
  Image& i = *dots->image();
  killTweens(&i);
  dots->setPosition({x, y});
  dots->localScale = {w / 100, h / 100};
  i.color.a = 0;
  dots->SetActive(true);
  Sequence()
      .append(fadeImage(i, 1, kDotsIn))
      .appendInterval(kDotsHold)
      .append(fadeImage(i, 0, kDotsOut))
      .onComplete([this, run = ++dotsRun_] {
        if (run == dotsRun_) dots->SetActive(false);
      })
      .play();
}

void ZoomLevel::activeBtn(int k, float x, float y, float w, float h) {
  if (k < 1 || k > static_cast<int>(hotspots.size())) return;
  GameObject* b = hotspots[static_cast<size_t>(k - 1)];
  b->SetActive(true);
  b->setPosition({x, y});
  b->localScale = {w / 100, h / 100};
}

void ZoomLevel::activeFZ(float x, float y, float w, float h) {
  bubble->setPosition({x, y - 10});
  bubble->localScale = {w / 100, h / 100};
}

void ZoomLevel::activeF(float x, float y, float w, float h, const std::string& sprite,
                        std::initializer_list<const char*> sounds) {
  if (!ready) return;  // one bubble at a time, no queue
  cancel = false;
  ready = false;
  for (const char* s : sounds) sound().PlaySE(s);
  bubble->SetActive(true);
  if (!sprite.empty()) bubble->image()->sprite = sprite;
  bubble->setPosition({x, y - 10});
  bubble->localScale = {w / 100, h / 100};
  bubble->image()->color.a = 0;
  fadeImage(*bubble->image(), 1, 0.5f).play();
  moveTo(*bubble, {x, y}, 0.5f).setEase(Ease::OutElastic).play();
  ++bubbleLoop_;
  fCheck1();
}

void ZoomLevel::hideBubble() {
  FNum = 0;
  bubble->SetActive(false);
  ready = true;
}

void ZoomLevel::fCheck1() {
  if (isOpen() && !cancel)
    fCheck2();
  else
    hideBubble();
}

void ZoomLevel::fCheck2() {
  delay(0.1, [this, loop = bubbleLoop_] {
    if (loop == bubbleLoop_) tick();
  });
}

void ZoomLevel::tick() {
  int n = FNum;
  FNum = n + 1;
  if (n == 21) {
    hideBubble();
    return;
  }
  if (n == 19) fadeImage(*bubble->image(), 0, 0.2f).play();
  fCheck1();
}

}  // namespace tv

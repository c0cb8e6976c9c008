/*
 * Draws banners and full-screen ads as plain coloured boxes with text, leaving loading, timing and
 * closing to the network base. `drawScreen` creates the named children that `layoutScreen` and
 * `updateScreen` later look up, so it has to come first.
 */
#include "platform/AdsSim.h"

#include <string>

#include "platform/AdNetwork.h"
#include "platform/Engine.h"

namespace tv {

namespace {

class SimNetwork final : public AdNetwork {
 public:
  using AdNetwork::AdNetwork;

 protected:
  void drawBanner(AdBanner& b) override {
    b.obj->addImage().color = {0.86f, 0.88f, 0.91f, 1};
    // The object must already have its size, which is also printed: a medium rectangle in slot
    // banner1 reads "Test ad  banner1  300 x 250".
    Vec2 size = b.obj->size;
    GameObject& label = b.obj->addChild(b.name + "Label");
    label.size = size;
    Text& t = label.addText("Test ad  " + b.slot + "  " + std::to_string(static_cast<int>(size.x)) + " x " +
                            std::to_string(static_cast<int>(size.y)));
    t.fontSize = 18;
    t.color = {0.3f, 0.32f, 0.38f, 1};
  }

  void drawScreen(GameObject& s, const std::shared_ptr<AdScreen>& f) override {
    s.addImage().color = {0.08f, 0.09f, 0.12f, 1};
    GameObject& label = s.addChild("AdLabel");
    label.size = {500, 80};
    label.localPosition = {0, 60};
    Text& lt = label.addText(f->rewarded ? "Test rewarded video" : "Test interstitial ad");
    lt.fontSize = 40;
    lt.color = {1, 1, 1, 1};
    // The timer exists for rewarded ads alone; `updateScreen` takes its absence to mean there is
    // nothing to update.
    if (f->rewarded) {
      GameObject& timer = s.addChild("AdTimer");
      timer.size = {500, 60};
      timer.localPosition = {0, -40};
      Text& tt = timer.addText({});
      tt.fontSize = 28;
      tt.color = {0.8f, 0.85f, 0.9f, 1};
    }
    GameObject& closeBtn = addCloseButton(s, f);
    closeBtn.size = {72, 72};
    closeBtn.addImage().color = {0.85f, 0.85f, 0.85f, 1};
    closeBtn.addText("X").fontSize = 36;
  }

  void layoutScreen(GameObject& s, const AdScreen&, float half) override {
    // Keeps the button 50 units in from the top right corner: `half` = 500 gives (239, 450).
    if (GameObject* closeBtn = s.findChild("AdClose")) closeBtn->localPosition = {kScreenWidth / 2 - 50, half - 50};
  }

  void updateScreen(AdScreen& f) override {
    GameObject* timer = f.screen ? f.screen->findChild("AdTimer") : nullptr;
    if (!timer) return;
    // Counts down to "Reward in 1 s"; zero switches to "Reward earned".
    timer->text()->text = f.secondsLeft > 0 ? "Reward in " + std::to_string(f.secondsLeft) + " s" : "Reward earned";
  }
};

}  // namespace

std::unique_ptr<Ads> makeSimulatedAds(Engine& engine) { return makeAds(std::make_shared<SimNetwork>(engine)); }

}  // namespace tv

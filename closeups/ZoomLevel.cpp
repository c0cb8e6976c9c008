/*
 * Runs one close-up panel: its picture, its tappable hotspots, a timed reaction bubble and a brief
 * set of silent dots. buildPicture has to come before buildHotspots, which reads the canvas it
 * stored. A reaction passes from activeF through the look-up table into a chain of 0.1 s ticks
 * that ends in hideBubble. The ready flag links the parts: while it is false, further reactions
 * and dots are turned away.
 */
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

// The reactions, numbered across the levels; each level holds the pictures of its own. A number
// not listed for a level shows the bubble's last picture with the touch sound.
struct ReactionLook {
  int level;
  Reaction reaction;
  const char* sprite;
  // An entry left out of the initialiser is null, and activeF skips it.
  const char* sounds[2];
};
constexpr const char* kTouch = "SE/SE_Game_Touch";
constexpr ReactionLook kReactions[] = {
    {1, Reaction::Hungry, "F1", {kTouch}},
    {1, Reaction::StartledHit, "F2", {"SE/SE_Game_Hit", kTouch}},
    {1, Reaction::WantsFish, "F3", {kTouch}},
    {1, Reaction::Cheerful, "F4", {kTouch}},
    {1, Reaction::Snoring, "F5", {kTouch}},
    {1, Reaction::Heart, "F9", {"SE/SE_Game_Heart"}},
    {1, Reaction::TwoHearts, "F9", {"SE/SE_Game_Heart"}},
    {1, Reaction::WantsSquid, "F11", {kTouch}},
    {1, Reaction::OffIGo, "F19", {kTouch}},
    {1, Reaction::IllPush, "F20", {kTouch}},
    {1, Reaction::TakeCare, "F21", {kTouch}},
    {1, Reaction::CheerfulOnLeaf, "F4", {kTouch}},
    {2, Reaction::YouCalled, "F6", {kTouch}},
    {2, Reaction::RanToBeach, "F7", {"SE/SE_Game_Exchange", kTouch}},
    {2, Reaction::WantsSkillet, "F8", {kTouch}},
    {2, Reaction::CookingShow, "F12", {kTouch}},
    {2, Reaction::FoundCrab, "F13", {kTouch}},
    {2, Reaction::Exclaim, "F14", {"SE/SE_Game_Hit"}},
    {2, Reaction::TakenAback, "F15", {kTouch}},
    {2, Reaction::Liar, "F15", {kTouch}},
    {2, Reaction::HonestGetsAll, "F17", {kTouch}},
    {2, Reaction::DoubleExclaim, "F14", {"SE/SE_Game_Hit"}},
    {2, Reaction::ImTheChef, "F23", {kTouch}},
    {2, Reaction::WillCook, "F24", {kTouch}},
    {2, Reaction::NoSkillet, "F25", {kTouch}},
    {2, Reaction::FindSkillet, "F26", {kTouch}},
};
constexpr ReactionLook kUnlisted{0, {}, "", {kTouch}};

// Level and reaction must both match, so Hungry on level 2 falls through to kUnlisted although
// level 1 lists it. The returned reference stays valid because it points at namespace-level
// constants.
const ReactionLook& look(int level, Reaction S) {
  for (const ReactionLook& r : kReactions)
    if (r.level == level && r.reaction == S) return r;
  return kUnlisted;
}
}  // namespace

void ZoomLevel::buildPicture(GameObject& c, int level) {
  level_ = level;
  canvas = &c;
  group = c.group() ? c.group() : &c.addGroup();
  std::string n = std::to_string(level);
  GameObject& pictureObj = c.addChild("Zoom" + n + "Image");
  pictureObj.size = kGameScreen;
  picture = &pictureObj.addImage();
}

void ZoomLevel::buildHotspots(int count, std::function<void(int)> onTap) {
  // Takes the single character at index 4, so the canvas name must carry a one-digit level there.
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
    // Both captures are copies, since k changes with the loop and onTap ends with this call.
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
  // dots is null until buildHotspots has run; ready is still true then, so a panel that has only
  // its picture can be closed without touching the bubble.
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
  // Stops a fade left from an earlier call, which would otherwise go on changing the alpha reset
  // below.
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
        // If a second call has raised dotsRun_ from 1 to 2, the first run's callback compares 1
        // with 2 and leaves the dots showing.
        if (run == dotsRun_) dots->SetActive(false);
      })
      .play();
}

void ZoomLevel::activeBtn(int k, float x, float y, float w, float h) {
  // Hotspot k sits at index k - 1; with five hotspots, 0 and 6 are ignored.
  if (k < 1 || k > static_cast<int>(hotspots.size())) return;
  GameObject* b = hotspots[static_cast<size_t>(k - 1)];
  b->SetActive(true);
  b->setPosition({x, y});
  // Sizes become scales in hundredths: 250 by 80 gives {2.5, 0.8}.
  b->localScale = {w / 100, h / 100};
}

void ZoomLevel::activeFZ(float x, float y, float w, float h) {
  bubble->setPosition({x, y - 10});
  bubble->localScale = {w / 100, h / 100};
}

void ZoomLevel::activeF(Reaction S, float x, float y, float w, float h) {
  if (!ready) return;  // one bubble at a time, no queue
  cancel = false;
  ready = false;
  const ReactionLook& r = look(level_, S);
  for (const char* s : r.sounds)
    if (s) sound().PlaySE(s);
  bubble->SetActive(true);
  if (*r.sprite) bubble->image()->sprite = r.sprite;
  // The pop starts transparent at y - 10, then the fade and the elastic move up to y run together
  // for half a second.
  bubble->setPosition({x, y - 10});
  bubble->localScale = {w / 100, h / 100};
  bubble->image()->color.a = 0;
  fadeImage(*bubble->image(), 1, 0.5f).play();
  moveTo(*bubble, {x, y}, 0.5f).setEase(Ease::OutElastic).play();
  // Raised before checkBubble queues the first tick, so that tick carries the new number and one
  // left from an earlier bubble no longer matches.
  ++bubbleLoop_;
  checkBubble();
}

// Zeroing FNum gives the next bubble its full life, and ready lets activeF and showDots work
// again.
void ZoomLevel::hideBubble() {
  FNum = 0;
  bubble->SetActive(false);
  ready = true;
}

// cancel is read here, so setting it takes effect at the next tick rather than at once.
void ZoomLevel::checkBubble() {
  if (isOpen() && !cancel)
    queueBubbleTick();
  else
    hideBubble();
}

void ZoomLevel::queueBubbleTick() {
  // A tick from an older loop neither counts nor queues another, which ends its chain.
  delay(0.1, [this, loop = bubbleLoop_] {
    if (loop == bubbleLoop_) tick();
  });
}

void ZoomLevel::tick() {
  int n = FNum;
  FNum = n + 1;
  // The first tick comes after 0.1 s with n = 0, so n = 19 falls about 2 s in and starts the 0.2 s
  // fade, and n = 21 falls at about 2.2 s, when the fade is due to be over. Returning here keeps
  // checkBubble from queueing one more tick.
  if (n == 21) {
    hideBubble();
    return;
  }
  if (n == 19) fadeImage(*bubble->image(), 0, 0.2f).play();
  checkBubble();
}

}  // namespace tv

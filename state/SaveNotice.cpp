#include "state/SaveNotice.h"

#include <cstdint>

#include "platform/Engine.h"
#include "platform/Language.h"
#include "platform/Tween.h"

namespace tv {

namespace {
constexpr int kOrder = 150;  // above the game's input blocker, below a full-screen ad
constexpr double kShownSeconds = 4;
constexpr float kFadeSeconds = 0.5f;
// the artist's dark ink and the cream of the drawn buttons
constexpr Color kInk{0.23f, 0.16f, 0.13f, 1};
constexpr Color kFace{1, 0.97f, 0.9f, 1};
constexpr const char* kText =
    N_("セーブできませんでした\n進み具合はゲームを開いている間だけ残ります\n空き容量や設定を確かめてください");

// Shown without a picture of its own or a tap target.
GameObject& addSheet(GameObject& parent, const std::string& name, Vec2 size, Color color) {
  GameObject& o = parent.addChild(name);
  o.size = size;
  Image& i = o.addImage();
  i.color = color;
  i.raycastTarget = false;
  return o;
}

GameObject& build(Scene& s) {
  GameObject& c = s.add("SaveNoticeCanvas");
  c.addCanvas().sortingOrder = kOrder;
  c.size = kGameScreen;
  c.addGroup().blocksRaycasts = false;
  // near the top of the game screen, where it hides the least of a picture or a prompt
  GameObject& panel = addSheet(c, "SaveNoticePanel", {520, 112}, kInk);
  panel.localPosition = {0, 400};
  addSheet(panel, "SaveNoticeFace", {512, 104}, kFace);
  GameObject& text = panel.addChild("SaveNoticeText");
  text.size = {490, 100};
  Text& t = text.addText(tr(kText));
  t.fontSize = 22;
  t.color = kInk;
  return c;
}
}  // namespace

void showSaveNotice() {
  Scene* s = engine().scene();
  if (!s) return;
  GameObject* c = s->find("SaveNoticeCanvas");
  if (!c) c = &build(*s);
  c->SetActive(true);
  c->group()->alpha = 1;
  // a notice shown again while the last one fades starts its time afresh
  static std::uint64_t shown = 0;
  const std::uint64_t mine = ++shown;
  delay(kShownSeconds, [c, mine] {
    if (mine != shown) return;
    fadeGroup(*c->group(), 0, kFadeSeconds)
        .onComplete([c, mine] {
          if (mine == shown) c->SetActive(false);
        })
        .play();
  });
}

}  // namespace tv

/*
 * Runs the game inside a web page through plain functions that pass numbers and JSON text. After
 * tv_web_start, the page moves time on with tv_web_advance, fetches tv_web_frame when that returns
 * 1, and learns from tv_web_wake when to come back. Sound, links, clipboard requests, scene
 * changes and trace lines queue up as tagged arrays until tv_web_events hands them over. The view
 * size, the queue and the last reply live in one shared WebState, and tv_web_start must come first
 * because it resets that state and starts the engine the others use.
 */
#include "frontends/web/WebApi.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "frontends/App.h"
#include "frontends/headless/Driver.h"
#include "platform/Assets.h"
#include "platform/Clipboard.h"
#include "platform/Device.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Language.h"
#include "platform/Sound.h"
#include "scenes/Scenes.h"
#include "state/SaveData.h"
#include "state/StepItems.h"

namespace tv {

namespace {

struct WebState {
  Json events = Json::array();
  bool traceAll = false;
  bool pausedByPage = false;  // hiding the page paused the game (not a full-screen ad)
  int viewW = 1080;
  int viewH = 1920;
  // The engine's change count when the last frame was handed out. All ones stands for no frame
  // yet, so the next advance asks for one.
  std::uint64_t drawn = ~0ull;
  std::string reply;  // the text last handed to the page
};

WebState& web() {
  static WebState s;
  return s;
}

// Nothing is sent from here: events keep their order and pile up until the page collects them.
void post(Json event) { web().events.push(std::move(event)); }

// ["kind", ...]: the shape of every event and draw item
Json tagged(const char* kind) {
  Json j = Json::array();
  j.push(kind);
  return j;
}

// Sound goes to the page, which plays it through Web Audio.
class PageAudio : public AudioOut {
 public:
  void playEffect(const std::string& file, const std::string& path, float volume, float pitch, bool loop) override {
    Json e = tagged("se");
    e.push(file);
    e.push(path);
    e.push(static_cast<double>(volume));
    e.push(static_cast<double>(pitch));
    e.push(loop);
    post(std::move(e));
  }
  void fadeOutEffect(const std::string& path, float seconds) override {
    Json e = tagged("se-fade");
    e.push(path);
    e.push(static_cast<double>(seconds));
    post(std::move(e));
  }
  void playMusic(const std::string& file, float volume, bool loop) override {
    Json e = tagged("bgm");
    e.push(file);
    e.push(static_cast<double>(volume));
    e.push(loop);
    post(std::move(e));
  }
  void stopMusic() override { post(tagged("bgm-stop")); }
  void setVolumes(float music, float effects) override {
    Json e = tagged("volumes");
    e.push(static_cast<double>(music));
    e.push(static_cast<double>(effects));
    post(std::move(e));
  }
};

// Links open in a new tab of the browser; vibration where the phone has it.
class PageDevice : public DeviceOut {
 public:
  void openURL(const std::string& url) override {
    // rfind from position 0 matches only at the very start, so a link with another scheme, or with
    // the scheme in capitals, is dropped without an event.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return;
    Json e = tagged("url");
    e.push(url);
    post(std::move(e));
  }
  void vibrate() override { post(tagged("vibrate")); }
};

// The page's clipboard and its input box, laid over the field the game draws.
class PageClipboard : public ClipboardOut {
 public:
  // Answers true before the page has tried to copy, since the event is only queued here. A page
  // that fails reports it later through tv_web_copy_refused.
  bool copy(const std::string& text) override {
    Json e = tagged("copy");
    e.push(text);
    post(std::move(e));
    return true;
  }
  // a paste reaches the page's input box and comes back as its whole text
  std::string paste() override { return {}; }
  void typing(bool on, const std::string& text) override {
    Json e = tagged("typing");
    e.push(on);
    e.push(text);
    post(std::move(e));
  }
};

bool isProblem(const std::string& line) {
  // "<t> <kind> <args>"
  auto sp = line.find(' ');
  // The kind starts just after the first space: in "12.5 warning x" the space is at 4 and the
  // comparison starts at 5. The trailing space in each pattern keeps longer words such as
  // "warnings" from matching.
  if (sp == std::string::npos) return false;
  return line.compare(sp + 1, 8, "warning ") == 0 || line.compare(sp + 1, 6, "error ") == 0;
}

// Built afresh from the current view size on each call, so frames, taps and tv_web_find agree on
// coordinates, also after a resize.
ScreenMap screenMap(const Engine& e) {
  return ScreenMap(e, 0, 0, static_cast<float>(web().viewW), static_cast<float>(web().viewH));
}

// Hundredths of a pixel are plenty, and keep the text short.
double px(double v) { return std::round(v * 100) / 100; }
double unit(float v) { return std::round(std::clamp(v, 0.0f, 1.0f) * 1000) / 1000; }

void pushRect(Json& item, const ScreenRect& r) {
  item.push(px(r.x));
  item.push(px(r.y));
  item.push(px(r.w));
  item.push(px(r.h));
}

void pushColor(Json& item, const Color& c, float alpha) {
  item.push(unit(c.r));
  item.push(unit(c.g));
  item.push(unit(c.b));
  item.push(unit(alpha));
}

// The text is kept in WebState so that the pointer outlives the call. It holds only until the next
// reply or tv_web_start, so the page must copy the text first.
const char* reply(std::string text) {
  web().reply = std::move(text);
  return web().reply.c_str();
}

std::string frameJson(Engine& e) {
  WebState& s = web();
  const ScreenMap map = screenMap(e);
  const float k = map.scale();
  // the game screen is 578 units wide
  const ScreenRect strip = map.gameStrip();
  // The clip is the game strip cut to the view. With a view 1080 wide, a strip at -20 of width
  // 1120 gives left 0 and width 1080; one at 100 of width 880 stays as it is.
  const double left = std::max(0.0f, strip.x);
  Json clip = Json::array();
  clip.push(px(left));
  clip.push(0);
  clip.push(px(std::min<double>(s.viewW, strip.x + strip.w) - left));
  clip.push(s.viewH);
  Json draw = Json::array();
  for (const DrawItem& d : drawList(e, map)) {
    // Items too faint to see are left out. One draw item may carry both an image and a text; the
    // image is pushed first, so the text lands on top.
    if (const Image* img = d.image; img && d.alpha * img->color.a > 0.001f) {
      Json item = tagged(img->sprite.empty() ? "rect" : "image");
      pushRect(item, d.rect);
      // The name sits between the rectangle and the colour, so the colour starts at index 6 for an
      // image but at 5 for a plain rect. The page reads items by position, so this order must
      // hold.
      if (!img->sprite.empty()) item.push(e.assets().shownSprite(img->sprite, e.language().english()));
      pushColor(item, img->color, d.alpha * img->color.a);
      draw.push(std::move(item));
    }
    if (const Text* t = d.text; t && !t->text.empty() && d.alpha * t->color.a > 0.001f) {
      Json item = tagged("text");
      pushRect(item, d.rect);
      item.push(t->text);
      // Letters scale with the screen but never go below 6 pixels: size 24 at scale 1.5 gives 36,
      // size 20 at 0.2 would give 4 and becomes 6.
      item.push(std::max(6, static_cast<int>(std::lround(t->fontSize * k))));
      item.push(t->align == TextAlign::Left ? "left" : t->align == TextAlign::Right ? "right" : "center");
      pushColor(item, t->color, d.alpha * t->color.a);
      draw.push(std::move(item));
    }
  }
  Json frame = Json::object();
  frame.set("w", s.viewW);
  frame.set("h", s.viewH);
  frame.set("scale", std::round(k * 1e6) / 1e6);
  frame.set("clip", std::move(clip));
  frame.set("draw", std::move(draw));
  return frame.dump();
}

}  // namespace

}  // namespace tv

using namespace tv;

// NOLINTNEXTLINE(readability-function-cognitive-complexity): one branch per page option
void tv_web_start(const char* options) {
  WebState& s = web();
  // Clears what an earlier start left, and must come before the options are read, because "trace"
  // is written into this state.
  s = WebState{};
  Options opt;
  opt.assetsDir = "assets";
  auto json = Json::parse(options ? options : "{}");
  if (json && json->isObject()) {
    // Taken only as an array of exactly two numbers, otherwise the default size stays. Each side
    // is clamped, so [0, 20000] becomes 1 by 10000.
    if (const Json* screen = json->get("screen"); screen && screen->isArray() && screen->items().size() == 2 &&
                                                  screen->items()[0].isNumber() && screen->items()[1].isNumber()) {
      opt.screenW = std::clamp(static_cast<int>(screen->items()[0].asInt()), 1, 10000);
      opt.screenH = std::clamp(static_cast<int>(screen->items()[1].asInt()), 1, 10000);
    }
    if (const Json* v = json->get("assets"); v && v->isString()) opt.assetsDir = v->asString();
    if (const Json* v = json->get("soundExt"); v && v->isString()) opt.soundExt = v->asString();
    if (const Json* v = json->get("spriteExt"); v && v->isString()) opt.spriteExt = v->asString();
    if (const Json* v = json->get("data"); v && v->isString()) opt.dataDir = v->asString();
    if (const Json* v = json->get("scene"); v && v->isString()) opt.scene = v->asString();
    if (const Json* v = json->get("seed"); v && v->isNumber()) opt.seed = static_cast<std::uint64_t>(v->asInt());
    if (const Json* v = json->get("devBuild"); v && v->isBool()) opt.devBuild = v->asBool();
    if (const Json* v = json->get("lang"); v && v->isString()) opt.lang = v->asString();
    if (const Json* v = json->get("deviceLang"); v && v->isString()) opt.deviceLang = v->asString();
    if (const Json* v = json->get("trace"); v && v->isBool()) s.traceAll = v->asBool();
  }
  s.viewW = opt.screenW;
  s.viewH = opt.screenH;
  startEngine(opt, ".");
  Engine& e = Engine::get();
  e.sound().setOutput(std::make_unique<PageAudio>());
  e.device().setOutput(std::make_unique<PageDevice>());
  e.clipboard().setOutput(std::make_unique<PageClipboard>());
  auto sceneStarted = [](const Scene& scene) {
    Json ev = tagged("scene");
    ev.push(scene.name);
    post(std::move(ev));
  };
  // A scene that startEngine has already opened began before the listener was added, so it is
  // announced by hand.
  if (e.scene()) sceneStarted(*e.scene());
  e.addSceneListener(sceneStarted);
  e.setTraceSink([](const std::string& line) {
    // A line ending in " save" posts "saved" even when tracing is off. The size check keeps the
    // subtraction from wrapping below zero.
    if (line.size() > 5 && line.compare(line.size() - 5, 5, " save") == 0) post(tagged("saved"));
    if (!web().traceAll && !isProblem(line)) return;
    Json ev = tagged("trace");
    ev.push(line);
    post(std::move(ev));
  });
}

int tv_web_advance(double seconds) {
  Engine& e = Engine::get();
  e.advanceTo(seconds);
  // Stays 1 on later calls until tv_web_frame records the new count.
  return e.changeCount() != web().drawn ? 1 : 0;
}

double tv_web_wake() {
  Engine& e = Engine::get();
  // 0 means come back at once, -1 that nothing is due; other values are times on the clock passed
  // to tv_web_advance.
  if (e.tweensRunning()) return 0;
  return e.nextDue() >= 0 ? e.nextDue() : -1;
}

void tv_web_resize(int width, int height) {
  WebState& s = web();
  s.viewW = std::clamp(width, 1, 10000);
  s.viewH = std::clamp(height, 1, 10000);
  // the camera and every scaler refit now, in the frame about to be drawn
  Engine::get().resizeScreen(s.viewW, s.viewH);
  // Forces a new frame even if the resize left the change count as it was.
  s.drawn = ~0ull;
}

int tv_web_tap(double x, double y) {
  Engine& e = Engine::get();
  return e.tap(screenMap(e).toWorld(static_cast<float>(x), static_cast<float>(y))) ? 1 : 0;
}

int tv_web_back() { return back(Engine::get()) ? 1 : 0; }

void tv_web_set_field(const char* text) { Engine::get().clipboard().setField(text ? text : ""); }

void tv_web_copy_refused() { Engine::get().clipboard().refuse(); }

int tv_web_steps() {
  const SaveData& s = SaveData::Instance();
  int done = 0;
  for (int n = 1; n <= kStepCount; ++n) done += s.flag(n) ? 1 : 0;
  return done;
}

void tv_web_set_paused(int paused) {
  Engine& e = Engine::get();
  WebState& s = web();
  if (paused) {
    // A game already paused by something else is not claimed, so showing the page again will not
    // resume it.
    if (e.paused()) return;
    s.pausedByPage = true;
    e.setPaused(true);
  } else if (s.pausedByPage) {
    // a full-screen ad that paused the game keeps it paused until it closes
    s.pausedByPage = false;
    if (e.paused()) e.setPaused(false);
  }
}

const char* tv_web_frame() {
  Engine& e = Engine::get();
  web().drawn = e.changeCount();
  return reply(frameJson(e));
}

const char* tv_web_events() {
  WebState& s = web();
  std::string text = s.events.dump();
  // Emptied once dumped, so each event is delivered a single time.
  s.events = Json::array();
  return reply(std::move(text));
}

void tv_web_missing_sprite(const char* name) {
  Engine& e = Engine::get();
  std::string n = name ? name : "";
  if (e.assets().firstMiss("sprite:" + n)) e.device().LogWarning("missing sprite: " + n);
}

const char* tv_web_find(const char* name) {
  Engine& e = Engine::get();
  GameObject* found = nullptr;
  if (e.scene() && name)
    for (const auto& r : e.scene()->roots())
      visitTree(*r, [&](GameObject& o) {
        // Keeps the first active match; the walk still visits the rest. Without a match, a scene
        // or a name the reply is "null".
        if (!found && o.name == name && o.activeInHierarchy()) found = &o;
      });
  if (!found) return reply("null");
  const ScreenRect r = screenMap(e).toScreen(found->position(), found->worldSize());
  Json j = Json::object();
  // The centre, not the corner, in the same pixels tv_web_tap takes: x 100 and width 40 give 120.
  j.set("x", px(r.x + r.w / 2));
  j.set("y", px(r.y + r.h / 2));
  j.set("w", px(r.w));
  j.set("h", px(r.h));
  return reply(j.dump());
}

const char* tv_web_dump() { return reply(dumpState(Engine::get())); }

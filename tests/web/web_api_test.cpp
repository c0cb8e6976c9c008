// The C API the browser page drives: what it is told to draw, where taps land, what it is asked
// to play and open, and the save on going to the background.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontends/web/WebApi.h"
#include "platform/Json.h"
#include "state/SaveCode.h"
#include "support/GameFixture.h"

namespace tv::test {
namespace {

// Slack in view pixels for comparing places and sizes; the edges of a drawn picture get a wider
// 0.05.
constexpr double kTol = 0.02;

// Drives the game through the C API while the tests look into the same engine with engine(). Trace
// lines are read here from the API's event queue into `traced`; the tests below do not use the
// base fixture's `lines`.
class WebApiTest : public GameFixture {
 protected:
  // A phone's screen in portrait, as the page reports it.
  void start(const std::string& scene, int w = 390, int h = 844, bool trace = true, Json o = Json::object()) {
    Json screen = Json::array();
    screen.push(w);
    screen.push(h);
    o.set("screen", std::move(screen));
    // A caller that put its own assets folder in `o` keeps it; the MP3 shipment test depends on
    // that.
    if (!o.get("assets")) o.set("assets", TV_BINARY_DIR "/assets");
    // The fixture's temporary folder, so the game reads what startFrom() wrote and readSaveFile()
    // sees what the game saves.
    o.set("data", dataDir);
    o.set("scene", scene);
    o.set("seed", 7);
    o.set("trace", trace);
    tv_web_start(o.dump().c_str());
  }

  // Text that does not parse fails the test but does not stop it: the caller goes on with a
  // default Json.
  static Json parse(const char* text) {
    auto j = Json::parse(text);
    EXPECT_TRUE(j.has_value()) << text;
    return j ? *j : Json();
  }
  static Json frame() { return parse(tv_web_frame()); }
  // Empties the API's queue. Each event is an array with its kind first; the text of trace events
  // is also added to `traced`, which grows until a test clears it.
  std::vector<Json> takeEvents() {
    Json all = parse(tv_web_events());
    std::vector<Json> out = all.items();
    for (const Json& e : out)
      if (e.items()[0].asString() == "trace") traced.push_back(e.items()[1].asString());
    return out;
  }
  // Events of one kind, the trace kept aside.
  std::vector<Json> takeEvents(const std::string& kind) {
    // The whole queue is drained, so events of other kinds are lost to later calls, except the
    // trace lines kept in `traced`. A test that needs two kinds from one stretch must take them
    // all at once.
    std::vector<Json> out;
    for (const Json& e : takeEvents())
      if (e.items()[0].asString() == kind) out.push_back(e);
    return out;
  }
  // Sees only lines already taken from the queue, so call takeEvents() first. The time in front of
  // each line is ignored.
  bool tracedEvent(const std::string& ev) const {
    for (const auto& l : traced)
      if (event(l) == ev) return true;
    return false;
  }
  static std::string sceneName() { return parse(tv_web_dump()).get("scene")->asString(); }

  struct Box {
    double x, y, w, h;
  };
  // Centre and size in view pixels of the named object.
  static Box find(const std::string& name) {
    // An unknown name comes back as the JSON text null, not as an object. The failure is recorded
    // and the test runs on with a box of zeros.
    Json j = parse(tv_web_find(name.c_str()));
    if (!j.isObject()) {
      ADD_FAILURE() << "not found: " << name;
      return {};
    }
    return {j.get("x")->asDouble(), j.get("y")->asDouble(), j.get("w")->asDouble(), j.get("h")->asDouble()};
  }
  // A draw item is an array: kind, left, top, width, height, then at 5 the picture's name or the
  // text itself. The first match in drawing order is returned, null when there is none. The
  // pointer leads into `f`, so the frame must outlive it.
  static const Json* drawItem(const Json& f, const std::string& kind, const std::string& label) {
    for (const Json& d : f.get("draw")->items())
      if (d.items()[0].asString() == kind && d.items()[5].asString() == label) return &d;
    return nullptr;
  }
  static double num(const Json& item, size_t i) { return item.items()[i].asDouble(); }

  std::vector<std::string> traced;
};

TEST_F(WebApiTest, TheTitleIsListedInViewPixelsBackToFront) {
  start("02_TitleScene");
  tv_web_advance(1);
  Json f = frame();
  ASSERT_TRUE(f.isObject());
  EXPECT_EQ(f.get("w")->asInt(), 390);
  EXPECT_EQ(f.get("h")->asInt(), 844);
  const auto& clip = f.get("clip")->items();
  ASSERT_EQ(clip.size(), 4u);
  double k = f.get("scale")->asDouble();
  EXPECT_NEAR(clip[2].asDouble(), 578 * k, kTol);
  EXPECT_NEAR(clip[0].asDouble(), (390 - clip[2].asDouble()) / 2, kTol) << "the game screen is centred";
  EXPECT_EQ(clip[3].asInt(), 844);

  // the start button's picture covers its object's rectangle, y growing downwards on the page
  const Json* button = drawItem(f, "image", "Title_Btn_New");
  ASSERT_NE(button, nullptr) << f.dump();
  const GameObject* btn = engine().scene()->find("Btn_New");
  Vec2 c = btn->position(), sz = btn->worldSize();
  // The engine's origin is the middle of the view, here 195, 422 of 390 x 844, with y growing
  // upwards. The left edge is therefore the centre less half the width, and the top edge the
  // centre plus half the height with its sign turned.
  EXPECT_NEAR(num(*button, 1), 195 + (c.x - sz.x / 2) * k, 0.05);
  EXPECT_NEAR(num(*button, 2), 422 - (c.y + sz.y / 2) * k, 0.05);
  EXPECT_NEAR(num(*button, 3), sz.x * k, 0.05);
  EXPECT_NEAR(num(*button, 4), sz.y * k, 0.05);
  Box found = find("Btn_New");
  // tv_web_find gives the centre and the draw item a corner, hence the added half sizes.
  EXPECT_NEAR(found.x, num(*button, 1) + num(*button, 3) / 2, kTol);
  EXPECT_NEAR(found.y, num(*button, 2) + num(*button, 4) / 2, kTol);
  EXPECT_NEAR(found.w, num(*button, 3), kTol);

  // the reset prompt's Japanese label: text for the page to set, at its size in pixels, drawn
  // over the title
  Box reset = find("ResetBtn");
  tv_web_tap(reset.x, reset.y);
  // The argument is a moment on the page's clock, not a span: this moves the game from second 1 to
  // second 2.
  tv_web_advance(2);
  Json prompt = frame();
  const Json* label = nullptr;
  size_t buttonAt = 0, labelAt = 0;
  const auto& items = prompt.get("draw")->items();
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& d = items[i].items();
    if (d[0].asString() == "image" && d[5].asString() == "Title_Btn_New") buttonAt = i;
    if (d[0].asString() == "text" && d[5].asString().find("消去") != std::string::npos) {
      label = &items[i];
      labelAt = i;
    }
  }
  ASSERT_NE(label, nullptr) << prompt.dump();
  const Text* text = nullptr;
  // Finds the engine's own text object by the words drawn, to compare its font size, scaled and
  // rounded to whole pixels, with the size the page is given.
  for (const auto& r : engine().scene()->roots())
    visitTree(*r, [&](GameObject& o) {
      if (o.text() && o.text()->text == label->items()[5].asString()) text = o.text();
    });
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(label->items()[6].asInt(), std::lround(text->fontSize * k));
  EXPECT_GT(num(*label, 11), 0.99);
  EXPECT_LT(buttonAt, labelAt) << "back to front";
}

TEST_F(WebApiTest, AWideWindowKeepsThePhoneScreenInTheMiddle) {
  start("02_TitleScene", 1000, 800);
  tv_web_advance(1);
  Json f = frame();
  const auto& clip = f.get("clip")->items();
  // 800 / 1028 is about 0.778, so the game screen is about 450 pixels wide and starts near x =
  // 275; the tap at x = 10 below falls well to its left.
  double k = 800 / (2 * 514.0);
  EXPECT_NEAR(f.get("scale")->asDouble(), k, 1e-5) << "a screen of 9:16 or wider shows 1028 units of height";
  EXPECT_NEAR(clip[2].asDouble(), 578 * k, kTol);
  EXPECT_NEAR(clip[0].asDouble(), (1000 - clip[2].asDouble()) / 2, kTol);
  // beside the game screen there is nothing to tap
  EXPECT_EQ(tv_web_tap(10, 400), 0);
  EXPECT_EQ(sceneName(), "02_TitleScene");
}

TEST_F(WebApiTest, ATapAtTheButtonsPixelStartsTheGameWithItsSoundAndMusic) {
  start("02_TitleScene");
  tv_web_advance(1);
  // Drops what was queued before the tap, so the sounds taken below come from the tap alone.
  takeEvents();
  Box b = find("Btn_New");
  EXPECT_EQ(tv_web_tap(b.x, b.y), 1);
  std::vector<Json> effects = takeEvents("se");
  ASSERT_FALSE(effects.empty()) << "the button sounds";
  for (const Json& e : effects) {
    const auto& a = e.items();
    // An effect carries both the file to play and the bare sound name; the file is the sounds
    // folder, that name and the extension.
    EXPECT_EQ(a[1].asString(), std::string(TV_BINARY_DIR "/assets/sounds/") + a[2].asString() + ".wav");
    EXPECT_GT(a[3].asDouble(), 0);
    EXPECT_FALSE(a[5].asBool());
  }
  tv_web_advance(3);
  EXPECT_EQ(sceneName(), "03_GameScene");
  takeEvents();
  // The game scene was up by second 3 at the latest and its loading screen is gone after 4.5 s, so
  // 7.6 is just past the moment the music begins.
  tv_web_advance(3 + 4.6);
  std::vector<Json> music = takeEvents("bgm");
  ASSERT_EQ(music.size(), 1u) << "the music starts as the loading screen lifts";
  EXPECT_EQ(music[0].items()[1].asString(), TV_BINARY_DIR "/assets/sounds/BGM/BGM_Game.wav");
  EXPECT_TRUE(music[0].items()[3].asBool()) << "and loops";
}

TEST_F(WebApiTest, ThePageHearsOfEachSceneAndAsksForSoundsInTheFormItShips) {
  // a shipment of MP3s: the start button's sound is there, the others are not
  std::string assets = dataDir + "/shipped";
  std::filesystem::create_directories(assets + "/sounds/SE");
  // This folder replaces the whole assets root, so the settings have to be copied along with the
  // sound.
  std::filesystem::copy_file(TV_BINARY_DIR "/assets/settings.json", assets + "/settings.json");
  // Three letters are no real sound; the file only has to exist under the right name.
  std::ofstream(assets + "/sounds/SE/SE_Title_Start.mp3") << "mp3";
  Json o = Json::object();
  o.set("assets", assets);
  o.set("soundExt", ".mp3");
  start("02_TitleScene", 390, 844, true, std::move(o));
  // The scene is announced by the start itself, before the clock has moved.
  std::vector<Json> scenes = takeEvents("scene");
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_EQ(scenes[0].items()[1].asString(), "02_TitleScene");
  tv_web_advance(1);
  Box b = find("Btn_New");
  tv_web_tap(b.x, b.y);
  std::vector<Json> effects = takeEvents("se");
  ASSERT_EQ(effects.size(), 1u) << "a sound the shipment lacks is skipped";
  EXPECT_EQ(effects[0].items()[1].asString(), assets + "/sounds/SE/SE_Title_Start.mp3");
  tv_web_advance(3);
  scenes = takeEvents("scene");
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_EQ(scenes[0].items()[1].asString(), "03_GameScene");
}

TEST_F(WebApiTest, LinksAreHandedToThePage) {
  start("02_TitleScene");
  tv_web_advance(1);
  takeEvents();
  Box b = find("LINEBtn");
  tv_web_tap(b.x, b.y);
  std::vector<Json> urls = takeEvents("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0].items()[1].asString(), "https://line.me/R/ti/p/@velmoraapps");
  EXPECT_EQ(std::string(tv_web_events()), "[]") << "every event is handed out once";
}

// The save code page in the browser: the copy goes to the page's clipboard, its input box opens
// and closes with the page and hands back what is typed, and each save says so with the steps done.
TEST_F(WebApiTest, TheSaveCodePageWorksThroughThePage) {
  auto textOf = [](const std::string& name) {
    const Json state = parse(tv_web_dump());
    for (const Json& o : state.get("objects")->items())
      if (o.get("name")->asString() == name) return o.get("text")->asString();
    return std::string();
  };
  startFrom([](SaveData& s) {
    s.Tutorial = false;
    s.setDone(Step::OysterKnifeFound);
    s.setDone(Step::ShellsOpened);
    s.HintNum = 3;
  });
  start("03_GameScene");
  tv_web_advance(5.5);
  takeEvents();
  EXPECT_EQ(tv_web_steps(), 2);
  for (const char* name : {"MenuButton", "CodeBtn"}) {
    Box b = find(name);
    tv_web_tap(b.x, b.y);
  }
  std::vector<Json> typing = takeEvents("typing");
  ASSERT_EQ(typing.size(), 1u);
  EXPECT_TRUE(typing[0].items()[1].asBool());
  Box copy = find("CodeCopyBtn");
  tv_web_tap(copy.x, copy.y);
  std::vector<Json> copied = takeEvents("copy");
  ASSERT_EQ(copied.size(), 1u);
  const std::string code = copied[0].items()[1].asString();
  EXPECT_EQ(code.size(), 59u) << code;
  // the browser's clipboard says no: the page hears of it
  tv_web_copy_refused();
  tv_web_advance(6.5);
  EXPECT_EQ(textOf("CodeStatus"), "コピーできません。\n書きうつしてください");

  SaveData fresh;
  std::string other = *saveCodeOf(fresh);
  tv_web_set_field(other.c_str());
  EXPECT_EQ(textOf("CodeFieldText"), other) << "the game draws what the input box holds";
  Box enter = find("CodeEnterBtn");
  tv_web_tap(enter.x, enter.y);
  // the question covers the field: the input box goes until it is answered
  typing = takeEvents("typing");
  ASSERT_EQ(typing.size(), 1u);
  EXPECT_FALSE(typing[0].items()[1].asBool());
  Box yes = find("CodeYesBtn");
  tv_web_tap(yes.x, yes.y);
  EXPECT_EQ(takeEvents("saved").size(), 1u);
  EXPECT_EQ(tv_web_steps(), 0);
}

TEST_F(WebApiTest, GoingToTheBackgroundSavesTheGameOnce) {
  start("03_GameScene");
  tv_web_advance(5.5);
  takeEvents();
  // Nothing has been saved in the first 5.5 s, so the file found after the pause was written by
  // the pause.
  EXPECT_FALSE(readSaveFile().has_value());
  tv_web_set_paused(1);
  takeEvents();
  EXPECT_TRUE(tracedEvent("pause"));
  EXPECT_TRUE(tracedEvent("save"));
  auto saved = readSaveFile();
  ASSERT_TRUE(saved.has_value());
  // The texts are compared character for character, so the dump and the file must write the record
  // in the same form.
  EXPECT_EQ(parse(tv_web_dump()).get("save")->dump(), *saved) << "the file holds the record as it is";

  // the page reports hiding and leaving both; the second is no new pause
  traced.clear();
  tv_web_set_paused(1);
  takeEvents();
  EXPECT_FALSE(tracedEvent("pause"));
  EXPECT_FALSE(tracedEvent("save"));
  tv_web_set_paused(0);
  takeEvents();
  EXPECT_TRUE(tracedEvent("resume"));
}

// The browser's back closes what is open, one thing at a time, and at a wall does nothing.
TEST_F(WebApiTest, TheBackGestureClosesWhatIsOpenAndNeverLeavesTheGame) {
  // Has to come before start(): it leaves a save with the tutorial off, which the game then reads
  // as after a restart.
  startFrom([](SaveData& s) { s.Tutorial = false; });
  start("03_GameScene");
  tv_web_advance(5.5);
  std::vector<Json> scenes = takeEvents("scene");
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_EQ(scenes[0].items()[1].asString(), "03_GameScene");
  // These references point into the current scene and hold only while it stays loaded; the test
  // never leaves it.
  const GameObject& zoom = *engine().scene()->find("Zoom1Canvas");
  const GameObject& menu = *engine().scene()->find("MenuCanvas");

  // Facing a wall with nothing open, the gesture reports 0: it was not used.
  EXPECT_EQ(tv_web_back(), 0);
  Box spot = find("NorthBtn2");
  tv_web_tap(spot.x, spot.y);
  tv_web_advance(7);
  ASSERT_TRUE(zoom.group()->blocksRaycasts);
  takeEvents();
  // Cleared so that traced[0] below is the first thing the back gesture caused.
  traced.clear();
  EXPECT_EQ(tv_web_back(), 1);
  takeEvents();
  ASSERT_FALSE(traced.empty());
  // Takes the last word of the event, the name of the object pressed: the gesture works through
  // the game's own back button. With no space in the event, npos + 1 wraps to 0 and the whole
  // event is compared.
  EXPECT_EQ(event(traced[0]).substr(event(traced[0]).rfind(' ') + 1), "BackButton");
  // Time for the view to close; only then does a second gesture find nothing to do.
  tv_web_advance(8);
  EXPECT_FALSE(zoom.group()->blocksRaycasts);
  EXPECT_EQ(tv_web_back(), 0) << "at the wall the back gesture has nothing to close";

  // with the menu open above the item view's back button, the menu closes first
  Box menuButton = find("MenuButton");
  tv_web_tap(menuButton.x, menuButton.y);
  tv_web_advance(10);
  ASSERT_TRUE(menu.group()->interactable);
  EXPECT_EQ(tv_web_back(), 1);
  tv_web_advance(12);
  EXPECT_FALSE(menu.group()->interactable);
  EXPECT_EQ(sceneName(), "03_GameScene");
}

TEST_F(WebApiTest, ThePageComingBackLeavesAnAdsPauseAlone) {
  start("03_GameScene");
  tv_web_advance(5.5);
  // a full-screen ad pauses the game as it opens
  engine().setPaused(true);
  // Takes away the events of the ad's own pause, so those checked below can come only from the
  // page's two calls.
  takeEvents();
  traced.clear();
  // Hiding a game that is already paused is no new pause, so the return that follows has nothing
  // of its own to lift.
  tv_web_set_paused(1);
  tv_web_set_paused(0);
  takeEvents();
  EXPECT_TRUE(engine().paused()) << "the ad still covers the game";
  EXPECT_FALSE(tracedEvent("resume"));
  EXPECT_FALSE(tracedEvent("pause"));
}

// Players in the browser get house ads; a page opened with ?dev the simulated network.
TEST_F(WebApiTest, ThePageShowsHouseAdsAndADevelopmentPageTheSimulatedNetwork) {
  for (bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "?dev" : "player");
    Json o = Json::object();
    o.set("devBuild", dev);
    start("03_GameScene", 390, 844, true, std::move(o));
    tv_web_advance(5.5);
    const Json dump = parse(tv_web_dump());
    std::string sprite = "none";
    // Objects without a sprite entry are passed over, and the starting value stays if no banner
    // has one.
    for (const Json& o : dump.get("objects")->items())
      if (o.get("name")->asString() == "bannerView1" && o.get("sprite")) sprite = o.get("sprite")->asString();
    EXPECT_EQ(sprite, dev ? "" : "HouseAd_Strip_Apps");
  }
}

TEST_F(WebApiTest, WithoutTracingOnlyProblemsComeOut) {
  // With tracing off the usual lines stay out, so the count of one below also shows that loading
  // the title and running it for a second added none.
  start("02_TitleScene", 390, 844, false);
  tv_web_advance(1);
  tv_web_missing_sprite("NoSuchPicture");
  tv_web_missing_sprite("NoSuchPicture");
  std::vector<Json> lines = takeEvents("trace");
  ASSERT_EQ(lines.size(), 1u) << "a missing picture is warned about once";
  EXPECT_EQ(event(lines[0].items()[1].asString()), "warning missing sprite: NoSuchPicture");
}

TEST_F(WebApiTest, WakingWhenAskedReachesTheTitleWithoutBusyWaiting) {
  start("01_SplashScene");
  double t = 0;
  int calls = 0;
  // The cap on calls ends the loop if the splash never moves on; the scene check after it then
  // fails.
  while (sceneName() != "02_TitleScene" && calls < 1000) {
    // The answer is the moment of the next planned step, 0 when the next frame is wanted at once,
    // and -1 when nothing is planned.
    double wake = tv_web_wake();
    ASSERT_NE(wake, -1) << "the splash has its next step planned at " << t;
    // On 0 the clock moves one sixtieth of a second, otherwise straight to the planned moment; max
    // keeps it from running backwards.
    t = wake == 0 ? t + 1.0 / 60 : std::max(t, wake);
    tv_web_advance(t);
    ++calls;
  }
  EXPECT_EQ(sceneName(), "02_TitleScene");
  EXPECT_NEAR(t, 2.4, 0.02);
  // Polling each frame for 2.4 s would take 144 calls.
  EXPECT_LT(calls, 2.4 * 60) << "idle stretches are slept through, not polled";
}

TEST_F(WebApiTest, FindSeesOnlyActiveObjects) {
  start("02_TitleScene");
  tv_web_advance(1);
  // The answer is the JSON word null as text, not a null pointer; the fixture's find() tells a
  // missing object by it.
  EXPECT_EQ(std::string(tv_web_find("NoSuchObject")), "null");
  EXPECT_NE(std::string(tv_web_find("Btn_New")), "null");
}

// An address bar folding away makes the page taller: the wall picture and both arrows fit the new
// screen in the very next frame, without a reload.
TEST_F(WebApiTest, AResizedPageDrawsTheWholeWidthInItsNextFrame) {
  startFrom([](SaveData& s) { s.Tutorial = false; });
  start("03_GameScene", 360, 720);
  tv_web_advance(6);
  takeEvents();
  tv_web_resize(360, 800);
  Json f = frame();
  EXPECT_EQ(f.get("h")->asInt(), 800);
  const Json* wall = nullptr;
  for (const Json& d : f.get("draw")->items())
    if (d.items()[0].asString() == "image" && d.items()[5].asString().rfind("North_00_Bg", 0) == 0) wall = &d;
  ASSERT_NE(wall, nullptr) << f.dump();
  EXPECT_NEAR(num(*wall, 1), 0, kTol);
  EXPECT_NEAR(num(*wall, 1) + num(*wall, 3), 360, kTol);
  for (const char* arrow : {"LButton", "RButton"}) {
    Box b = find(arrow);
    EXPECT_GE(b.x - b.w / 2, 0) << arrow;
    EXPECT_LE(b.x + b.w / 2, 360) << arrow;
  }
  tv_web_advance(6.1);
  EXPECT_TRUE(takeEvents("scene").empty()) << "refitted, not reloaded";
}

}  // namespace
}  // namespace tv::test

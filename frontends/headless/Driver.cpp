/*
 * Turns a text script into engine calls and lines of JSON. The whole script is held in memory, and
 * each call of next() resumes on the line after the last one run. A wait does not move the clock
 * here: it is handed back as a step, and the caller advances the engine before calling again.
 * Dumps of a scene and of a single object share one JSON builder, so both read alike.
 */
#include "frontends/headless/Driver.h"

#include <cmath>
#include <cstdlib>

#include "platform/Clipboard.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Words.h"

namespace tv {

namespace {

// Rounds floats so the dump reads the same on every machine.
double tidy(double v) { return static_cast<double>(static_cast<long long>(v * 1000 + (v < 0 ? -0.5 : 0.5))) / 1000; }

// The parent is given by name, null for a root. The keys for image, text, button and group appear
// just when the object has that component, so a missing key means a missing component.
Json objectJson(const GameObject& o) {
  Json j = Json::object();
  j.set("name", o.name);
  j.set("parent", o.parent() ? Json(o.parent()->name) : Json());
  j.set("active", o.activeInHierarchy());
  Vec2 p = o.position();
  Vec2 s = o.worldSize();
  j.set("x", tidy(p.x));
  j.set("y", tidy(p.y));
  j.set("w", tidy(s.x));
  j.set("h", tidy(s.y));
  if (const Image* img = o.image()) {
    j.set("sprite", img->sprite);
    j.set("alpha", tidy(img->color.a));
  }
  if (const Text* t = o.text()) j.set("text", t->text);
  if (const Button* b = o.button()) j.set("button", b->interactable);
  if (const CanvasGroup* g = o.group()) {
    Json gj = Json::object();
    gj.set("alpha", tidy(g->alpha));
    gj.set("interactable", g->interactable);
    gj.set("blocks", g->blocksRaycasts);
    j.set("group", gj);
  }
  return j;
}

// The parse must stop on the terminator, so "12" passes and "12px" fails. An empty string would
// stop there too, hence its own test. strtod also reads nan and inf, so a caller that needs a
// finite value checks for it.
bool number(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == 0 && !s.empty();
}

}  // namespace

std::string dumpObject(const GameObject& o) { return objectJson(o).dump(); }

std::string dumpState(Engine& e) {
  std::string out =
      "{\"scene\":" + jsonQuote(e.scene() ? e.scene()->name : "") + ",\"time\":" + formatNumber(tidy(e.now()));
  // The snapshot goes in unquoted, so the hook has to return JSON text already.
  out += ",\"save\":" + (e.saveSnapshot ? e.saveSnapshot() : std::string("null"));
  out += ",\"objects\":[";
  bool first = true;
  if (e.scene())
    for (const auto& r : e.scene()->roots())
      visitTree(*r, [&](GameObject& o) {
        // The flag is shared by the walks of all roots, so a comma also falls between one root's
        // tree and the next.
        if (!first) out += ',';
        first = false;
        out += dumpObject(o);
      });
  return out + "]}";
}

// Reads to the end of the stream first: a script on standard input starts running once that input
// is closed.
ScriptDriver::ScriptDriver(std::istream& in, std::function<void(const std::string&)> out) : out_(std::move(out)) {
  for (std::string line; std::getline(in, line);) lines_.push_back(line);
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): one branch per script command
ScriptDriver::Step ScriptDriver::next(Engine& e) {
  while (pos_ < lines_.size()) {
    size_t lineNo = ++pos_;
    std::string line = lines_[lineNo - 1];
    // Cut before the command is known, so a # ends the text of a type command too.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    auto w = words(line);
    if (w.empty()) continue;
    auto bad = [&](const std::string& why) {
      return Step{Step::Kind::Error, 0, "line " + std::to_string(lineNo) + ": " + why};
    };
    const std::string& cmd = w[0];
    if (cmd == "press" && w.size() == 2) {
      GameObject* target = nullptr;
      if (e.scene())
        for (const auto& r : e.scene()->roots())
          if (!target)
            visitTree(*r, [&](GameObject& o) {
              // The walk goes on after a match, so the test of target keeps the first active
              // object of that name.
              if (!target && o.name == w[1] && o.activeInHierarchy()) target = &o;
            });
      if (!target) return bad("no such active object: " + w[1]);
      e.tap(target->position());
    } else if (cmd == "tap" && w.size() == 3) {
      double x, y;
      if (!number(w[1], x) || !number(w[2], y)) return bad("tap needs two numbers");
      e.tap({static_cast<float>(x), static_cast<float>(y)});
    } else if (cmd == "wait" && w.size() == 2) {
      double s;
      // nan and inf are no time at all: a window would wait on them for ever
      if (!number(w[1], s) || !std::isfinite(s) || s < 0 || s > 1e6) return bad("wait needs a number of seconds");
      return Step{Step::Kind::Wait, s, {}};
    } else if (cmd == "background" && w.size() == 1) {
      e.setPaused(true);
    } else if (cmd == "foreground" && w.size() == 1) {
      e.setPaused(false);
    } else if (cmd == "network" && w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
      e.device().internetReachable = w[1] == "on";
    } else if (cmd == "ads" && w.size() == 2 && (w[1] == "fill" || w[1] == "nofill")) {
      e.device().adNetworkFills = w[1] == "fill";
    } else if (cmd == "type" && w.size() >= 2) {
      // the rest of the line, as the player types or pastes it into the open text field
      if (!e.clipboard().fieldOpen()) return bad("no text field is open");
      // Skips the word and one separator, keeping further spaces: "type  ab" with two spaces
      // enters " ab".
      e.clipboard().type(line.substr(line.find("type") + 5));
    } else if (cmd == "dump" && w.size() == 1) {
      out_("state " + dumpState(e));
    } else if (cmd == "dump" && w.size() == 2) {
      GameObject* o = e.scene() ? e.scene()->find(w[1]) : nullptr;
      if (!o) return bad("no such object: " + w[1]);
      out_("object " + dumpObject(*o));
    } else if (cmd == "screenshot" && w.size() == 2) {
      // With no screenshot function set, the command fails like a picture that could not be
      // written.
      if (!screenshot || !screenshot(w[1])) return bad("screenshot not written: " + w[1]);
    } else if (cmd == "quit" && w.size() == 1) {
      // Drops the remaining lines, so a further call would return End.
      pos_ = lines_.size();
      return Step{Step::Kind::Quit, 0, {}};
    } else {
      return bad("unknown command: " + line);
    }
  }
  return Step{Step::Kind::End, 0, {}};
}

}  // namespace tv

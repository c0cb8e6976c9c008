// Files in the browser: the page hands over what it fetched (settings) and keeps what the game
// writes (the save file) in its local storage, one key per path. Setting a key replaces the
// whole text or fails and leaves the old one, so every write is atomic.

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

#include "frontends/App.h"
#include "platform/Assets.h"
#include "platform/Storage.h"

// Module.torvanelFiles is the page's side (web/app.js). The bodies are JavaScript, which
// clang-format would take for C++.
// clang-format off
EM_JS(int, tv_js_exists, (const char* path), { return Module.torvanelFiles.exists(UTF8ToString(path)) ? 1 : 0; });

EM_JS(char*, tv_js_read, (const char* path), {
  const text = Module.torvanelFiles.read(UTF8ToString(path));
  if (text === null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

EM_JS(int, tv_js_write, (const char* path, const char* text), {
  return Module.torvanelFiles.write(UTF8ToString(path), UTF8ToString(text)) ? 1 : 0;
});

EM_JS(int, tv_js_move, (const char* from, const char* to), {
  return Module.torvanelFiles.move(UTF8ToString(from), UTF8ToString(to)) ? 1 : 0;
});

EM_JS(int, tv_js_shipped, (const char* file), { return Module.torvanelFiles.shipped(UTF8ToString(file)) ? 1 : 0; });
// clang-format on

namespace tv {

std::string defaultDataDir() { return "torvanel"; }

bool Storage::exists(const std::string& path) const { return tv_js_exists(path.c_str()) != 0; }

std::optional<std::string> Storage::readAllText(const std::string& path, std::size_t limit) const {
  char* text = tv_js_read(path.c_str());
  if (!text) return std::nullopt;
  std::string out(text, strnlen(text, limit));
  std::free(text);
  return out;
}

bool Storage::writeAllText(const std::string& path, const std::string& text) const {
  return tv_js_write(path.c_str(), text.c_str()) != 0;
}

std::string Storage::moveAside(const std::string& path, const std::string& suffix) const {
  std::string to = path + suffix;
  return tv_js_move(path.c_str(), to.c_str()) != 0 ? to : std::string();
}

// Sprites and sounds are the page's files: the build's list of them says what is there.
bool Assets::fileExists(const std::string& file) const { return tv_js_shipped(file.c_str()) != 0; }

}  // namespace tv

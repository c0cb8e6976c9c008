/*
 * Connects the game's text field to SDL's clipboard and keyboard. The field switches SDL's text
 * input on and off through typing(), and the window's events come back through handleTextEvent().
 */
#include "frontends/sdl/Clipboard.h"

#include <string>

#include "platform/Engine.h"

namespace tv {

namespace {

class SdlClipboard : public ClipboardOut {
 public:
  bool copy(const std::string& text) override { return SDL_SetClipboardText(text.c_str()) == 0; }
  std::string paste() override {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL hands over a copy that the caller must free, so the text is taken into a string first.
    SDL_free(text);
    return out;
  }
  void typing(bool on, const std::string&) override {
    if (on)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
};

bool isPaste(const SDL_Keysym& k) {
  return (k.sym == SDLK_v && (k.mod & KMOD_CTRL)) || (k.sym == SDLK_INSERT && (k.mod & KMOD_SHIFT)) ||
         k.sym == SDLK_PASTE;
}

}  // namespace

std::unique_ptr<ClipboardOut> makeSdlClipboard() {
  // the window takes no typed text until a field asks for it
  SDL_StopTextInput();
  return std::make_unique<SdlClipboard>();
}

bool handleTextEvent(Engine& e, const SDL_Event& ev) {
  Clipboard& c = e.clipboard();
  // With no field open, even backspace and paste keys are left to the caller.
  if (!c.fieldOpen()) return false;
  if (ev.type == SDL_TEXTINPUT) {
    c.type(ev.text.text);
    return true;
  }
  if (ev.type != SDL_KEYDOWN) return false;
  if (ev.key.keysym.sym == SDLK_BACKSPACE) {
    c.erase();
    return true;
  }
  if (isPaste(ev.key.keysym)) {
    // Pasted text enters by the same call as typed text.
    c.type(c.paste());
    return true;
  }
  return false;
}

}  // namespace tv

#pragma once
// The window's clipboard and keyboard for the game's text field, through SDL.

#include <SDL.h>

#include <memory>

#include "platform/Clipboard.h"

namespace tv {

class Engine;

std::unique_ptr<ClipboardOut> makeSdlClipboard();

// Typed text, backspace and paste (Ctrl+V, Shift+Insert) for the open text field; true when the
// event was one of those and the field took it.
bool handleTextEvent(Engine& e, const SDL_Event& ev);

}  // namespace tv

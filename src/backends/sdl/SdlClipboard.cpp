// Clipboard text through SDL's video subsystem.
#include "backends/sdl/SdlClipboard.h"

#include <SDL.h>

namespace cin {

void SdlClipboard::setText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::string SdlClipboard::text() const {
    char* raw = SDL_GetClipboardText();
    std::string out = raw ? raw : "";
    SDL_free(raw);
    return out;
}

}  // namespace cin

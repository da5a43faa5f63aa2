/*
 * Keeps each copied text in memory and also hands it to SDL while video is up; reading picks one
 * of the two by the same check.
 */
#include "platform/window/Clipboard.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace platform {

bool Clipboard::systemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

void Clipboard::setText(const std::string& text) {
    memory_ = text;
    if (!systemClipboard()) return;
    if (SDL_SetClipboardText(text.c_str()) != 0)
        logWarning(std::string("clipboard: the system clipboard refused the text: ") + SDL_GetError());
}

std::string Clipboard::text() const {
    if (!systemClipboard()) return memory_;
    char* shown = SDL_GetClipboardText();
    // SDL's buffer belongs to the caller, so it is copied before SDL_free().
    std::string out = shown ? shown : "";
    SDL_free(shown);
    return out;
}

}  // namespace platform

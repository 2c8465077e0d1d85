/*
 * Copies text to and from the clipboard through SDL, or through a string in this process when
 * SDL's video subsystem is not running.
 */
#include "engine/gui/Clipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace qm {

namespace {
std::string& local_text() {
    static std::string text;
    return text;
}

bool has_system_clipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void Clipboard::set_text(const std::string& text) {
    if (!has_system_clipboard()) {
        local_text() = text;
        return;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::warning(std::string("Copying to the clipboard failed: ") + SDL_GetError());
}

std::string Clipboard::get_text() {
    if (!has_system_clipboard()) return local_text();
    char* raw = SDL_GetClipboardText();
    std::string text = raw ? raw : "";
    // SDL allocated this string and the caller must free it, after the copy is made; null is
    // accepted.
    SDL_free(raw);
    return text;
}

}  // namespace qm

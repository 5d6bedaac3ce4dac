/*
 * Reads and writes text through SDL or through one string in memory. The choice is made anew in
 * each call, so text stored in memory is not carried over when the video subsystem starts later.
 */
#include "platform/device/Clipboard.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace platform {

namespace {

std::string& memoryClipboard() {
    static std::string text;
    return text;
}

bool systemClipboardAvailable() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string clipboardText() {
    if (!systemClipboardAvailable()) return memoryClipboard();
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        Log::warning(std::string("Clipboard: cannot read the clipboard: ") + SDL_GetError());
        return {};
    }
    std::string result(text);
    // SDL allocated this text for the caller, so it is freed once copied.
    SDL_free(text);
    return result;
}

void setClipboardText(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        Log::warning("Clipboard: refused text with a NUL character; the clipboard is unchanged");
        return;
    }
    if (!systemClipboardAvailable()) {
        memoryClipboard() = text;
        return;
    }
    // The copy adds the final NUL that a string_view need not have.
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        Log::warning(std::string("Clipboard: cannot write the clipboard: ") + SDL_GetError());
    }
}

}  // namespace platform

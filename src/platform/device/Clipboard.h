// The system clipboard, for copying and pasting text. While SDL's video subsystem is up this is
// the real clipboard; otherwise (headless runs, tests) a clipboard held in memory, so copy and
// paste still work together there.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The clipboard's text; empty when it holds no text or cannot be read.
std::string clipboardText();

// Replaces the clipboard's text. Text with a NUL character is refused with a warning and the
// clipboard keeps what it had, because the system clipboard would cut it short there.
void setClipboardText(std::string_view text);

}  // namespace platform

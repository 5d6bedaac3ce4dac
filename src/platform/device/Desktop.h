// Whether the game runs on a desktop system. A desktop program offers its own
// way out (a Quit button); on a phone the system's own gestures leave an app,
// and a button that ends it is against the platforms' rules.
#pragma once

namespace platform {

bool isDesktop();

}  // namespace platform

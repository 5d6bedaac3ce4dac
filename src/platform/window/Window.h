// The game's window: opening it, its icon, the fullscreen toggle, the event
// pump that turns the system's events into the frame's Input (pointers in
// canvas units, keys, pad buttons, held sticks, the wheel) and into typing
// for the focused text field, drawing and presenting frames, and screenshots.
// It handles F11 (fullscreen) and F12 (a screenshot in the user's pictures
// folder, named on screen for a few seconds) itself; those keys never reach
// Input.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/window/FrameTarget.h"

namespace platform {

class FontLibrary;
class Image;
class Input;
class KeyboardFocus;

// The drawable area in pixels (larger than the window's size on high-DPI screens).
struct PixelSize {
    int width = 0;
    int height = 0;
};

class Window {
  public:
    Window();
    // Releases the canvas's textures, closes the window and stops the
    // system's video (and everything else started through it).
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Starts the system's video and opens a resizable window of `width` x
    // `height` pixels, drawn by the graphics card with vertical sync where the
    // driver allows, and by the game's own compositor into the window's pixels
    // where there is no card or the driver's OpenGL draws on the processor;
    // presents that do not wait for the display are paced to its refresh
    // rate by the window. False, with the reason in
    // error(), when either fails or when there is no display to show it on
    // (SDL's drawing-nowhere drivers count only when SDL_VIDEODRIVER names
    // them); the window is then unusable.
    bool open(std::string_view title, int width, int height);
    // Why open() failed.
    const std::string& error() const { return error_; }

    // Starts the gamepads (a machine without them still gets mouse, touch and keys).
    void startGamepads();
    // `picture` (RGBA) as the window's icon; nothing for an empty picture.
    void setIcon(const Image& picture);
    void toggleFullscreen();

    // Reads every event since the last call: pointer, wheel and key events and
    // both held sticks go into `input`, typing into `focus`. Call it once per
    // frame, in the input phase. False once the player has asked to close the
    // window (the events of this call are still read).
    bool pumpEvents(Input& input, KeyboardFocus& focus);
    // The drawable area as the last pumpEvents() found it.
    PixelSize pixelSize() const;
    // Turns the system's text input (and an on-screen keyboard) on or off.
    void setTextInput(bool wanted);

    FrameTarget& frame();
    // The fonts the frame's texts are cut from. open() never touches them, so
    // one other thread may open fonts here while it runs, if that thread is
    // done before anything is drawn.
    FontLibrary& fonts();
    // What is drawn so far as a PNG. False, with an error logged, on failure.
    bool savePng(const std::filesystem::path& path);
    // Saves the screenshot F12 asked for, if any, draws the line naming it
    // while it is fresh, then shows the frame.
    void present();

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    std::string error_;
};

}  // namespace platform

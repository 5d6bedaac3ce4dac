/*
 * Mouse positions go from window coordinates to drawable pixels and then to canvas units; finger
 * positions start from fractions of the window and skip the first step. mouseButtons_ and fingers_
 * remember what is held, so that later moves and ups find their pointer and releaseAll() can lift
 * it. setWindowSize() has to come before the first press, which is dropped otherwise.
 */
#include "platform/input/PointerMapping.h"

#include <algorithm>

#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace platform {

Vec2 canvasPoint(Vec2 pixel, Vec2 drawableSize) {
    if (drawableSize.x <= 0.0f || drawableSize.y <= 0.0f) return {};
    // One scale for both axes, that of a canvas fitting the screen; canvases
    // that scale otherwise convert the point themselves.
    const Screen screen{static_cast<int>(drawableSize.x), static_cast<int>(drawableSize.y)};
    const float unitsPerPixel = 1.0f / Canvas::fitScale(screen);
    // Subtracting from the height flips y. With a height of 1080 and a fit scale of 2, pixel (200,
    // 80) becomes (100, 500).
    return {pixel.x * unitsPerPixel, (drawableSize.y - pixel.y) * unitsPerPixel};
}

Vec2 drawablePoint(Vec2 windowPoint, Vec2 windowSize, Vec2 drawableSize) {
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) return windowPoint;
    // For a window 800 wide with a drawable 1600 wide, x = 100 becomes 200.
    return {windowPoint.x * drawableSize.x / windowSize.x,
            windowPoint.y * drawableSize.y / windowSize.y};
}

void PointerMapping::setWindowSize(Vec2 windowSize, Vec2 drawableSize) {
    windowSize_ = windowSize;
    drawableSize_ = drawableSize;
}

bool PointerMapping::hasSize() const {
    return windowSize_.x > 0.0f && windowSize_.y > 0.0f && drawableSize_.x > 0.0f &&
           drawableSize_.y > 0.0f;
}

Vec2 PointerMapping::fromWindow(int x, int y) const {
    const Vec2 window{static_cast<float>(x), static_cast<float>(y)};
    return canvasPoint(drawablePoint(window, windowSize_, drawableSize_), drawableSize_);
}

Vec2 PointerMapping::fromNormalised(float x, float y) const {
    // SDL gives finger positions as 0..1 of the window.
    return canvasPoint({x * drawableSize_.x, y * drawableSize_.y}, drawableSize_);
}

void PointerMapping::handle(const SDL_Event& event, std::vector<PointerEvent>& out) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouseButton(event.button, out);
            break;
        case SDL_MOUSEMOTION:
            mouseMotion(event.motion, out);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(event.tfinger, event.type, out);
            break;
        default:
            break;
    }
}

void PointerMapping::mouseButton(const SDL_MouseButtonEvent& button,
                                 std::vector<PointerEvent>& out) {
    constexpr int kMaskBits = 32;
    // SDL_BUTTON shifts by the button number less one, so numbers outside 1 to 32 would shift past
    // the mask.
    if (button.which == SDL_TOUCH_MOUSEID || button.button < 1 || button.button > kMaskBits) return;
    const Uint32 mask = SDL_BUTTON(button.button);
    const bool wasDown = mouseButtons_ != 0;
    if (button.type == SDL_MOUSEBUTTONUP) {
        mouseButtons_ &= ~mask;
    } else if (wasDown || hasSize()) {
        // A first press without a size is not recorded, so its up later changes nothing and sends
        // no event. Once a button is held, further ones are recorded even without a size, or the
        // pointer would lift too early.
        mouseButtons_ |= mask;
    }
    const bool isDown = mouseButtons_ != 0;
    // All buttons share one pointer: the first one pressed sends Down and the last one released
    // sends Up. Left down, right down, left up, right up gives just two events.
    if (wasDown == isDown) return;
    // Without a size an up still lifts the pointer, at its last known place.
    if (hasSize()) mouseAt_ = fromWindow(button.x, button.y);
    out.push_back(
        {kMouseId, isDown ? PointerEvent::Action::Down : PointerEvent::Action::Up, mouseAt_});
}

void PointerMapping::mouseMotion(const SDL_MouseMotionEvent& motion,
                                 std::vector<PointerEvent>& out) {
    if (motion.which == SDL_TOUCH_MOUSEID || mouseButtons_ == 0 || !hasSize()) return;
    mouseAt_ = fromWindow(motion.x, motion.y);
    out.push_back({kMouseId, PointerEvent::Action::Move, mouseAt_});
}

int PointerMapping::freeFingerId() const {
    // Takes the lowest id not in use, starting above the mouse's 0: with 1 and 3 taken it gives 2.
    // The loop ends because the map is finite.
    for (int id = 1;; ++id) {
        const bool taken = std::any_of(fingers_.begin(), fingers_.end(),
                                       [id](const auto& f) { return f.second.id == id; });
        if (!taken) return id;
    }
}

void PointerMapping::finger(const SDL_TouchFingerEvent& touch, Uint32 type,
                            std::vector<PointerEvent>& out) {
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;
    // Finger ids need not be unique across touch devices, so the device is part of the key.
    const FingerKey key{touch.touchId, touch.fingerId};
    const auto known = fingers_.find(key);
    if (type == SDL_FINGERDOWN) {
        // A second down without an up (a lost event): the finger keeps its id.
        if (!hasSize()) return;
        const Vec2 at = fromNormalised(touch.x, touch.y);
        const int id = known != fingers_.end() ? known->second.id : freeFingerId();
        fingers_[key] = {id, at};
        out.push_back({id, PointerEvent::Action::Down, at});
        return;
    }
    // Moves and ups of a finger whose down was never seen are not ours.
    if (known == fingers_.end()) return;
    // Stored before the copy below, so an up carries its own position; without a size the last
    // known one stays.
    if (hasSize()) known->second.at = fromNormalised(touch.x, touch.y);
    // A copy, because erase() destroys the entry before the Up event is built from it.
    const Finger f = known->second;
    if (type == SDL_FINGERUP) {
        fingers_.erase(known);
        out.push_back({f.id, PointerEvent::Action::Up, f.at});
    } else if (hasSize()) {
        out.push_back({f.id, PointerEvent::Action::Move, f.at});
    }
}

// Forgetting the buttons and fingers matters as much as sending the ups: a real up that arrives
// late finds nothing held and does not lift the pointer a second time.
void PointerMapping::releaseAll(std::vector<PointerEvent>& out) {
    if (mouseButtons_ != 0) {
        mouseButtons_ = 0;
        out.push_back({kMouseId, PointerEvent::Action::Up, mouseAt_});
    }
    for (const auto& [key, f] : fingers_) out.push_back({f.id, PointerEvent::Action::Up, f.at});
    fingers_.clear();
}

}  // namespace platform

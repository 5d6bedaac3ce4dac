/*
 * Keeps one stick value, `input`, fed from two sources: pointer events while finger_ is set, the
 * player's held stick in update() otherwise. Both paths go through shapeStick() and then
 * placeHandle(), so the handle shows the shaped value and not the raw finger position. Set-up has
 * to run first, as it finds the touch area and centres the handle's anchors.
 */
#include "platform/input/Joystick.h"

#include <cmath>
#include <string>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

Vec2 halfSize(const RectTransform& rect) {
    return rect.rect().size() * 0.5f;
}

bool validPlayer(int player) {
    return player >= 1 && player <= Input::kPlayers;
}

}  // namespace

void Joystick::setHandleRange(float value) {
    // A negative range would send the handle away from the finger; -0.5 is stored as 0.5.
    handleRange = std::fabs(value);
}

void Joystick::setDeadZone(float value) {
    deadZone = std::fabs(value);
}

float Joystick::horizontal() const {
    // The whole vector goes in, because with both axes accepted the snap depends on its angle and
    // not on x alone.
    return snapX ? snapAxis(input, true, axisOptions) : input.x;
}

float Joystick::vertical() const {
    return snapY ? snapAxis(input, false, axisOptions) : input.y;
}

void Joystick::setUp() {
    // The fields are public and may have been set directly, so they pass through their setters
    // here.
    setHandleRange(handleRange);
    setDeadZone(deadZone);
    baseRect = gameObject().getComponent<RectTransform>();
    // An old canvas would end the walk below before its first step. The walk starts at this
    // object, so a canvas on the object itself is found before one further up.
    canvas.reset();
    for (GameObject* o = &gameObject(); o && !canvas; o = o->parent()) {
        canvas = o->getComponent<Canvas>();
    }
    if (!canvas) Log::error("The Joystick is not placed inside a canvas");

    const std::string& name = gameObject().name;
    if (!baseRect)
        Log::error("Joystick \"" + name + "\" has no RectTransform: it cannot be touched");
    if (!background || !handle) {
        Log::error("Joystick \"" + name + "\" needs both a background and a handle");
    }
    if (!validPlayer(player)) {
        Log::warning("Joystick \"" + name + "\": player " + std::to_string(player) +
                     " is not 1 or 2, so no held stick drives it");
    }

    // With pivot and anchors in the middle, an anchoredPosition of (0, 0) is the background's
    // centre, which placeHandle() and onPointerUp() count on.
    const Vec2 centre{0.5f, 0.5f};
    if (background) background->pivot = centre;
    if (handle) {
        handle->anchorMin = centre;
        handle->anchorMax = centre;
        handle->pivot = centre;
        handle->anchoredPosition = {};
    }
}

void Joystick::joystickScriptRestart() {
    setUp();
    // finger_ stays set, so with a finger down update() keeps returning early and the input stays
    // 0 until a drag or a lift.
    input = {};
}

void Joystick::start() {
    setUp();
}

void Joystick::update() {
    // Without this return a resting held stick would overwrite the finger's value with 0 at each
    // update.
    if (finger_) return;
    input = validPlayer(player)
                ? shapeStick(services().get<Input>().heldStick(player), axisOptions, deadZone)
                : Vec2{};
    placeHandle();
}

void Joystick::placeHandle() {
    if (!background || !handle) return;
    const Vec2 radius = halfSize(*background);
    // A 200 by 200 background has a radius of 100, so input (0.6, 0.8) with handleRange 0.5 puts
    // the handle at (30, 40).
    handle->anchoredPosition = {input.x * radius.x * handleRange, input.y * radius.y * handleRange};
}

void Joystick::warnIfBackgroundHasNoSize() const {
    if (!background) return;
    const Vec2 radius = halfSize(*background);
    if (radius.x > 0.0f && radius.y > 0.0f) return;
    Log::warning("Joystick \"" + gameObject().name +
                 "\": its background has no size, so it reads 0");
}

void Joystick::dragTo(Vec2 point) {
    if (!background) return;
    const Rect area = background->rect();
    const Vec2 radius = area.size() * 0.5f;
    // Both radii are divisors below; a flat background would give infinite or not-a-number input.
    if (radius.x > 0.0f && radius.y > 0.0f) {
        const Vec2 offset = point - area.centre();
        // Each axis is measured in its own radius, so the edge reads 1 on both even when the
        // background is not square: on 200 by 100 units, a pointer 50 right and 25 up of the
        // centre gives (0.5, 0.5).
        input = shapeStick({offset.x / radius.x, offset.y / radius.y}, axisOptions, deadZone);
    } else {
        input = {};
    }
    placeHandle();
}

bool Joystick::claimFinger(int pointerId) {
    // A repeated down from the finger already on the stick is accepted; only a different one is
    // turned away.
    if (finger_ && *finger_ != pointerId) return false;
    finger_ = pointerId;
    return true;
}

RectTransform* Joystick::pointerArea() const {
    return baseRect.get();
}

bool Joystick::acceptsPointer() const {
    return enabled && gameObject().activeInHierarchy();
}

void Joystick::onPointerDown(const PointerEvent& event) {
    if (!claimFinger(event.id)) return;
    warnIfBackgroundHasNoSize();
    dragTo(event.position);
}

void Joystick::onPointerDrag(const PointerEvent& event) {
    if (isFinger(event.id)) dragTo(event.position);
}

void Joystick::onPointerUp(const PointerEvent& event, bool) {
    if (!isFinger(event.id)) return;
    finger_.reset();
    input = {};
    if (handle) handle->anchoredPosition = {};
}

void Joystick::describe(Description& out) const {
    out.field("handleRange", handleRange);
    out.field("deadZone", deadZone);
    out.field("axisOptions", axisOptionsName(axisOptions));
    out.field("snapX", snapX);
    out.field("snapY", snapY);
    out.field("background", background ? &background->gameObject() : nullptr);
    out.field("handle", handle ? &handle->gameObject() : nullptr);
    out.field("input", input);
    out.field("player", player);
}

}  // namespace platform

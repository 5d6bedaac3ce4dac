// The on-screen joystick: a background rectangle with a handle inside it. A
// finger (or the mouse) dragging on it gives `input`, the stick value of
// length at most 1; while no finger holds it, the player's held stick
// (keyboard, gamepad, script) drives it instead. The game reads horizontal()
// and vertical(). It only moves its rectangles; their images draw themselves.
#pragma once

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/input/StickShaping.h"
#include "platform/ui/PointerTarget.h"

namespace platform {

class Canvas;
class RectTransform;

class Joystick : public Behaviour, public PointerTarget {
  public:
    SKYLULL_COMPONENT(Joystick)

    // How far the handle travels, in background radii. Set-up stores it as its
    // absolute value (setHandleRange).
    float handleRange = 1.0f;
    // Deflection at or below which the stick reads 0. Set-up stores it as its
    // absolute value (setDeadZone).
    float deadZone = 0.0f;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    // The handle is expected to be a child of the background.
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    // Filled by set-up: this object's own rectangle (the touch area) and the
    // nearest canvas above it.
    Ref<RectTransform> baseRect;
    Ref<Canvas> canvas;
    Vec2 input;
    // Whose held stick drives it while no finger does: 1 or 2.
    int player = 1;

    void setHandleRange(float value);
    void setDeadZone(float value);

    // The matching component of `input`, snapped when that axis snaps.
    float horizontal() const;
    float vertical() const;
    // Whether a finger (or the mouse) is on the stick right now.
    bool heldByFinger() const { return finger_.has_value(); }

    // Redoes the set-up and clears the input; the handle goes back to the
    // centre. A finger still on the stick takes over again at its next drag.
    void joystickScriptRestart();

    void start() override;
    // Follows the held stick while no finger is on the stick.
    void update() override;

    RectTransform* pointerArea() const override;
    bool acceptsPointer() const override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event, bool inside) override;

    void describe(Description& out) const override;

  protected:
    // Makes `pointerId` the finger on the stick; false while another one is.
    bool claimFinger(int pointerId);
    bool isFinger(int pointerId) const { return finger_ == pointerId; }
    // The stick value for a pointer at `point` (canvas units); moves the handle.
    void dragTo(Vec2 point);
    // Logs a background too small to give a stick value.
    void warnIfBackgroundHasNoSize() const;

  private:
    void setUp();
    void placeHandle();

    std::optional<int> finger_;
};

}  // namespace platform

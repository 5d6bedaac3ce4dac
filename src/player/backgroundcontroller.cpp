#include "player/backgroundcontroller.h"

#include <cmath>
#include <cstring>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/text/Rounding.h"
#include "player/Backgroundsgroupcontroller.h"

namespace player {

namespace {
// roundHalfToEven(q), given `last`, an earlier answer (a whole number): when q
// lies less than half from it (and on its side of zero, for the sign of a zero
// answer), that is still the answer and the rounding is skipped. The test is
// safe in floats: the computed distance can only fall below 0.5 if the exact
// one does.
float cellOf(float q, float& last) {
    if (std::abs(q - last) < 0.5f && std::signbit(q) == std::signbit(last)) return last;
    last = platform::roundHalfToEven(q);
    return last;
}
}  // namespace

void backgroundcontroller::start() {
    if (xLock || yLock || !backgroundgroupcontroller) return;
    if (const auto* group = backgroundgroupcontroller->getComponent<Backgroundsgroupcontroller>()) {
        offsets = group->offset;
    }
    sprite = gameObject().getComponent<platform::SpriteRenderer>();
    const auto* groupSprite = backgroundgroupcontroller->getComponent<platform::SpriteRenderer>();
    if (sprite && groupSprite) {
        sprite->picture = groupSprite->picture;
        sprite->color = groupSprite->color;
    }
}

// After every update, so the tiles surround the plane where it ended the frame.
void backgroundcontroller::lateUpdate() {
    // One look through the Ref: each asks whether the plane still lives.
    const platform::Rigidbody* body = player.get();
    if (!body) return;
    const platform::Vec2 p = body->position();
    // A zero cell size would divide by zero: such a tile stays on the plane's cell.
    const float n = offsets.x != 0.0f ? cellOf(p.x / offsets.x, cellX_) : 0.0f;
    const float m = offsets.y != 0.0f ? cellOf(p.y / offsets.y, cellY_) : 0.0f;
    playergridpos = {n * offsets.x, m * offsets.y};
    const float x = playergridpos.x + pos.x * offsets.x;
    const float y = xLock ? pos.y * offsets.y : playergridpos.y + pos.y * offsets.y;
    place(platform::Vec3{x, y, 0.0f});
}

void backgroundcontroller::place(platform::Vec3 target) {
    platform::Transform& t = gameObject().transform();
    // A tile without a parent is placed in the world as it is.
    Placement now{target, {}, 0.0f, {1.0f, 1.0f, 1.0f}, t.localPosition()};
    if (const platform::GameObject* parent = gameObject().parent()) {
        const platform::Transform& pt = parent->transform();
        now.parentPosition = pt.position();
        now.parentRotation = pt.rotation();
        now.parentScale = pt.lossyScale();
    }
    // The world placement is worked out from exactly these values.
    if (placedKnown_ && std::memcmp(&now, &placed_, sizeof now) == 0) return;
    t.setPosition(target);
    now.local = t.localPosition();
    placed_ = now;
    placedKnown_ = true;
}

void backgroundcontroller::describe(platform::Description& out) const {
    out.field("pos", pos);
    out.field("offsets", offsets);
    out.field("playergridpos", playergridpos);
    out.field("xLock", xLock);
    out.field("yLock", yLock);
}

}  // namespace player

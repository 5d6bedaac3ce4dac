// One background tile. Each frame it jumps to its cell next to the cell the
// plane is in, so a 3 × 3 group of tiles covers an endless sky.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"

namespace player {

class backgroundcontroller : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(backgroundcontroller)

    platform::Vec2 pos;
    platform::Vec2 offsets;
    platform::Ref<platform::Rigidbody> player;
    platform::Vec2 playergridpos;
    platform::Ref<platform::GameObject> backgroundgroupcontroller;
    platform::Ref<platform::SpriteRenderer> sprite;
    bool xLock = false;
    bool yLock = false;

    void start() override;
    void lateUpdate() override;
    void describe(platform::Description& out) const override;

  private:
    // Puts the tile at `target` in the world.
    void place(platform::Vec3 target);

    // The plane's cell as last worked out, per axis: it stays in one cell for
    // many frames.
    float cellX_ = 0.0f;
    float cellY_ = 0.0f;
    // What the last placement was worked out from and the local position it
    // left. The tile sits in one cell for many frames: while all of these keep
    // their bits, placing it again would store that same local position.
    struct Placement {
        platform::Vec3 target;
        platform::Vec3 parentPosition;
        float parentRotation = 0.0f;
        platform::Vec3 parentScale;
        platform::Vec3 local;
    };
    Placement placed_;
    bool placedKnown_ = false;
};

}  // namespace player

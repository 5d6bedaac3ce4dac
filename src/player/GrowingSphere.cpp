/*
 * Adds to spheresize by game time each frame, copies it into the visible sphere's scale and keeps
 * the object on the plane. start() takes over the scale already set in the scene, so growth begins
 * there rather than at 0.
 */
#include "player/GrowingSphere.h"

#include "platform/core/Description.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace player {

void GrowingSphere::start() {
    if (pulsespheregameobject) spheresize = pulsespheregameobject->transform().localScale().x;
}

void GrowingSphere::update() {
    spheresize += growthspeed * time().deltaTime;
    if (player) gameObject().transform().setPosition(player->transform().position().xy());
    if (pulsespheregameobject) {
        pulsespheregameobject->transform().setLocalScale({spheresize, spheresize, 0.0f});
    }
    // The test is strict, so a sphere of exactly maxsize lives one more frame.
    if (spheresize > maxsize) {
        finished();
        scene().destroy(gameObject());
    }
}

void GrowingSphere::describe(platform::Description& out) const {
    out.field("maxsize", maxsize);
    out.field("growthspeed", growthspeed);
    out.field("spheresize", spheresize);
    out.field("player", player.get());
}

}  // namespace player

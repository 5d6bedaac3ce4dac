// The lightning's chain and drain, and the phoenix's flame, with real enemy
// planes and real contacts.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/PlaneWorld.h"
#include "platform/physics/Shape.h"
#include "platform/render/ParticleEmitter.h"
#include "player/FlameTrails.h"
#include "player/Lightning.h"
#include "player/phoenixTrailParticle.h"

using namespace platform;
using testing_support::PlaneWorld;

namespace {

// A bolt wide enough to reach back over the plane it sits on and the one it
// came from, so the chain's rules, not distance, keep it from jumping back.
TemplateRef boltRecipe() {
    return makeTemplate("Zap", [](GameObject& o) {
        o.addComponent<Shape>(ShapeDef::box({5.0f, 1.0f}), true);
        o.addComponent<player::Lightning>();
    });
}

GameObject& castOn(PlaneWorld& w, GameObject& host, GameObject& parent) {
    GameObject& bolt =
        w.scene().instantiate(boltRecipe(), host.transform().position(), 0.0f, &parent);
    auto& l = *bolt.getComponent<player::Lightning>();
    l.originalOwner = host;
    l.playerparent = parent;
    return bolt;
}

}  // namespace

TEST(Lightning, JumpsOncePerPlaneAndNeverBack) {
    PlaneWorld w;
    GameObject& parent = w.scene().createObject("PlayerParent");
    auto& target = w.plane("Player", {0.0f, 0.0f});
    // Each plane sits where the bolt of the one before it hangs (1.5 to its
    // right); the bolt on the player reaches the first only.
    auto& a = w.enemy({2.5f, 0.0f}, target);
    auto& b = w.enemy({4.0f, 0.0f}, target);
    castOn(w, target.gameObject(), parent);
    int most = 0;
    for (int i = 0; i < 10; ++i) {
        w.frames(1);
        most = std::max(most, w.alive("Zap(Clone)"));
    }
    // The player's, then one on each plane; the bolt on b touches a, which
    // still carries its own, and b itself.
    EXPECT_EQ(most, 3);
    EXPECT_TRUE(a.zap);
    EXPECT_TRUE(b.zap);
    EXPECT_NE(a.zap.get(), b.zap.get());
    w.frames(20);
    EXPECT_EQ(w.alive("Zap(Clone)"), 0);
}

TEST(Lightning, DrainsAboutTwentyFourHealthAtAnyTimeScale) {
    // 2 x s per frame for 0.2 / s seconds of real time at 60 frames a second.
    for (float s : {1.0f, 0.5f}) {
        PlaneWorld w;
        GameObject& parent = w.scene().createObject("PlayerParent");
        auto& target = w.plane("Player", {0.0f, 0.0f});
        auto& p = w.enemy({30.0f, 0.0f}, target, 100.0f);
        w.frames(1);
        w.world.engine.time().timeScale = s;
        castOn(w, p.gameObject(), parent);
        w.frames(static_cast<int>(30 / s));
        SCOPED_TRACE(s);
        EXPECT_NEAR(p.health, 76.0f, 2.5f);
        EXPECT_EQ(p.lasthitbyplayer, "bullet");
        EXPECT_EQ(w.alive("Zap(Clone)"), 0);
    }
}

TEST(Lightning, GoesWhenThePlaneItSitsOnIsGone) {
    PlaneWorld w;
    GameObject& parent = w.scene().createObject("PlayerParent");
    auto& target = w.plane("Player", {0.0f, 0.0f});
    auto& p = w.enemy({30.0f, 0.0f}, target);
    const Ref<GameObject> bolt(castOn(w, p.gameObject(), parent));
    w.frames(1);
    w.scene().destroy(p.gameObject());
    w.frames(2);
    EXPECT_FALSE(bolt);
}

TEST(FlameTrails, DropsBurningParticlesWhileFlamingAndShowsTheFlameOnlyWhenHealthy) {
    PlaneWorld w;
    auto& target = w.plane("Player", {0.0f, 0.0f});
    GameObject& flameObject = w.scene().createObject("Flame");
    auto& flame = flameObject.addComponent<player::FlameTrails>();
    auto& emitter = flameObject.addComponent<ParticleEmitter>();
    flame.FlameParticleSystem = emitter;
    flame.player = target.gameObject();
    flame.FlameCollisionParticles = makeTemplate("Burn", [](GameObject& o) {
        o.addComponent<Shape>(ShapeDef::circle(0.2f), true);
        o.addComponent<player::phoenixTrailParticle>();
    });
    w.frames(30);
    EXPECT_EQ(w.alive("Burn(Clone)"), 0);
    EXPECT_FALSE(emitter.emitting);

    flame.IsFlaming = true;
    target.health = 40.0f;
    w.frames(30);
    // Once the timer passes 0.05 s: about one in three frames of 1/60 s (the
    // timer restarts at one frame), at low health too.
    EXPECT_NEAR(w.alive("Burn(Clone)"), 10, 1);
    EXPECT_FALSE(emitter.emitting);
    target.health = 50.0f;
    w.frames(1);
    EXPECT_TRUE(emitter.emitting);
    // Each particle lives 0.9 s: 54 frames' worth stay.
    w.frames(60);
    EXPECT_NEAR(w.alive("Burn(Clone)"), 18, 1);
    flame.IsFlaming = false;
    w.frames(60);
    EXPECT_EQ(w.alive("Burn(Clone)"), 0);
    EXPECT_FALSE(emitter.emitting);
}

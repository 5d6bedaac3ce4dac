// A player's plane in a real engine for the special moves' and the gun's
// tests: a body with no thrust, gravity or drag (so only the moves change its
// velocity), paused so it never touches the time scale, and plain templates
// for every ability object so each move has something to make.
#pragma once

#include <string>
#include <string_view>

#include "art/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Trail.h"
#include "player/FlameTrails.h"
#include "player/Lightning.h"
#include "player/Playercontroller.h"
#include "player/bulletbehaviour.h"
#include "player/iceSphere.h"
#include "player/katanaSwords.h"
#include "player/pulsesphere.h"
#include "shared/PrefKeys.h"
#include "support/TestWorld.h"

namespace testing_support {

// Serves both the gun's bullets and the shotgun's pellets. The speed is captured by value because
// the lambda can outlive this call. Gravity is off so that a shot keeps the velocity the gun gives
// it: from a shooter moving at (4, 0) with heading 90, the gun test expects exactly (4, 10).
inline platform::TemplateRef bulletRecipe(std::string name, float speed) {
    return platform::makeTemplate(std::move(name), [speed](platform::GameObject& o) {
        auto& body = o.addComponent<platform::Rigidbody>();
        body.setGravityScale(0.0f);
        o.addComponent<platform::Shape>(platform::ShapeDef::circle(0.1f), true);
        o.addComponent<platform::SpriteRenderer>("white", platform::Vec2{0.2f, 0.2f});
        auto& b = o.addComponent<player::bulletbehaviour>();
        b.speed = speed;
        b.range = 1.0f;
        b.rb = body;
    });
}

// Sphere must have maxsize, growthspeed and pulsespheregameobject, as pulsesphere and iceSphere
// do. The Look child starts at half size, well below maxsize, so there is room to grow. A
// growthspeed of 0 gives a sphere that never finishes, which leaves the pulse flag set.
template <typename Sphere>
platform::TemplateRef sphereRecipe(std::string name, float growthspeed) {
    return platform::makeTemplate(std::move(name), [growthspeed](platform::GameObject& o) {
        platform::GameObject& look = o.scene().createObject("Look", &o);
        look.transform().setLocalScale({0.5f, 0.5f, 1.0f});
        auto& s = o.addComponent<Sphere>();
        s.maxsize = 3.0f;
        s.growthspeed = growthspeed;
        s.pulsespheregameobject = look;
    });
}

// The Animator is needed because the katana test reads the triggers set on it.
template <typename Behaviour>
platform::TemplateRef plainRecipe(std::string name) {
    return platform::makeTemplate(std::move(name), [](platform::GameObject& o) {
        o.addComponent<Behaviour>();
        o.addComponent<platform::Animator>();
    });
}

// The trail's colour says which gradient it has.
inline constexpr platform::Color kNormalTrail{1.0f, 1.0f, 1.0f, 1.0f};
// Green tells the two trails apart, 0.5 here against 1.0 for the normal one. If they were equal,
// boostTrail() would answer true for both.
inline constexpr platform::Color kBoostTrail{1.0f, 0.5f, 0.0f, 1.0f};

struct MovesWorld {
    TestWorld world;
    platform::Ref<player::Playercontroller> pilot;

    // Everything is wired before the single frame at the end, so the plane's first update already
    // finds its body, trail, sound and templates.
    MovesWorld() {
        platform::GameObject& parent = scene().createObject("PlayerParent");
        platform::GameObject& o = scene().createObject("Player");
        auto& body = o.addComponent<platform::Rigidbody>();
        body.setGravityScale(0.0f);
        o.addComponent<platform::SpriteRenderer>("white", platform::Vec2{1.0f, 1.0f});
        auto& trail = o.addComponent<platform::Trail>();
        auto& sound = o.addComponent<platform::AudioSource>();
        auto& pc = o.addComponent<player::Playercontroller>();
        pc.audiosource = sound;
        pc.shotsound = art::sound("shot");
        pc.powersound = art::sound("power");
        pc.trail = trail;
        pc.normalgradient = platform::ColorGradient({{0.0f, kNormalTrail}}, {{0.0f, 1.0f}});
        pc.boostgradient = platform::ColorGradient({{0.0f, kBoostTrail}}, {{0.0f, 1.0f}});
        pc.playerrb = body;
        pc.ispaused = true;
        // Far above the 20 that a spike dash reaches, so that no speed limit cuts the velocities
        // the tests compare.
        pc.terminalvelocity = 1.0e6f;
        pc.slowdownfactor = 0.1f;
        pc.playerparent = parent;
        pc.bulletprefab = bulletRecipe("Bullet", 10.0f);
        pc.shotgunbulletprefab = bulletRecipe("Pellet", 10.0f);
        pc.spiketipprefab = platform::makeTemplate("Spiketip", [](platform::GameObject&) {});
        // Pulse and JackPulse are built alike and differ only in name, which is how a test sees
        // that the skin picked the right one.
        pc.pulsesphereprefab = sphereRecipe<player::pulsesphere>("Pulse", 6.0f);
        pc.pulsesphere1prefab = sphereRecipe<player::pulsesphere>("JackPulse", 6.0f);
        pc.iceSpherePrefab = sphereRecipe<player::iceSphere>("Ice", 6.0f);
        pc.smokeysmokeprefab = platform::makeTemplate("Smoke", [](platform::GameObject&) {});
        pc.katanaSwords = plainRecipe<player::katanaSwords>("Swords");
        pc.KatanaScythes = plainRecipe<player::katanaSwords>("Scythes");
        pc.zapPrefab = plainRecipe<player::Lightning>("Zap");
        pc.frankenstineZapPrefab = plainRecipe<player::Lightning>("FrankenZap");
        platform::GameObject& flame = scene().createObject("Flame", &o);
        flame.addComponent<player::FlameTrails>().player = o;
        pc.RedPhoenixParticleSystem = flame;
        pilot = pc;
        frames(1);
    }

    platform::Scene& scene() { return world.scene(); }
    player::Playercontroller& pc() { return *pilot; }
    platform::Rigidbody& body() { return *pilot->playerrb; }
    // Each gradient has a single colour key at 0, so evaluating there gives that key's colour
    // unblended and an exact comparison works.
    bool boostTrail() { return pilot->trail->gradient.evaluate(0.0f).g == kBoostTrail.g; }
    void frames(int count) { world.frames(count); }
    // Call this before specialmove(): the plane chooses the move and the skin its variant, so
    // "pulse" with "jack-o-pulse" makes a JackPulse.
    void fly(std::string_view plane, std::string_view skin) {
        auto& prefs = world.engine.prefs();
        shared::write(prefs, shared::keys::Plane, plane);
        shared::write(prefs, shared::keys::Skin, skin);
    }
    // Objects of that copy's name not marked for destruction.
    int alive(std::string_view name) {
        int n = 0;
        for (const auto& o : scene().objects()) {
            // The whole name must match, "(Clone)" included, so counting "Pulse(Clone)" leaves out
            // "JackPulse(Clone)".
            if (o->name == name && !o->destroyed()) ++n;
        }
        return n;
    }
};

}  // namespace testing_support

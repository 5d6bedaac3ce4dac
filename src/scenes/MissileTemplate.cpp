#include "scenes/MissileTemplate.h"

#include <string>

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "enemies/MissileIndicator.h"
#include "enemies/Missilephysics.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Trail.h"
#include "player/Audiocontroller.h"
#include "scenes/ArcadeTuning.h"
#include "scenes/CollisionLayers.h"
#include "scenes/DrawOrder.h"
#include "scenes/ExplosionTemplate.h"
#include "scenes/ParticlePresets.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;
namespace names = art::names;

namespace {

// Health a hit takes from the player: five hits leave a full plane at exactly
// 0 (still flying), the sixth ends the run, the same as touching the ground.
constexpr float kMissileDamage = 20.0f;

// Looks, in world units. The picture spans 2.1 × 0.66 of its own units with
// the nozzle at -0.8; at this size the missile is about half the plane's
// length, so a swarm still reads as separate darts.
constexpr float kMissileScale = 0.6f;
constexpr Vec2 kMissileSize{2.1f * kMissileScale, 0.66f * kMissileScale};
constexpr float kNozzleX = -0.8f * kMissileScale;
// The trigger covers the body, not the fins: a graze of a fin is a miss.
constexpr Vec2 kHitBox{1.8f * kMissileScale, 0.36f * kMissileScale};
constexpr Vec2 kHitBoxOffset{0.1f * kMissileScale, 0.0f};
// The flame picture's base sits at 0.8 of its half length from its centre.
constexpr Vec2 kFlameSize{0.6f, 0.3f};
constexpr float kFlameX = kNozzleX - 0.8f * kFlameSize.x / 2.0f;
constexpr float kMarkerSize = 0.7f;

// The smoke ribbon: a second of game time, so a missile's path stays readable
// in slow motion without cluttering the sky at full speed.
constexpr float kSmokeTime = 1.0f;
constexpr float kSmokeWidth = 0.16f;

ColorGradient smokeColours() {
    return ColorGradient({{0.0f, palette::cloudShade}, {1.0f, palette::cloud}},
                         {{0.0f, 0.7f}, {0.5f, 0.35f}, {1.0f, 0.0f}});
}

void addFlame(Scene& scene, GameObject& root, const ParticleLook& flicker) {
    GameObject& flame = scene.createObject("Flame", &root);
    flame.transform().setLocalPosition({kFlameX, 0.0f, 0.0f});
    flame.addComponent<SpriteRenderer>(std::string(names::missileFlame), kFlameSize).sortingOrder =
        order::kMissileFlame;
    addParticles(flame, flicker);
}

void addSmoke(Scene& scene, GameObject& root, const ColorGradient& colours) {
    GameObject& smoke = scene.createObject("Smoke", &root);
    smoke.transform().setLocalPosition({kNozzleX, 0.0f, 0.0f});
    auto& trail = smoke.addComponent<Trail>();
    trail.time = kSmokeTime;
    trail.startWidth = kSmokeWidth;
    trail.endWidth = 0.0f;
    trail.gradient = colours;
    trail.sortingOrder = order::kMissileSmoke;
}

void addMarker(Scene& scene, GameObject& root) {
    GameObject& marker = scene.createObject("Indicator", &root);
    auto& sprite = marker.addComponent<SpriteRenderer>(std::string(names::offscreenMarker),
                                                       Vec2{kMarkerSize, kMarkerSize});
    sprite.color = palette::threatRed;
    sprite.sortingOrder = order::kMarkers;
    auto& indicator = marker.addComponent<enemies::MissileIndicator>();
    indicator.target = root;
    indicator.spriterenderer = sprite;
}

}  // namespace

TemplateRef missileTemplate() {
    // Made once for every copy: a swarm launches several missiles a frame.
    return makeTemplate("Missile", [icePuff = icePuffTemplate(),
                                    flicker = particles::missileFlicker(),
                                    colours = smokeColours()](GameObject& root) {
        Scene& scene = root.scene();
        auto& body = root.addComponent<Rigidbody>();
        body.setGravityScale(0.0f);
        body.setFixedRotation(true);
        root.addComponent<Shape>(ShapeDef::box(kHitBox, kHitBoxOffset), true,
                                 layers::defaultMaterial());
        root.addComponent<SpriteRenderer>(std::string(names::missile), kMissileSize).sortingOrder =
            order::kMissile;
        auto& sound = root.addComponent<AudioSource>();
        sound.panByPosition = true;
        auto& volume = root.addComponent<player::Audiocontroller>();
        volume.audioSource = sound;
        volume.defaultVolume = arcade::kEffectsVolume;
        auto& missile = root.addComponent<enemies::Missilephysics>();
        missile.damage = kMissileDamage;
        missile.icePuff = icePuff;
        addFlame(scene, root, flicker);
        addSmoke(scene, root, colours);
        addMarker(scene, root);
    });
}

}  // namespace scenes

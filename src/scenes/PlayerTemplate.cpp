/*
 * Builds the player's plane as a small tree of objects and hands its parts to one
 * Playercontroller. The plane object carries the body, three shapes, the sprite, the animator and
 * the sound; four trail groups and the damage smoke hang below it, and of these only the normal
 * trails start active. Parts are created first and wired last, because the controller's fields
 * refer to them. The animator gets its controller at the very end, once the loop over the skins
 * has run.
 */
#include "scenes/PlayerTemplate.h"

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "art/Sounds.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Audiocontroller.h"
#include "scenes/AbilityTemplates.h"
#include "scenes/ArcadeTuning.h"
#include "scenes/CollisionLayers.h"
#include "scenes/DrawOrder.h"
#include "scenes/ParticlePresets.h"
#include "scenes/PlaneAnimations.h"
#include "shared/PlaneCatalogue.h"

namespace scenes {

using namespace platform;
using namespace scenes::arcade;
namespace palette = art::palette;

namespace {

// Outlines of the plane for its two hit shapes, in its own space (nose +x).
const std::vector<Vec2> kSideOutline{{-0.8f, 0.05f}, {-0.3f, 0.16f},  {0.8f, 0.05f},
                                     {0.8f, -0.08f}, {-0.2f, -0.38f}, {-0.8f, -0.04f}};
// The solid core that keeps the plane above the ground.
constexpr float kSolidRadius = 0.3f;
// Half as long as the side outline, 0.8 units against 1.6, and set slightly forward, from -0.35 to
// 0.45 along x.
const std::vector<Vec2> kFrontOutline{
    {-0.35f, 0.2f}, {0.45f, 0.2f}, {0.45f, -0.25f}, {-0.35f, -0.25f}};

// About three shots a second of game time: a steady stream that still lets
// each bullet be seen on its own.
constexpr float kBulletCooldown = 0.3f;
// Hidden in smoke the plane is a ghost of itself, still there to steer.
constexpr Color kSmokeyingColor{1.0f, 1.0f, 1.0f, 0.5f};

Trail& addTrail(Scene& scene, GameObject& parent, const std::string& name, ColorGradient colours) {
    GameObject& object = scene.createObject(name, &parent);
    // The nose points along +x, so this puts the trail's start just inside the tail, where the
    // side outline ends at -0.8.
    object.transform().setLocalPosition({-0.75f, 0.0f, 0.0f});
    auto& trail = object.addComponent<Trail>();
    trail.time = kTrailTime;
    trail.startWidth = kTrailWidth;
    trail.endWidth = 0.0f;
    trail.gradient = std::move(colours);
    trail.sortingOrder = order::kTrails;
    return trail;
}

}  // namespace

// Callers choose only the position and the four flight numbers; the rest of the plane is fixed
// here.
player::Playercontroller& buildPlayer(Scene& scene, Vec2 position, const PlayerFlight& flight) {
    // Swords, lightning and burning particles live here, not on the plane:
    // they place themselves in the world every frame.
    GameObject& playerParent = scene.createObject("PlayerParent");
    GameObject& plane = scene.createObject("Player");
    plane.tag = "Player";
    plane.transform().setPosition(position);
    auto& body = plane.addComponent<Rigidbody>();
    // The physics step must not pull the plane down by itself: gravity is a flight number, passed
    // to the controller below.
    body.setGravityScale(0.0f);
    // Contacts cannot spin the plane.
    body.setFixedRotation(true);
    // The two outlines are created with true and the circle with false: the circle is the solid
    // shape, and the only one given a surface material.
    auto& front = plane.addComponent<Shape>(ShapeDef::polygon(kFrontOutline), true);
    auto& side = plane.addComponent<Shape>(ShapeDef::polygon(kSideOutline), true);
    plane.addComponent<Shape>(ShapeDef::circle(kSolidRadius), false, layers::playerBodyMaterial());
    auto& sprite = plane.addComponent<SpriteRenderer>("plane/boost", kPlaneSize);
    sprite.sortingOrder = order::kPlane;
    auto& animator = plane.addComponent<Animator>();
    auto& sound = plane.addComponent<AudioSource>();
    sound.panByPosition = true;
    auto& volume = plane.addComponent<player::Audiocontroller>();
    // The controller below gets this same AudioSource, so its sounds and the volume component
    // share one source.
    volume.audioSource = sound;
    volume.defaultVolume = kEffectsVolume;

    // Each look is a group with a trail of its own, so a whole look, particles included, can be
    // switched through one object.
    GameObject& normalTrails = scene.createObject("NormalTrails", &plane);
    Trail& trail =
        addTrail(scene, normalTrails, "Trail", trailFade(palette::cream, palette::cloud));
    GameObject& snowTrails = scene.createObject("SnowTrails", &plane);
    addTrail(scene, snowTrails, "Trail", trailFade(Color::fromHex(0xe0f7ff), palette::glass));
    addParticles(snowTrails, particles::snowfall());
    snowTrails.setActive(false);
    // The local names differ from the controller's: this group goes into shotgun1Trails and
    // phantomTrails into smokey1Trails.
    GameObject& wizardTrails = scene.createObject("Shotgun1Trails", &plane);
    addTrail(scene, wizardTrails, "Trail",
             trailFade(Color::fromHex(0xc77dff), Color::fromHex(0x5a189a)));
    wizardTrails.setActive(false);

    GameObject& phantomTrails = scene.createObject("Smokey1Trails", &plane);
    addTrail(scene, phantomTrails, "Trail", trailFade(palette::ghost, palette::night));
    addParticles(phantomTrails, particles::phantomWisps());
    phantomTrails.setActive(false);

    GameObject& smokeObject = scene.createObject("DamageSmoke", &plane);
    addParticles(smokeObject, particles::damageSmoke());
    smokeObject.setActive(false);

    auto& pc = plane.addComponent<player::Playercontroller>();
    pc.playerrb = body;
    pc.maxaccelleration = flight.maxaccelleration;
    pc.terminalvelocity = flight.terminalvelocity;
    pc.gravity = flight.gravity;
    pc.slowdownfactor = flight.slowdownfactor;
    pc.animator = animator;
    pc.trail = trail;
    // Read back from the trail, so a change to the cream and cloud fade above reaches the
    // controller too.
    pc.normalgradient = trail.gradient;
    pc.boostgradient = trailFade(palette::sun, palette::coral);
    pc.damageparticles = smokeObject;
    pc.snowTrails = snowTrails;
    pc.normalTrails = normalTrails;
    pc.shotgun1Trails = wizardTrails;
    pc.frontcollider = front;
    pc.sidecollider = side;
    pc.audiosource = sound;
    pc.enterslomosound = art::sound("enter slomo");
    pc.exitslomosound = art::sound("exit slomo");
    pc.shotsound = art::sound("shot");
    pc.powersound = art::sound("power");
    pc.bulletColor = palette::sun;
    pc.playerparent = playerParent;
    pc.bulletprefab = bulletTemplate();
    pc.shotgunbulletprefab = shotgunBulletTemplate();
    pc.bulletcooldown = kBulletCooldown;
    pc.shotgunBulletColor = palette::flame;
    pc.spiketipprefab = spikeTipTemplate();
    pc.pulsesphereprefab = pulseSphereTemplate();
    pc.pulsesphere1prefab = jackOPulseSphereTemplate();
    pc.smokeysmokeprefab = smokeCloudTemplate();
    // Opaque white leaves the sprite's own colours as they are; the smoke colour differs from it
    // only in alpha.
    pc.NormalColor = Color{1.0f, 1.0f, 1.0f, 1.0f};
    pc.SmokeyingColor = kSmokeyingColor;
    pc.smokey1Trails = phantomTrails;
    pc.katanaSwords = katanaSwordsTemplate();
    pc.KatanaScythes = katanaScythesTemplate();
    pc.zapPrefab = lightningTemplate();
    pc.frankenstineZapPrefab = frankenstineLightningTemplate();
    pc.iceSpherePrefab = iceSphereTemplate();
    // Unlike the templates above, the flame is built right away for this one plane, which is why
    // it needs both the plane and PlayerParent.
    pc.RedPhoenixParticleSystem = buildPhoenixFlame(plane, playerParent).gameObject();
    // The skin's name picks both the controller's slot and the artwork. A skin for which the
    // controller returns no slot is skipped, so a new catalogue entry gets its animation set only
    // if animationSetFor knows its name.
    for (const shared::SkinPlace& place : shared::allSkins()) {
        if (AnimationSetRef* set = pc.animationSetFor(place.skin().name)) {
            *set = headingAnimation(art::names::plane(place.skin().name));
        }
    }
    // Has to follow the loop, so that pc.boost is read after the sets are filled.
    animator.setController(pc.boost);
    return pc;
}

}  // namespace scenes

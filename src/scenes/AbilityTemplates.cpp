#include "scenes/AbilityTemplates.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "art/AbilityArt.h"
#include "art/ArtNames.h"
#include "art/Palette.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "platform/render/AnimationSet.h"
#include "platform/render/Animator.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/SpriteRenderer.h"
#include "player/GrowingSphere.h"
#include "player/Lightning.h"
#include "player/SpikeTip.h"
#include "player/bulletbehaviour.h"
#include "player/iceSphere.h"
#include "player/katanaSwords.h"
#include "player/phoenixTrailParticle.h"
#include "player/pulsesphere.h"
#include "scenes/CollisionLayers.h"
#include "scenes/DrawOrder.h"
#include "scenes/ExplosionTemplate.h"
#include "scenes/ParticlePresets.h"
#include "shared/AnimatorNames.h"
#include "shared/ObjectNames.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;
namespace names = art::names;

namespace {

// The gun. Five hits down a red plane (45 health), and a blue one (200)
// takes a long burst, so the gun clears reds while blues want a missile.
constexpr float kBulletDamage = 9.0f;
// Well above the plane's top speed of 11: a bullet outruns what it chases.
constexpr float kBulletSpeed = 18.0f;
// About 14 units of flight: from the plane to the screen's side edge, so
// nothing off screen is shot down unseen.
constexpr float kBulletRange = 0.8f;
// Starts just past the nose (0.95), not inside the plane.
constexpr float kBulletStart = 1.1f;
// A slight scatter, so a stream of shots reads as gunfire, not as a rod.
constexpr float kBulletScatter = 2.0f;
constexpr float kBulletSpeedScatter = 1.0f;
constexpr float kBulletStartScatter = 0.1f;
constexpr Vec2 kBulletSize{0.5f, 0.2f};
constexpr Vec2 kBulletHitBox{0.45f, 0.16f};

// The shotgun. A plane meets one trigger at a time, so of a blast that hits
// it only a pellet or two count: each is worth a little more than a bullet.
constexpr float kPelletDamage = 10.0f;
// Slower and shorter than a bullet: a blast for what is close (about 5.6
// units), not a shot across the screen.
constexpr float kPelletSpeed = 14.0f;
constexpr float kPelletRange = 0.4f;
constexpr float kPelletStart = 0.9f;
constexpr float kPelletScatter = 3.0f;
constexpr float kPelletSpeedScatter = 2.0f;
constexpr float kPelletStartScatter = 0.15f;
// On a plane of mass 1 flying at about 10, a shove it visibly staggers from.
constexpr float kPelletKnockback = 3.0f;
constexpr float kPelletDiameter = 0.3f;

// The spike tip's picture points at +x with its point at x = 1 of its 2 × 1
// frame; drawn here it sticks half a unit out of the nose (0.95).
constexpr Vec2 kSpikeTipSize{0.9f, 0.45f};
constexpr float kSpikeTipCentre = 1.0f;
// The trigger: the spear head, from the nose to the point.
const std::vector<Vec2> kSpikeTipOutline{{0.55f, 0.2f}, {1.45f, 0.0f}, {0.55f, -0.2f}};
// The tip is there for enemies. Its contacts also reach the plane it rides on,
// which pays for every touch of the ground it hears of: meeting the ground too,
// the tip would make a nose-dive cost twice.
constexpr ShapeMaterial spikeTipMaterial() {
    ShapeMaterial material = layers::defaultMaterial();
    material.mask = static_cast<std::uint16_t>(material.mask & ~layers::kGround);
    return material;
}

// The spheres scale their whole object, so picture and shape are one unit
// across at scale 1 and start about the plane's size.
constexpr float kSphereStartSize = 1.5f;
// The pulse: a ring of 7 units, nearly half the screen's height, in a quarter
// second of game time (a pop at full speed, two and a half seconds to watch
// in slow motion).
constexpr float kPulseMaxSize = 7.0f;
constexpr float kPulseGrowth = 22.0f;
// The ice: a smaller, slower wave, so it reads as a breath, not a blast.
constexpr float kIceMaxSize = 6.0f;
constexpr float kIceGrowth = 14.0f;

// The blades fill a circle of radius 1 in their picture; drawn 3.4 across
// they reach well past the wings, and their disc is the sweep of the tips.
constexpr float kBladeSize = 3.4f;
constexpr float kBladeReach = 1.5f;
// Grow in over 0.08 s of game time, fade out over the move's 0.03 s exit.
constexpr int kBladeGrowFrames = 4;
constexpr float kBladeGrowRate = 50.0f;
constexpr int kBladeFadeFrames = 3;
constexpr float kBladeFadeRate = 100.0f;

// The lightning sits 1.5 to the right of its plane; its bolt spans from the
// plane's centre 3 units to the right, and planes within that reach catch it.
constexpr Vec2 kBoltSize{3.0f, 0.6f};
constexpr Vec2 kBoltReach{3.0f, 0.8f};
constexpr float kBoltEnd = 1.5f;

// The smoke: one burst of puffs that lasts about the two seconds the plane
// is hidden; the cloud goes past the longest puff, in game seconds.
constexpr int kSmokePuffs = 14;
constexpr double kSmokeLife = 2.6;

// One burning particle: about a third of the plane's length.
constexpr float kFlameParticleSize = 0.7f;
constexpr float kFlameParticleReach = 0.3f;
// The visible flame pours out of the tail.
constexpr Vec3 kTail{-0.8f, 0.0f, 0.0f};

SpriteRenderer& addSprite(GameObject& object, std::string_view picture, Vec2 size, int order) {
    auto& sprite = object.addComponent<SpriteRenderer>(std::string(picture), size);
    sprite.sortingOrder = order;
    return sprite;
}

struct Shot {
    std::string_view picture;
    Vec2 size;
    ShapeDef hitShape;
    float damage;
    float speed;
    float range;
    float start;
    float scatter;
    float speedScatter;
    float startScatter;
    float knockback;
};

TemplateRef shotTemplate(std::string name, Shot shot) {
    return makeTemplate(std::move(name), [shot](GameObject& root) {
        auto& body = root.addComponent<Rigidbody>();
        body.setGravityScale(0.0f);
        body.setFixedRotation(true);
        root.addComponent<Shape>(shot.hitShape, true, layers::defaultMaterial());
        addSprite(root, shot.picture, shot.size, order::kShots);
        auto& bullet = root.addComponent<player::bulletbehaviour>();
        bullet.damage = shot.damage;
        bullet.speed = shot.speed;
        bullet.range = shot.range;
        bullet.foffset = shot.start;
        bullet.randDirection = shot.scatter;
        bullet.randSpeed = shot.speedScatter;
        bullet.randFoffset = shot.startScatter;
        bullet.knockback = shot.knockback;
        bullet.rb = body;
    });
}

struct Sphere {
    std::string_view picture;
    Color tint;
    float maxsize;
    float growthspeed;
};

template <typename Grower>
Grower& growingSphere(GameObject& root, const Sphere& sphere) {
    root.transform().setLocalScale({kSphereStartSize, kSphereStartSize, 1.0f});
    addSprite(root, sphere.picture, {1.0f, 1.0f}, order::kBursts).color = sphere.tint;
    auto& grow = root.addComponent<Grower>();
    grow.maxsize = sphere.maxsize;
    grow.growthspeed = sphere.growthspeed;
    // The sphere scales itself: enemies recognise it by the behaviour on the
    // object whose shape they touch, so the shape cannot sit on a child.
    grow.pulsespheregameobject = root;
    return grow;
}

TemplateRef pulseTemplate(std::string name, Color tint) {
    return makeTemplate(std::move(name), [tint](GameObject& root) {
        // Solid, so planes bounce off it; on a body, because the ground is a
        // fixed shape too and two fixed shapes never meet. Locked, so nothing
        // moves it but its own behaviour, and it does not give way.
        auto& body = root.addComponent<Rigidbody>();
        body.setGravityScale(0.0f);
        body.setFixedRotation(true);
        body.lockCompletely();
        root.addComponent<Shape>(ShapeDef::circle(0.5f), false, layers::defaultMaterial());
        growingSphere<player::pulsesphere>(root,
                                           {names::pulseSphere, tint, kPulseMaxSize, kPulseGrowth});
    });
}

std::string bladeFrame(std::string_view picture, std::string_view kind, int index) {
    return std::string(picture) + "/" + std::string(kind) + " " + std::to_string(index);
}

// The blades' grow and fade frames, drawn from their own picture: smaller in
// the same frame (a wider view), or fainter. Added to the game's pictures
// once, whoever asks first.
void addBladeFrames(std::string_view picture, VectorPicture (*draw)()) {
    PictureLibrary& library = PictureLibrary::shared();
    const art::PictureFrame frame = art::kCrossedFrame;
    for (int i = 0; i < kBladeGrowFrames; ++i) {
        const std::string name = bladeFrame(picture, "grow", i);
        if (library.has(name)) continue;
        const float widen = (kBladeGrowFrames + 1.0f) / (i + 1.0f);
        const PictureRect v = frame.view;
        library.add(name, [draw, frame, widen, v] {
            return rasterize(draw(), frame.widthPx, frame.heightPx,
                             {v.minX * widen, v.minY * widen, v.maxX * widen, v.maxY * widen});
        });
    }
    for (int i = 0; i < kBladeFadeFrames; ++i) {
        const std::string name = bladeFrame(picture, "fade", i);
        if (library.has(name)) continue;
        const float alpha = (kBladeFadeFrames - i) / (kBladeFadeFrames + 1.0f);
        library.add(name, [draw, frame, alpha] {
            Image image = rasterize(draw(), frame.widthPx, frame.heightPx, frame.view);
            std::uint8_t* bytes = image.data();
            const std::size_t size = static_cast<std::size_t>(image.pitch()) * image.height();
            for (std::size_t k = 3; k < size; k += 4) {
                bytes[k] = static_cast<std::uint8_t>(std::lround(bytes[k] * alpha));
            }
            return image;
        });
    }
}

AnimationCondition onTrigger(std::string_view trigger) {
    return AnimationCondition::trigger(std::string(trigger));
}

AnimationSetRef bladeAnimation(std::string_view picture) {
    std::vector<std::string> grow;
    std::vector<std::string> fade;
    for (int i = 0; i < kBladeGrowFrames; ++i) grow.push_back(bladeFrame(picture, "grow", i));
    for (int i = 0; i < kBladeFadeFrames; ++i) fade.push_back(bladeFrame(picture, "fade", i));
    const std::string first = grow.front();
    return AnimationSet::create(
        std::string(picture),
        {AnimationState{"Waiting", {first}, 1.0f},
         AnimationState{"Enter", std::move(grow), kBladeGrowRate, false, "Normal"},
         AnimationState{"Normal", {std::string(picture)}, 1.0f},
         AnimationState{"Exit", std::move(fade), kBladeFadeRate, false}},
        "Waiting",
        {AnimationTransition{"", "Enter", {onTrigger(shared::anim::kEnterNormal)}},
         AnimationTransition{"", "Exit", {onTrigger(shared::anim::kExitAnimation)}}});
}

TemplateRef bladesTemplate(std::string name, std::string_view picture, VectorPicture (*draw)()) {
    addBladeFrames(picture, draw);
    AnimationSetRef looks = bladeAnimation(picture);
    return makeTemplate(std::move(name), [picture, looks](GameObject& root) {
        // No body: a fixed trigger that its behaviour moves and turns, which
        // every plane and missile (all on bodies) still meets.
        root.addComponent<Shape>(ShapeDef::circle(kBladeReach), true, layers::defaultMaterial());
        addSprite(root, picture, {kBladeSize, kBladeSize}, order::kWorn);
        root.addComponent<Animator>().setController(looks);
        root.addComponent<player::katanaSwords>();
    });
}

void addCrackle(GameObject& root, float x, Color hot, Color cool) {
    GameObject& sparks = root.scene().createObject("Crackle", &root);
    sparks.transform().setLocalPosition({x, 0.0f, 0.0f});
    addParticles(sparks, particles::boltCrackle(hot, cool));
}

TemplateRef boltTemplate(std::string name, Color tint, Color hot, Color cool) {
    return makeTemplate(std::move(name), [tint, hot, cool](GameObject& root) {
        root.addComponent<Shape>(ShapeDef::box(kBoltReach), true, layers::defaultMaterial());
        addSprite(root, names::lightning, kBoltSize, order::kBursts).color = tint;
        root.addComponent<player::Lightning>();
        // Sparks where the bolt leaves its plane and where it strikes.
        addCrackle(root, -kBoltEnd, hot, cool);
        addCrackle(root, kBoltEnd, hot, cool);
    });
}

}  // namespace

TemplateRef bulletTemplate() {
    return shotTemplate("Bullet", {names::bullet, kBulletSize, ShapeDef::box(kBulletHitBox),
                                   kBulletDamage, kBulletSpeed, kBulletRange, kBulletStart,
                                   kBulletScatter, kBulletSpeedScatter, kBulletStartScatter, 0.0f});
}

TemplateRef shotgunBulletTemplate() {
    return shotTemplate("ShotgunBullet", {names::pellet,
                                          {kPelletDiameter, kPelletDiameter},
                                          ShapeDef::circle(kPelletDiameter / 2.0f),
                                          kPelletDamage,
                                          kPelletSpeed,
                                          kPelletRange,
                                          kPelletStart,
                                          kPelletScatter,
                                          kPelletSpeedScatter,
                                          kPelletStartScatter,
                                          kPelletKnockback});
}

TemplateRef spikeTipTemplate() {
    return makeTemplate(std::string(shared::names::kSpiketip), [](GameObject& root) {
        // The trigger stays on this object, whatever body it joins: enemies
        // know the tip by the name of the object whose shape they touch.
        root.addComponent<Shape>(ShapeDef::polygon(kSpikeTipOutline), true, spikeTipMaterial());
        root.addComponent<player::SpikeTip>();
        GameObject& look = root.scene().createObject("Look", &root);
        look.transform().setLocalPosition({kSpikeTipCentre, 0.0f, 0.0f});
        addSprite(look, names::spikeTip, kSpikeTipSize, order::kWorn);
    });
}

TemplateRef pulseSphereTemplate() {
    return pulseTemplate("PulseSphere", palette::violet);
}

TemplateRef jackOPulseSphereTemplate() {
    return pulseTemplate("JackOPulseSphere", palette::pumpkin);
}

TemplateRef iceSphereTemplate() {
    return makeTemplate("IceSphere", [](GameObject& root) {
        root.addComponent<Shape>(ShapeDef::circle(0.5f), true, layers::defaultMaterial());
        growingSphere<player::iceSphere>(
            root, {names::iceSphere, Color{1.0f, 1.0f, 1.0f, 1.0f}, kIceMaxSize, kIceGrowth});
    });
}

TemplateRef katanaSwordsTemplate() {
    return bladesTemplate("KatanaSwords", names::katanaSwords, art::drawKatanaSwords);
}

TemplateRef katanaScythesTemplate() {
    return bladesTemplate("KatanaScythes", names::scythes, art::drawScythes);
}

TemplateRef lightningTemplate() {
    return boltTemplate("Lightning", Color{1.0f, 1.0f, 1.0f, 1.0f}, palette::glass, palette::teal);
}

TemplateRef frankenstineLightningTemplate() {
    // The monster's spark: the same bolt in an eerie green.
    return boltTemplate("FrankenstineLightning", palette::slime, palette::slime, palette::leaf);
}

TemplateRef smokeCloudTemplate() {
    return makeTemplate("SmokeCloud", [](GameObject& root) {
        addParticles(root, particles::smokeCloud()).burst(kSmokePuffs);
        root.scene().destroy(root, kSmokeLife);
    });
}

TemplateRef flameParticleTemplate() {
    return makeTemplate("FlameParticle", [](GameObject& root) {
        root.addComponent<Shape>(ShapeDef::circle(kFlameParticleReach), true,
                                 layers::defaultMaterial());
        addSprite(root, names::flameParticle, {kFlameParticleSize, kFlameParticleSize},
                  order::kShots);
        root.addComponent<player::phoenixTrailParticle>();
    });
}

player::FlameTrails& buildPhoenixFlame(GameObject& plane, GameObject& playerParent) {
    GameObject& object = plane.scene().createObject("RedPhoenixFlame", &plane);
    object.transform().setLocalPosition(kTail);
    auto& fire = addParticles(object, particles::phoenixFire());
    auto& flame = object.addComponent<player::FlameTrails>();
    flame.FlameCollisionParticles = flameParticleTemplate();
    flame.playerParentObject = playerParent;
    flame.player = plane;
    flame.SmallExplosion = smallExplosionTemplate();
    flame.FlameParticleSystem = fire;
    return flame;
}

}  // namespace scenes

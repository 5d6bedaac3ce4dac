#include "scenes/EnemyPlaneTemplate.h"

#include <string>

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "enemies/PlaneIndicator.h"
#include "enemies/Planephysics.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "player/energycontroller.h"
#include "scenes/CollisionLayers.h"
#include "scenes/DrawOrder.h"
#include "scenes/ExplosionTemplate.h"
#include "scenes/PlaneAnimations.h"
#include "scenes/UiBuilder.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;
namespace names = art::names;

namespace {

struct Variant {
    const char* name;
    art::EnemyColour colour;
    // Health taken from what it rams, and from itself.
    float damage;
    float health;
    Color markerColour;
};

// The red plane is the common foe: 45 health is three bounces off the ground
// or a short burst of the gun, and a ram costs the player 15, less than a
// missile, so a swarm of reds is a nuisance to shoot down rather than a wall.
constexpr Variant kRed{"RedPlane", art::EnemyColour::Red, 15.0f, 45.0f, palette::threatRed};
// The blue plane is the heavy: 200 health wants a missile lured into it, and
// a ram costs the player 25, more than a missile, so it is the one to dodge.
constexpr Variant kBlue{"BluePlane", art::EnemyColour::Blue, 25.0f, 200.0f, palette::threatBlue};
// One copy in four is blue: often enough to force a plan, rarely enough that
// the gun still clears most of the sky.
constexpr int kBlueOneIn = 4;

// Looks, in world units: the player's size, so a dogfight reads as equals.
constexpr Vec2 kPlaneSize{1.9f, 0.93f};
// The solid shapes in the plane's own frame (nose +x). The long one hugs the
// fuselage and wings seen from the side; the short one is the compact
// silhouette the heading animation shows when climbing or diving steeply.
constexpr Vec2 kSideBox{1.7f, 0.6f};
constexpr Vec2 kFrontBox{1.1f, 0.8f};
// Where a plane of the other colour passes through: the fuselage, the same
// at every heading.
constexpr Vec2 kCrossingBox{1.2f, 0.6f};
// The arrow, readable at the screen's edge.
constexpr float kMarkerSize = 0.8f;
// Planes are the bigger threat, so their arrow shows from further away than
// the default and grows to about a unit when a plane is six units off.
constexpr float kRadarRange = 20.0f;
constexpr float kMarkerScale = 6.0f;

// The bar, like the player's: 100 × 10 canvas units at 0.012 world units each,
// 1.2 × 0.12 on screen, drawn just under the planes.
constexpr Vec2 kBarCanvasSize{100.0f, 10.0f};
constexpr float kBarUnitsPerUnit = 0.012f;
// Below the plane's centre, clear of its wings at any heading.
constexpr float kBarOffset = 0.9f;

void addMarker(Scene& scene, GameObject& root, Color colour) {
    GameObject& marker = scene.createObject("Indicator", &root);
    auto& sprite = marker.addComponent<SpriteRenderer>(std::string(names::radarArrow),
                                                       Vec2{kMarkerSize, kMarkerSize});
    sprite.color = colour;
    sprite.sortingOrder = order::kMarkers;
    auto& indicator = marker.addComponent<enemies::PlaneIndicator>();
    indicator.target = root;
    indicator.spriterenderer = sprite;
    indicator.radarrange = kRadarRange;
    indicator.scale = kMarkerScale;
}

// What every copy of a template shares: the bar and puff templates, and one
// animation set per colour (a set never changes once made, and a crowd of
// planes reading one set keeps it in the cache).
struct Shared {
    TemplateRef bar = enemyHealthBarTemplate();
    TemplateRef icePuff = icePuffTemplate();
    AnimationSetRef redLook = headingAnimation(names::enemy(art::EnemyColour::Red));
    AnimationSetRef blueLook = headingAnimation(names::enemy(art::EnemyColour::Blue));

    const AnimationSetRef& look(const Variant& variant) const {
        return variant.colour == art::EnemyColour::Red ? redLook : blueLook;
    }
};

void buildPlane(GameObject& root, const Variant& variant, const Shared& shared) {
    Scene& scene = root.scene();
    auto& body = root.addComponent<Rigidbody>();
    body.setGravityScale(0.0f);
    body.setFixedRotation(true);
    const bool red = variant.colour == art::EnemyColour::Red;
    auto& front =
        root.addComponent<Shape>(ShapeDef::box(kFrontBox), false, layers::enemyPlaneMaterial(red));
    auto& side =
        root.addComponent<Shape>(ShapeDef::box(kSideBox), false, layers::enemyPlaneMaterial(red));
    root.addComponent<Shape>(ShapeDef::box(kCrossingBox), true, layers::crossingMaterial(red));
    // Flying level at first; the heading picks the shape from the first frame on.
    front.setEnabled(false);
    root.addComponent<SpriteRenderer>(names::enemy(variant.colour), kPlaneSize).sortingOrder =
        order::kEnemyPlane;
    auto& animator = root.addComponent<Animator>();
    animator.setController(shared.look(variant));
    root.addComponent<AudioSource>().panByPosition = true;
    auto& plane = root.addComponent<enemies::Planephysics>();
    plane.damage = variant.damage;
    plane.health = variant.health;
    plane.red = red;
    plane.blue = !plane.red;
    plane.animator = animator;
    plane.frontcollider = front;
    plane.sidecollider = side;
    plane.healthbarprefab = shared.bar;
    plane.icePuff = shared.icePuff;
    addMarker(scene, root, variant.markerColour);
}

TemplateRef planeTemplate(const Variant& variant) {
    return makeTemplate(variant.name, [&variant, shared = Shared()](GameObject& root) {
        buildPlane(root, variant, shared);
    });
}

}  // namespace

TemplateRef redPlaneTemplate() {
    return planeTemplate(kRed);
}

TemplateRef bluePlaneTemplate() {
    return planeTemplate(kBlue);
}

TemplateRef enemyPlaneTemplate() {
    return makeTemplate("EnemyPlane", [shared = Shared()](GameObject& root) {
        const bool blue = root.scene().engine().random().range(0, kBlueOneIn) == 0;
        buildPlane(root, blue ? kBlue : kRed, shared);
    });
}

TemplateRef enemyHealthBarTemplate() {
    return makeTemplate("EnemyHealthBar", [](GameObject& root) {
        Scene& scene = root.scene();
        auto& canvas = root.addComponent<Canvas>();
        canvas.worldSpace = true;
        canvas.worldSize = kBarCanvasSize;
        canvas.worldUnitsPerUnit = kBarUnitsPerUnit;
        canvas.sortingOrder = order::kBarCanvas;
        image(scene, root, "Background", Placement::fill(), "ui/bar",
              palette::ink.withAlpha(0.55f));
        auto& fill = image(scene, root, "Fill", Placement::fill(), "ui/bar", palette::threatRed);
        auto& slider = root.addComponent<Slider>();
        slider.interactable = false;
        slider.fillRect = fill.gameObject().getComponent<RectTransform>();
        auto& follow = root.addComponent<player::energycontroller>();
        follow.Yoffset = kBarOffset;
        // A plane that is neither red nor blue keeps this full value: the red one.
        follow.valuesource = 3;
    });
}

}  // namespace scenes

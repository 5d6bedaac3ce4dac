// Choosing the move, and the moves that happen at once.
#include "player/MoveSet.h"

#include <iterator>

#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "player/GrowingSphere.h"
#include "player/Lightning.h"
#include "player/Playercontroller.h"
#include "player/bulletbehaviour.h"
#include "shared/PrefKeys.h"

namespace player {

namespace keys = shared::keys;
using platform::TemplateRef;

namespace {

// One pellet is made per entry, spread evenly to both sides of the middle one, whose offset is 0.
constexpr float kShotgunOffsets[] = {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f};
// Where the lightning sits beside the plane; it places itself there from its
// first frame, so it is made there to avoid a flash elsewhere.
constexpr Vec2 kLightningOffset{1.5f, 0.0f};

}  // namespace

MoveSet::MoveSet(Playercontroller& plane) : plane_(plane) {}

// An empty result does not tell whether a move took place: an immediate move that lacked the
// energy gives the same answer as one that was carried out and paid for.
std::optional<platform::Sequence> MoveSet::fire(const shared::MoveEntry& entry) {
    switch (entry.move) {
        case shared::Move::Boost:
            Boost(entry.magnitude);
            return std::nullopt;
        case shared::Move::Spike:
            return Spike(entry.magnitude, entry.duration);
        case shared::Move::Pulse:
            Pulse();
            return std::nullopt;
        case shared::Move::Shotgun:
            Shotgun(entry.magnitude);
            return std::nullopt;
        case shared::Move::Smokey:
            return Smokey(entry.duration);
        case shared::Move::Katana:
            return Katana(entry.duration);
        case shared::Move::Zappy:
            Zappy();
            return std::nullopt;
        case shared::Move::IceDragon:
            IceDragon();
            return std::nullopt;
        case shared::Move::RedPhoenix:
            return RedPhoenix();
    }
    return std::nullopt;
}

// Having exactly the cost is enough, so a move may take the energy down to 0.
bool MoveSet::hasEnergyForMove() const {
    return pc().energy >= pc().powerconsumption;
}

// Does not check the balance itself. Callers test hasEnergyForMove() first, which keeps the energy
// from going below 0.
void MoveSet::spend() {
    pc().energy -= pc().powerconsumption;
}

// The result serves as an index into the caller's list of templates: in Pulse(), 0 picks
// pulsesphereprefab and 1 picks pulsesphere1prefab.
std::optional<std::size_t> MoveSet::lookFor(shared::Move move) const {
    const auto place = shared::findSkin(read(pc().engine().prefs(), keys::Skin));
    if (!place || place->plane->move.move != move) return std::nullopt;
    return place->index;
}

// Setting `player` is what makes the sphere follow the plane. A template without a GrowingSphere
// still gives a sphere, made at the plane's position but not tied to it here.
platform::Ref<GameObject> MoveSet::placeSphere(const TemplateRef& recipe) {
    if (!recipe) return {};
    GameObject& sphere =
        pc().scene().instantiate(recipe, pc().gameObject().transform().position(), 0.0f);
    if (auto* grow = sphere.getComponent<GrowingSphere>()) grow->player = pc().gameObject();
    return Ref<GameObject>(sphere);
}

// The boost gradient set here lasts only until Playercontroller::updateLooks() next chooses the
// trail by speed.
void MoveSet::Boost(float magnitude) {
    if (!hasEnergyForMove()) return;
    if (pc().playerrb) pc().playerrb->addImpulse(pc().gameObject().transform().right() * magnitude);
    if (pc().trail) pc().trail->gradient = pc().boostgradient;
    spend();
}

void MoveSet::Shotgun(float magnitude) {
    if (!hasEnergyForMove()) return;
    if (pc().playerrb) {
        // Stopping the plane first makes the recoil the same whatever its speed was. The minus
        // sign sends it backwards, against the plane's right axis.
        pc().playerrb->setVelocity({0.0f, 0.0f});
        pc().playerrb->addImpulse(pc().gameObject().transform().right() * -magnitude);
    }
    for (float offset : kShotgunOffsets) {
        // Without a template there are no pellets, but the recoil has happened and the cost is
        // still paid.
        if (!pc().shotgunbulletprefab) break;
        GameObject& pellet = pc().scene().instantiate(
            pc().shotgunbulletprefab, pc().gameObject().transform().position(), 0.0f);
        if (auto* b = pellet.getComponent<bulletbehaviour>()) {
            b->owner = pc().gameObject();
            b->directionOffset = offset;
        }
        if (auto* sprite = pellet.getComponent<platform::SpriteRenderer>()) {
            sprite->color = pc().shotgunBulletColor;
        }
        // Overwritten on each pass, so `bullet` ends up as the last pellet, the one with offset
        // 20.
        pc().bullet = pellet;
    }
    spend();
}

void MoveSet::Pulse() {
    if (!hasEnergyForMove()) return;
    pc().pulsing = true;
    const TemplateRef* spheres[] = {&pc().pulsesphereprefab, &pc().pulsesphere1prefab};
    // The size check keeps a plane with more than two skins from reading past the end of the list;
    // such a look gets no sphere.
    if (const auto look = lookFor(shared::Move::Pulse); look && *look < std::size(spheres)) {
        pc().pulsesphere = placeSphere(*spheres[*look]);
    }
    spend();
}

void MoveSet::Zappy() {
    if (!hasEnergyForMove()) return;
    const TemplateRef* bolts[] = {&pc().zapPrefab, &pc().frankenstineZapPrefab};
    const auto look = lookFor(shared::Move::Zappy);
    // Only the lightning's own skins make one; any other costs nothing.
    if (!look || *look >= std::size(bolts)) return;
    if (const TemplateRef& recipe = *bolts[*look]) {
        const Vec2 at = pc().gameObject().transform().position().xy() + kLightningOffset;
        GameObject& bolt = pc().scene().instantiate(recipe, platform::Vec3(at, 0.0f), 0.0f,
                                                    pc().playerparent.get());
        // The owner has to be set before the bolt's first update(), because Lightning::update()
        // destroys a bolt without one. The parent is passed on so that copies made by later jumps
        // are created in the same place.
        if (auto* lightning = bolt.getComponent<Lightning>()) {
            lightning->originalOwner = pc().gameObject();
            lightning->playerparent = pc().playerparent;
        }
    }
    spend();
}

// One template serves here whatever the skin, so there is no lookFor(). Without that template
// iceSphere is emptied, and the cost is still paid.
void MoveSet::IceDragon() {
    if (!hasEnergyForMove()) return;
    pc().iceSphere = placeSphere(pc().iceSpherePrefab);
    spend();
}

}  // namespace player

#include "player/energycontroller.h"

#include "enemies/Planephysics.h"
#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "player/Playercontroller.h"
#include "player/PowerKey.h"

namespace player {

namespace {
constexpr float kPlayerFull = 100.0f;
// A full bar for the two enemy variants: a red plane's and a blue plane's
// starting health.
constexpr float kRedPlaneFull = 45.0f;
constexpr float kBluePlaneFull = 200.0f;
constexpr int kRedPlaneSource = 3;
constexpr int kBluePlaneSource = 4;
}  // namespace

void energycontroller::start() {
    slider = gameObject().getComponent<platform::Slider>();
    rect = gameObject().getComponent<platform::RectTransform>();
}

void energycontroller::update() {
    // Each look through a reference checks that its target lives: once each
    // per frame is enough, as nothing goes before the frame ends.
    platform::GameObject* target = plane.get();
    if (target) {
        const auto* pc = player_.on(target);
        const auto* enemy = enemy_.on(target);
        switch (valuesource) {
            case 1:
                if (pc) value = pc->health / kPlayerFull;
                break;
            case 2:
                if (pc) value = pc->energy / kPlayerFull;
                break;
            case kRedPlaneSource:
                if (enemy) value = enemy->health / kRedPlaneFull;
                break;
            case kBluePlaneSource:
                if (enemy) value = enemy->health / kBluePlaneFull;
                break;
            default:
                break;
        }
    }
    if (platform::Slider* bar = slider.get()) bar->setValue(value);
    showMoveHint(target);
    if (target) {
        const platform::Vec3 p = target->transform().position();
        gameObject().transform().setPosition(platform::Vec3{p.x, p.y - Yoffset, p.z});
    }
}

void energycontroller::showMoveHint(platform::GameObject* target) {
    platform::GameObject* hint = movehint.get();
    if (!hint) return;
    const PowerKey* key = powerKey_.on(target);
    const std::string name = key ? key->hintFor(engine().input().lastDevice()) : std::string();
    hint->setActive(!name.empty());
    if (platform::Text* text = movehinttext.get()) text->text = name;
}

void energycontroller::followPlane(platform::GameObject& enemy, enemies::PlaneVariant variant) {
    if (variant == enemies::PlaneVariant::Red) valuesource = kRedPlaneSource;
    if (variant == enemies::PlaneVariant::Blue) valuesource = kBluePlaneSource;
    plane = enemy;
}

void energycontroller::describe(platform::Description& out) const {
    out.field("value", value);
    out.field("Yoffset", Yoffset);
    out.field("valuesource", valuesource);
    out.field("plane", plane.get());
    out.field("movehint", movehinttext ? movehinttext->text : std::string());
}

}  // namespace player

/*
 * Picks the power button's icon once, at start, from the stored plane name, then refreshes its
 * tint every frame and, in two scenes, its side of the screen. iconFor maps a plane name to one
 * string slot, so the same lookup can serve for reading an icon and for filling it in. Where a
 * reference is missing, that part of the button stays as it was.
 */
#include "player/Buttoncontroller.h"

#include <iterator>
#include <optional>

#include "platform/core/Description.h"
#include "platform/engine/Engine.h"
#include "player/Playercontroller.h"
#include "shared/ActiveScene.h"
#include "shared/PlaneCatalogue.h"
#include "shared/PrefKeys.h"

namespace player {

namespace keys = shared::keys;

namespace {

// The icon fields the game rules name, for the catalogue's first nine planes in its order.
constexpr std::string Buttoncontroller::*kNamedIcons[] = {
    &Buttoncontroller::boostsprite,  &Buttoncontroller::spikesprite,
    &Buttoncontroller::pulsesprite,  &Buttoncontroller::shotgunsprite,
    &Buttoncontroller::smokeysprite, &Buttoncontroller::katanasprite,
    &Buttoncontroller::zappysprite,  &Buttoncontroller::iceDragonSprite,
    &Buttoncontroller::redPhoenix,
};

}  // namespace

std::string* Buttoncontroller::iconFor(std::string_view plane) {
    const std::optional<std::size_t> index = shared::planeIndex(plane);
    if (!index) return nullptr;
    if (*index < std::size(kNamedIcons)) return &(this->*kNamedIcons[*index]);
    // With nine named icons, index 9 gives later = 0 and so laterPlanes[0]. The vector grows on
    // demand, and growing can move its strings, so a pointer returned earlier must not be kept
    // across another call.
    const std::size_t later = *index - std::size(kNamedIcons);
    if (laterPlanes.size() <= later) laterPlanes.resize(later + 1);
    return &laterPlanes[later];
}

void Buttoncontroller::start() {
    buttonimage = gameObject().getComponent<platform::UiImage>();
    const std::string* icon = iconFor(read(prefs(), keys::Plane));
    if (icon && logoimage) logoimage->picture = *icon;
}

void Buttoncontroller::update() {
    const auto* controller = player ? player->getComponent<Playercontroller>() : nullptr;
    if (buttonimage && controller) {
        buttonimage->color = controller->powerbuttonactive ? activecolor : inactivecolor;
    }
    if (!shared::activeSceneIs(engine(), shared::kArcade, shared::kCreative)) return;
    const std::string& control = read(prefs(), keys::control);
    const platform::Vec3* place = nullptr;
    // Under "automatic" any stored side but "left" means right. An unknown control value leaves
    // place null, and the button keeps its position.
    if (control == "automatic") {
        place = read(prefs(), keys::automaticcontrol) == "left" ? &leftSideCoordinates
                                                                : &rightSideCoordinates;
    } else if (control == "left") {
        place = &leftSideCoordinates;
    } else if (control == "right") {
        place = &rightSideCoordinates;
    }
    if (place && specialbutton) specialbutton->anchoredPosition = {place->x, place->y};
}

void Buttoncontroller::describe(platform::Description& out) const {
    out.field("leftSideCoordinates", leftSideCoordinates);
    out.field("rightSideCoordinates", rightSideCoordinates);
}

}  // namespace player

#include "player/Buttoncontroller.h"

#include "platform/core/Description.h"
#include "platform/engine/Engine.h"
#include "player/Playercontroller.h"
#include "shared/PrefKeys.h"
#include "shared/SceneNames.h"

namespace player {

namespace keys = shared::keys;

std::string* Buttoncontroller::iconFor(std::string_view plane) {
    const std::pair<const char*, std::string*> icons[] = {
        {"boost", &boostsprite},     {"spike", &spikesprite},          {"pulse", &pulsesprite},
        {"shotgun", &shotgunsprite}, {"smokey", &smokeysprite},        {"katana", &katanasprite},
        {"zappy", &zappysprite},     {"ice dragon", &iceDragonSprite}, {"red phoenix", &redPhoenix},
    };
    for (const auto& [name, icon] : icons) {
        if (plane == name) return icon;
    }
    return nullptr;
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
    const std::string_view sceneName = engine().activeSceneName();
    if (sceneName != shared::kArcade && sceneName != shared::kCreative) return;
    const std::string& control = read(prefs(), keys::control);
    const platform::Vec3* place = nullptr;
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

/*
 * Works out the event panel's state afresh every frame from the local clock and the stored
 * received flag, so nothing is cached between frames. Taking the plane only writes that flag, and
 * the next update turns the button off and changes the label.
 */
#include "progression/NewPlaneCountDown.h"

#include "localization/I18nTextTranslator.h"
#include "platform/device/Clock.h"
#include "shared/PrefKeys.h"

namespace progression {
namespace keys = shared::keys;

using platform::show;

namespace {

// The event window, local time; both ends belong to it.
constexpr platform::LocalDateTime kEventStart{2021, 2, 5, 0, 0, 0, 0};
constexpr platform::LocalDateTime kEventEnd{2021, 2, 19, 0, 0, 0, 0};

}  // namespace

void NewPlaneCountDown::start() {
    // update() takes anything but "false" as received, so a missing flag has to be filled in
    // before the first frame.
    if (read(prefs(), keys::HasIceDragon).empty()) write(prefs(), keys::HasIceDragon, "false");
    if (read(prefs(), keys::HasRedPhoenix).empty()) write(prefs(), keys::HasRedPhoenix, "false");
}

void NewPlaneCountDown::update() {
    const std::uint64_t now = platform::localTicksNow();
    const std::uint64_t start = platform::ticksFromLocalDateTime(kEventStart);
    const std::uint64_t end = platform::ticksFromLocalDateTime(kEventEnd);
    const bool received = read(prefs(), keys::HasRedPhoenix) != "false";
    const bool before = !received && now < start;
    // Received wins over the clock, so at most one of received, before and running is true; when
    // none is, the event has ended.
    const bool running = !received && now >= start && now <= end;
    if (button) button->interactable = running;
    if (CountDownText) {
        CountDownText->gameObject().setActive(before);
        if (before) CountDownText->text = countdown(now, start);
    }
    show(recieveText, !before);
    if (before || !recieveText) return;
    if (auto* label = recieveText->getComponent<localization::I18nTextTranslator>()) {
        label->TextId = received ? "recieved" : running ? "recieve" : "Event ended";
    }
}

void NewPlaneCountDown::recievePlane() {
    write(prefs(), keys::HasRedPhoenix, "true");
}

std::string NewPlaneCountDown::countdown(std::uint64_t now, std::uint64_t start) {
    const std::uint64_t seconds = start > now ? (start - now) / platform::ticksPerSecond : 0;
    // 273906 seconds give 3 days, 76 % 24 = 4 hours, 4565 % 60 = 5 minutes and 6 seconds.
    return std::to_string(seconds / 86400) + "d " + std::to_string(seconds / 3600 % 24) + "h " +
           std::to_string(seconds / 60 % 60) + "m " + std::to_string(seconds % 60) + "s";
}

}  // namespace progression

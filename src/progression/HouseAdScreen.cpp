/*
 * Shows the house ad and the banner by polling the ad service once a frame. The hidden-to-open
 * change picks an offer from the catalogue and the saved ownership flags. While the ad stays open,
 * only the countdown is rewritten. The close button merely asks the service to close, and the
 * panel disappears when a later poll finds no open ad.
 */
#include "progression/HouseAdScreen.h"

#include <cmath>
#include <vector>

#include "art/ArtNames.h"
#include "platform/ads/AdService.h"
#include "platform/core/Description.h"
#include "platform/core/Services.h"
#include "progression/ShopLayout.h"
#include "shared/PlaneCatalogue.h"
#include "shared/PrefKeys.h"

namespace progression {

std::optional<HouseAdOffer> houseAdOffer(const platform::PreferenceStore& prefs, std::size_t turn) {
    const std::vector<std::string> bought = splitParts(read(prefs, shared::keys::BoughtPlanes));
    std::vector<HouseAdOffer> offers;
    const auto& planes = shared::planes();
    for (std::size_t p = 0; p < planes.size(); ++p) {
        if (planes[p].availability != shared::Availability::Shop) continue;
        // Flags are matched by catalogue position, so skipped planes still use up an index. A
        // plane past the end of the saved list counts as wholly unowned.
        const std::string flags = p < bought.size() ? bought[p] : std::string();
        for (std::size_t s = 0; s < planes[p].skins.size(); ++s) {
            const bool owned = s < flags.size() && flags[s] == '1';
            // A free skin is everybody's from the start, nothing to sell.
            if (!owned && planes[p].skins[s].price > 0)
                offers.push_back({planes[p].skins[s].name, planes[p].skins[s].price});
        }
    }
    if (offers.empty()) return std::nullopt;
    // The list is rebuilt on each call, so the modulo keeps any turn in range: with 3 offers, turn
    // 4 picks index 1.
    return offers[turn % offers.size()];
}

void HouseAdScreen::start() {
    platform::show(adPanel, false);
    platform::show(banner, false);
    if (closeButton) {
        const platform::Ref<HouseAdScreen> self(this);
        closeButton->onClick.add([self] {
            if (self) self->services().get<platform::AdService>().closeAd();
        });
    }
}

void HouseAdScreen::fillOffer() {
    const std::optional<HouseAdOffer> shown = houseAdOffer(prefs(), turn_++);
    platform::show(offer, shown.has_value());
    if (picture) picture->picture = art::names::plane(shown ? shown->skin : "boost");
    if (!shown) return;
    if (planeName) planeName->TextId = std::string(shown->skin);
    if (price) price->text = std::to_string(shown->price);
}

void HouseAdScreen::lateUpdate() {
    const auto& service = services().get<platform::AdService>();
    const auto& open = service.openAd();
    // Only the opening frame fills the offer; doing it every frame would advance turn_ and keep
    // changing the skin under the player.
    if (open && !adShown_) fillOffer();
    adShown_ = open.has_value();
    platform::show(adPanel, adShown_);
    if (open && countdown) {
        // Whole seconds left, rounded up: the last second reads 1, never 0.
        const int left = static_cast<int>(std::ceil(open->secondsLeft));
        countdown->gameObject().setActive(left > 0);
        countdown->text = std::to_string(left);
    }
    platform::show(banner, service.bannerShown());
}

void HouseAdScreen::describe(platform::Description& out) const {
    out.field("adShown", adShown_);
    out.field("turn", static_cast<int>(turn_));
}

}  // namespace progression

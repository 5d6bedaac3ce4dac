// The house ad and the banner on screen: the full-screen video the ad service
// has open (a plane or skin of the shop the player does not own yet, its
// price, the countdown and the close button) and the banner strip at the
// bottom centre. The scene builds the widgets hidden; this shows them while
// the service does and closes the video when "CloseAd" is pressed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "localization/I18nTextTranslator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace progression {

// A plane or skin the ad offers.
struct HouseAdOffer {
    std::string_view skin;
    int price = 0;
};

// The `turn`-th of the shop's skins the saved layout ("BoughtPlanes") does not
// mark owned, counting round; nothing once the player owns them all. Event
// planes are granted and free skins given, never sold, so neither is offered.
std::optional<HouseAdOffer> houseAdOffer(const platform::PreferenceStore& prefs, std::size_t turn);

class HouseAdScreen : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(HouseAdScreen)

    // The full-screen ad and its parts.
    platform::Ref<platform::GameObject> adPanel;
    platform::Ref<platform::UiImage> picture;
    // The offer: the skin's translated name and its price, hidden when the
    // player owns every skin.
    platform::Ref<platform::GameObject> offer;
    platform::Ref<localization::I18nTextTranslator> planeName;
    platform::Ref<platform::Text> price;
    platform::Ref<platform::Text> countdown;
    platform::Ref<platform::Button> closeButton;
    platform::Ref<platform::GameObject> banner;

    void start() override;
    // After the frame's buttons, so a video opened this frame shows at once.
    void lateUpdate() override;

    void describe(platform::Description& out) const override;

  private:
    void fillOffer();

    bool adShown_ = false;
    // Ads shown in this scene: each shows the next skin on offer.
    std::size_t turn_ = 0;
};

}  // namespace progression

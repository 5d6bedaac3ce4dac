#include "shared/PlaneCatalogue.h"

namespace shared {

// Built on first use, so art and scenes may ask for it from their own start-up.
const std::vector<PlaneEntry>& planes() {
    using M = Move;
    using G = PowerGlyph;
    using S = SkinStyle;
    // A decent run pays 10 to 40 coins, so the second plane is a few runs away and
    // each further plane a few more; a plane's extra skins cost more than the plane
    // itself, since they change only its looks. The event planes are granted, and
    // their price only matters if a store makes the ice dragon purchasable.
    static const std::vector<PlaneEntry> all{
        {"boost",
         {{"boost", 0, S::Boost}, {"undead boost", 150, S::UndeadBoost}},
         {M::Boost, 5.0f},
         G::Flame},
        {"spike",
         {{"spike", 100, S::Spike}, {"spike DX", 200, S::SpikeDx}, {"bat spike", 250, S::BatSpike}},
         {M::Spike, 20.0f, 0.2f},
         G::Spike},
        {"pulse",
         {{"pulse", 150, S::Pulse}, {"jack-o-pulse", 250, S::JackOPulse}},
         {M::Pulse},
         G::Ring},
        {"shotgun",
         {{"shotgun", 200, S::Shotgun},
          {"wizard shotgun", 300, S::WizardShotgun, SkinTrail::Wizard}},
         {M::Shotgun, 5.0f},
         G::TwoDots},
        {"smokey",
         {{"smokey", 250, S::Smokey}, {"phantom smokey", 350, S::PhantomSmokey}},
         {M::Smokey, 0.0f, 2.0f},
         G::Cloud},
        {"katana",
         {{"katana", 300, S::Katana}, {"death katana", 400, S::DeathKatana}},
         {M::Katana, 0.0f, 0.1f},
         G::Blade},
        {"zappy",
         {{"zappy", 350, S::Zappy}, {"frankenstine zappy", 450, S::FrankenstineZappy}},
         {M::Zappy},
         G::Bolt},
        {kIceDragon,
         {{kIceDragon, 600, S::IceDragon, SkinTrail::Snow}},
         {M::IceDragon},
         G::Snowflake,
         Availability::Event},
        {kRedPhoenix,
         {{kRedPhoenix, 600, S::RedPhoenix}},
         {M::RedPhoenix},
         G::Feather,
         Availability::Event},
    };
    return all;
}

std::optional<std::size_t> planeIndex(std::string_view name) {
    for (std::size_t i = 0; i < planes().size(); ++i) {
        if (planes()[i].name == name) return i;
    }
    return std::nullopt;
}

const PlaneEntry* findPlane(std::string_view name) {
    const std::optional<std::size_t> i = planeIndex(name);
    return i ? &planes()[*i] : nullptr;
}

std::vector<SkinPlace> allSkins() {
    std::vector<SkinPlace> all;
    for (const PlaneEntry& plane : planes()) {
        for (std::size_t i = 0; i < plane.skins.size(); ++i) all.push_back({&plane, i, all.size()});
    }
    return all;
}

std::optional<SkinPlace> findSkin(std::string_view name) {
    std::size_t overall = 0;
    for (const PlaneEntry& plane : planes()) {
        for (std::size_t i = 0; i < plane.skins.size(); ++i, ++overall) {
            if (plane.skins[i].name == name) return SkinPlace{&plane, i, overall};
        }
    }
    return std::nullopt;
}

}  // namespace shared

#include "creative/SettingsString.h"

#include "platform/core/Log.h"

namespace creative {

namespace keys = shared::keys;

const std::array<shared::FloatKey, kSettingsFieldCount> kSettingsFields = {
    keys::Maxaccmin,
    keys::Maxacc,
    keys::Maxaccmax,
    keys::Termvelmin,
    keys::Termvel,
    keys::Termvelmax,
    keys::Gravitymin,
    keys::Gravity,
    keys::Gravitymax,
    keys::PlaneMaxaccmin,
    keys::PlaneMaxaccrangemin,
    keys::PlaneMaxaccrangemax,
    keys::PlaneMaxaccmax,
    keys::PlaneTermVelmin,
    keys::PlaneTermVelrangemin,
    keys::PlaneTermVelrangemax,
    keys::PlaneTermVelmax,
    keys::PlaneGravitymin,
    keys::PlaneGravityrangemin,
    keys::PlaneGravityrangemax,
    keys::PlaneGravitymax,
    keys::MissileMaxaccmin,
    keys::MissileMaxacc,
    keys::MissileMaxaccmax,
    keys::MissileTermvelmin,
    keys::MissileTermvel,
    keys::MissileTermvelmax,
    keys::MissileGravitymin,
    keys::MissileGravity,
    keys::MissileGravitymax,
};

const std::array<std::size_t, kSettingsGroupCount> kSettingsGroupEnds = {3,  6,  9,  13, 17,
                                                                         21, 24, 27, 30};

platform::NumberConventions settingsConventions() {
    return {'.', ','};
}

std::string settingsString(const platform::PreferenceStore& store) {
    std::string out;
    for (const shared::FloatKey& key : kSettingsFields) {
        if (!out.empty()) out += ',';
        out += platform::formatFloat(shared::read(store, key), settingsConventions());
    }
    return out;
}

std::optional<SettingsValues> parseSettingsString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.size() > kLongestSettingsText) {
        platform::Log::warning("Settings string refused: " + std::to_string(text.size()) +
                               " characters is too long for one");
        return std::nullopt;
    }
    SettingsValues values{};
    std::size_t from = 0;
    for (std::size_t i = 0; i < kSettingsFieldCount; ++i) {
        if (from > text.size()) {
            platform::Log::warning("Settings string refused: only " + std::to_string(i) +
                                   " of its " + std::to_string(kSettingsFieldCount) +
                                   " numbers are there; nothing was changed");
            return std::nullopt;
        }
        const std::size_t comma = text.find(',', from);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        const std::string_view field = text.substr(from, end - from);
        const std::optional<float> value = platform::parseFloat(field, settingsConventions());
        if (!value) {
            platform::Log::warning("Settings string refused: field " + std::to_string(i + 1) +
                                   " (" + std::string(kSettingsFields[i].name) + ") \"" +
                                   platform::printable(field) +
                                   "\" is not a number; nothing was changed");
            return std::nullopt;
        }
        values[i] = *value;
        from = end + 1;
    }
    return values;
}

}  // namespace creative

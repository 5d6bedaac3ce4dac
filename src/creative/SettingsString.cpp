/*
 * Turns the stored creative values into one line of text and reads such a line back. Both
 * directions walk kSettingsFields by index and share settingsConventions(), so the table alone
 * decides which number belongs to which key. Parsing touches no store: it returns the numbers with
 * a count, and a caller can tell a whole string from a partial one by that count.
 */
#include "creative/SettingsString.h"

#include "platform/core/Log.h"

namespace creative {

namespace keys = shared::keys;

namespace {

// A field quoted in the log is cut here: pasted text may be of any length.
constexpr std::size_t kLongestQuote = 40;

}  // namespace

// The position in this table is the format: parsed.values[i] belongs to kSettingsFields[i]. Moving
// an entry would make existing strings load into the wrong keys, and kSettingsGroupEnds has to
// match any change.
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

// A group runs from the previous end, or 0 for the first, up to its own end. The fourth spans
// indices 9 to 12, four fields because a range has two ends besides its two bounds.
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

ParsedSettings parseSettingsString(std::string_view text) {
    ParsedSettings parsed;
    if (text.find(',') == std::string_view::npos) return parsed;
    std::size_t from = 0;
    // The count is loop index and result at once, so leaving the loop early keeps the number of
    // fields read so far.
    for (; parsed.count < kSettingsFieldCount; ++parsed.count) {
        const std::size_t i = parsed.count;
        const std::string name(kSettingsFields[i].name);
        // Past the last field, from is one beyond the text: "1,2" has size 3 and leaves from at 4.
        // The check must precede substr(), which throws for such a start. After a trailing comma
        // from equals the size, and the field is an empty one instead.
        if (from > text.size()) {
            platform::Log::warning("Settings string stopped at field " + std::to_string(i + 1) +
                                   " (" + name + "): the text has only " + std::to_string(i) +
                                   " of its " + std::to_string(kSettingsFieldCount) + " numbers");
            break;
        }
        const std::size_t comma = text.find(',', from);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        const std::string_view field = text.substr(from, end - from);
        const std::optional<float> value = platform::parseFloat(field, settingsConventions());
        if (!value) {
            platform::Log::warning("Settings string stopped at field " + std::to_string(i + 1) +
                                   " (" + name + "): \"" +
                                   platform::printable(field.substr(0, kLongestQuote)) +
                                   "\" is not a number");
            break;
        }
        // Entries from count onward keep their initial 0, so a 0 there does not mean that a 0 was
        // read.
        parsed.values[i] = *value;
        from = end + 1;
    }
    return parsed;
}

}  // namespace creative

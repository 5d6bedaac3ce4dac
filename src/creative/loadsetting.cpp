/*
 * Parses the text once, then writes the values to the preferences group by group, reloading a
 * group's sliders as soon as its last field is stored. The groups array and kSettingsGroupEnds
 * must keep the same order, because the index g is all that ties them together.
 */
#include "creative/loadsetting.h"

#include <array>

#include "creative/SettingsString.h"
#include "creative/SliderGroup.h"
#include "platform/core/Description.h"
#include "platform/core/Log.h"

namespace creative {

void loadsetting::entersetting(const std::string& text) {
    const ParsedSettings parsed = parseSettingsString(text);
    const std::array<const platform::Ref<platform::GameObject>*, kSettingsGroupCount> groups = {
        &maxacc,       &termvel,       &gravity,        &planemaxacc,   &planetermvel,
        &planegravity, &missilemaxacc, &missiletermvel, &missilegravity};
    // Declared outside the group loop because the ends count from the start of the whole string,
    // not from the start of a group.
    std::size_t field = 0;
    for (std::size_t g = 0; g < kSettingsGroupCount; ++g) {
        for (; field < kSettingsGroupEnds[g]; ++field) {
            // Ends the whole import. Fields of a broken-off group that were read before this point
            // stay stored, but its load() is not reached.
            if (field == parsed.count) return;
            shared::write(prefs(), kSettingsFields[field], parsed.values[field]);
        }
        // Each group shows its new values before the next one is stored.
        const platform::Ref<platform::GameObject>& object = *groups[g];
        if (SliderGroup* group = object ? object->getComponent<SliderGroup>() : nullptr) {
            group->load();
        } else {
            // A missing slider group does not stop the import: its values are already stored and
            // the loop goes on.
            platform::Log::warning("loadsetting: group " + std::to_string(g + 1) +
                                   " has no slider group to show its new values");
        }
    }
}

void loadsetting::describe(platform::Description& out) const {
    out.field("maxacc", maxacc.get());
    out.field("termvel", termvel.get());
    out.field("gravity", gravity.get());
    out.field("planemaxacc", planemaxacc.get());
    out.field("planetermvel", planetermvel.get());
    out.field("planegravity", planegravity.get());
    out.field("missilemaxacc", missilemaxacc.get());
    out.field("missiletermvel", missiletermvel.get());
    out.field("missilegravity", missilegravity.get());
}

}  // namespace creative

/*
 * Puts the nine slider groups of creative mode at their defaults the first time it starts. A
 * stored preference marks that as done, so later starts leave the player's values alone.
 */
#include "creative/CreativeModeInitiation.h"

#include <string_view>

#include "creative/TuningSliders.h"
#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "shared/PrefKeys.h"

namespace creative {

namespace {

// An empty reference and an object without the group are treated alike: a warning naming the
// field, and the remaining groups still get their turn.
template <typename Group>
void reset(const platform::Ref<platform::GameObject>& object, std::string_view field) {
    Group* group = object ? object->getComponent<Group>() : nullptr;
    if (!group) {
        platform::Log::warning("CreativeModeInitiation: " + std::string(field) +
                               " does not carry its slider group; its defaults are not written");
        return;
    }
    group->resetstats();
}

}  // namespace

void CreativeModeInitiation::start() {
    // Any value but zero counts as done.
    if (shared::read(prefs(), shared::keys::init) != 0.0f) return;
    reset<creative::Maxacc>(Maxacc, "Maxacc");
    reset<creative::Termvel>(Termvel, "Termvel");
    reset<creative::Gravity>(Gravity, "Gravity");
    reset<creative::PlaneMaxacc>(PMaxacc, "PMaxacc");
    reset<creative::PlaneTermvel>(PTermVel, "PTermVel");
    reset<creative::PlaneGravity>(PGravity, "PGravity");
    reset<creative::MissileMaxacc>(MMaxacc, "MMaxacc");
    reset<creative::MissileTermvel>(MTermvel, "MTermvel");
    reset<creative::MissileGravity>(MGravity, "MGravity");
    // Written after the resets, so a start cut short before this point runs them again next time.
    shared::write(prefs(), shared::keys::init, 1.0f);
}

// The names match the members letter for letter, including the capital V that PTermVel has and
// MTermvel lacks.
void CreativeModeInitiation::describe(platform::Description& out) const {
    out.field("Maxacc", Maxacc.get());
    out.field("Termvel", Termvel.get());
    out.field("Gravity", Gravity.get());
    out.field("PMaxacc", PMaxacc.get());
    out.field("PTermVel", PTermVel.get());
    out.field("PGravity", PGravity.get());
    out.field("MMaxacc", MMaxacc.get());
    out.field("MTermvel", MTermvel.get());
    out.field("MGravity", MGravity.get());
}

}  // namespace creative

// The range a tuned flight value (acceleration, terminal velocity, gravity) may
// take by the time it reaches a plane or missile. Creative values come from the
// sliders, a pasted settings string or the save, and any of those can hold a
// number the physics cannot fly: 1e30 times a frame's velocity overflows to
// infinity, and a body at an infinite or NaN position stops the whole game.
// Values are stored as given; they are held in range only where they are read
// for flight.
#pragma once

#include "platform/prefs/PreferenceStore.h"
#include "shared/PrefKeys.h"

namespace shared {

// Far past the sliders' widest default bound (60), so any set-up a player makes
// on purpose flies as set; small enough that a second of flight at this
// acceleration stays many orders of magnitude inside the float range.
inline constexpr float kLargestFlightValue = 1000.0f;

// `value` held inside [-kLargestFlightValue, kLargestFlightValue]. NaN and the
// infinities (the save file can hold them) count as damaged and read 0, as a
// value of the wrong type does.
float flyable(float value);

// The stored value of `key`, made flyable. The first time a key's value has to
// be changed, a warning names the key (once per key and run, since the flight
// reads these every frame).
float readFlyable(const platform::PreferenceStore& store, FloatKey key);

}  // namespace shared

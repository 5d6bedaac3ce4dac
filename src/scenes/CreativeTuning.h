// The creative screen's scene values: the defaults its slider groups write on
// the first visit (and on a reset), each with its reason.
#pragma once

#include "art/Palette.h"
#include "platform/render/Color.h"

namespace scenes::tuning {

struct SingleDefaults {
    float value;
    float min;
    float max;
};

struct RangeDefaults {
    float rangemin;
    float rangemax;
    float min;
    float max;
};

// The player starts from the arcade plane, so the sandbox first flies like the
// real game; the bounds leave room for a plane about three times as quick and
// heavy. Terminal velocities start at 1: a speed limit of 0 means no flight.
inline constexpr SingleDefaults kMaxacc{22.0f, 0.0f, 60.0f};
inline constexpr SingleDefaults kTermvel{11.0f, 1.0f, 40.0f};
inline constexpr SingleDefaults kGravity{6.0f, 0.0f, 30.0f};
// The arcade missiles, with bounds that reach a missile quicker than the plane.
inline constexpr SingleDefaults kMissileMaxacc{5.0f, 0.0f, 20.0f};
inline constexpr SingleDefaults kMissileTermvel{9.5f, 1.0f, 30.0f};
inline constexpr SingleDefaults kMissileGravity{1.0f, 0.0f, 10.0f};
// The arcade enemy planes' ranges. Their gravity is tiny (they barely sag), so
// its bounds stop at 1 to keep the slider's thousandths within reach.
inline constexpr RangeDefaults kPlaneMaxacc{2.5f, 3.5f, 0.0f, 10.0f};
inline constexpr RangeDefaults kPlaneTermVel{10.0f, 11.0f, 1.0f, 30.0f};
inline constexpr RangeDefaults kPlaneGravity{0.02f, 0.04f, 0.0f, 1.0f};

// The range groups' mode look: the selected end's button and knob in the
// highlight colour, the other in the interface's light colour.
inline constexpr platform::Color kNormal = art::palette::cream;
inline constexpr platform::Color kSelected = art::palette::sun;
// A range opens with its lower end selected.
inline constexpr bool kStartAtMin = true;

}  // namespace scenes::tuning

// The nine slider groups of the creative screen, each bound to its keys. The
// player's three are read by the plane on creation and when the tuning panel
// closes, the missiles' three by the missile spawner every frame, the enemy
// planes' three ranges by the plane spawner every frame. "PlaneTermVel" keeps
// its capital V: the keys are part of the saved data and the settings string.
#pragma once

#include "creative/RangeSlider.h"
#include "creative/SingleValueSlider.h"

namespace creative {

namespace keys = shared::keys;

// Grids of the stored values: tenths for accelerations and speeds,
// thousandths for gravities, which are small numbers for the enemy planes.
inline constexpr int kTenths = 10;
inline constexpr int kThousandths = 1000;

class Maxacc : public SingleValueSlider {
  public:
    SKYLULL_COMPONENT(Maxacc)
    Maxacc()
        : SingleValueSlider(
              {"Maxacc", keys::Maxacc, keys::Maxaccmin, keys::Maxaccmax, kTenths, false}) {}
};

class Termvel : public SingleValueSlider {
  public:
    SKYLULL_COMPONENT(Termvel)
    Termvel()
        : SingleValueSlider(
              {"Termvel", keys::Termvel, keys::Termvelmin, keys::Termvelmax, kTenths, true}) {}
};

class Gravity : public SingleValueSlider {
  public:
    SKYLULL_COMPONENT(Gravity)
    Gravity()
        : SingleValueSlider(
              {"Gravity", keys::Gravity, keys::Gravitymin, keys::Gravitymax, kThousandths, true}) {}
};

class MissileMaxacc : public SingleValueSlider {
  public:
    SKYLULL_COMPONENT(MissileMaxacc)
    MissileMaxacc()
        : SingleValueSlider({"MissileMaxacc", keys::MissileMaxacc, keys::MissileMaxaccmin,
                             keys::MissileMaxaccmax, kTenths, true}) {}
};

class MissileTermvel : public SingleValueSlider {
  public:
    SKYLULL_COMPONENT(MissileTermvel)
    MissileTermvel()
        : SingleValueSlider({"MissileTermvel", keys::MissileTermvel, keys::MissileTermvelmin,
                             keys::MissileTermvelmax, kTenths, true}) {}
};

class MissileGravity : public SingleValueSlider {
  public:
    SKYLULL_COMPONENT(MissileGravity)
    MissileGravity()
        : SingleValueSlider({"MissileGravity", keys::MissileGravity, keys::MissileGravitymin,
                             keys::MissileGravitymax, kThousandths, true}) {}
};

class PlaneMaxacc : public RangeSlider {
  public:
    SKYLULL_COMPONENT(PlaneMaxacc)
    PlaneMaxacc()
        : RangeSlider({"PlaneMaxacc", keys::PlaneMaxaccmin, keys::PlaneMaxaccrangemin,
                       keys::PlaneMaxaccrangemax, keys::PlaneMaxaccmax, kTenths}) {}
};

class PlaneTermvel : public RangeSlider {
  public:
    SKYLULL_COMPONENT(PlaneTermvel)
    PlaneTermvel()
        : RangeSlider({"PlaneTermVel", keys::PlaneTermVelmin, keys::PlaneTermVelrangemin,
                       keys::PlaneTermVelrangemax, keys::PlaneTermVelmax, kTenths}) {}
};

class PlaneGravity : public RangeSlider {
  public:
    SKYLULL_COMPONENT(PlaneGravity)
    PlaneGravity()
        : RangeSlider({"PlaneGravity", keys::PlaneGravitymin, keys::PlaneGravityrangemin,
                       keys::PlaneGravityrangemax, keys::PlaneGravitymax, kThousandths}) {}
};

}  // namespace creative

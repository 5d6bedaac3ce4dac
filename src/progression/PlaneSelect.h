// The simple plane picker: its arrows step through the first three planes,
// and choosing makes the plane at the picker's position the plane in use when
// the player owns it. The label always names the plane in use, so it never
// claims a plane the player is not flying.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace progression {

class PlaneSelect : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(PlaneSelect)

    // Carries the translated label that names the plane.
    platform::Ref<platform::GameObject> buttontext;
    int totalplanes = 3;

    // Sets the label to the stored "Plane"; writes nothing.
    void update() override;
    // Move "planenum" one step, wrapping over 1..totalplanes.
    void clickleft();
    void clickright();
    // The plane at "planenum", when the player owns one of its skins, becomes
    // "Plane", and "Skin" its first owned skin (a skin of that plane already
    // in use and owned stays). Any other position, or a plane not owned,
    // changes nothing; the latter is logged. "Selected Skin" is the shop's to
    // keep: it holds the lists in memory and saves them over the store.
    void choose();
};

}  // namespace progression

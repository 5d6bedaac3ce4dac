// The nine creative slider groups on bare widgets (no canvas, no layout), for
// tests that drive them directly or through the settings string.
#pragma once

#include <string>
#include <type_traits>

#include "creative/TuningSliders.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiImage.h"

namespace testing_support {

// Builds a group with a separate scene object for each widget and wires them into its members. The
// scene creates the objects, so the returned reference is of use only while the scene lives.
template <typename Group>
Group& addGroup(platform::Scene& scene) {
    using namespace platform;
    GameObject& object = scene.createObject("group");
    auto& group = object.addComponent<Group>();
    // The stem can be asked for only once the component exists, hence the placeholder name above.
    object.name = std::string(group.stem());
    group.minval = scene.createObject("minval").addComponent<Text>();
    group.maxval = scene.createObject("maxval").addComponent<Text>();
    group.minfield = scene.createObject("minfield").addComponent<InputField>();
    group.maxfield = scene.createObject("maxfield").addComponent<InputField>();
    // The two kinds of group have different slider members, so the choice is made at compile time
    // and the branch that does not fit is not instantiated.
    if constexpr (std::is_base_of_v<creative::SingleValueSlider, Group>) {
        group.slider = scene.createObject("slider").addComponent<Slider>();
    } else {
        group.minslider = scene.createObject("minslider").addComponent<Slider>();
        group.maxslider = scene.createObject("maxslider").addComponent<Slider>();
        GameObject& minButton = scene.createObject("minbutton");
        // The mode colours are read back from this image, and likewise from those on the other
        // button and the knobs.
        minButton.addComponent<UiImage>();
        group.minbutton = minButton.addComponent<Button>();
        GameObject& maxButton = scene.createObject("maxbutton");
        maxButton.addComponent<UiImage>();
        group.maxbutton = maxButton.addComponent<Button>();
        GameObject& minKnob = scene.createObject("minknob");
        minKnob.addComponent<UiImage>();
        group.minknob = minKnob;
        GameObject& maxKnob = scene.createObject("maxknob");
        maxKnob.addComponent<UiImage>();
        group.maxknob = maxKnob;
        // The two colours must differ, or a test could not tell the selected end from the other.
        group.normal = {1.0f, 1.0f, 1.0f, 1.0f};
        group.selected = {1.0f, 0.5f, 0.0f, 1.0f};
    }
    return group;
}

using AddGroup = creative::SliderGroup& (*)(platform::Scene&);

// addGroup as one function type for tables of groups.
template <typename Group>
creative::SliderGroup& addAnyGroup(platform::Scene& scene) {
    return addGroup<Group>(scene);
}

struct Member {
    const char* stem;
    AddGroup add;
    // Decides which cast a test may use: RangeSlider when true, SingleValueSlider when false.
    bool range;
    // False means that the labels keep their first text when the stored bounds change later.
    bool labelsEveryFrame;
};

// Tests rely on the row order: they pick rows 0 and 7 as one single and one range group, and pair
// the rows by index with the members of CreativeModeInitiation. The stem is the key prefix in the
// store, so its spelling counts: PlaneTermVel has a capital V, unlike its class.
inline const Member kMembers[] = {
    {"Maxacc", &addAnyGroup<creative::Maxacc>, false, false},
    {"Termvel", &addAnyGroup<creative::Termvel>, false, true},
    {"Gravity", &addAnyGroup<creative::Gravity>, false, true},
    {"MissileMaxacc", &addAnyGroup<creative::MissileMaxacc>, false, true},
    {"MissileTermvel", &addAnyGroup<creative::MissileTermvel>, false, true},
    {"MissileGravity", &addAnyGroup<creative::MissileGravity>, false, true},
    {"PlaneMaxacc", &addAnyGroup<creative::PlaneMaxacc>, true, true},
    {"PlaneTermVel", &addAnyGroup<creative::PlaneTermvel>, true, true},
    {"PlaneGravity", &addAnyGroup<creative::PlaneGravity>, true, true},
};

}  // namespace testing_support

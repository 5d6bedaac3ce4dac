// The music and sound rows of a settings page, shared by the menu and the
// in-game pause menu: a caption and a slider each, bound to the stored
// volumes through a Settingscontroller on `panel`.
#pragma once

#include <string>

#include "menus/Settingscontroller.h"
#include "platform/core/Scene.h"
#include "platform/ui/Slider.h"

namespace scenes {

// Row centres in canvas units from the panel's centre; captions sit at
// `labelX`, sliders at `sliderX`.
struct SettingsRows {
    float labelX;
    float sliderX;
    float musicY;
    float soundY;
    // The slider's length, in canvas units.
    float trackWidth = 260.0f;
};

// One row of a settings page: the caption for text id `name` and a slider
// (0 to 1 until its bounds are set), the slider's object named `name` + "Slider".
platform::Slider& settingsSliderRow(platform::Scene& scene, platform::GameObject& panel,
                                    const std::string& name, const SettingsRows& rows, float y);

menus::Settingscontroller& buildVolumeSettings(platform::Scene& scene, platform::GameObject& panel,
                                               const SettingsRows& rows);

}  // namespace scenes

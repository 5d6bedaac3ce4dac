// The music and sound rows of a settings page, shared by the menu and the
// in-game pause menu: a caption and a slider each, bound to the stored
// volumes through a Settingscontroller on `panel`.
#pragma once

#include "menus/Settingscontroller.h"
#include "platform/core/Scene.h"

namespace scenes {

// Row centres in canvas units from the panel's centre; captions sit at
// `labelX`, sliders at `sliderX`.
struct SettingsRows {
    float labelX;
    float sliderX;
    float musicY;
    float soundY;
};

menus::Settingscontroller& buildVolumeSettings(platform::Scene& scene, platform::GameObject& panel,
                                               const SettingsRows& rows);

}  // namespace scenes

/*
 * Lays out slider rows from the UiBuilder pieces and wires two of them to a Settingscontroller. A
 * row's track image carries the Slider, with the fill and the knob as its children.
 * buildVolumeSettings() hands the music and sound sliders to the controller and sends their
 * changes back to it.
 */
#include "scenes/VolumeSettings.h"

#include <string>

#include "art/Palette.h"
#include "platform/ui/Slider.h"
#include "scenes/UiBuilder.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;

namespace {

constexpr Vec2 kCaptionSize{180.0f, 50.0f};
constexpr float kCaptionFont = 30.0f;
constexpr float kTrackHeight = 22.0f;
constexpr Vec2 kKnobSize{34.0f, 34.0f};

}  // namespace

Slider& settingsSliderRow(Scene& scene, GameObject& panel, const std::string& name,
                          const SettingsRows& rows, float y) {
    // The bare name is the caption's text id as well as the prefix of the object names: "Music"
    // gives "MusicLabel" and "MusicSlider", so renaming a row also changes which text it shows.
    translatedLabel(scene, panel, name + "Label",
                    Placement::at({0.5f, 0.5f}, {rows.labelX, y}, kCaptionSize), name, kCaptionFont,
                    palette::cream);
    auto& track =
        image(scene, panel, name + "Slider",
              Placement::at({0.5f, 0.5f}, {rows.sliderX, y}, {rows.trackWidth, kTrackHeight}),
              "ui/bar", palette::ink.withAlpha(0.6f));
    auto& fill =
        image(scene, track.gameObject(), "Fill", Placement::fill(), "ui/bar", palette::sun);
    auto& knob = image(scene, track.gameObject(), "Handle",
                       Placement::at({0.0f, 0.5f}, {}, kKnobSize), "ui/knob", palette::cream);
    auto& slider = track.gameObject().addComponent<Slider>();
    slider.fillRect = fill.gameObject().getComponent<RectTransform>();
    slider.handleRect = knob.gameObject().getComponent<RectTransform>();
    return slider;
}

menus::Settingscontroller& buildVolumeSettings(Scene& scene, GameObject& panel,
                                               const SettingsRows& rows) {
    auto& settings = panel.addComponent<menus::Settingscontroller>();
    Slider& music = settingsSliderRow(scene, panel, "Music", rows, rows.musicY);
    Slider& sound = settingsSliderRow(scene, panel, "Sound", rows, rows.soundY);
    settings.bgm = music;
    settings.sfx = sound;
    // Both handlers hold the controller by reference, so it must outlive any change the sliders
    // send; it sits on the panel that is also the parent of both rows.
    music.onValueChanged.add([&settings](float v) { settings.changebgm(v); });
    sound.onValueChanged.add([&settings](float v) { settings.changesfx(v); });
    return settings;
}

}  // namespace scenes

/*
 * Builds the hidden full-canvas tuning page: a scrolling list with a settings-text block on top
 * and nine slider groups under three headings. Small helpers place the labels, fields, tracks and
 * knobs. The singleGroup and rangeGroup templates assemble a row from them, attach the behaviour
 * and hand it its parts and defaults. buildTuningPanel stacks the rows with a running offset and
 * collects pointers to the groups in the returned TuningPanel. The settings block reads those
 * pointers, so it is built after the groups, and load() runs once everything is wired.
 */
#include "scenes/TuningPanel.h"

#include <array>
#include <string>

#include "art/Palette.h"
#include "creative/SettingsString.h"
#include "creative/copysettingsbutton.h"
#include "creative/loadsetting.h"
#include "platform/device/Clipboard.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerBlocker.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "scenes/CreativeTuning.h"
#include "scenes/UiBuilder.h"
#include "shared/ObjectNames.h"

namespace scenes {

using namespace platform;
using namespace scenes::tuning;
namespace palette = art::palette;

namespace {

// Rows of the list, in canvas units (the list is about 750 wide).
constexpr float kSettingsBlockHeight = 100.0f;
constexpr float kHeadingHeight = 46.0f;
constexpr float kSingleHeight = 84.0f;
// Taller than a single row by 38 units, which makes room for the Min and Max buttons: centred 98
// below the top and 30 high, they end at 113 of the 122.
constexpr float kRangeHeight = 122.0f;
constexpr float kControlsY = 52.0f;  // the slider row, below a group's top
constexpr float kTitleFont = 20.0f;
constexpr float kBoundFont = 17.0f;
constexpr Vec2 kFieldSize{86.0f, 34.0f};
constexpr Vec2 kBoundLabelSize{64.0f, 34.0f};
constexpr Vec2 kTrackSize{380.0f, 14.0f};
constexpr Vec2 kKnobSize{30.0f, 30.0f};
// The control row is symmetric about the centre and leaves no overlaps. The track ends at 190 and
// a knob at its end reaches 205, the bound label covers 213 to 277, and the field covers 282 to
// 368, inside the list's half width of about 375. Widening one part means moving its neighbours.
constexpr float kFieldX = 325.0f;
constexpr float kBoundLabelX = 245.0f;
// Longer than any number a field needs ("-1.234568E+07" is 13).
constexpr int kBoundFieldLimit = 16;

// Centred at (x, y) below the top of its parent.
Placement below(float x, float y, Vec2 size) {
    // Canvas y grows upward, so the distance below the top is negated. The anchor is the middle of
    // the top edge, which makes x = 0 the centre line and negative x the left half.
    return {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {x, -y}, size};
}

// A full-width band of the list whose top is `top` below the list's top.
GameObject& band(Scene& scene, GameObject& content, std::string name, float top, float height) {
    // The anchors span the parent's whole width, so the zero in the size means no change from that
    // width, while the height is absolute. The pivot is on the top edge, so `top` can be a plain
    // running sum of the heights above.
    return widget(scene, content, std::move(name),
                  {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top}, {0.0f, height}});
}

InputField& boundField(Scene& scene, GameObject& group, std::string name, float x) {
    auto& back = image(scene, group, std::move(name), below(x, kControlsY, kFieldSize), "ui/panel",
                       palette::cream);
    // The field sits on the background image's own object, so the picture and the input share one
    // rectangle and one name.
    auto& field = back.gameObject().addComponent<InputField>();
    field.fontSize = kBoundFont;
    field.textInset = 6.0f;
    field.characterLimit = kBoundFieldLimit;
    return field;
}

Text& boundLabel(Scene& scene, GameObject& group, const char* name, float x) {
    return label(scene, group, name, below(x, kControlsY, kBoundLabelSize), "", kBoundFont,
                 TextAlignment::MiddleCentre, palette::cream);
}

UiImage& track(Scene& scene, GameObject& group, const std::string& name) {
    return image(scene, group, name, below(0.0f, kControlsY, kTrackSize), "ui/bar",
                 palette::cream.withAlpha(0.22f));
}

// A slider over `area` with a knob (and a fill up to the value, when asked).
Slider& slider(Scene& scene, GameObject& area, const char* knobName, Color knobColour, bool fill) {
    // The slider goes on `area` itself, so its travel is the size of that object: the track image
    // for a single group, a widget filling the track for a range.
    auto& s = area.addComponent<Slider>();
    if (fill) {
        auto& bar = image(scene, area, "Fill", Placement::fill(), "ui/bar", palette::teal);
        s.fillRect = bar.gameObject().getComponent<RectTransform>();
    }
    auto& knob = image(scene, area, knobName, Placement::at({0.0f, 0.5f}, {}, kKnobSize), "ui/knob",
                       knobColour);
    s.handleRect = knob.gameObject().getComponent<RectTransform>();
    return s;
}

// The listeners hold the group by reference and pass the text on unparsed, leaving its reading to
// changemin and changemax. The fields are children of the object that carries the group, so they
// belong to the same row.
void bindBounds(creative::SliderGroup& group, InputField& minField, InputField& maxField) {
    minField.onEndEdit.add([&group](const std::string& text) { group.changemin(text); });
    maxField.onEndEdit.add([&group](const std::string& text) { group.changemax(text); });
    group.minfield = minField;
    group.maxfield = maxField;
}

// The id doubles as the object's name. The label is centred in its 46-unit band: with `top` at 100
// its centre is at 123 and its 36 units run from 105 to 141.
void heading(Scene& scene, GameObject& content, const char* textId, float top) {
    translatedLabel(scene, content, textId, below(0.0f, top + kHeadingHeight / 2.0f, {600, 36}),
                    textId, 26.0f, palette::sun);
}

// Group can be any behaviour with a stem(), one slider and the bound and default members assigned
// below; a type without them fails to compile. `className` names only the row, while the stem
// names the fields and the slider and is the title's text id.
template <typename Group>
Group& singleGroup(Scene& scene, GameObject& content, const char* className, float top,
                   const SingleDefaults& defaults) {
    GameObject& row = band(scene, content, className, top, kSingleHeight);
    auto& group = row.addComponent<Group>();
    const std::string stem(group.stem());
    // Named so the translator appends the value stored under its id.
    translatedLabel(scene, row, std::string(shared::names::kSliderTitle),
                    below(0.0f, 16.0f, {600.0f, 28.0f}), stem, kTitleFont, palette::cream);
    bindBounds(group, boundField(scene, row, stem + "min", -kFieldX),
               boundField(scene, row, stem + "max", kFieldX));
    group.minval = boundLabel(scene, row, "minval", -kBoundLabelX);
    group.maxval = boundLabel(scene, row, "maxval", kBoundLabelX);
    group.slider = slider(scene, track(scene, row, stem + "Slider").gameObject(), "Handle",
                          palette::cream, true);
    // The defaults are only stored here. They have to be in place before load() runs at the end of
    // buildTuningPanel, since a first visit starts from them.
    group.valuedefault = defaults.value;
    group.mindefault = defaults.min;
    group.maxdefault = defaults.max;
    return group;
}

// Like singleGroup, but the row edits two values, a lower and an upper end, each with its own
// title, slider and knob. The bounds are shared: one min field and one max field serve both
// sliders.
template <typename Group>
Group& rangeGroup(Scene& scene, GameObject& content, const char* className, float top,
                  const RangeDefaults& defaults) {
    GameObject& row = band(scene, content, className, top, kRangeHeight);
    auto& group = row.addComponent<Group>();
    const std::string stem(group.stem());
    // Both titles carry the same object name and differ only in their text id, the stem plus
    // "rangemin" or "rangemax". At 370 wide and centred 190 either side, they leave a gap of 10 in
    // the middle.
    translatedLabel(scene, row, std::string(shared::names::kRangeText),
                    below(-190.0f, 16.0f, {370.0f, 28.0f}), stem + "rangemin", kTitleFont - 2.0f,
                    palette::cream);
    translatedLabel(scene, row, std::string(shared::names::kRangeText),
                    below(190.0f, 16.0f, {370.0f, 28.0f}), stem + "rangemax", kTitleFont - 2.0f,
                    palette::cream);
    bindBounds(group, boundField(scene, row, stem + "min", -kFieldX),
               boundField(scene, row, stem + "max", kFieldX));
    group.minval = boundLabel(scene, row, "minval", -kBoundLabelX);
    group.maxval = boundLabel(scene, row, "maxval", kBoundLabelX);

    // Both ends share one track; the selected end's slider takes the finger
    // and the other lets it through.
    GameObject& bar = track(scene, row, stem + "Track").gameObject();
    // Both sliders fill the same bar and so lie on top of each other. Neither asks for a fill, as
    // two fills would cover the same track.
    Slider& lower = slider(scene, widget(scene, bar, stem + "MinSlider", Placement::fill()),
                           "MinKnob", kNormal, false);
    Slider& upper = slider(scene, widget(scene, bar, stem + "MaxSlider", Placement::fill()),
                           "MaxKnob", kNormal, false);
    group.minslider = lower;
    group.maxslider = upper;
    // The knobs are taken back from handleRect, which slider() has just set, so these lines must
    // follow both slider() calls.
    group.minknob = lower.handleRect->gameObject();
    group.maxknob = upper.handleRect->gameObject();

    // Keeps the group's mode and the two sliders in step, with exactly one slider interactable.
    // The captured names are themselves references to components, not locals of this function, so
    // the copies stored in the two buttons stay usable after it returns.
    auto choose = [&group, &lower, &upper](bool min) {
        group.changemode(min);
        lower.interactable = min;
        upper.interactable = !min;
    };
    Button& minButton = translatedButton(scene, row, "Min", below(-60.0f, 98.0f, {100.0f, 30.0f}),
                                         "ui/panel", kNormal, "Min", 18.0f);
    Button& maxButton = translatedButton(scene, row, "Max", below(60.0f, 98.0f, {100.0f, 30.0f}),
                                         "ui/panel", kNormal, "Max", 18.0f);
    minButton.onClick.add([choose] { choose(true); });
    maxButton.onClick.add([choose] { choose(false); });
    group.minbutton = minButton;
    group.maxbutton = maxButton;
    group.normal = kNormal;
    group.selected = kSelected;
    // The starting state is written directly instead of through choose(). These three lines must
    // agree: if kStartAtMin is true, atmin is true, the lower slider takes input and the upper
    // does not.
    group.atmin = kStartAtMin;
    lower.interactable = kStartAtMin;
    upper.interactable = !kStartAtMin;

    group.rangemindefault = defaults.rangemin;
    group.rangemaxdefault = defaults.rangemax;
    group.mindefault = defaults.min;
    group.maxdefault = defaults.max;
    return group;
}

// Follows the pointers in `panel` without checking them, so all nine groups must be filled in
// before the call. It still lands at the top of the list, because its band is placed at 0 whatever
// the order of creation.
void settingsBlock(Scene& scene, GameObject& content, const TuningPanel& panel) {
    GameObject& block = band(scene, content, "SettingsBlock", 0.0f, kSettingsBlockHeight);
    translatedLabel(scene, block, "PasteCaption", below(0.0f, 18.0f, {500.0f, 26.0f}),
                    "Paste settings", 17.0f, palette::cream);
    // Three controls share this line, centred 56 below the top: Copy from -375 to -209, the field
    // from -195 to 185, and Paste from 209 to 375.
    auto& back = image(scene, block, "SettingsString", below(-5.0f, 56.0f, {380.0f, 40.0f}),
                       "ui/panel", palette::cream);
    auto& field = back.gameObject().addComponent<InputField>();
    field.fontSize = 16.0f;
    // The limit comes from the settings format's own constant, so the longest settings text still
    // fits without being cut.
    field.characterLimit = static_cast<int>(creative::kLongestSettingsText);
    auto& import = back.gameObject().addComponent<creative::loadsetting>();
    import.maxacc = panel.maxacc->gameObject();
    import.termvel = panel.termvel->gameObject();
    import.gravity = panel.gravity->gameObject();
    import.planemaxacc = panel.planeMaxacc->gameObject();
    import.planetermvel = panel.planeTermvel->gameObject();
    import.planegravity = panel.planeGravity->gameObject();
    import.missilemaxacc = panel.missileMaxacc->gameObject();
    import.missiletermvel = panel.missileTermvel->gameObject();
    import.missilegravity = panel.missileGravity->gameObject();
    // The importer sits on the same object as the field, so the reference held by the listener
    // points to a neighbour component.
    field.onEndEdit.add([&import](const std::string& text) { import.entersetting(text); });

    Button& copy =
        translatedButton(scene, block, "CopySettings", below(-292.0f, 56.0f, {166.0f, 40.0f}),
                         "ui/panel", palette::sun, "Copy settings", 18.0f);
    auto& copier = copy.gameObject().addComponent<creative::copysettingsbutton>();
    copy.onClick.add([&copier] { copier.copysettings(); });
    Button& paste =
        translatedButton(scene, block, "PasteSettings", below(292.0f, 56.0f, {166.0f, 40.0f}),
                         "ui/panel", palette::sun, "Paste", 18.0f);
    paste.onClick.add([&field] { field.enterText(clipboardText()); });
}

}  // namespace

TuningPanel buildTuningPanel(Scene& scene, GameObject& canvas) {
    auto& backdrop = image(scene, canvas, "TuningPanel", Placement::fill(), "", palette::ink);
    GameObject& panel = backdrop.gameObject();
    panel.addComponent<PointerBlocker>();
    translatedLabel(scene, panel, "Title", Placement::at({0.5f, 1.0f}, {0.0f, -12.0f}, {300, 44}),
                    "Tuning", 34.0f, palette::cream);
    Button& reset = translatedButton(scene, panel, "Reset",
                                     Placement::at({0.0f, 1.0f}, {16.0f, -12.0f}, {130, 44}),
                                     "ui/panel", palette::coral, "Reset", 24.0f);
    Button& close = translatedButton(scene, panel, "Close",
                                     Placement::at({1.0f, 1.0f}, {-16.0f, -12.0f}, {130, 44}),
                                     "ui/panel", palette::sun, "Close", 24.0f);

    // Stretched over the panel with margins. The height shrinks by 78 and the centre moves down
    // 33, which leaves 72 at the top, 6 at the bottom and 12 at each side. The title and buttons
    // end 56 below the top, so they stay clear of the list.
    auto& view =
        widget(scene, panel, "TuningScroll",
               {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, -33.0f}, {-24.0f, -78.0f}})
            .addComponent<ScrollView>();
    // Starts with zero height, because the total is known only after the last row is placed.
    GameObject& content = widget(scene, view.gameObject(), "TuningList",
                                 {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {}, {}});
    view.content = content.getComponent<RectTransform>();

    // Keys and a pad work the sliders and fields too; Escape closes, as Close does.
    keyboardPanel(panel, &close).back = close;

    // Empty braces set the pointers to null until the rows below fill them in.
    TuningPanel out{};
    out.panel = &panel;
    out.close = &close;
    // The offset starts below the settings block, reserving its space before it exists. From here
    // each heading or row is placed at y and then y grows by that item's height, so a new row
    // needs both steps.
    float y = kSettingsBlockHeight;
    heading(scene, content, "Player plane", y);
    y += kHeadingHeight;
    out.maxacc = &singleGroup<creative::Maxacc>(scene, content, "Maxacc", y, kMaxacc);
    y += kSingleHeight;
    out.termvel = &singleGroup<creative::Termvel>(scene, content, "Termvel", y, kTermvel);
    y += kSingleHeight;
    out.gravity = &singleGroup<creative::Gravity>(scene, content, "Gravity", y, kGravity);
    y += kSingleHeight;
    heading(scene, content, "Homing missiles", y);
    y += kHeadingHeight;
    out.missileMaxacc =
        &singleGroup<creative::MissileMaxacc>(scene, content, "MissileMaxacc", y, kMissileMaxacc);
    y += kSingleHeight;
    out.missileTermvel = &singleGroup<creative::MissileTermvel>(scene, content, "MissileTermvel", y,
                                                                kMissileTermvel);
    y += kSingleHeight;
    out.missileGravity = &singleGroup<creative::MissileGravity>(scene, content, "MissileGravity", y,
                                                                kMissileGravity);
    y += kSingleHeight;
    heading(scene, content, "Enemy planes", y);
    y += kHeadingHeight;
    out.planeMaxacc =
        &rangeGroup<creative::PlaneMaxacc>(scene, content, "PlaneMaxacc", y, kPlaneMaxacc);
    y += kRangeHeight;
    out.planeTermvel =
        &rangeGroup<creative::PlaneTermvel>(scene, content, "PlaneTermvel", y, kPlaneTermVel);
    y += kRangeHeight;
    out.planeGravity =
        &rangeGroup<creative::PlaneGravity>(scene, content, "PlaneGravity", y, kPlaneGravity);
    y += kRangeHeight;
    // By now y is the full height: 100 for the settings block, 298 for each of the two single
    // sections (46 + 3 x 84) and 412 for the ranges (46 + 3 x 122), 1108 in all. The width stays
    // that of the viewport.
    content.getComponent<RectTransform>()->sizeDelta = {0.0f, y};
    settingsBlock(scene, content, out);

    // The groups have different types, but each converts to a SliderGroup pointer, so loading and
    // resetting can treat them alike. A new group must be added here too, or it is neither loaded
    // nor reset.
    const std::array<creative::SliderGroup*, 9> groups = {
        out.maxacc,        out.termvel,        out.gravity,
        out.missileMaxacc, out.missileTermvel, out.missileGravity,
        out.planeMaxacc,   out.planeTermvel,   out.planeGravity};
    // Creation fills only the sliders and labels, so the bound fields start
    // from the store here; on a first visit the defaults replace them at once.
    for (creative::SliderGroup* group : groups) group->load();
    // The array is captured by value: it is a local, and the handler runs long after this function
    // has returned. Only the nine pointers are copied.
    reset.onClick.add([groups] {
        for (creative::SliderGroup* group : groups) group->resetstats();
    });
    // Hidden only after the groups have loaded. The caller shows the page through out.panel, and
    // gets out.close because no click handler is added to Close in this function.
    panel.setActive(false);
    return out;
}

}  // namespace scenes

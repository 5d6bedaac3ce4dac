#include "scenes/PlayerHud.h"

#include "art/ArtNames.h"
#include "art/Palette.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FittedSize.h"
#include "platform/ui/Slider.h"
#include "player/StickOpacity.h"
#include "player/energycontroller.h"
#include "scenes/ArcadeTuning.h"
#include "scenes/DrawOrder.h"
#include "shared/PlaneCatalogue.h"

namespace scenes {

using namespace platform;
using namespace scenes::arcade;
namespace palette = art::palette;

namespace {
// 100 × 10 canvas units at 0.012 world units each: 1.2 × 0.12 under the plane.
constexpr Vec2 kBarCanvasSize{100.0f, 10.0f};
constexpr float kBarUnitsPerUnit = 0.012f;
// The energy bar's move-key hint: a small key cap just right of the bar, wide
// enough for "Return" and dark under light text, so it reads on any sky.
constexpr int kEnergySource = 2;
constexpr Vec2 kHintSize{96.0f, 34.0f};
constexpr float kHintGap = 6.0f;
constexpr float kHintFont = 26.0f;
constexpr float kHintCapAlpha = 0.6f;
// The stick makes way for a plane that comes within about a plane's length
// of its ring, fading over as much again, down to a trace that still shows
// where it is.
constexpr float kStickClearance = 30.0f;
constexpr float kStickFadeBand = 30.0f;
constexpr float kStickOverPlaneShare = 0.15f;
}  // namespace

GameObject& planeBar(Scene& scene, const std::string& name, GameObject& plane, int source,
                     float offset, Color colour) {
    GameObject& bar = scene.createObject(name);
    auto& canvas = bar.addComponent<Canvas>();
    canvas.worldSpace = true;
    canvas.worldSize = kBarCanvasSize;
    canvas.worldUnitsPerUnit = kBarUnitsPerUnit;
    canvas.sortingOrder = order::kBarCanvas;
    image(scene, bar, "Background", Placement::fill(), "ui/bar", palette::ink.withAlpha(0.55f));
    auto& fill = image(scene, bar, "Fill", Placement::fill(), "ui/bar", colour);
    auto& slider = bar.addComponent<Slider>();
    slider.interactable = false;
    slider.fillRect = fill.gameObject().getComponent<RectTransform>();
    auto& follow = bar.addComponent<player::energycontroller>();
    follow.plane = plane;
    follow.valuesource = source;
    follow.Yoffset = offset;
    if (source == kEnergySource) {
        UiImage& cap =
            image(scene, bar, "MoveHint",
                  {{1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.5f}, {kHintGap, 0.0f}, kHintSize},
                  std::string(art::names::panel), palette::ink.withAlpha(kHintCapAlpha));
        follow.movehinttext = label(scene, cap.gameObject(), "Key", Placement::fill(), {},
                                    kHintFont, TextAlignment::MiddleCentre, palette::cream);
        cap.gameObject().setActive(false);
        follow.movehint = cap.gameObject();
    }
    return bar;
}

FloatingJoystick& floatingStick(Scene& scene, GameObject& parent, const std::string& name,
                                const Placement& area, int player, const StickLook& look) {
    GameObject& zone = widget(scene, parent, name, area);
    auto& stick = zone.addComponent<FloatingJoystick>();
    stick.player = player;
    stick.backgroundAtRest = look.shown;
    // The knob travels to the drawn ring's edge at a full push.
    stick.handleRange = kStickDrawnShare;
    const Color tint{1.0f, 1.0f, 1.0f, look.alpha};
    GameObject& steering = widget(
        scene, zone, "Background",
        Placement{
            {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, look.rest, {look.ringSize, look.ringSize}});
    const float drawn = look.ringSize * kStickDrawnShare;
    auto& ring = image(scene, steering, "Ring", Placement::at({0.5f, 0.5f}, {}, {drawn, drawn}),
                       "ui/joystick ring", tint);
    const float knobDrawn = look.knobSize * kStickDrawnShare;
    auto& knob =
        image(scene, steering, "Handle", Placement::at({0.5f, 0.5f}, {}, {knobDrawn, knobDrawn}),
              "ui/joystick knob", tint);
    // The sticks live on a canvas 800 units across; they keep the size they
    // have at 16:9 under the thumb on wider screens.
    steering.addComponent<FittedSize>().size = {look.ringSize, look.ringSize};
    ring.gameObject().addComponent<FittedSize>().size = {drawn, drawn};
    knob.gameObject().addComponent<FittedSize>().size = {knobDrawn, knobDrawn};
    stick.background = steering.getComponent<RectTransform>();
    stick.handle = knob.gameObject().getComponent<RectTransform>();
    auto& opacity = zone.addComponent<player::StickOpacity>();
    opacity.ring = ring;
    opacity.knob = knob;
    opacity.clearance = kStickClearance;
    opacity.fadeBand = kStickFadeBand;
    opacity.overPlaneShare = kStickOverPlaneShare;
    return stick;
}

PowerButton powerButton(Scene& scene, GameObject& parent, const std::string& name, Vec3 centre) {
    auto& power = button(scene, parent, name,
                         Placement{{0.0f, 0.0f},
                                   {0.0f, 0.0f},
                                   {0.5f, 0.5f},
                                   centre.xy(),
                                   {kPowerButtonSize, kPowerButtonSize}},
                         "ui/knob", palette::sun);
    power.gameObject().addComponent<FittedSize>().size = {kPowerButtonSize, kPowerButtonSize};
    // The bolt keeps its share of the button (70 of 130) at any size.
    constexpr float kLogoMargin = (1.0f - 70.0f / kPowerButtonSize) * 0.5f;
    auto& logo = image(scene, power.gameObject(), "Logo",
                       Placement{{kLogoMargin, kLogoMargin},
                                 {1.0f - kLogoMargin, 1.0f - kLogoMargin},
                                 {0.5f, 0.5f},
                                 {},
                                 {}},
                       "ui/bolt", palette::ink);
    auto& look = power.gameObject().addComponent<player::Buttoncontroller>();
    look.logoimage = logo;
    look.specialbutton = power.gameObject().getComponent<RectTransform>();
    look.activecolor = palette::sun;
    look.inactivecolor = Color::fromHex(0x8d8d9b);
    look.leftSideCoordinates = kPowerButtonLeft;
    look.rightSideCoordinates = kPowerButtonRight;
    for (const shared::PlaneEntry& plane : shared::planes()) {
        if (std::string* icon = look.iconFor(plane.name)) *icon = art::names::powerIcon(plane.name);
    }
    return {&power, &look};
}

}  // namespace scenes

#include "scenes/PlayerHud.h"

#include "player/StickOpacity.h"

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
    return bar;
}

FloatingJoystick& floatingStick(Scene& scene, GameObject& parent, const std::string& name,
                                const Placement& area, int player, const StickLook& look) {
    GameObject& zone = widget(scene, parent, name, area);
    auto& stick = zone.addComponent<FloatingJoystick>();
    stick.player = player;
    stick.backgroundAtRest = look.shown;
    const Color tint{1.0f, 1.0f, 1.0f, look.alpha};
    auto& ring = image(
        scene, zone, "Background",
        Placement{
            {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, look.rest, {look.ringSize, look.ringSize}},
        "ui/joystick ring", tint);
    auto& knob = image(scene, ring.gameObject(), "Handle",
                       Placement::at({0.5f, 0.5f}, {}, {look.knobSize, look.knobSize}),
                       "ui/joystick knob", tint);
    // The sticks live on a canvas 800 units across; they keep the size they
    // have at 16:9 under the thumb on wider screens.
    ring.gameObject().addComponent<FittedSize>().size = {look.ringSize, look.ringSize};
    knob.gameObject().addComponent<FittedSize>().size = {look.knobSize, look.knobSize};
    stick.background = ring.gameObject().getComponent<RectTransform>();
    stick.handle = knob.gameObject().getComponent<RectTransform>();
    auto& opacity = zone.addComponent<player::StickOpacity>();
    opacity.ring = ring;
    opacity.knob = knob;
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

#include "scenes/MenuScenePlanes.h"

#include <string>

#include "art/Palette.h"
#include "progression/NewPlaneCountDown.h"
#include "progression/PlaneSelect.h"
#include "scenes/UiBuilder.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;

namespace {

// Both are placed by their outer side edge. The 800 x 450 canvas leaves a free column on each side
// of the centre buttons: the picker sits on the left, under the plane the backdrop shows, and the
// event panel faces it on the right, both above the page openers. Dark enough behind light text
// over the bright sky.
constexpr Color kBacking = palette::night.withAlpha(0.8f);

constexpr Vec2 kPickerAnchor{0.0f, 0.5f};
constexpr Vec2 kPickerPosition{10.0f, -100.0f};
constexpr Vec2 kPickerSize{204.0f, 56.0f};
constexpr Vec2 kPlaneNameSize{124.0f, 48.0f};
constexpr Vec2 kArrowSize{36.0f, 36.0f};
constexpr float kArrowX = 82.0f;
constexpr float kPickerFont = 18.0f;
constexpr float kArrowFont = 24.0f;

constexpr Vec2 kEventAnchor{1.0f, 0.5f};
constexpr Vec2 kEventPosition{-10.0f, -55.0f};
constexpr Vec2 kEventSize{160.0f, 96.0f};
constexpr Vec2 kEventTitleSize{150.0f, 30.0f};
constexpr float kEventTitleY = -6.0f;
constexpr Vec2 kReceiveSize{148.0f, 44.0f};
constexpr float kReceiveY = 8.0f;
constexpr float kEventFont = 20.0f;

}  // namespace

void buildPlanePicker(Scene& scene, GameObject& main, Ref<progression::NewShop> shop) {
    GameObject& box =
        image(scene, main, "PlanePicker",
              Placement::at(kPickerAnchor, kPickerPosition, kPickerSize), "ui/panel", kBacking)
            .gameObject();
    Text& name =
        translatedLabel(scene, box, "PlaneName", Placement::at({0.5f, 0.5f}, {}, kPlaneNameSize),
                        "boost", kPickerFont, palette::cream);
    auto& picker = box.addComponent<progression::PlaneSelect>();
    picker.buttontext = name.gameObject();
    const Ref<progression::PlaneSelect> planes(picker);
    struct Arrow {
        const char* name;
        const char* glyph;
        float x;
        void (progression::PlaneSelect::*step)();
    };
    for (const Arrow& a :
         {Arrow{"PlaneLeft", "<", -kArrowX, &progression::PlaneSelect::clickleft},
          Arrow{"PlaneRight", ">", kArrowX, &progression::PlaneSelect::clickright}}) {
        auto& arrow =
            button(scene, box, a.name, Placement::at({0.5f, 0.5f}, {a.x, 0.0f}, kArrowSize),
                   "ui/knob", palette::cream, a.glyph, kArrowFont);
        caption(arrow).color = palette::ink;
        // The shop's entries read "Plane" only when refreshed, so they are
        // refreshed whenever the picker may have changed it.
        arrow.onClick.add([planes, shop, a] {
            if (!planes) return;
            (planes.get()->*a.step)();
            planes->choose();
            if (shop) shop->UpdateAllItems();
        });
    }
}

void buildNewPlaneEvent(Scene& scene, GameObject& main, Ref<progression::NewShop> shop) {
    auto& panel =
        image(scene, main, "NewPlaneEvent", Placement::at(kEventAnchor, kEventPosition, kEventSize),
              "ui/panel", palette::night.withAlpha(0.8f));
    translatedLabel(scene, panel.gameObject(), "EventPlane",
                    Placement::at({0.5f, 1.0f}, {0.0f, kEventTitleY}, kEventTitleSize),
                    "red phoenix", kEventFont, palette::sun);
    // The countdown and the state text share the receive button's face: one of
    // them is shown at a time.
    auto& receive = translatedButton(scene, panel.gameObject(), "ReceiveButton",
                                     Placement::at({0.5f, 0.0f}, {0.0f, kReceiveY}, kReceiveSize),
                                     "ui/panel", palette::sun, "recieve", kEventFont);
    Text& countdown = label(scene, receive.gameObject(), "CountDownText", Placement::fill(), "",
                            kEventFont, TextAlignment::MiddleCentre, palette::ink);
    auto& event = panel.gameObject().addComponent<progression::NewPlaneCountDown>();
    event.button = receive;
    event.CountDownText = countdown;
    event.recieveText = caption(receive).gameObject();
    const Ref<progression::NewPlaneCountDown> events(event);
    receive.onClick.add([events, shop] {
        if (events) events->recievePlane();
        if (shop) shop->NewRedPhoenix();
    });
}

}  // namespace scenes

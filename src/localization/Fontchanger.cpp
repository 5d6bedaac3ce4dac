/*
 * Finds the text widget once at start, then has the Fontcontroller set its font every frame, so a
 * font switch arrives without any notification.
 */
#include "localization/Fontchanger.h"

#include "localization/Fontcontroller.h"
#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace localization {

void Fontchanger::start() {
    text = gameObject().getComponent<platform::Text>();
    if (!text || !Fontcontroller::on(fontcontroller)) {
        platform::Log::warning("Fontchanger on \"" + gameObject().name +
                               "\": it needs a text widget on its object and a fontcontroller "
                               "object with a Fontcontroller; the font is left alone");
    }
}

void Fontchanger::update() {
    // Looked up again each frame, so nothing is held on to if the controller goes away; with
    // either side absent the font stays as it is.
    const Fontcontroller* fonts = Fontcontroller::on(fontcontroller);
    if (text && fonts) fonts->applyCurrentFont(*text);
}

void Fontchanger::describe(platform::Description& out) const {
    out.field("fontcontroller", fontcontroller.get());
}

}  // namespace localization

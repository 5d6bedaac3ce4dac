#include "scoring/Combo.h"

#include <algorithm>
#include <string>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/UiImage.h"
#include "scoring/PlayerView.h"

namespace scoring {

using platform::show;

void Combo::start() {
    combotimelimit = combotimelimitdefault;
}

void Combo::combo() {
    auto* pc = player ? player->getComponent<PlayerView>() : nullptr;
    if (!pc) {
        if (!warned_) {
            warned_ = true;
            platform::Log::warning("Combo on \"" + gameObject().name +
                                   "\": no player; kills do not chain");
        }
        return;
    }
    // Exactly 0 is still alive, but a plane with no health left builds no chain.
    if (!(pc->currentHealth() > 0.0f)) return;
    ++combocount;
    pc->addscore(combocount - 1);
    combotimelimit -= combodecrease;
    combotimer = combotimelimit;
}

void Combo::dropcombo() {
    combocount = 0;
    combotimer = 0.0f;
    combotimelimit = combotimelimitdefault;
}

void Combo::update() {
    showDisplay();
    drainWindow();
    auto* pc = player ? player->getComponent<PlayerView>() : nullptr;
    if (pc && pc->currentHealth() < 0.0f) {
        show(combotextgameobj, false);
        show(comboslideritem, false);
    }
    tint();
}

void Combo::showDisplay() {
    show(combotextgameobj, combocount > 1);
    show(comboslideritem, combotimer > 0.0f);
    if (combotext) combotext->text = "combo X" + std::to_string(combocount);
    // The kill that shrinks the window to nothing leaves 0 / 0 here for one
    // frame; an empty slider says the same without feeding it a NaN.
    if (comboslider) {
        comboslider->setValue(combotimelimit > 0.0f ? combotimer / combotimelimit : 0.0f);
    }
}

void Combo::drainWindow() {
    if (combotimer <= 0.0f) {
        combocount = 0;
        combotimelimit = combotimelimitdefault;
        return;
    }
    // Scaled twice on purpose: in slow motion the window lasts far longer, so
    // the player can plan the next kill of a chain.
    combotimer -= time().deltaTime * time().timeScale;
    combotimer = std::max(0.0f, std::min(combotimer, combotimelimit));
}

void Combo::tint() {
    const float shrink =
        combotimelimitdefault > 0.0f ? combotimelimit / combotimelimitdefault : 0.0f;
    currentcolor = colorgradient.evaluate(shrink);
    if (combotext) combotext->color = currentcolor;
    if (combosliderfill) {
        if (auto* fill = combosliderfill->getComponent<platform::UiImage>())
            fill->color = currentcolor;
    }
}

void Combo::describe(platform::Description& out) const {
    out.field("combocount", combocount);
    out.field("combotimer", combotimer);
    out.field("combotimelimit", combotimelimit);
    out.field("combotimelimitdefault", combotimelimitdefault);
    out.field("combodecrease", combodecrease);
}

}  // namespace scoring

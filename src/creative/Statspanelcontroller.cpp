/*
 * Copies live values from the subject's behaviour into the panel's own fields, then builds the
 * text from those fields alone. update() must therefore fill the fields before it calls
 * entertext(). The player and missile branches share Maxacc, Termvel and Gravity, so these mean
 * whichever was read last. The values are still copied when there is no text body; just the
 * writing is skipped.
 */
#include "creative/Statspanelcontroller.h"

#include <charconv>

#include "enemies/Missilecontrol.h"
#include "enemies/Planecontrol.h"
#include "localization/Fontcontroller.h"
#include "platform/core/Description.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/text/FloatText.h"
#include "platform/text/Rounding.h"
#include "player/Playercontroller.h"
#include "shared/PrefKeys.h"

namespace creative {

namespace {

// Steps per unit for roundToStep(): 10 gives multiples of 0.1, 100 multiples of 0.01.
constexpr int kTenths = 10;
constexpr int kHundredths = 100;

std::string number(float value) {
    return platform::formatFloat(value);
}

// One decimal and a point, whatever the device writes numbers with: the
// vectors are read at a glance, so every one has the same shape.
std::string oneDecimal(float value) {
    // The longest finite float in this form takes 42 characters: a sign, 39 digits, the point and
    // one decimal. The buffer holds any result, so the error code is not consulted.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    // std::to_chars writes no terminating zero, so the length comes from the end pointer.
    return std::string(buffer, result.ptr);
}

// Values of 1.5 and 20 give "(1.5, 20.0)".
std::string vector(platform::Vec2 v) {
    return "(" + oneDecimal(v.x) + ", " + oneDecimal(v.y) + ")";
}

}  // namespace

void Statspanelcontroller::update() {
    platform::GameObject* shown = subject.get();
    if (shown) {
        // The three checks are independent rather than exclusive. On a subject carrying several of
        // these behaviours, each match rewrites the text and the last one stays visible.
        if (const auto* player = shown->getComponent<player::Playercontroller>()) {
            Maxacc = player->maxaccelleration;
            Termvel = player->terminalvelocity;
            Gravity = player->gravity;
            // Without a rigid body the previous velocity stays in the field and is shown again.
            if (const auto* body = shown->getComponent<platform::Rigidbody>()) {
                Velocity = body->velocity();
            }
            // Rounded here because number() does not limit the decimals itself: 1.26 is kept and
            // shown as 1.3.
            Airres = platform::roundToStep(player->airresistance, kTenths);
            Health = player->health;
            Power = platform::roundToStep(player->energy, kTenths);
            Timescale = platform::roundToStep(time().timeScale, kHundredths);
            entertext(kPlayer);
        }
        if (const auto* planes = shown->getComponent<enemies::Planecontrol>()) {
            Maxaccrange = planes->maxaccelerationrange;
            Termvelrange = planes->terminalvelocityrange;
            Gravrange = planes->gravityrange;
            entertext(kEnemyPlane);
        }
        if (const auto* missiles = shown->getComponent<enemies::Missilecontrol>()) {
            Maxacc = missiles->maxaccelleration;
            Termvel = missiles->terminalvelocity;
            Gravity = missiles->gravity;
            entertext(kEnemyMissile);
        }
    }
    // Done outside the subject check, so a panel without a subject still gets the current font.
    if (const auto* fonts = localization::Fontcontroller::on(fontcontroller)) {
        if (textbody) fonts->applyCurrentFont(*textbody);
    }
}

void Statspanelcontroller::entertext(std::string_view kind) {
    if (!textbody) return;
    // Read on each call, so a language change shows the next time the text is written. The
    // comparison is exact: anything but "en", an empty value included, selects Chinese.
    const bool english = shared::read(prefs(), shared::keys::language) == "en";
    if (kind == kPlayer) {
        textbody->text = playerText(english);
    } else if (kind == kEnemyPlane) {
        textbody->text = enemyPlaneText(english);
    } else if (kind == kEnemyMissile) {
        textbody->text = enemyMissileText(english);
    }
}

// Both languages list the same values in the same order, so a line added to one belongs in the
// other too. Velocity goes through vector() with one decimal; the remaining values go through
// number().
std::string Statspanelcontroller::playerText(bool english) const {
    if (english) {
        return "Player: \nMaxacc: " + number(Maxacc) + "\nTermvel: " + number(Termvel) +
               "\nGravity: " + number(Gravity) + "\nVel: " + vector(Velocity) +
               "\nAirres: " + number(Airres) + "\nHealth: " + number(Health) +
               "\nPower: " + number(Power) + "\nTime: " + number(Timescale) + "\n";
    }
    return "玩家： \n最大推力：" + number(Maxacc) + "\n終端速度：" + number(Termvel) +
           "\n地心引力：" + number(Gravity) + "\n速度：" + vector(Velocity) + "\n空氣阻力：" +
           number(Airres) + "\n血量：" + number(Health) + "\n能量：" + number(Power) + "\n時間：" +
           number(Timescale) + "\n";
}

// Each range is printed as a pair, lower end first, on a line below its label.
std::string Statspanelcontroller::enemyPlaneText(bool english) const {
    if (english) {
        return "Enemy Plane: \nMaxacc Range: \n" + vector(Maxaccrange) + "\nTermvel Range: \n" +
               vector(Termvelrange) + "\nGravity Range: \n" + vector(Gravrange) + "\n";
    }
    return "敵人飛機：\n最大推力範圍：\n" + vector(Maxaccrange) + "\n終端速度範圍：\n" +
           vector(Termvelrange) + "\n地心引力範圍：\n" + vector(Gravrange) + "\n";
}

// Uses the same three fields as the player's text, so it is right only after the missile branch of
// update() has filled them.
std::string Statspanelcontroller::enemyMissileText(bool english) const {
    if (english) {
        return "Enemy Missile: \nMaxacc: " + number(Maxacc) + "\nTermvel: " + number(Termvel) +
               "\nGravity: " + number(Gravity) + "\n";
    }
    return "敵人飛彈：\n最大推力：" + number(Maxacc) + "\n終端速度：" + number(Termvel) +
           "\n地心引力：" + number(Gravity) + "\n";
}

// Reports the copied fields, not the subject's live values, so they are as old as the last
// update() that found a matching behaviour.
void Statspanelcontroller::describe(platform::Description& out) const {
    out.field("subject", subject.get());
    out.field("Maxacc", Maxacc);
    out.field("Termvel", Termvel);
    out.field("Gravity", Gravity);
    out.field("Airres", Airres);
    out.field("Health", Health);
    out.field("Power", Power);
    out.field("Timescale", Timescale);
    out.field("Maxaccrange", Maxaccrange);
    out.field("Termvelrange", Termvelrange);
    out.field("Gravrange", Gravrange);
    out.field("Velocity", Velocity);
    out.field("textbody", textbody ? &textbody->gameObject() : nullptr);
    out.field("fontcontroller", fontcontroller.get());
}

}  // namespace creative

// A text panel of the creative screen that shows, every frame, the live flight
// values of its subject: the player's plane, the enemy-plane spawner or the
// missile spawner, recognised by the behaviour it carries, in a fixed labelled
// layout in English (language "en") or Chinese (any other language). A subject
// with none of the three leaves the text as it was; the font follows the
// language either way.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace creative {

class Statspanelcontroller : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Statspanelcontroller)

    static constexpr std::string_view kPlayer = "Player";
    static constexpr std::string_view kEnemyPlane = "Enemy Plane";
    static constexpr std::string_view kEnemyMissile = "Enemy Missile";

    platform::Ref<platform::GameObject> subject;
    // The values of the last frame the subject was read.
    float Maxacc = 0.0f;
    float Termvel = 0.0f;
    float Gravity = 0.0f;
    // Air resistance and energy on a grid of tenths, the time scale of hundredths.
    float Airres = 0.0f;
    float Health = 0.0f;
    float Power = 0.0f;
    float Timescale = 0.0f;
    // (lower end, upper end) of the enemy planes' ranges.
    platform::Vec2 Maxaccrange;
    platform::Vec2 Termvelrange;
    platform::Vec2 Gravrange;
    platform::Vec2 Velocity;
    platform::Ref<platform::Text> textbody;
    // Carries the scene's Fontcontroller.
    platform::Ref<platform::GameObject> fontcontroller;

    void update() override;
    // Writes the panel for the subject kind named (kPlayer, kEnemyPlane or
    // kEnemyMissile) from the fields; any other name changes nothing.
    void entertext(std::string_view kind);

    void describe(platform::Description& out) const override;

  private:
    std::string playerText(bool english) const;
    std::string enemyPlaneText(bool english) const;
    std::string enemyMissileText(bool english) const;
};

}  // namespace creative

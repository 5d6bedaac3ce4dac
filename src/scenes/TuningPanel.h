// The creative screen's tuning panel: the nine slider groups with their bound
// fields and titles under three headings (the player's plane, the homing
// missiles, the enemy planes) in a scrolling list, the settings string field
// with its copy and paste buttons, a reset of every group to its defaults and
// a close button for the scene to bind. Built hidden.
#pragma once

#include "creative/TuningSliders.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

namespace scenes {

struct TuningPanel {
    platform::GameObject* panel;
    platform::Button* close;
    creative::Maxacc* maxacc;
    creative::Termvel* termvel;
    creative::Gravity* gravity;
    creative::MissileMaxacc* missileMaxacc;
    creative::MissileTermvel* missileTermvel;
    creative::MissileGravity* missileGravity;
    creative::PlaneMaxacc* planeMaxacc;
    creative::PlaneTermvel* planeTermvel;
    creative::PlaneGravity* planeGravity;
};

TuningPanel buildTuningPanel(platform::Scene& scene, platform::GameObject& canvas);

}  // namespace scenes

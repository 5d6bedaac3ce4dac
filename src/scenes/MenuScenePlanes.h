// The menu's plane corner: the simple plane picker and the new-plane event
// panel, both on the main panel and both wired to the menu's shop so its
// entries and the plane in use stay in step.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "progression/NewShop.h"

namespace scenes {

// The picker's arrows step through the first three planes and choose the one
// reached when it is owned; the label between them names the plane in use.
void buildPlanePicker(platform::Scene& scene, platform::GameObject& main,
                      platform::Ref<progression::NewShop> shop);
// The event panel: the countdown to the event, then its receive button, which
// marks "red phoenix" received and has the shop grant it.
void buildNewPlaneEvent(platform::Scene& scene, platform::GameObject& main,
                        platform::Ref<progression::NewShop> shop);

}  // namespace scenes

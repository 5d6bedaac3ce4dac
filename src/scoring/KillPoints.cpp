/*
 * Copies the popup template under the layer and hands the copy its place, camera, canvas and text;
 * the copy then moves, fades and destroys itself.
 */
#include "scoring/KillPoints.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "scoring/PointsPopup.h"

namespace scoring {

void KillPoints::pop(int points, platform::Vec2 where) {
    if (points <= 0) return;
    auto* canvas = layer ? layer->getComponent<platform::Canvas>() : nullptr;
    if (!popupprefab || !canvas || !camera) {
        if (!warned_) {
            warned_ = true;
            platform::Log::warning("KillPoints on \"" + gameObject().name +
                                   "\": needs a popup template, a canvas and a camera; kills "
                                   "show no points");
        }
        return;
    }
    platform::GameObject& copy = scene().instantiate(popupprefab, {}, 0.0f, layer.get());
    auto* popup = copy.getComponent<PointsPopup>();
    if (!popup) return;
    // Filled in straight after the copy is made: the popup's start() and lateUpdate() need the
    // camera and canvas to place it, and lateUpdate() destroys a popup that lacks either.
    popup->where = where;
    popup->camera = camera;
    popup->canvas = canvas;
    if (popup->text) popup->text->text = "+" + std::to_string(points);
}

}  // namespace scoring

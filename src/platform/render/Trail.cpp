/*
 * Keeps a time-ordered list of world positions and turns it into a strip of coloured quads. Each
 * late update drops expired points from the front and may append the object's position at the
 * back. Drawing walks the list backwards into a reused screen-space buffer, then emits one pair of
 * edge vertices per sample. It reads the newest point without checking, so drawable() must have
 * returned true first.
 */
#include "platform/render/Trail.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/WorldView.h"

namespace platform {

namespace {

Vec2 screenPoint(const WorldView& view, Vec2 world) {
    const SDL_FPoint pixel = view.toScreen(world);
    return {pixel.x, pixel.y};
}

}  // namespace

// Points are stored in order of birth, so the expired ones form a prefix; if none is alive, the
// whole list goes.
void Trail::forgetExpired(double now) {
    const auto alive = std::find_if(points_.begin(), points_.end(),
                                    [&](const Point& p) { return now - p.born < time; });
    points_.erase(points_.begin(), alive);
}

void Trail::lateUpdate() {
    const double now = scene().time().time;
    forgetExpired(now);
    // Tested after expiry, so a trail that has stopped emitting still fades away.
    if (!emitting) return;
    const Vec2 here = gameObject().transform().position().xy();
    // Measured from the last recorded point, not the last frame, so slow movement adds up until it
    // earns a point.
    if (points_.empty() || (here - points_.back().position).length() >= minVertexDistance) {
        points_.push_back({here, now});
    }
}

bool Trail::drawable() const {
    return enabled && gameObject().activeInHierarchy() && !points_.empty();
}

void Trail::draw(WorldView& view) {
    // Age is divided by `time` below; this form also rejects NaN.
    if (!(time > 0.0f)) return;
    const double now = view.gameTime();
    samples_.clear();
    const Vec2 head = gameObject().transform().position().xy();
    // Joins the ribbon to the object between recordings; skipped when it would duplicate the
    // newest point.
    if (emitting && head != points_.back().position) {
        samples_.push_back({screenPoint(view, head), 0.0f});
    }
    for (auto p = points_.rbegin(); p != points_.rend(); ++p) {
        samples_.push_back({screenPoint(view, p->position), static_cast<float>(now - p->born)});
    }
    const std::size_t count = samples_.size();
    if (count < 2) return;

    DrawBatch& batch = view.batch();
    // Plain colour: cheaper than a texture, and a ribbon has no picture.
    batch.startStrip(nullptr);
    Vec2 normal;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 here = samples_[i].screen;
        // The direction through both neighbours smooths the joins; a point on
        // top of its neighbours keeps the last good direction.
        const Vec2 along =
            samples_[std::min(i + 1, count - 1)].screen - samples_[i > 0 ? i - 1 : 0].screen;
        const float length = std::hypot(along.x, along.y);
        if (length > 1e-4f) normal = {-along.y / length, along.x / length};
        const float t = std::clamp(samples_[i].age / time, 0.0f, 1.0f);
        // With widths 0.2 and 0, t = 0.25 gives a width of 0.15, so 7.5 pixels each side at 100
        // pixels per unit.
        const float halfWidth =
            0.5f * view.pixelsPerUnit() * (startWidth + (endWidth - startWidth) * t);
        batch.addStripPair({here.x + normal.x * halfWidth, here.y + normal.y * halfWidth},
                           {here.x - normal.x * halfWidth, here.y - normal.y * halfWidth},
                           toSdlColor(gradient.evaluate(t)));
    }
}

void Trail::describe(Description& out) const {
    out.field("emitting", emitting);
    out.field("time", time);
}

void Trail::onAttach() {
    DrawableRegistry::add(scene(), *this);
}

void Trail::onDetach() {
    DrawableRegistry::remove(scene(), *this);
}

}  // namespace platform

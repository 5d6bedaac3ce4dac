/*
 * Walks every fixture of every body in a Box2D world, turns its shape into a closed run of screen
 * points and strokes that run with one SDL line call. The world is only read, but the renderer's
 * draw colour is left changed. Dimming works through alpha, so it shows only under the draw blend
 * mode the caller has set.
 */
#include "platform/render/PhysicsDebugView.h"

#include <SDL.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

namespace platform {

namespace {
constexpr int kCircleSegments = 24;
}

void drawPhysicsOutlines(SDL_Renderer* renderer, const b2World& world, const DebugCamera& camera,
                         int widthPx, int heightPx) {
    // Half the height covers halfHeight units, so 720 pixels at 8 units give 45 pixels per unit.
    // The same scale serves x, which keeps circles round; halfHeight must not be zero.
    const float pixelsPerUnit = heightPx / (2.0f * camera.halfHeight);
    auto toScreen = [&](b2Vec2 p) {
        return SDL_FPoint{widthPx * 0.5f + (p.x - camera.centre.x) * pixelsPerUnit,
                          heightPx * 0.5f - (p.y - camera.centre.y) * pixelsPerUnit};
    };
    std::vector<SDL_FPoint> points;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        const b2Transform& xf = body->GetTransform();
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            // A fixture whose mask is zero is dimmed like one on a disabled body.
            const Uint8 alpha = body->IsEnabled() && f->GetFilterData().maskBits ? 255 : 80;
            if (f->IsSensor()) {
                SDL_SetRenderDrawColor(renderer, 255, 220, 60, alpha);
            } else {
                SDL_SetRenderDrawColor(renderer, 240, 240, 240, alpha);
            }
            points.clear();
            if (f->GetType() == b2Shape::e_circle) {
                const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
                const b2Vec2 c = b2Mul(xf, circle->m_p);
                // The inclusive bound repeats the first point to close the ring: 25 points for 24
                // segments.
                for (int i = 0; i <= kCircleSegments; ++i) {
                    const float a = 2.0f * b2_pi * i / kCircleSegments;
                    points.push_back(toScreen(c + b2Vec2(circle->m_radius * std::cos(a),
                                                         circle->m_radius * std::sin(a))));
                }
            } else if (f->GetType() == b2Shape::e_polygon) {
                const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
                for (int i = 0; i <= polygon->m_count; ++i) {
                    points.push_back(
                        toScreen(b2Mul(xf, polygon->m_vertices[i % polygon->m_count])));
                }
            }
            // Edge and chain shapes add no points and are skipped here.
            if (!points.empty()) {
                SDL_RenderDrawLinesF(renderer, points.data(), static_cast<int>(points.size()));
            }
        }
    }
}

}  // namespace platform

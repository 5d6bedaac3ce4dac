#include "scenes/EnemyEdge.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Shape.h"
#include "scenes/CollisionLayers.h"

namespace scenes {

namespace {
// Deeper than the fastest plane moves in one physics step (11 units per
// second at 60 steps), so the bounce comes before the solid face is reached.
constexpr float kEdgeDepth = 0.5f;
}  // namespace

void addEnemyEdge(platform::GameObject& boundary, platform::Vec2 size, float face) {
    const platform::Vec2 offset{0.0f, face * (size.y + kEdgeDepth) / 2.0f};
    boundary.addComponent<platform::Shape>(platform::ShapeDef::box({size.x, kEdgeDepth}, offset),
                                           true, layers::enemyEdgeMaterial());
}

}  // namespace scenes

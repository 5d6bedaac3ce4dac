// The off-screen indicators: the on-screen verdict with its edges, the marker
// clamped into the inset screen, and the plane arrow's radar, size and aim.
#include <gtest/gtest.h>

#include <optional>

#include "enemies/EnemyWorld.h"
#include "enemies/MissileIndicator.h"
#include "enemies/PlaneIndicator.h"
#include "enemies/Threat.h"
#include "platform/engine/Engine.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;
using testing_support::EnemyWorld;

namespace {

// A plane or a jeep as the arrow sees it.
class FakeThreat : public enemies::Threat {
  public:
    SKYLULL_COMPONENT(FakeThreat)
    std::optional<float> buffer;
    // Reported as it stands, independent of where the objects are, so a row can claim a distance
    // that its positions do not have.
    float distance = 0.0f;
    // An empty optional means that the threat has no inset to hand over, and the arrow then keeps
    // its own.
    std::optional<float> handedIndicatorBuffer() const override { return buffer; }
    float radarDistance() const override { return distance; }
};

}  // namespace

// Checks two separate results for each position: the verdict, which uses the full screen with its
// edges included, and the marker's place, which uses the screen shrunk by the buffer on every
// side.
TEST(MissileIndicator, EdgesCountAsOnScreenAndTheMarkerIsClampedIntoTheInsetScreen) {
    // Bounds around the plane at the origin: x within ±8 × 16/9, y within ±8.
    const float right = 8.0f * 1280 / 720;
    const float buffer = 0.5f;
    struct Case {
        const char* what;
        Vec2 missile;
        bool onscreen;
        Vec2 marker;
    };
    // The right bound is 8 × 1280 / 720, about 14.22, so the inset ends at about 13.72 across and
    // 7.5 up. A missile at (100, 50) is clamped on both axes to (13.72, 7.5), while one at (3, 50)
    // keeps its x of 3.
    const Case cases[] = {
        {"on the left edge", {-right, 0.0f}, true, {-right + buffer, 0.0f}},
        {"on the top edge", {0.0f, 8.0f}, true, {0.0f, 8.0f - buffer}},
        {"inside", {2.0f, -3.0f}, true, {2.0f, -3.0f}},
        {"just past the right edge", {right + 0.01f, 0.0f}, false, {right - buffer, 0.0f}},
        {"far above", {3.0f, 50.0f}, false, {3.0f, 8.0f - buffer}},
        {"far above and right", {100.0f, 50.0f}, false, {right - buffer, 8.0f - buffer}},
        {"far below and left", {-100.0f, -50.0f}, false, {-right + buffer, -8.0f + buffer}},
    };
    for (const Case& c : cases) {
        EnemyWorld w;
        auto& pc = w.plane("Player", {0.0f, 0.0f});
        pc.smokeying = true;  // a missile inside the plane passes through
        // No pull and no gravity; only the position matters to this test.
        auto& m = w.missile(c.missile, pc, {0.0f, 9.5f, 0.0f});
        m.indicatorbuffer = buffer;
        w.frames(1);  // no physics step yet: the missile is where it was put
        auto& marker = *m.gameObject().getComponentInChildren<enemies::MissileIndicator>();
        EXPECT_EQ(m.onscreen, c.onscreen) << c.what;
        // The marker shows exactly when the missile is off screen, but its position is clamped
        // either way: on the left edge it is hidden and still moved in by the buffer.
        EXPECT_EQ(marker.spriterenderer->enabled, !c.onscreen) << c.what;
        EXPECT_FLOAT_EQ(marker.indicatorbuffer, buffer) << c.what;
        EXPECT_NEAR(marker.position.x, c.marker.x, 1e-5f) << c.what;
        EXPECT_NEAR(marker.position.y, c.marker.y, 1e-5f) << c.what;
        // The position field and the object's transform must agree, or the marker would be drawn
        // somewhere other than where it was computed.
        const Vec3 placed = marker.gameObject().transform().position();
        EXPECT_NEAR(placed.x, marker.position.x, 1e-5f) << c.what;
        EXPECT_NEAR(placed.y, marker.position.y, 1e-5f) << c.what;
        EXPECT_EQ(placed.z, 0.0f) << c.what;
    }
}

TEST(PlaneIndicator, ArrowShowsOffScreenWithinRadarRangeGrowingAndPointingAtTheThreat) {
    // A screen 2 units each way up and down (about 3.6 left and right).
    struct Case {
        const char* what;
        Vec2 threat;
        float distance;
        std::optional<float> handed;
        bool onscreen;
        bool shown;
        float arrowScale;
        float buffer;
    };
    // With the arrow's scale of 2, a threat 5 units away gives 2 / 5 = 0.4, so a nearer threat
    // gets a bigger arrow. A distance of 0 gives the full 2.0 rather than a division by zero. Rows
    // where the arrow stays hidden expect 1.0, the scale the object started with.
    const Case cases[] = {
        {"5 units right", {5.0f, 0.0f}, 5.0f, 0.5f, false, true, 0.4f, 0.5f},
        {"5 units below", {0.0f, -5.0f}, 5.0f, 0.5f, false, true, 0.4f, 0.5f},
        {"beyond the radar", {12.0f, 0.0f}, 12.0f, 0.5f, false, false, 1.0f, 0.5f},
        {"on screen", {1.0f, 1.0f}, 1.4f, 0.5f, true, false, 1.0f, 0.5f},
        {"a jeep keeps the arrow's own inset",
         {5.0f, 0.0f},
         5.0f,
         std::nullopt,
         false,
         true,
         0.4f,
         0.3f},
        {"a distance not measured yet", {5.0f, 0.0f}, 0.0f, 0.5f, false, true, 2.0f, 0.5f},
    };
    for (const Case& c : cases) {
        EnemyWorld w;
        auto& pc = w.plane("Player", {0.0f, 0.0f}, 2.0f);
        GameObject& plane = w.scene().createObject("Enemy");
        plane.transform().setPosition(c.threat);
        auto& threat = plane.addComponent<FakeThreat>();
        threat.player = pc.gameObject();
        threat.buffer = c.handed;
        threat.distance = c.distance;
        GameObject& arrowObject = w.scene().createObject("Arrow", &plane);
        auto& sprite = arrowObject.addComponent<SpriteRenderer>("marker/radar arrow");
        // Starts switched off, so the rows that expect an arrow prove that the indicator turns it
        // on.
        sprite.enabled = false;
        auto& arrow = arrowObject.addComponent<enemies::PlaneIndicator>();
        arrow.target = plane;
        arrow.spriterenderer = sprite;
        arrow.scale = 2.0f;
        // Differs from the 0.5 that the threats hand over, so the result tells which of the two
        // insets was used.
        arrow.indicatorbuffer = 0.3f;
        w.frames(1);

        EXPECT_EQ(threat.onscreen, c.onscreen) << c.what;
        EXPECT_EQ(sprite.enabled, c.shown) << c.what;
        EXPECT_FLOAT_EQ(arrow.indicatorbuffer, c.buffer) << c.what;
        EXPECT_FLOAT_EQ(arrow.distancetoplayer, c.distance) << c.what;
        const Transform& t = arrowObject.transform();
        EXPECT_NEAR(t.localScale().x, c.arrowScale, 1e-6f) << c.what;
        EXPECT_NEAR(t.localScale().y, c.arrowScale, 1e-6f) << c.what;
        if (c.shown) {
            // The aim is taken from where the arrow ended up to the threat, not from the player.
            // It is checked only while the arrow shows.
            const Vec2 toThreat = c.threat - t.position().xy();
            const Vec2 aim = toThreat * (1.0f / toThreat.length());
            EXPECT_NEAR(t.right().x, aim.x, 1e-5f) << c.what;
            EXPECT_NEAR(t.right().y, aim.y, 1e-5f) << c.what;
        }
    }
}

// The stray object has no Threat component, so both indicators on the marker must warn by name and
// do nothing more, even over several frames.
TEST(Indicators, ATargetWithoutAThreatIsReportedAndLeftAlone) {
    EnemyWorld w;
    auto& pc = w.plane("Player", {0.0f, 0.0f});
    GameObject& stray = w.scene().createObject("Stray");
    stray.transform().setPosition(Vec2{50.0f, 0.0f});
    GameObject& markerObject = w.scene().createObject("Marker", &stray);
    auto& marker = markerObject.addComponent<enemies::MissileIndicator>();
    marker.target = stray;
    marker.player = pc.gameObject();
    auto& arrow = markerObject.addComponent<enemies::PlaneIndicator>();
    arrow.target = stray;
    arrow.player = pc.gameObject();
    w.frames(3);
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "MissileIndicator on \"Marker\""));
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "PlaneIndicator on \"Marker\""));
    // As a child with no offset the marker sits on its parent. An indicator that carried on would
    // have pulled it back to the screen's edge, far short of x = 50.
    EXPECT_EQ(markerObject.transform().position().xy(), (Vec2{50.0f, 0.0f}));
}

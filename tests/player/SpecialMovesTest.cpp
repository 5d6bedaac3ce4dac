// The power button's moves and the gun on a real body and real templates:
// what each move makes and spends, the spike's brake, the shotgun's recoil,
// the pulse's flag, the smoke's colours, the katana's slow-motion stretch and
// the gun's cooldown.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/engine/Engine.h"
#include "player/MovesWorld.h"

using namespace platform;
using testing_support::MovesWorld;

namespace {

struct Move {
    const char* plane;
    const char* skin;
    const char* makes;  // the copy it leaves in the scene, or nothing
    int copies;
    bool spends;
};

const Move kMoves[] = {
    {"boost", "boost", nullptr, 0, true},
    {"spike", "spike", "Spiketip(Clone)", 1, true},
    {"pulse", "pulse", "Pulse(Clone)", 1, true},
    {"pulse", "jack-o-pulse", "JackPulse(Clone)", 1, true},
    {"shotgun", "shotgun", "Pellet(Clone)", 5, true},
    {"smokey", "smokey", "Smoke(Clone)", 1, true},
    {"katana", "katana", "Swords(Clone)", 1, true},
    {"katana", "death katana", "Scythes(Clone)", 1, true},
    {"zappy", "zappy", "Zap(Clone)", 1, true},
    {"zappy", "frankenstine zappy", "FrankenZap(Clone)", 1, true},
    // The lightning comes only with its two skins; without one nothing is spent.
    {"zappy", "boost", nullptr, 0, false},
    {"ice dragon", "ice dragon", "Ice(Clone)", 1, true},
    {"red phoenix", "red phoenix", nullptr, 0, true},
    {"glider", "boost", nullptr, 0, false},
};

}  // namespace

TEST(SpecialMoves, EachPlaneMakesItsObjectAndSpendsTheBar) {
    for (const Move& m : kMoves) {
        MovesWorld w;
        w.fly(m.plane, m.skin);
        w.pc().energyrecovery = 0.0f;
        w.pc().specialmove();
        SCOPED_TRACE(std::string(m.plane) + " / " + m.skin);
        const std::string plane = m.plane;
        EXPECT_EQ(w.boostTrail(), plane == "boost" || plane == "spike");
        w.frames(1);
        EXPECT_FLOAT_EQ(w.pc().energy, m.spends ? 0.0f : 100.0f);
        if (m.makes) {
            EXPECT_EQ(w.alive(m.makes), m.copies);
        }
    }
}

TEST(SpecialMoves, WithTooLittleEnergyNoMoveDoesAnything) {
    for (const Move& m : kMoves) {
        MovesWorld w;
        w.fly(m.plane, m.skin);
        w.pc().energyrecovery = 0.0f;
        w.pc().energy = 99.9f;
        const Color before = w.pc().gameObject().getComponent<SpriteRenderer>()->color;
        const std::size_t objects = w.scene().objects().size();
        w.pc().specialmove();
        w.frames(3);
        SCOPED_TRACE(std::string(m.plane) + " / " + m.skin);
        EXPECT_FLOAT_EQ(w.pc().energy, 99.9f);
        EXPECT_EQ(w.scene().objects().size(), objects);
        EXPECT_FLOAT_EQ(w.body().velocity().x, 0.0f);
        EXPECT_FALSE(w.pc().spiking || w.pc().pulsing || w.pc().smokeying);
        EXPECT_FALSE(w.boostTrail());
        EXPECT_EQ(w.pc().gameObject().getComponent<SpriteRenderer>()->color.a, before.a);
        EXPECT_FALSE(
            w.pc().RedPhoenixParticleSystem->getComponent<player::FlameTrails>()->IsFlaming);
    }
}

TEST(SpecialMoves, AMoveThatHappensIsHeardAndOneThatDoesNotIsSilent) {
    for (float energy : {100.0f, 99.9f}) {
        MovesWorld w;
        w.fly("spike", "spike");
        w.pc().energyrecovery = 0.0f;
        w.pc().energy = energy;
        auto& mixer = w.world.engine.audio().mixer();
        const int before = mixer.activeVoiceCount();
        w.pc().specialmove();
        EXPECT_EQ(mixer.activeVoiceCount(), before + (energy >= 100.0f ? 1 : 0)) << energy;
    }
    // And every shot of the gun.
    MovesWorld w;
    auto& mixer = w.world.engine.audio().mixer();
    const int before = mixer.activeVoiceCount();
    w.pc().firebullet(Color{1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(mixer.activeVoiceCount(), before + 1);
}

TEST(SpecialMoves, TheSpikeBrakeIsTheSmallerOfItsPushAndTheSpeedLeft) {
    // Nose along +x, mass 1: the dash adds 20. Whatever speed is left at the
    // end (20, or 5 after something slowed the plane), the brake stops it dead
    // and never sends it backwards.
    for (float left : {20.0f, 5.0f}) {
        MovesWorld w;
        w.fly("spike", "spike");
        w.pc().specialmove();
        w.frames(2);
        EXPECT_TRUE(w.pc().spiking);
        EXPECT_NEAR(w.body().velocity().x, 20.0f, 1e-3f);
        EXPECT_EQ(w.alive("Spiketip(Clone)"), 1);
        w.body().setVelocity({left, 0.0f});
        w.frames(14);
        SCOPED_TRACE(left);
        EXPECT_FALSE(w.pc().spiking);
        EXPECT_NEAR(w.body().velocity().x, 0.0f, 1e-3f);
        EXPECT_EQ(w.alive("Spiketip(Clone)"), 0);
    }
}

TEST(SpecialMoves, TheShotgunStopsThePlaneRecoilsAndFansFivePellets) {
    MovesWorld w;
    w.fly("shotgun", "shotgun");
    w.pc().shotgunBulletColor = Color{1.0f, 0.5f, 0.0f, 1.0f};
    w.body().setVelocity({10.0f, 3.0f});
    w.pc().specialmove();
    // From a standstill, backwards: the old velocity is gone.
    EXPECT_NEAR(w.body().velocity().x, -5.0f, 1e-4f);
    EXPECT_NEAR(w.body().velocity().y, 0.0f, 1e-4f);
    std::vector<float> offsets;
    for (const auto& o : w.scene().objects()) {
        if (o->name != "Pellet(Clone)") continue;
        const auto* b = o->getComponent<player::bulletbehaviour>();
        EXPECT_EQ(b->owner.get(), &w.pc().gameObject());
        EXPECT_FLOAT_EQ(o->getComponent<SpriteRenderer>()->color.g, 0.5f);
        offsets.push_back(b->directionOffset);
    }
    EXPECT_EQ(offsets, (std::vector<float>{-20.0f, -10.0f, 0.0f, 10.0f, 20.0f}));
    EXPECT_EQ(w.pc().bullet->name, "Pellet(Clone)");
}

TEST(SpecialMoves, OnlyAGrownSphereEndsThePulse) {
    struct Case {
        const char* skin;
        float growthspeed;
        bool endsPulse;
    };
    // A skin without a sphere, and a sphere that never grows, leave the flag
    // set; a sphere that grows past full size clears it and goes.
    for (const Case& c :
         {Case{"boost", 6.0f, false}, Case{"pulse", 0.0f, false}, Case{"pulse", 6.0f, true}}) {
        MovesWorld w;
        w.fly("pulse", c.skin);
        w.pc().pulsesphereprefab =
            testing_support::sphereRecipe<player::pulsesphere>("Pulse", c.growthspeed);
        w.pc().specialmove();
        EXPECT_TRUE(w.pc().pulsing);
        w.frames(60);
        SCOPED_TRACE(std::string(c.skin) + " " + std::to_string(c.growthspeed));
        EXPECT_EQ(w.pc().pulsing, !c.endsPulse);
        EXPECT_EQ(w.alive("Pulse(Clone)"), c.skin == std::string("pulse") && !c.endsPulse);
    }
}

TEST(SpecialMoves, TheSmokeHidesThePlaneForTwoSecondsThenRestoresTheNormalColour) {
    MovesWorld w;
    w.fly("smokey", "phantom smokey");
    GameObject& normal = w.scene().createObject("NormalTrails", &w.pc().gameObject());
    GameObject& phantom = w.scene().createObject("PhantomTrails", &w.pc().gameObject());
    phantom.setActive(false);
    w.pc().normalTrails = normal;
    w.pc().smokey1Trails = phantom;
    w.pc().NormalColor = Color{1.0f, 1.0f, 1.0f, 1.0f};
    w.pc().SmokeyingColor = Color{1.0f, 1.0f, 1.0f, 0.3f};
    auto& sprite = *w.pc().gameObject().getComponent<SpriteRenderer>();
    sprite.color = Color{1.0f, 0.0f, 0.0f, 1.0f};
    w.pc().specialmove();
    w.frames(60);
    EXPECT_TRUE(w.pc().smokeying);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.3f);
    EXPECT_FALSE(normal.activeSelf());
    EXPECT_TRUE(phantom.activeSelf());
    w.frames(70);
    EXPECT_FALSE(w.pc().smokeying);
    // The normal colour, not the red it had before.
    EXPECT_FLOAT_EQ(sprite.color.g, 1.0f);
    EXPECT_FLOAT_EQ(sprite.color.a, 1.0f);
    EXPECT_TRUE(normal.activeSelf());
    EXPECT_FALSE(phantom.activeSelf());
}

TEST(SpecialMoves, TheKatanaStaysATenthOfASecondOverTheTimeScaleOfGameTime) {
    // A frame of 1/60 s real time holds s/60 of game time. The swords stay
    // 0.1 / s of game time (6 / s^2 frames), then fade for 0.03 / s.
    for (float s : {1.0f, 0.5f}) {
        MovesWorld w;
        w.fly("katana", "katana");
        w.world.engine.time().timeScale = s;
        w.pc().specialmove();
        w.frames(1);
        ASSERT_EQ(w.alive("Swords(Clone)"), 1);
        const Ref<Animator> looks = w.scene().find("Swords(Clone)")->getComponent<Animator>();
        EXPECT_TRUE(looks->triggerSet("Enter normal"));
        const int stay = static_cast<int>(std::lround(6.0f / (s * s)));
        const int fade = static_cast<int>(std::lround(1.8f / (s * s)));
        w.frames(stay - 2);
        SCOPED_TRACE(s);
        EXPECT_EQ(w.alive("Swords(Clone)"), 1);
        ASSERT_TRUE(looks);
        EXPECT_FALSE(looks->triggerSet("Exit animation"));
        // The exit comes within three frames, while the swords are still there.
        for (int frame = 0; frame < 3 && !looks->triggerSet("Exit animation"); ++frame) {
            w.frames(1);
            ASSERT_TRUE(looks) << "the swords went before their exit";
        }
        EXPECT_TRUE(looks->triggerSet("Exit animation"));
        w.frames(fade + 2);
        EXPECT_EQ(w.alive("Swords(Clone)"), 0);
    }
}

TEST(Gun, FiresOnTheFirstSteeringFrameWithNoCooldownAndThenEveryCooldownPlusAFrame) {
    struct Case {
        float cooldown;
        std::optional<int> firstShot;
        int gap;
    };
    // Frames of 1/60 s: a cooldown of 0.1 s fills in six steering frames, so
    // the shot comes on the seventh, and every seventh after it.
    for (const Case& c : {Case{0.0f, 0, 1}, Case{0.1f, 6, 7}}) {
        MovesWorld w;
        w.pc().bulletcooldown = c.cooldown;
        std::vector<int> shots;
        for (int frame = 0; frame < 30; ++frame) {
            const Ref<GameObject> last = w.pc().bullet;
            w.pc().firebullet(Color{1.0f, 1.0f, 1.0f, 1.0f});
            if (w.pc().bullet.get() != last.get()) shots.push_back(frame);
            w.frames(1);
        }
        SCOPED_TRACE(c.cooldown);
        ASSERT_GE(shots.size(), 2u);
        EXPECT_EQ(shots.front(), c.firstShot);
        for (std::size_t i = 1; i < shots.size(); ++i) {
            EXPECT_NEAR(shots[i] - shots[i - 1], c.gap, c.gap > 1 ? 1 : 0);
        }
    }
}

TEST(Gun, ABulletFliesAlongTheHeadingWithItsShootersVelocity) {
    MovesWorld w;
    w.pc().playerdir = 90.0f;
    w.body().setVelocity({4.0f, 0.0f});
    w.pc().firebullet(Color{1.0f, 1.0f, 1.0f, 1.0f});
    const Ref<GameObject> shot = w.pc().bullet;
    w.frames(2);
    auto& rb = *shot->getComponent<Rigidbody>();
    // Straight up at its own 10, and sideways with the plane.
    EXPECT_NEAR(rb.velocity().x, 4.0f, 1e-3f);
    EXPECT_NEAR(rb.velocity().y, 10.0f, 1e-3f);
    w.body().setVelocity({0.0f, 0.0f});
    w.frames(1);
    EXPECT_NEAR(rb.velocity().x, 0.0f, 1e-3f);
    // It lives its range (1 s of game time).
    w.frames(50);
    EXPECT_TRUE(shot);
    w.frames(12);
    EXPECT_FALSE(shot);
}

TEST(Gun, ABulletWhoseShooterIsGoneGoesToo) {
    MovesWorld w;
    w.pc().firebullet(Color{1.0f, 1.0f, 1.0f, 1.0f});
    const Ref<GameObject> shot = w.pc().bullet;
    w.frames(1);
    ASSERT_TRUE(shot);
    w.scene().destroy(w.pc().gameObject());
    w.frames(2);
    EXPECT_FALSE(shot);
}

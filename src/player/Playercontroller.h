// The player's plane: reads the stick, turns the plane, drops the game into
// slow motion when the stick is let go, turns stick position into velocity
// with thrust, gravity and drag, recovers from hits and regains energy, and
// keeps the score read-out and the visible-area bounds up to date.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "platform/render/AnimationSet.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGradient.h"
#include "platform/render/Trail.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "scoring/PlayerView.h"

namespace player {

using platform::AnimationSetRef;
using platform::ClipRef;
using platform::Color;
using platform::ColorGradient;
using platform::GameObject;
using platform::Ref;
using platform::Vec2;

class Playercontroller : public platform::Behaviour, public scoring::PlayerView {
  public:
    SKYLULL_COMPONENT(Playercontroller)

    // Scene values.
    Ref<platform::Rigidbody> playerrb;
    Ref<platform::Camera> Maincamera;
    Ref<platform::Joystick> joystick;
    float maxaccelleration = 0.0f;
    float terminalvelocity = 0.0f;
    float gravity = 0.0f;
    Ref<platform::Animator> animator;
    float slowdownfactor = 0.0f;
    float damageslomolength = 2.0f;
    Ref<platform::Trail> trail;
    ColorGradient normalgradient;
    ColorGradient boostgradient;
    float energy = 100.0f;
    float health = 100.0f;
    float powerconsumption = 100.0f;
    float energyrecovery = 3.0f;
    Ref<GameObject> powerbutton;
    Ref<GameObject> pausebutton;
    Ref<GameObject> damageparticles;
    Ref<GameObject> snowTrails;
    Ref<GameObject> normalTrails;
    Ref<GameObject> shotgun1Trails;
    Ref<platform::Shape> frontcollider;
    Ref<platform::Shape> sidecollider;
    Ref<platform::Text> scoretext;
    Ref<platform::AudioSource> audiosource;
    ClipRef enterslomosound;
    ClipRef exitslomosound;
    Ref<GameObject> maincameragameobject;
    Ref<GameObject> Joystickposition;
    Color bulletColor{1.0f, 1.0f, 1.0f, 1.0f};
    AnimationSetRef boost, spike, pulse, spike1, shotgun, smokey, katana, zappy, boost1, zappy1,
        katana1, shotgun1, smokey1, spike2, pulse1, iceDragon, redPhoenix;
    float SlomoCoolDown = 1.0f;
    // The gun and the special moves.
    platform::TemplateRef bulletprefab;
    platform::TemplateRef shotgunbulletprefab;
    // Seconds of game time between standard shots.
    float bulletcooldown = 0.0f;
    Color shotgunBulletColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::TemplateRef spiketipprefab;
    platform::TemplateRef pulsesphereprefab;
    platform::TemplateRef pulsesphere1prefab;
    platform::TemplateRef smokeysmokeprefab;
    Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color SmokeyingColor{1.0f, 1.0f, 1.0f, 0.35f};
    Ref<GameObject> smokey1Trails;
    platform::TemplateRef katanaSwords;
    platform::TemplateRef KatanaScythes;
    // Where swords and lightning are created.
    Ref<GameObject> playerparent;
    platform::TemplateRef zapPrefab;
    platform::TemplateRef frankenstineZapPrefab;
    platform::TemplateRef iceSpherePrefab;
    // Carries the phoenix's FlameTrails.
    Ref<GameObject> RedPhoenixParticleSystem;
    // Heard on every shot of the gun and on every move that happens.
    ClipRef shotsound;
    ClipRef powersound;
    Ref<platform::UiImage> SlomoQuotaIndicator;
    // Damage and game over.
    float skyLimit = 0.0f;
    platform::TemplateRef explosionPrefab;
    Ref<GameObject> gameoverobjects;
    Ref<GameObject> gameUI;
    Ref<GameObject> healthbar;
    Ref<GameObject> energybar;
    Ref<GameObject> coincount;
    Ref<GameObject> coinspawn;
    Ref<GameObject> I18nTextmanager;
    Ref<GameObject> GameOverBanner;
    Ref<GameObject> pausemenu;
    Ref<GameObject> statsmenu;
    Ref<GameObject> Xval;
    Ref<GameObject> Yval;

    // Flight state, refreshed every frame.
    Vec2 joystickpos;
    Vec2 acceleration;
    float velocity = 0.0f;
    Vec2 resistance;
    float airresistance = 0.0f;
    float playerdir = 0.0f;
    float slomocounter = 1.0f;
    bool slomostate = false;
    bool powerbuttonactive = false;
    bool ispaused = false;
    int score = 0;
    float cameratopbound = 0.0f;
    float camerabottombound = 0.0f;
    float cameraleftbound = 0.0f;
    float camerarightbound = 0.0f;
    bool isControlling = false;
    float SlomoQuota = 0.0f;
    // Special-move states that enemy contacts read.
    bool smokeying = false;
    bool spiking = false;
    bool pulsing = false;
    bool gameovercoinsspawned = false;
    bool continuedGame = false;
    int oldScore = 0;
    bool bannerAdShown = false;
    bool isstats = false;
    // What the gun and the moves last made.
    Ref<GameObject> bullet;
    float bulletcooldowntimer = 0.0f;
    Ref<GameObject> spiketip;
    platform::Vec3 SpikeDirection;
    Ref<GameObject> pulsesphere;
    Ref<GameObject> swords;
    Ref<GameObject> iceSphere;

    void start() override;
    void update() override;

    static float Vector2tofloat(Vec2 vector2);
    // The animation set field of a skin's name; nothing for an unknown skin.
    AnimationSetRef* animationSetFor(std::string_view skin);
    void enterslomo();
    void exitslowmo();
    // The gun: fires on a steering frame once its cooldown has passed.
    void firebullet(Color color);
    // The power button: the move of the plane named by "Plane".
    void specialmove();
    void Boost(float magnitude);
    void Shotgun(float magnitude);
    void Pulse();
    void Zappy();
    void IceDragon();
    // The timed moves; their waits are game time (the katana's excepted).
    platform::Sequence Spike(float magnitude, float duration);
    platform::Sequence Smokey(float duration);
    platform::Sequence Katana(float duration);
    platform::Sequence RedPhoenix();
    // Two-player screen wrap (local multiplayer).
    void checkForWarp();

    // A hit: the game slows down and recovers over damageslomolength.
    void damageslomo() override;
    void selfDestruct();
    void Pause();
    void Resume();
    void reloadscene();
    void menuscene();
    void Showstats();
    void Closedsettings();
    void resetBannerAdShown();
    // Points for a kill, and coins into the player's money.
    void addscore(int add) override;
    void addmoney(int value);
    void onTriggerEnter(const platform::Contact& contact) override;

    // What the enemies and the scoring see.
    float currentHealth() const override { return health; }
    void takeDamage(float amount) override { health -= amount; }
    scoring::MoveStates moveStates() const override { return {smokeying, spiking, pulsing}; }
    int currentScore() const override { return score; }
    scoring::CameraBounds cameraBounds() const override {
        return {cameraleftbound, camerarightbound, camerabottombound, cameratopbound};
    }

    void describe(platform::Description& out) const override;

  private:
    void readStick();
    void steer(float h, float v);
    void release();
    void fly();
    void updateLooks();
    void chooseHitShape();
    void showScore();
    void updateCameraBounds();
    void chooseAnimationSet();
    void gameOverDisplay();
    // Hooks into the coin payout and the game-over banner.
    void payOutCoins(int count);
    void showGameOverBanner();
    void punishAboveSkyLimit();
    void explode();
    void showStats(bool shown);
    bool hasEnergyForMove() const;
    // A growing sphere on the plane, or nothing without a template.
    Ref<GameObject> placeSphere(const platform::TemplateRef& recipe);
};

}  // namespace player

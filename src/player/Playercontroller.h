// The player's plane, as the scenes, the enemies and the dumps know it. Each
// frame it reads the stick and drives its parts in order: the flight model,
// slow motion, the looks (trail, smoke, energy), the hit shape, the score
// read-out, the visible-area bounds and, once the health is below 0, the
// game-over flow. It takes the ground's and the sky limit's damage and, in
// local multiplayer, the other player's bullets. The fields of its parts are
// its own (FlightModel, SlowMotion, GameOverFlow, PauseMenu), under the names
// the game rules give them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
#include "platform/ui/FloatLabel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "player/FlightModel.h"
#include "player/GameOverFlow.h"
#include "player/MoveSet.h"
#include "player/PauseMenu.h"
#include "player/SlowMotion.h"
#include "progression/RewardedRun.h"
#include "scoring/PlayerView.h"
#include "shared/PlaneCatalogue.h"

namespace player {

using platform::AnimationSetRef;
using platform::ClipRef;
using platform::Color;
using platform::ColorGradient;
using platform::GameObject;
using platform::Ref;
using platform::Vec2;

class Playercontroller : public platform::Behaviour,
                         public scoring::PlayerView,
                         public progression::RewardedRun,
                         public FlightModel,
                         public SlowMotion,
                         public GameOverFlow,
                         public PauseMenu {
  public:
    SKYLULL_COMPONENT(Playercontroller)

    // Scene values.
    Ref<platform::Rigidbody> playerrb;
    Ref<platform::Camera> Maincamera;
    Ref<platform::Joystick> joystick;
    Ref<platform::Animator> animator;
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
    Ref<GameObject> maincameragameobject;
    Ref<GameObject> Joystickposition;
    Color bulletColor{1.0f, 1.0f, 1.0f, 1.0f};
    AnimationSetRef boost, spike, pulse, spike1, shotgun, smokey, katana, zappy, boost1, zappy1,
        katana1, shotgun1, smokey1, spike2, pulse1, iceDragon, redPhoenix;
    // The sets of skins the catalogue gained after those seventeen, in its order.
    std::vector<AnimationSetRef> laterSkins;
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
    // Damage: above this height in "Arcade" the plane is hurt and pushed down.
    float skyLimit = 0.0f;
    platform::TemplateRef explosionPrefab;

    // Refreshed every frame.
    bool powerbuttonactive = false;
    int score = 0;
    float cameratopbound = 0.0f;
    float camerabottombound = 0.0f;
    float cameraleftbound = 0.0f;
    float camerarightbound = 0.0f;
    // Special-move states that enemy contacts read.
    bool smokeying = false;
    bool spiking = false;
    bool pulsing = false;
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

    // The animation set field of a catalogue skin's name; nothing for any other name.
    AnimationSetRef* animationSetFor(std::string_view skin);
    // The cues of slow motion's start and end.
    void enterslomo();
    void exitslowmo();
    // The gun: fires on a steering frame once its cooldown has passed.
    void firebullet(Color color);
    // The power button: the move the catalogue gives the plane named by "Plane".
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
    // Below 0 health: the run ends this frame.
    void selfDestruct();
    // The menu buttons.
    void Pause();
    void Resume();
    void reloadscene();
    void menuscene();
    void Showstats();
    // The creative settings closed: the flight takes the tuned keys again.
    void Closedsettings();
    // The player's side of the continue reward: full health and energy, slow
    // motion, a centred stick, and the game-over flow's continue at the
    // present score.
    void continueGame();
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

    // What the game-over rewards see.
    bool rewardUsed() const override { return continuedGame; }
    void markRewardUsed() override { continuedGame = true; }
    int runScore() const override { return score; }
    void continueRun() override { continueGame(); }
    void payCoins(int count) override { payOutCoins(count); }

    void describe(platform::Description& out) const override;

  private:
    void readStick();
    void steer(float h, float v);
    void release();
    void updateLooks();
    void showScore();
    void updateCameraBounds();
    void chooseAnimationSet();
    // The trail object a skin trail shows instead of normalTrails; nothing for the plain one.
    const Ref<GameObject>* trailObject(shared::SkinTrail trail) const;
    void punishAboveSkyLimit();
    void explode();
    // The camera's music filter, or nothing without one.
    Cameracontroller* camera() const;

    MoveSet moves_{*this};
    // The score changes now and then but is shown every frame.
    platform::FloatLabel scoreLabel_;
    // The stored skin changes only in menus, yet its trail is asked for every
    // frame: the catalogue is searched again only when the name differs.
    std::string trailSkin_;
    shared::SkinTrail trailOfSkin_ = shared::SkinTrail::Normal;
    bool trailKnown_ = false;
    shared::SkinTrail skinTrail();
};

}  // namespace player

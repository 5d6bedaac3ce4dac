#include "player/Playercontroller.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/FloatingJoystick.h"
#include "player/Cameracontroller.h"
#include "player/ScreenWrap.h"
#include "player/bulletbehaviour.h"
#include "player/joystickposition.h"
#include "scoring/money.h"
#include "shared/ActiveScene.h"
#include "shared/AnimatorNames.h"
#include "shared/FlightLimits.h"
#include "shared/ObjectNames.h"
#include "shared/PlaneCatalogue.h"
#include "shared/PrefKeys.h"

namespace player {

using platform::show;

namespace keys = shared::keys;

namespace {

// Trail colours switch to the boost gradient above terminal speed plus this.
constexpr float kBoostTrailMargin = 0.01f;
// With this limit and the next both at 50, a plane at exactly 50 health shows neither the damage
// particles nor the snow trail.
constexpr float kDamageSmokeBelow = 50.0f;
constexpr float kSnowTrailAbove = 50.0f;
// From 100 health, five such hits leave exactly 0, which still flies; the sixth takes it below 0
// and ends the run.
constexpr float kGroundDamage = 20.0f;
constexpr float kGroundBounceSpeed = 2.0f;
constexpr float kSkyLimitDamage = 20.0f;
constexpr float kSkyLimitPushDown = -10.0f;
// Has to be below 0, since update() and readStick() treat a plane at exactly 0 as still flying.
constexpr float kSelfDestructHealth = -10.0f;
// A continue revives the plane with both bars full.
constexpr float kRevivedHealth = 100.0f;
constexpr float kRevivedEnergy = 100.0f;

// The animation set fields the game rules name, for the catalogue's first
// seventeen skins in its order.
constexpr AnimationSetRef Playercontroller::*kNamedSkinSets[] = {
    &Playercontroller::boost,     &Playercontroller::boost1,     &Playercontroller::spike,
    &Playercontroller::spike1,    &Playercontroller::spike2,     &Playercontroller::pulse,
    &Playercontroller::pulse1,    &Playercontroller::shotgun,    &Playercontroller::shotgun1,
    &Playercontroller::smokey,    &Playercontroller::smokey1,    &Playercontroller::katana,
    &Playercontroller::katana1,   &Playercontroller::zappy,      &Playercontroller::zappy1,
    &Playercontroller::iceDragon, &Playercontroller::redPhoenix,
};

// The trail a skin flies with; the plain one for a skin the catalogue lacks.
shared::SkinTrail trailOf(std::string_view skin) {
    const auto place = shared::findSkin(skin);
    return place ? place->skin().trail : shared::SkinTrail::Normal;
}

}  // namespace

void Playercontroller::start() {
    time().timeScale = 1.0f;
    if (playerrb) playerrb->setVelocity({0.0f, 1.0f});
    if (trail) trail->gradient = normalgradient;
    score = 0;
    // Only the creative scene flies with the saved numbers; the others keep the values the plane
    // already has.
    if (shared::activeSceneIs(engine(), shared::kCreative)) {
        maxaccelleration = shared::readFlyable(prefs(), keys::Maxacc);
        terminalvelocity = shared::readFlyable(prefs(), keys::Termvel);
        gravity = shared::readFlyable(prefs(), keys::Gravity);
    }
    platform::Log::info("Plane: " + read(prefs(), keys::Plane));
    platform::Log::info("Skin: " + read(prefs(), keys::Skin));
    chooseAnimationSet();
}

// Skins beyond the seventeen named ones live in laterSkins, which grows on demand: overall place
// 17 maps to entry 0, and place 19 to entry 2, making the list three long. Growing the list may
// move its entries, so use the returned pointer at once rather than keeping it. A skin the
// catalogue lacks gives null.
AnimationSetRef* Playercontroller::animationSetFor(std::string_view skin) {
    const auto place = shared::findSkin(skin);
    if (!place) return nullptr;
    if (place->overall < std::size(kNamedSkinSets)) return &(this->*kNamedSkinSets[place->overall]);
    const std::size_t later = place->overall - std::size(kNamedSkinSets);
    if (laterSkins.size() <= later) laterSkins.resize(later + 1);
    return &laterSkins[later];
}

void Playercontroller::chooseAnimationSet() {
    const std::string& skin = read(prefs(), keys::Skin);
    const AnimationSetRef* set = animationSetFor(skin);
    // An unknown skin leaves both the animator and the trails as they were.
    if (!set) return;
    // An empty set is skipped, so the animator keeps the controller it has.
    if (animator && *set) animator->setController(*set);
    if (const Ref<GameObject>* own = trailObject(trailOf(skin))) {
        show(normalTrails, false);
        show(*own, true);
    }
}

// Null means that the skin has no trail object of its own, and chooseAnimationSet() then leaves
// the normal trails alone.
const Ref<GameObject>* Playercontroller::trailObject(shared::SkinTrail trail) const {
    switch (trail) {
        case shared::SkinTrail::Normal:
            return nullptr;
        case shared::SkinTrail::Wizard:
            return &shotgun1Trails;
        case shared::SkinTrail::Snow:
            return &snowTrails;
    }
    return nullptr;
}

void Playercontroller::update() {
    // Skipping readStick() during a pause also skips speedUp(), slowDown() and followTimeScale(),
    // which are handed the clock. The steps below still run while paused.
    if (!ispaused) readStick();
    fly(playerrb.get(), time().deltaTime);
    recover(time().deltaTime);
    updateLooks();
    chooseHitShape(frontcollider.get(), sidecollider.get());
    showScore();
    updateCameraBounds();
    // Called on every frame that health is below 0, not just once when the run ends.
    if (health < 0.0f)
        gameOverDisplay(prefs(), shared::activeSceneIs(engine(), shared::kArcade), score);
    // Comes after the game-over check, so a penalty that takes health below 0 here brings up the
    // display on the next frame.
    if (shared::activeSceneIs(engine(), shared::kArcade)) punishAboveSkyLimit();
}

void Playercontroller::readStick() {
    const float h = joystick ? joystick->horizontal() : 0.0f;
    const float v = joystick ? joystick->vertical() : 0.0f;
    // Any deflection at all counts as steering. A plane below 0 health goes to release() even
    // while the stick is held, and so does one without a joystick, as both axes then read 0.
    if ((h != 0.0f || v != 0.0f) && health >= 0.0f) {
        steer(h, v);
    } else {
        release();
    }
    followTimeScale(time(), audiosource.get());
    if (animator) animator->setFloat(shared::anim::kPlayerDirection, playerdir);
    if (shared::activeSceneIs(engine(), shared::kLocalMultiplayer)) {
        checkForWarp();
        showQuota(SlomoQuotaIndicator.get());
    }
}

void Playercontroller::steer(float h, float v) {
    if (shared::activeSceneIs(engine(), shared::kArcade, shared::kCreative)) {
        speedUp(time(), audiosource.get(), camera());
        show(pausebutton, false);
    }
    show(powerbutton, false);
    // The qualifier is needed: a plain steer() would find this class's own two-number version.
    FlightModel::steer({h, v}, gameObject().transform());
    // Steering and firing go together, so there is no separate trigger on this path.
    firebullet(bulletColor);
    if (shared::activeSceneIs(engine(), shared::kLocalMultiplayer)) takeTheStick(time().deltaTime);
}

void Playercontroller::release() {
    if (shared::activeSceneIs(engine(), shared::kArcade, shared::kCreative)) {
        slowDown(time(), audiosource.get(), camera());
    }
    // The power button appears only once the detector knows the stick's side; a missing object or
    // component counts as not known.
    bool sideKnown = false;
    if (Joystickposition) {
        if (auto* detector = Joystickposition->getComponent<joystickposition>()) {
            sideKnown = detector->sidedetected;
        }
    }
    show(powerbutton, sideKnown);
    show(pausebutton, true);
    isControlling = false;
    // The same test as MoveSet::hasEnergyForMove(), so a button marked active matches a move that
    // can be paid for.
    powerbuttonactive = energy >= powerconsumption;
}

void Playercontroller::updateLooks() {
    if (trail) {
        trail->gradient =
            velocity > terminalvelocity + kBoostTrailMargin ? boostgradient : normalgradient;
    }
    // The time scale counts twice: slow motion recovers energy far slower.
    energy =
        std::clamp(energy + energyrecovery * time().timeScale * time().deltaTime, 0.0f, 100.0f);
    show(damageparticles, health < kDamageSmokeBelow);
    show(snowTrails, health > kSnowTrailAbove && skinTrail() == shared::SkinTrail::Snow);
}

shared::SkinTrail Playercontroller::skinTrail() {
    const std::string& skin = read(prefs(), keys::Skin);
    if (!trailKnown_ || skin != trailSkin_) {
        trailSkin_ = skin;
        trailOfSkin_ = trailOf(skin);
        trailKnown_ = true;
    }
    return trailOfSkin_;
}

void Playercontroller::showScore() {
    if (!shared::activeSceneIs(engine(), shared::kArcade, shared::kCreative)) return;
    // The store holds a float exactly as written, so the label shows the value
    // just stored without reading it back.
    const auto shown = static_cast<float>(score);
    write(prefs(), keys::Score, shown);
    if (scoretext) scoretext->text = scoreLabel_.text(shown);
}

// The bounds are centred on the plane, not on the camera. With a half height of 5 on a 1920 by
// 1080 screen, w is about 8.89, so a plane at x 10 gets a right bound of about 18.89. Without a
// camera all four bounds fall on the plane's own position, and a screen height of 0 gives no width
// rather than a division by zero.
void Playercontroller::updateCameraBounds() {
    const Vec2 p = gameObject().transform().position().xy();
    const float h = Maincamera ? Maincamera->halfHeight : 0.0f;
    const auto& screen = engine().screen();
    const float w = screen.height > 0 ? h * screen.width / screen.height : 0.0f;
    cameratopbound = p.y + h;
    camerabottombound = p.y - h;
    camerarightbound = p.x + w;
    cameraleftbound = p.x - w;
}

void Playercontroller::enterslomo() {
    playEnterCue(audiosource.get());
}

void Playercontroller::exitslowmo() {
    playExitCue(audiosource.get());
}

Cameracontroller* Playercontroller::camera() const {
    return maincameragameobject ? maincameragameobject->getComponent<Cameracontroller>() : nullptr;
}

void Playercontroller::checkForWarp() {
    if (!Maincamera) return;
    wrapAroundScreen(gameObject().transform(), Maincamera->halfHeight, engine().screen().aspect());
}

void Playercontroller::damageslomo() {
    hitSlowDown();
}

// Only lowers the health; the next update() finds it below 0 and does the rest.
void Playercontroller::selfDestruct() {
    health = kSelfDestructHealth;
}

void Playercontroller::explode() {
    if (explosionPrefab) {
        scene().instantiate(explosionPrefab, gameObject().transform().position(), 0.0f);
    }
}

void Playercontroller::onTriggerEnter(const platform::Contact& contact) {
    if (contact.other.tag == shared::names::kGroundTag) {
        // Keeps the sideways speed and replaces the vertical one, so the plane bounces up equally
        // from a gentle or a steep fall.
        if (playerrb) playerrb->setVelocity({playerrb->velocity().x, kGroundBounceSpeed});
        explode();
        damageslomo();
        health -= kGroundDamage;
    }
    if (shared::activeSceneIs(engine(), shared::kLocalMultiplayer)) {
        auto* bullet = contact.other.getComponent<bulletbehaviour>();
        // The plane's own bullets pass through it. A bullet whose owner is not set counts as
        // someone else's.
        if (bullet && bullet->owner.get() != &gameObject()) {
            health -= bullet->damage;
            scene().destroy(contact.other);
        }
    }
}

// Exactly at the limit is still allowed. The penalty is charged again on each frame the plane is
// above it, and the push down is what brings it back under.
void Playercontroller::punishAboveSkyLimit() {
    if (gameObject().transform().position().y <= skyLimit) return;
    health -= kSkyLimitDamage;
    explode();
    if (playerrb) playerrb->setVelocity({playerrb->velocity().x, kSkyLimitPushDown});
    damageslomo();
}

void Playercontroller::Pause() {
    pause(time());
}

void Playercontroller::Resume() {
    resume(time(), slowdownfactor);
}

void Playercontroller::reloadscene() {
    restart(engine());
}

void Playercontroller::menuscene() {
    backToMenu(engine());
}

void Playercontroller::Showstats() {
    toggleStats();
}

// Rereads the same three values as start(), so changed settings apply without reloading the scene.
// The stats panel is shown again as isstats says, not toggled.
void Playercontroller::Closedsettings() {
    maxaccelleration = shared::readFlyable(prefs(), keys::Maxacc);
    terminalvelocity = shared::readFlyable(prefs(), keys::Termvel);
    gravity = shared::readFlyable(prefs(), keys::Gravity);
    showStats();
}

// Health has to be back at 0 or more before the next update(), or the game-over display would be
// called again. The clock restarts in slow motion, as in Resume().
void Playercontroller::continueGame() {
    health = kRevivedHealth;
    energy = kRevivedEnergy;
    time().timeScale = slowdownfactor;
    // The cast gives null for another kind of joystick or for none, and the reset is then skipped.
    if (auto* stick = dynamic_cast<platform::FloatingJoystick*>(joystick.get())) {
        stick->continueGameJoystickReset();
    }
    GameOverFlow::continueGame(score);
}

// Changes only the running count; showScore() stores it on the next update in the scenes that keep
// a score.
void Playercontroller::addscore(int add) {
    score += add;
}

// Unlike the score, money goes to the preferences at once, with no running count here.
void Playercontroller::addmoney(int value) {
    scoring::addmoney(prefs(), value);
}

void Playercontroller::describe(platform::Description& out) const {
    out.field("maxaccelleration", maxaccelleration);
    out.field("terminalvelocity", terminalvelocity);
    out.field("gravity", gravity);
    out.field("slowdownfactor", slowdownfactor);
    out.field("joystickpos", joystickpos);
    out.field("acceleration", acceleration);
    out.field("velocity", velocity);
    out.field("airresistance", airresistance);
    out.field("playerdir", playerdir);
    out.field("slomocounter", slomocounter);
    out.field("slomostate", slomostate);
    out.field("energy", energy);
    out.field("health", health);
    out.field("powerbuttonactive", powerbuttonactive);
    out.field("ispaused", ispaused);
    out.field("score", score);
    out.field("skyLimit", skyLimit);
    out.field("smokeying", smokeying);
    out.field("spiking", spiking);
    out.field("pulsing", pulsing);
    out.field("gameovercoinsspawned", gameovercoinsspawned);
    out.field("continuedGame", continuedGame);
    out.field("oldScore", oldScore);
    out.field("bannerAdShown", bannerAdShown);
    out.field("isstats", isstats);
    out.field("cameratopbound", cameratopbound);
    out.field("camerabottombound", camerabottombound);
    out.field("cameraleftbound", cameraleftbound);
    out.field("camerarightbound", camerarightbound);
}

}  // namespace player

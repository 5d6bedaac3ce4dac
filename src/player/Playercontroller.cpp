#include "player/Playercontroller.h"

#include <algorithm>
#include <cmath>

#include "localization/I18nTextTranslator.h"
#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/text/FloatText.h"
#include "player/Cameracontroller.h"
#include "player/ScreenWrap.h"
#include "player/bulletbehaviour.h"
#include "player/joystickposition.h"
#include "scoring/coinspawn.h"
#include "scoring/money.h"
#include "shared/PrefKeys.h"
#include "shared/SceneNames.h"

namespace player {

using platform::show;

namespace keys = shared::keys;

namespace {

// The single-precision pi the heading is computed with.
constexpr float kPi = 3.1415927f;
// A body at rest has this speed for the drag's division, and no drag.
constexpr float kRestingSpeed = 0.01f;
// A terminal velocity of 0 (an unset creative key) would divide by zero: the
// drag then uses this, which holds the plane almost still instead of
// sending its velocity to infinity.
constexpr float kSmallestTerminalVelocity = 0.01f;
// Trail colours switch to the boost gradient above terminal speed plus this.
constexpr float kBoostTrailMargin = 0.01f;
constexpr float kFixedStepAtFullSpeed = 0.02f;
constexpr float kSlowMotionPitchDrop = -0.05f;
constexpr float kDamageSmokeBelow = 50.0f;
constexpr float kSnowTrailAbove = 50.0f;
constexpr float kGroundDamage = 20.0f;
constexpr float kGroundBounceSpeed = 2.0f;
constexpr float kSkyLimitDamage = 20.0f;
constexpr float kSkyLimitPushDown = -10.0f;
constexpr float kSelfDestructHealth = -10.0f;

}  // namespace

float Playercontroller::Vector2tofloat(Vec2 vector2) {
    return std::sqrt(vector2.x * vector2.x + vector2.y * vector2.y);
}

void Playercontroller::start() {
    time().timeScale = 1.0f;
    if (playerrb) playerrb->setVelocity({0.0f, 1.0f});
    if (trail) trail->gradient = normalgradient;
    score = 0;
    if (engine().activeSceneName() == shared::kCreative) {
        maxaccelleration = read(prefs(), keys::Maxacc);
        terminalvelocity = read(prefs(), keys::Termvel);
        gravity = read(prefs(), keys::Gravity);
    }
    platform::Log::info("Plane: " + read(prefs(), keys::Plane));
    platform::Log::info("Skin: " + read(prefs(), keys::Skin));
    chooseAnimationSet();
}

AnimationSetRef* Playercontroller::animationSetFor(std::string_view skin) {
    const std::pair<const char*, AnimationSetRef*> sets[] = {
        {"boost", &boost},
        {"spike", &spike},
        {"pulse", &pulse},
        {"spike DX", &spike1},
        {"shotgun", &shotgun},
        {"smokey", &smokey},
        {"katana", &katana},
        {"zappy", &zappy},
        {"undead boost", &boost1},
        {"frankenstine zappy", &zappy1},
        {"death katana", &katana1},
        {"wizard shotgun", &shotgun1},
        {"phantom smokey", &smokey1},
        {"bat spike", &spike2},
        {"jack-o-pulse", &pulse1},
        {"ice dragon", &iceDragon},
        {"red phoenix", &redPhoenix},
    };
    for (const auto& [name, set] : sets) {
        if (skin == name) return set;
    }
    return nullptr;
}

void Playercontroller::chooseAnimationSet() {
    const std::string& skin = read(prefs(), keys::Skin);
    const AnimationSetRef* set = animationSetFor(skin);
    if (!set) return;
    if (animator && *set) animator->setController(*set);
    if (skin == "wizard shotgun") {
        show(normalTrails, false);
        show(shotgun1Trails, true);
    } else if (skin == "ice dragon") {
        show(normalTrails, false);
        show(snowTrails, true);
    }
}

void Playercontroller::update() {
    if (!ispaused) readStick();
    fly();
    updateLooks();
    chooseHitShape();
    showScore();
    updateCameraBounds();
    if (health < 0.0f) gameOverDisplay();
    if (engine().activeSceneName() == shared::kArcade) punishAboveSkyLimit();
}

void Playercontroller::readStick() {
    const float h = joystick ? joystick->horizontal() : 0.0f;
    const float v = joystick ? joystick->vertical() : 0.0f;
    if ((h != 0.0f || v != 0.0f) && health >= 0.0f) {
        steer(h, v);
    } else {
        release();
    }
    const std::string_view sceneName = engine().activeSceneName();
    time().fixedDeltaTime = time().timeScale * kFixedStepAtFullSpeed;
    if (audiosource) audiosource->pitch = 1.0f + (1.0f - time().timeScale) * kSlowMotionPitchDrop;
    if (animator) animator->setFloat("Player direction", playerdir);
    if (sceneName == shared::kLocalMultiplayer) {
        checkForWarp();
        SlomoQuota = std::clamp(SlomoQuota, 0.0f, 1.0f);
        if (SlomoQuotaIndicator) SlomoQuotaIndicator->fillAmount = SlomoQuota;
    }
}

void Playercontroller::steer(float h, float v) {
    const std::string_view sceneName = engine().activeSceneName();
    if (sceneName == shared::kArcade || sceneName == shared::kCreative) {
        if (slomostate) {
            exitslowmo();
            if (maincameragameobject) {
                if (auto* camera = maincameragameobject->getComponent<Cameracontroller>()) {
                    camera->bgmexitslomo();
                }
            }
        }
        slomostate = false;
        show(pausebutton, false);
        time().timeScale = slomocounter;
    }
    show(powerbutton, false);
    joystickpos = {h, v};
    gameObject().transform().setRotation(playerdir);
    // Heading from the stick; H = 0 makes the quotient infinite, which atan
    // turns into straight up or down.
    const float a = std::atan(v / h) * 180.0f / kPi;
    playerdir = h < 0.0f ? a - 180.0f : a;
    if (playerdir <= 0.0f) playerdir += 360.0f;
    firebullet(bulletColor);
    if (sceneName == shared::kLocalMultiplayer) {
        isControlling = true;
        SlomoQuota += time().deltaTime / SlomoCoolDown;
    }
}

void Playercontroller::release() {
    const std::string_view sceneName = engine().activeSceneName();
    if (sceneName == shared::kArcade || sceneName == shared::kCreative) {
        if (!slomostate) {
            enterslomo();
            if (maincameragameobject) {
                if (auto* camera = maincameragameobject->getComponent<Cameracontroller>()) {
                    camera->bgmenterslomo();
                }
            }
        }
        slomostate = true;
        time().timeScale = slowdownfactor;
    }
    bool sideKnown = false;
    if (Joystickposition) {
        if (auto* detector = Joystickposition->getComponent<joystickposition>()) {
            sideKnown = detector->sidedetected;
        }
    }
    show(powerbutton, sideKnown);
    show(pausebutton, true);
    isControlling = false;
    powerbuttonactive = energy >= powerconsumption;
}

void Playercontroller::fly() {
    const float dt = time().deltaTime;
    acceleration = {joystickpos.x * maxaccelleration, joystickpos.y * maxaccelleration - gravity};
    const Vec2 v = playerrb ? playerrb->velocity() : Vec2{};
    const float s = Vector2tofloat(v);
    velocity = s;
    resistance = acceleration * (s / std::max(terminalvelocity, kSmallestTerminalVelocity));
    airresistance = Vector2tofloat(resistance);
    if (velocity == 0.0f) velocity = kRestingSpeed;
    // The drag of one frame never takes more than the plane's speed: with a
    // tiny terminal velocity it would otherwise flip the velocity each frame,
    // growing until it is infinite. With sane values it never comes close.
    const float drag = std::min(airresistance * dt, s);
    if (playerrb) playerrb->setVelocity(v + acceleration * dt - v * (drag / velocity));

    slomocounter += (1.0f / damageslomolength) * dt;
    slomocounter = std::clamp(slomocounter, std::min(slowdownfactor, 1.0f), 1.0f);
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
    show(snowTrails, health > kSnowTrailAbove && read(prefs(), keys::Skin) == "ice dragon");
}

void Playercontroller::chooseHitShape() {
    const float d = playerdir;
    auto pick = [this](bool front) {
        if (frontcollider) frontcollider->setEnabled(front);
        if (sidecollider) sidecollider->setEnabled(!front);
    };
    if (d >= 45.0f && d < 135.0f) {
        pick(true);
    } else if (d >= 135.0f && d < 215.0f) {
        pick(false);
    } else if (d >= 215.0f && d < 270.0f) {
        pick(true);
    } else if (d < 45.0f || (d >= 270.0f && d < 315.0f)) {
        pick(false);
    }
}

void Playercontroller::showScore() {
    const std::string_view sceneName = engine().activeSceneName();
    if (sceneName != shared::kArcade && sceneName != shared::kCreative) return;
    write(prefs(), keys::Score, static_cast<float>(score));
    if (scoretext) scoretext->text = platform::formatFloat(read(prefs(), keys::Score));
}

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
    if (audiosource) audiosource->playOneShot(enterslomosound, 1.0f);
}

void Playercontroller::exitslowmo() {
    if (audiosource) audiosource->playOneShot(exitslomosound, 1.0f);
}

void Playercontroller::checkForWarp() {
    if (!Maincamera) return;
    wrapAroundScreen(gameObject().transform(), Maincamera->halfHeight, engine().screen().aspect());
}

void Playercontroller::damageslomo() {
    slomocounter = slowdownfactor;
}

void Playercontroller::selfDestruct() {
    health = kSelfDestructHealth;
}

void Playercontroller::explode() {
    if (explosionPrefab) {
        scene().instantiate(explosionPrefab, gameObject().transform().position(), 0.0f);
    }
}

void Playercontroller::onTriggerEnter(const platform::Contact& contact) {
    if (contact.other.tag == "ground") {
        if (playerrb) playerrb->setVelocity({playerrb->velocity().x, kGroundBounceSpeed});
        explode();
        damageslomo();
        health -= kGroundDamage;
    }
    if (engine().activeSceneName() == shared::kLocalMultiplayer) {
        auto* bullet = contact.other.getComponent<bulletbehaviour>();
        if (bullet && bullet->owner.get() != &gameObject()) {
            health -= bullet->damage;
            scene().destroy(contact.other);
        }
    }
}

void Playercontroller::punishAboveSkyLimit() {
    if (gameObject().transform().position().y <= skyLimit) return;
    health -= kSkyLimitDamage;
    explode();
    if (playerrb) playerrb->setVelocity({playerrb->velocity().x, kSkyLimitPushDown});
    damageslomo();
}

void Playercontroller::gameOverDisplay() {
    const bool arcade = engine().activeSceneName() == shared::kArcade;
    if (arcade) {
        const bool record = read(prefs(), keys::Highscore) <= static_cast<float>(score);
        if (record) write(prefs(), keys::Highscore, static_cast<float>(score));
        if (I18nTextmanager) {
            if (auto* caption = I18nTextmanager->getComponent<localization::I18nTextTranslator>()) {
                caption->newhighscore = record;
            }
        }
        if (!gameovercoinsspawned) {
            payOutCoins(continuedGame ? score - oldScore : score);
            gameovercoinsspawned = true;
        }
        show(coincount, true);
    }
    show(gameoverobjects, true);
    if (arcade && !bannerAdShown) {
        showGameOverBanner();
        bannerAdShown = true;
    }
    show(gameUI, false);
    show(healthbar, false);
    show(energybar, false);
}

void Playercontroller::Pause() {
    show(pausemenu, true);
    time().timeScale = 0.0f;
    ispaused = true;
}

void Playercontroller::Resume() {
    show(pausemenu, false);
    time().timeScale = slowdownfactor;
    ispaused = false;
}

void Playercontroller::reloadscene() {
    time().timeScale = 1.0f;
    engine().loadScene(engine().activeSceneName());
}

void Playercontroller::menuscene() {
    time().timeScale = 1.0f;
    engine().loadScene(shared::kMenu);
}

void Playercontroller::showStats(bool shown) {
    show(statsmenu, shown);
    show(Xval, shown);
    show(Yval, shown);
}

void Playercontroller::Showstats() {
    isstats = !isstats;
    showStats(isstats);
}

void Playercontroller::Closedsettings() {
    maxaccelleration = read(prefs(), keys::Maxacc);
    terminalvelocity = read(prefs(), keys::Termvel);
    gravity = read(prefs(), keys::Gravity);
    showStats(isstats);
}

void Playercontroller::resetBannerAdShown() {
    bannerAdShown = false;
}

void Playercontroller::addscore(int add) {
    score += add;
}

void Playercontroller::addmoney(int value) {
    scoring::addmoney(prefs(), value);
}

void Playercontroller::payOutCoins(int count) {
    auto* launcher = coinspawn ? coinspawn->getComponent<scoring::coinspawn>() : nullptr;
    if (!launcher) {
        if (count > 0) {
            platform::Log::warning("Playercontroller: no coin payout launcher on coinspawn; " +
                                   std::to_string(count) + " coins not paid out");
        }
        return;
    }
    launcher->spawncoin(count);
}

// The advertising banner comes with the rewards.
void Playercontroller::showGameOverBanner() {}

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

// What the skin and plane in use make the player's plane look like: the
// animation set each skin picks on start, the trails of the wizard and the ice
// dragon, and the power button's icon for each plane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Animator.h"
#include "platform/ui/UiImage.h"
#include "player/Buttoncontroller.h"
#include "player/Playercontroller.h"
#include "scenes/PlayerTemplate.h"
#include "shared/PlaneCatalogue.h"
#include "shared/PrefKeys.h"
#include "support/TestWorld.h"

using namespace platform;
using player::Buttoncontroller;
using player::Playercontroller;
namespace keys = shared::keys;

namespace {

// Ties a skin to a field of the controller through a pointer to member, so one table can both fill
// the fields and drive the checks.
struct SkinSet {
    const char* skin;
    AnimationSetRef Playercontroller::*field;
};

// The game rules' table of skins and the animation set fields they pick.
const SkinSet kSkinSets[] = {
    {"boost", &Playercontroller::boost},
    {"spike", &Playercontroller::spike},
    {"pulse", &Playercontroller::pulse},
    {"spike DX", &Playercontroller::spike1},
    {"shotgun", &Playercontroller::shotgun},
    {"smokey", &Playercontroller::smokey},
    {"katana", &Playercontroller::katana},
    {"zappy", &Playercontroller::zappy},
    {"undead boost", &Playercontroller::boost1},
    {"frankenstine zappy", &Playercontroller::zappy1},
    {"death katana", &Playercontroller::katana1},
    {"wizard shotgun", &Playercontroller::shotgun1},
    {"phantom smokey", &Playercontroller::smokey1},
    {"bat spike", &Playercontroller::spike2},
    {"jack-o-pulse", &Playercontroller::pulse1},
    {"ice dragon", &Playercontroller::iceDragon},
    {"red phoenix", &Playercontroller::redPhoenix},
};

// Only the set's name matters to the tests, which read it back through controller()->name(). The
// single state is there to make the set complete.
AnimationSetRef namedSet(const std::string& name) {
    return AnimationSet::create(name, {AnimationState{"only", {name}, 1.0f, true, {}}}, "only", {});
}

// A bare plane whose every animation set is named after the skin meant to pick it.
struct BarePlane {
    testing_support::TestWorld world;
    Ref<Playercontroller> pc;
    Ref<Animator> animator;

    // The skin is written and every set assigned before the first frame, because that is when the
    // plane picks its animation set. A skin written after it would come too late for the check.
    explicit BarePlane(const std::string& skin) {
        GameObject& o = world.scene().createObject("Player");
        animator = o.addComponent<Animator>();
        pc = o.addComponent<Playercontroller>();
        pc->animator = animator;
        // The member access in s.field binds tighter than the .* operator, so this assigns to the
        // controller field that the row points at.
        for (const SkinSet& s : kSkinSets) (*pc).*s.field = namedSet(s.skin);
        // No skin has this name, so finding it after the first frame proves that the plane left
        // the animator alone.
        animator->setController(namedSet("from the scene"));
        shared::write(world.engine.prefs(), keys::Skin, skin);
        world.frames(1);
    }
};

}  // namespace

// Every skin gets a fresh plane, since the choice is made on start. All the sets are filled each
// time, so a wrong pick shows up as another skin's name.
TEST(PlaneLooks, EachSkinPicksItsOwnAnimationSetAndAnyOtherKeepsTheScenes) {
    for (const SkinSet& s : kSkinSets) {
        BarePlane plane(s.skin);
        EXPECT_EQ(plane.animator->controller()->name(), s.skin);
    }
    // "Boost" and "boost " differ from a real skin only by a capital or a trailing space: the
    // match must be exact.
    for (const char* other : {"", "Boost", "boost ", "glider"}) {
        BarePlane plane(other);
        EXPECT_EQ(plane.animator->controller()->name(), "from the scene") << other;
    }
}

// "phantom smokey" is expected to fly with the normal trails, because its own trails show only
// while the smoke move lasts.
TEST(PlaneLooks, TheWizardAndTheIceDragonFlyWithTheirOwnTrails) {
    struct Case {
        const char* skin;
        const char* shown;
    };
    for (const Case& c : {Case{"shotgun", "NormalTrails"}, Case{"wizard shotgun", "Shotgun1Trails"},
                          Case{"ice dragon", "SnowTrails"}, Case{"phantom smokey", "NormalTrails"},
                          Case{"glider", "NormalTrails"}}) {
        testing_support::TestWorld world([](Scene& scene) {
            scenes::buildPlayer(scene, {0.0f, 0.0f}, {10.0f, 5.0f, 1.0f, 0.1f});
        });
        shared::write(world.engine.prefs(), keys::Skin, c.skin);
        world.frames(2);
        GameObject& plane = *world.scene().find("Player");
        // Checking all three trails for each skin proves that the right one is on and also that
        // the other two are off.
        for (const char* trails : {"NormalTrails", "Shotgun1Trails", "SnowTrails"}) {
            // Both names are C strings, so one is turned into a std::string to compare the text
            // and not the pointers.
            EXPECT_EQ(plane.child(trails)->activeSelf(), std::string(trails) == c.shown)
                << c.skin << ": " << trails;
        }
    }
}

// The order of the health values matters. At exactly 50 the trail must already be gone, and 51
// straight after it shows that the trail comes back when health rises, so hiding it is not final.
TEST(PlaneLooks, TheSnowTrailLastsWhileTheIceDragonIsHealthy) {
    testing_support::TestWorld world([](Scene& scene) {
        scenes::buildPlayer(scene, {0.0f, 0.0f}, {10.0f, 5.0f, 1.0f, 0.1f});
    });
    shared::write(world.engine.prefs(), keys::Skin, shared::kIceDragon);
    world.frames(1);
    const Ref<Playercontroller> pc = world.scene().findComponent<Playercontroller>();
    const Ref<GameObject> snow = world.scene().find("SnowTrails");
    for (const float health : {100.0f, 50.0f, 51.0f}) {
        pc->health = health;
        world.frames(1);
        EXPECT_EQ(snow->activeSelf(), health > 50.0f) << health;
    }
}

// A null icon marks a plane without a picture of its own, for which the logo must stay as it was.
// "undead boost" is such a case: it is a skin's name, not one of the planes with an icon.
TEST(PowerButton, ShowsTheIconOfThePlaneInUseAndKeepsItsOwnForAnyOther) {
    struct Case {
        const char* plane;
        std::string Buttoncontroller::*icon;
    };
    const Case named[] = {
        {"boost", &Buttoncontroller::boostsprite},
        {"spike", &Buttoncontroller::spikesprite},
        {"pulse", &Buttoncontroller::pulsesprite},
        {"shotgun", &Buttoncontroller::shotgunsprite},
        {"smokey", &Buttoncontroller::smokeysprite},
        {"katana", &Buttoncontroller::katanasprite},
        {"zappy", &Buttoncontroller::zappysprite},
        {"ice dragon", &Buttoncontroller::iceDragonSprite},
        {"red phoenix", &Buttoncontroller::redPhoenix},
        {"undead boost", nullptr},
        {"glider", nullptr},
    };
    for (const Case& c : named) {
        testing_support::TestWorld world;
        const Ref<UiImage> logo = world.scene().createObject("Logo").addComponent<UiImage>();
        // Gives the logo a picture that matches no icon, so that keeping it can be told from
        // replacing it.
        logo->picture = "the button's own";
        auto& button = world.scene().createObject("Power").addComponent<Buttoncontroller>();
        button.logoimage = logo;
        // Fills every icon and not just the expected one, so a mix-up is visible: for "katana" the
        // logo must read "icon of katana", and any other text names the icon taken by mistake.
        // Null rows are skipped because a null pointer to member must not be dereferenced.
        for (const Case& each : named) {
            if (each.icon) button.*each.icon = std::string("icon of ") + each.plane;
        }
        // Written before the first frame, so the button already finds the plane in use when it
        // chooses its icon.
        shared::write(world.engine.prefs(), keys::Plane, c.plane);
        world.frames(1);
        EXPECT_EQ(logo->picture, c.icon ? std::string("icon of ") + c.plane : "the button's own");
    }
}

/*
 * Builds one table that ties each picture's name to a way of drawing it and to the view and pixel
 * size it is rasterised at. The table is made on first use and then kept unchanged. Registration
 * walks it and gives the library one closure per row; the closure draws and rasterises when the
 * library calls it. The list of names is copied from the same table, so the two always agree. A
 * new picture therefore needs only a row here, or an entry in the catalogues of planes and skins
 * that the loops read.
 */
#include "art/ArtCatalog.h"

#include <functional>
#include <string>

#include "art/AbilityArt.h"
#include "art/ArtNames.h"
#include "art/EffectArt.h"
#include "art/GroundForcesArt.h"
#include "art/IconArt.h"
#include "art/MissileArt.h"
#include "art/PlaneSkins.h"
#include "art/SkyArt.h"
#include "art/UiArt.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/Rasterizer.h"

namespace art {

using platform::PictureLibrary;
using platform::PictureRect;
using platform::VectorPicture;

namespace {

struct Entry {
    std::string name;
    // Takes no arguments, so drawing functions that need a variant, a colour or a flag are wrapped
    // in a lambda that has already fixed it.
    std::function<VectorPicture()> draw;
    PictureFrame frame;
};

std::vector<Entry> makeEntries() {
    constexpr PictureRect unitSquare{-1.0f, -1.0f, 1.0f, 1.0f};
    // The fixed pictures. For the frames written out here, keep the pixel size in proportion to
    // the view or the picture is stretched: the ground's 4 by 1 view at 512 by 128 gives 128
    // pixels per unit both ways. The sky gradient is the exception, with a 1 by 1 view on 4 by 256
    // pixels.
    std::vector<Entry> entries{
        {std::string(names::skyGradient), drawSkyGradient, {{0.0f, 0.0f, 1.0f, 1.0f}, 4, 256}},
        {std::string(names::ground), drawGround, {{-2.0f, -0.5f, 2.0f, 0.5f}, 512, 128}},
        {std::string(names::joystickRing), drawJoystickRing, {unitSquare, 256, 256}},
        {std::string(names::joystickKnob), drawJoystickKnob, {unitSquare, 128, 128}},
        {std::string(names::panel), drawRoundedPanel, {{-2.0f, -1.0f, 2.0f, 1.0f}, 256, 128}},
        {std::string(names::bar), drawBar, {{-4.0f, -0.5f, 4.0f, 0.5f}, 256, 32}},
        {std::string(names::knob), drawKnob, {unitSquare, 96, 96}},
        {std::string(names::pause), drawPauseIcon, {unitSquare, 96, 96}},
        {std::string(names::bolt), drawBoltIcon, {unitSquare, 96, 96}},
        {std::string(names::vignette), drawVignette, {unitSquare, 256, 256}},
        {std::string(names::missile), drawMissile, kMissileFrame},
        {std::string(names::missileFlame), drawMissileFlame, kMissileFlameFrame},
        {std::string(names::missileSmoke), drawSmokePuff, kSmokePuffFrame},
        {std::string(names::offscreenMarker), drawOffscreenMarker, kMarkerFrame},
        {std::string(names::radarArrow), drawRadarArrow, kRadarArrowFrame},
        {std::string(names::turretBase), drawTurretBase, kTurretBaseFrame},
        {std::string(names::turretGuns), drawTurretGuns, kTurretGunFrame},
        {std::string(names::launcher), drawLauncher, kLauncherFrame},
        {std::string(names::jeep), drawJeep, kJeepFrame},
        {std::string(names::wheel), drawWheel, kWheelFrame},
        {std::string(names::blimp), drawBlimp, kBlimpFrame},
        {std::string(names::firePuff), drawFirePuff, kFirePuffFrame},
        {std::string(names::spark), drawSpark, kSparkFrame},
        {std::string(names::smokeCloud), drawSmokeCloud, kSmokeCloudFrame},
        {std::string(names::icePuff), drawIcePuff, kIcePuffFrame},
        {std::string(names::bullet), drawBullet, kBulletFrame},
        {std::string(names::pellet), drawPellet, kPelletFrame},
        {std::string(names::spikeTip), drawSpikeTip, kSpikeTipFrame},
        {std::string(names::pulseSphere), drawPulseSphere, kSphereFrame},
        {std::string(names::iceSphere), drawIceSphere, kSphereFrame},
        {std::string(names::katanaSwords), drawKatanaSwords, kCrossedFrame},
        {std::string(names::scythes), drawScythes, kCrossedFrame},
        {std::string(names::lightning), drawLightning, kLightningFrame},
        {std::string(names::flameParticle), drawFlameParticle, kFlameParticleFrame},
        {std::string(names::coin), drawCoin, kCoinFrame},
        {std::string(names::coinCounter), drawCoinCounter, kIconFrame},
        {std::string(names::giftChest), [] { return drawGiftChest(false); }, kChestFrame},
        {std::string(names::giftChestOpen), [] { return drawGiftChest(true); }, kChestFrame},
        {std::string(names::lock), drawLock, kIconFrame},
        {std::string(names::star), drawStar, kIconFrame},
    };
    for (const shared::PlaneEntry& plane : shared::planes()) {
        // The lambda keeps its own copy of the glyph, since it runs long after this loop has
        // ended.
        const shared::PowerGlyph glyph = plane.glyph;
        entries.push_back(
            {names::powerIcon(plane.name), [glyph] { return drawPowerIcon(glyph); }, kIconFrame});
    }
    // Yields "sky/cloud0" to "sky/cloud2". Raising cloudVariants adds names here and also passes
    // the new numbers to drawCloud, which must be able to draw them.
    for (int variant = 0; variant < names::cloudVariants; ++variant) {
        entries.push_back({names::cloud(variant),
                           [variant] { return drawCloud(variant); },
                           {{-1.0f, -0.5f, 1.0f, 0.5f}, 256, 128}});
    }
    // The whole unflipped set comes first, then the same set again with "/flipped" on its names,
    // so one new skin adds two pictures. The flag goes into both the name and the drawing; they
    // have to match.
    for (const bool flipped : {false, true}) {
        for (const shared::SkinPlace& place : shared::allSkins()) {
            const shared::SkinStyle style = place.skin().style;
            entries.push_back({names::plane(place.skin().name, flipped),
                               [style, flipped] { return drawPlane(planeStyle(style), flipped); },
                               kPlaneFrame});
        }
        // names::enemy() gives "enemy/blue" to whatever is not Red, so a third colour added here
        // needs a name of its own first, or two rows would share one.
        for (const EnemyColour colour : {EnemyColour::Red, EnemyColour::Blue}) {
            entries.push_back({names::enemy(colour, flipped),
                               [colour, flipped] { return drawPlane(enemyStyle(colour), flipped); },
                               kPlaneFrame});
        }
    }
    return entries;
}

const std::vector<Entry>& entries() {
    // Built once and never altered. The closures made in registerArt() point at its elements, so
    // adding or removing rows later could leave them dangling.
    static const std::vector<Entry> all = makeEntries();
    return all;
}

}  // namespace

void registerArt(PictureLibrary& library) {
    for (const Entry& entry : entries()) {
        // The capture refers to the table's element, not to the loop variable, so it stays valid
        // after the loop.
        library.add(entry.name, [&entry] {
            return platform::rasterize(entry.draw(), entry.frame.widthPx, entry.frame.heightPx,
                                       entry.frame.view);
        });
    }
}

void registerArt() {
    // Guards only this overload. Passing the shared library to the other one as well would add the
    // names a second time.
    static bool done = false;
    if (done) return;
    done = true;
    registerArt(PictureLibrary::shared());
}

const std::vector<std::string>& pictureNames() {
    // Reading the names registers nothing. They follow the table: fixed pictures, power icons,
    // clouds, then planes and enemies, unflipped before flipped.
    static const std::vector<std::string> all = [] {
        std::vector<std::string> result;
        for (const Entry& entry : entries()) result.push_back(entry.name);
        return result;
    }();
    return all;
}

}  // namespace art

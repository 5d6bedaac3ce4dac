/*
 * Holds the finished look of the player and enemy planes and hands them out by reference.
 * makeSkins builds the player table and makeEnemy the two enemy looks, each once, on first use. A
 * skin name is first resolved to a style and then looked up in the table; an unknown name or style
 * logs a warning and still yields something to draw. The references point at function-local
 * statics, so callers may keep them while the program runs.
 */
#include "art/PlaneSkins.h"

#include <map>
#include <string>

#include "art/PlanePen.h"
#include "platform/core/Log.h"

namespace art {

namespace {

using Body = PlaneStyle::Body;
using Nose = PlaneStyle::Nose;
using Wings = PlaneStyle::Wings;
using Tail = PlaneStyle::Tail;
using Decal = PlaneStyle::Decal;
using Part = PlaneStyle::Part;
using Style = shared::SkinStyle;

// Indexing the map creates a PlaneStyle with its defaults, so a block lists just what differs from
// them. Variants copy a sibling first and then override it, which means the sibling's block must
// be complete before the copy. The references stay valid while more skins are added because
// std::map doesn't move its elements; a vector could.
std::map<Style, PlaneStyle> makeSkins() {
    std::map<Style, PlaneStyle> skins;

    PlaneStyle& boost = skins[Style::Boost];
    boost.parts = {Part::Exhaust};

    // Starts from the defaults and not from a copy of boost, so the exhaust is named again.
    PlaneStyle& undead = skins[Style::UndeadBoost];
    undead.body = Color::fromHex(0x6f8a6a);
    undead.accent = palette::bone;
    undead.wing = palette::boneShade;
    undead.canopy = palette::slime;
    undead.wings = Wings::Tattered;
    undead.decal = Decal::Ribs;
    undead.parts = {Part::Exhaust};

    PlaneStyle& spike = skins[Style::Spike];
    spike.body = palette::teal;
    spike.accent = palette::cream;
    spike.wing = planes::darker(palette::teal, 0.2f);
    spike.fuselage = Body::Slim;
    spike.nose = Nose::Spike;
    spike.wings = Wings::Dart;
    spike.propeller = false;

    PlaneStyle& spikeDx = skins[Style::SpikeDx];
    // The copy brings over the slim body, spike nose, dart wings and missing propeller. Later
    // changes to spike's block therefore show up here too, unless overridden below.
    spikeDx = spike;
    spikeDx.body = palette::sun;
    spikeDx.accent = palette::ink;
    spikeDx.wing = palette::gold;
    spikeDx.metal = palette::cream;
    spikeDx.decal = Decal::Racing;
    spikeDx.parts = {Part::Canards};

    PlaneStyle& batSpike = skins[Style::BatSpike];
    batSpike = spike;
    batSpike.body = palette::night;
    batSpike.accent = palette::violet;
    batSpike.wing = planes::darker(palette::violet, 0.35f);
    batSpike.canopy = palette::pumpkin;
    batSpike.wings = Wings::Bat;
    // Needed because the copy carries the default stripe.
    batSpike.decal = Decal::None;
    batSpike.parts = {Part::Ears};

    PlaneStyle& pulse = skins[Style::Pulse];
    pulse.body = palette::violet;
    pulse.accent = palette::teal;
    pulse.wing = Color::fromHex(0xb39cf0);
    pulse.fuselage = Body::Chubby;
    pulse.nose = Nose::Orb;
    pulse.wings = Wings::Round;
    pulse.decal = Decal::Ring;
    pulse.propeller = false;

    PlaneStyle& jack = skins[Style::JackOPulse];
    jack = pulse;
    jack.body = palette::pumpkin;
    jack.accent = palette::sun;
    jack.wing = palette::leaf;
    jack.canopy = palette::sun;
    jack.decal = Decal::Face;
    jack.parts = {Part::Stem};

    PlaneStyle& shotgun = skins[Style::Shotgun];
    shotgun.body = Color::fromHex(0x8aa65a);
    shotgun.accent = palette::sun;
    shotgun.wing = Color::fromHex(0x6b8744);
    shotgun.metal = palette::steelDark;
    shotgun.fuselage = Body::Boxy;
    shotgun.wings = Wings::Straight;
    shotgun.parts = {Part::Barrels};

    PlaneStyle& wizard = skins[Style::WizardShotgun];
    wizard = shotgun;
    wizard.body = Color::fromHex(0x4b3f9e);
    wizard.accent = palette::sun;
    wizard.wing = palette::violet;
    wizard.metal = palette::gold;
    wizard.decal = Decal::Stars;
    // Assigning parts replaces the copied list instead of adding to it, so the barrels have to be
    // repeated beside the hat.
    wizard.parts = {Part::Barrels, Part::Hat};

    PlaneStyle& smokey = skins[Style::Smokey];
    smokey.body = palette::steel;
    smokey.accent = palette::coral;
    smokey.wing = palette::steelDark;
    smokey.metal = palette::smoke;
    smokey.fuselage = Body::Chubby;
    smokey.wings = Wings::Biplane;
    smokey.parts = {Part::Stacks};

    PlaneStyle& phantom = skins[Style::PhantomSmokey];
    // Keeps the chubby body, biplane wings and smoke stacks of the copied skin, and its propeller.
    phantom = smokey;
    phantom.body = palette::ghost;
    phantom.accent = Color::fromHex(0xb7b0f0);
    phantom.wing = Color::fromHex(0xcfc9ff);
    phantom.canopy = palette::slime;
    phantom.outline = palette::night;
    phantom.ghostly = true;
    phantom.tail = Tail::Wisp;
    phantom.decal = Decal::Spooky;

    PlaneStyle& katana = skins[Style::Katana];
    katana.body = palette::blossom;
    katana.accent = palette::ink;
    katana.wing = palette::steel;
    katana.canopy = palette::glass;
    katana.nose = Nose::Blade;
    katana.wings = Wings::Blade;
    katana.decal = Decal::Wrap;
    katana.propeller = false;

    PlaneStyle& death = skins[Style::DeathKatana];
    death = katana;
    death.body = Color::fromHex(0x2a2438);
    death.accent = palette::bone;
    death.wing = palette::wood;
    death.canopy = palette::violet;
    death.wings = Wings::Scythe;
    death.decal = Decal::Skull;

    PlaneStyle& zappy = skins[Style::Zappy];
    zappy.body = palette::sun;
    zappy.accent = palette::teal;
    zappy.wing = palette::gold;
    zappy.wings = Wings::Zigzag;
    zappy.decal = Decal::Bolt;
    zappy.parts = {Part::Coil};

    PlaneStyle& franken = skins[Style::FrankenstineZappy];
    franken = zappy;
    franken.body = palette::slime;
    franken.accent = palette::leaf;
    franken.wing = palette::leaf;
    franken.canopy = palette::sun;
    franken.decal = Decal::Stitches;
    franken.parts = {Part::Coil, Part::NeckBolts};

    PlaneStyle& dragon = skins[Style::IceDragon];
    dragon.body = palette::ice;
    dragon.accent = palette::iceDeep;
    dragon.wing = palette::iceDeep;
    dragon.canopy = palette::teal;
    // The cone nose is shaded from the metal colour, not the body's, so this is what makes the
    // nose look like ice.
    dragon.metal = palette::ice;
    dragon.nose = Nose::Cone;
    dragon.wings = Wings::Dragon;
    dragon.tail = Tail::Spiky;
    dragon.decal = Decal::Scales;
    dragon.parts = {Part::Horns};
    dragon.propeller = false;

    PlaneStyle& phoenix = skins[Style::RedPhoenix];
    phoenix.body = palette::coral;
    phoenix.accent = palette::flame;
    phoenix.wing = palette::coral;
    phoenix.canopy = palette::sun;
    phoenix.metal = palette::sun;
    phoenix.nose = Nose::Cone;
    phoenix.wings = Wings::Flame;
    phoenix.tail = Tail::Feather;
    phoenix.decal = Decal::Feathers;
    phoenix.parts = {Part::Crest};
    phoenix.propeller = false;

    return skins;
}

// Derives a whole enemy look from one colour: the accent keeps it in full, the wings keep 80
// percent of its brightness and the body 45 percent. The mouth decal darkens the accent further,
// so a very dark threat colour would leave little contrast.
PlaneStyle makeEnemy(Color threat) {
    PlaneStyle s;
    s.body = planes::darker(threat, 0.55f);
    s.accent = threat;
    s.wing = planes::darker(threat, 0.2f);
    s.canopy = Color::fromHex(0x2b1d2f);
    s.metal = palette::steelDark;
    s.nose = Nose::Cone;
    s.wings = Wings::Delta;
    s.tail = Tail::Shark;
    s.decal = Decal::Teeth;
    s.propeller = false;
    return s;
}

}  // namespace

const PlaneStyle& planeStyle(shared::SkinStyle style) {
    // Built on the first call and reused afterwards; the language makes this initialisation happen
    // once even with several threads.
    static const auto skins = makeSkins();
    if (const auto it = skins.find(style); it != skins.end()) return it->second;
    platform::Log::warning("art: no shapes for plane style " +
                           std::to_string(static_cast<int>(style)) + "; drawing the first");
    // The map is sorted by key, so this is the skin with the lowest SkinStyle value, which need
    // not be the first one written in makeSkins. The table is never empty, so begin() can be
    // dereferenced.
    return skins.begin()->second;
}

const PlaneStyle& planeStyle(std::string_view skin) {
    if (const auto place = shared::findSkin(skin)) return planeStyle(place->skin().style);
    // Calling front() needs at least one plane with at least one skin in the shared list.
    const shared::SkinEntry& first = shared::planes().front().skins.front();
    platform::Log::warning("art: no plane skin named \"" + std::string(skin) + "\"; drawing \"" +
                           std::string(first.name) + "\"");
    // Goes through the style lookup, so a first skin without a table entry still ends in that
    // overload's own fallback.
    return planeStyle(first.style);
}

// Both looks are built on the first call, whichever is asked for. Any value other than Red gets
// the blue one.
const PlaneStyle& enemyStyle(EnemyColour colour) {
    static const PlaneStyle red = makeEnemy(palette::threatRed);
    static const PlaneStyle blue = makeEnemy(palette::threatBlue);
    return colour == EnemyColour::Red ? red : blue;
}

}  // namespace art

// Side views of the planes, nose to the right, drawn in code. A style names
// the colours and the shapes that make one skin recognisable at phone size:
// the body, nose, wings and tail give the silhouette, the decal and the extra
// parts show the plane's special move.
#pragma once

#include <vector>

#include "art/Palette.h"
#include "art/PictureFrame.h"
#include "platform/render/PictureRect.h"
#include "platform/render/VectorPicture.h"

namespace art {

struct PlaneStyle {
    enum class Body {
        Teardrop,  // the all-rounder
        Slim,      // long and thin, for darting
        Chubby,    // round and friendly
        Boxy,      // chunky, carries heavy parts
    };
    enum class Nose {
        Round,  // a spinner in front of the propeller
        Spike,  // a long steel spike
        Blade,  // a short sword tip
        Orb,    // a glowing sphere in a ring
        Cone,   // short and sharp, for enemies
    };
    enum class Wings {
        Swept,
        Straight,
        Bat,
        Flame,
        Dart,      // narrow and sharply swept
        Tattered,  // swept, torn, with bone struts
        Round,     // elliptical
        Biplane,   // a straight wing below and a plank wing above
        Blade,     // a long curved sword
        Scythe,    // a reaper's blade
        Zigzag,    // a lightning bolt
        Dragon,    // bony fingers with a scalloped membrane
        Delta,     // a sharp triangle, for enemies
    };
    enum class Tail {
        Fin,
        Spiky,    // a dragon's ridge of spikes
        Feather,  // long tail plumes
        Wisp,     // ghostly tendrils
        Shark,    // a tall swept blade, for enemies
    };
    enum class Decal {
        None,
        Stripe,
        Bolt,
        Stars,
        Racing,    // twin stripes
        Ribs,      // a painted ribcage
        Face,      // a jack-o'-lantern grin
        Stitches,  // a sewn-up seam
        Skull,
        Wrap,    // a sword hilt's diamond binding
        Scales,  // dragon scales
        Ring,    // a glowing band round the body
        Spooky,  // hollow ghost eyes
        Feathers,
        Teeth,  // a shark mouth under the nose
    };
    // Extra pieces. Most sit behind the body, which hides their roots; the hat
    // and the canards go in front of it.
    enum class Part {
        Exhaust,    // rocket nozzle at the tail
        Barrels,    // twin gun barrels over the nose
        Stacks,     // smoke stacks with puffs
        Coil,       // a crackling coil on the back
        Horns,      // swept-back horns
        Hat,        // a wizard's hat on the canopy
        NeckBolts,  // bolts through the body
        Crest,      // a flame crest on the head
        Stem,       // a pumpkin stem
        Ears,       // pointed bat ears
        Canards,    // small fins by the nose
    };

    Color body = palette::cream;
    Color accent = palette::coral;
    Color wing = palette::coral;
    Color canopy = palette::glass;
    Color outline = palette::ink;
    // Barrels, nozzles, spikes and blades.
    Color metal = palette::steel;
    // A phantom: the body fades out toward the tail, wings and tail are see-through.
    bool ghostly = false;
    Body fuselage = Body::Teardrop;
    Nose nose = Nose::Round;
    Wings wings = Wings::Swept;
    Tail tail = Tail::Fin;
    Decal decal = Decal::Stripe;
    std::vector<Part> parts;
    bool propeller = true;
};

// The area every plane picture covers, in picture units (the plane spans x
// from -1 to 1), and its pixel size: wide enough to stay crisp on phones.
inline constexpr platform::PictureRect kPlaneView{-1.1f, -0.55f, 1.15f, 0.55f};
inline constexpr int kPlaneWidthPx = 256;
inline constexpr int kPlaneHeightPx = 125;
inline constexpr PictureFrame kPlaneFrame{kPlaneView, kPlaneWidthPx, kPlaneHeightPx};

// `flipped` mirrors it top to bottom, for flying leftwards without being upside down.
platform::VectorPicture drawPlane(const PlaneStyle& style, bool flipped = false);

}  // namespace art

// The look of every skin the shop sells and of the enemy planes: one plane
// style per skin style of the catalogue. Spooky skins keep their plane's silhouette (body, nose,
// wings and the parts that show its move) and change palette and decals.
#pragma once

#include <string_view>

#include "art/PlaneArt.h"
#include "shared/PlaneCatalogue.h"

namespace art {

// The shapes and colours of one of the catalogue's skin styles; a style not
// drawn here logs a warning and gives the first.
const PlaneStyle& planeStyle(shared::SkinStyle style);

// The style of the catalogue's skin of that name; an unknown name logs a
// warning and gives the first skin's.
const PlaneStyle& planeStyle(std::string_view skin);

enum class EnemyColour { Red, Blue };

// Darker and sharper than any skin, in the threat colours.
const PlaneStyle& enemyStyle(EnemyColour colour);

}  // namespace art

// What each special move does, in one line a shop card can show: the text id
// of every move, looked up in the language files like any other caption.
#pragma once

#include <string_view>

#include "shared/PlaneCatalogue.h"

namespace progression {

// The text id of `move`'s line; every move has one.
std::string_view moveLineId(shared::Move move);

// The text id of the line for the move of the plane named `plane` (its exact
// catalogue name); empty for a name the catalogue does not have.
std::string_view moveLineIdOfPlane(std::string_view plane);

}  // namespace progression

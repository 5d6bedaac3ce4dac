// Where an object sits on its canvas, in canvas units: the centre of its
// widget rectangle when it is a widget, else its position. The coins fly in
// these units between the launcher and the counter.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace scoring {

platform::Vec3 canvasPosition(const platform::GameObject& object);

}  // namespace scoring

// The payout coin as the launcher copies it: a gold coin picture on the
// canvas, a gravity-free body that never spins, and its homing pull. The
// launcher fills in its target.
#pragma once

#include "platform/core/Template.h"

namespace scenes {

platform::TemplateRef coinTemplate();

}  // namespace scenes

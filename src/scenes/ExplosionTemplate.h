// The bursts that threats leave behind, as templates to copy: the explosion
// of a missile or a plane (fire, sparks and one of the explosion sounds), the
// small pop of a shotgun or flame hit, and the ice puff of a freeze and a
// thaw. Each copy removes itself once its particles have died out.
#pragma once

#include "platform/core/Template.h"

namespace scenes {

platform::TemplateRef explosionTemplate();
platform::TemplateRef smallExplosionTemplate();
platform::TemplateRef icePuffTemplate();

}  // namespace scenes

#include "scoring/Combo.h"

#include "platform/core/Description.h"

namespace scoring {

void Combo::describe(platform::Description& out) const {
    out.field("combocount", combocount);
    out.field("combotimer", combotimer);
    out.field("combotimelimit", combotimelimit);
    out.field("combotimelimitdefault", combotimelimitdefault);
}

}  // namespace scoring

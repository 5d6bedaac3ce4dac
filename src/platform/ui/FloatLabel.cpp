#include "platform/ui/FloatLabel.h"

#include <bit>

namespace platform {

const std::string& FloatLabel::text(float value) {
    // Same bits, same text, whatever formatFloat makes of zero signs and NaNs.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const NumberConventions conventions = NumberConventions::device();
    if (!formatted_ || bits != bits_ || conventions != conventions_) {
        text_ = prefix_ + formatFloat(value, conventions);
        formatted_ = true;
        bits_ = bits;
        conventions_ = conventions;
    }
    return text_;
}

}  // namespace platform

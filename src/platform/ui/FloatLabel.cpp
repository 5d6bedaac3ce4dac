#include "platform/ui/FloatLabel.h"

#include <algorithm>
#include <bit>

namespace platform {

FloatLabel::FloatLabel(std::string prefix, std::size_t slots)
    : prefix_(std::move(prefix)), slots_(std::max<std::size_t>(slots, 1)) {}

const std::string& FloatLabel::text(float value) {
    const NumberConventions conventions = NumberConventions::device();
    if (conventions != conventions_) {
        for (Slot& s : slots_) s.formatted = false;
        conventions_ = conventions;
    }
    // Same bits, same text, whatever formatFloat makes of zero signs and NaNs.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    Slot& slot = slots_[bits % slots_.size()];
    if (!slot.formatted || slot.bits != bits) {
        slot.text = prefix_ + formatFloat(value, conventions);
        slot.formatted = true;
        slot.bits = bits;
    }
    return slot.text;
}

}  // namespace platform

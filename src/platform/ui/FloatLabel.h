// The text of a label that shows a float every frame (a read-out, a score):
// a fixed prefix and formatFloat's form of the value. Each value's text is
// remembered, to the bit, in one of a few slots, so a value seen before is
// not formatted again until the device's number conventions change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/FloatText.h"

namespace platform {

class FloatLabel {
  public:
    // `slots` (at least one is kept): how many values are remembered at once.
    // One suits a value that changes now and then; a value that wanders over
    // a small set wants about one slot per value it takes.
    explicit FloatLabel(std::string prefix = {}, std::size_t slots = 1);

    // prefix + formatFloat(value) with the device's conventions; the string
    // stays valid until the next call.
    const std::string& text(float value);

  private:
    struct Slot {
        bool formatted = false;
        std::uint32_t bits = 0;
        std::string text;
    };

    std::string prefix_;
    NumberConventions conventions_;
    std::vector<Slot> slots_;
};

}  // namespace platform

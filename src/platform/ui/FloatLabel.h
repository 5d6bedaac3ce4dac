// The text of a label that shows a float every frame (a read-out, a score):
// a fixed prefix and formatFloat's form of the value, formatted again only
// when the value, to the bit, or the device's number conventions change.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text/FloatText.h"

namespace platform {

class FloatLabel {
  public:
    explicit FloatLabel(std::string prefix = {}) : prefix_(std::move(prefix)) {}

    // prefix + formatFloat(value) with the device's conventions; the string
    // stays valid until the next call.
    const std::string& text(float value);

  private:
    std::string prefix_;
    std::string text_;
    bool formatted_ = false;
    std::uint32_t bits_ = 0;
    NumberConventions conventions_;
};

}  // namespace platform

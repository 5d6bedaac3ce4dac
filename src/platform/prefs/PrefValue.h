// The values the preference store holds: one int, float or string per key, and a read-only
// view of a stored entry for code that lists the whole store (saving, state dumps).
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace platform {

enum class PrefType { Int, Float, String };

// The alternatives are in PrefType order, so index() names the type directly.
using PrefValue = std::variant<int, float, std::string>;

inline PrefType prefTypeOf(const PrefValue& value) {
    return static_cast<PrefType>(value.index());
}

// Points into the store: valid until the store is next written.
struct PrefEntry {
    std::string_view key;
    const PrefValue* value;
};

}  // namespace platform

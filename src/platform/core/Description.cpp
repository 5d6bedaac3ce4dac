/*
 * Writes named values into a JSON object that the caller owns, passing single-precision numbers
 * through jsonFloat on the way. Fields are assigned by key, so repeating a name replaces the
 * earlier value.
 */
#include "platform/core/Description.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"

namespace platform {

double jsonFloat(float value) {
    if (!std::isfinite(value)) return 0.0;
    char text[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same float,
    // which fits easily in 32 characters. It adds no terminator, hence the string built up to
    // `end` for strtod.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

void Description::field(std::string_view name, bool value) {
    fields_[std::string(name)] = value;
}
void Description::field(std::string_view name, int value) {
    fields_[std::string(name)] = value;
}
void Description::field(std::string_view name, float value) {
    fields_[std::string(name)] = jsonFloat(value);
}
void Description::field(std::string_view name, double value) {
    fields_[std::string(name)] = value;
}
void Description::field(std::string_view name, std::string_view value) {
    fields_[std::string(name)] = std::string(value);
}
void Description::field(std::string_view name, Vec2 value) {
    fields_[std::string(name)] = {jsonFloat(value.x), jsonFloat(value.y)};
}
void Description::field(std::string_view name, Vec3 value) {
    fields_[std::string(name)] = {jsonFloat(value.x), jsonFloat(value.y), jsonFloat(value.z)};
}
void Description::field(std::string_view name, std::initializer_list<int> values) {
    // Starting from an explicit array keeps an empty list as [] rather than null.
    auto& list = fields_[std::string(name)] = nlohmann::json::array();
    for (const int v : values) list.push_back(v);
}
void Description::field(std::string_view name, const GameObject* target) {
    fields_[std::string(name)] = target ? nlohmann::json(target->name) : nlohmann::json(nullptr);
}

}  // namespace platform

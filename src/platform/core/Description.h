// What a component says about itself in a state dump: its public fields of
// plain types, written by name. References are written as the target's name.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

class GameObject;

// The double whose shortest text is the float's shortest text (0.1f gives 0.1,
// not 0.10000000149011612), so dumps read as the game wrote them. Not-a-number
// and infinities, which JSON cannot hold, become 0.
double jsonFloat(float value);

class Description {
  public:
    explicit Description(nlohmann::json& fields) : fields_(fields) {}

    void field(std::string_view name, bool value);
    void field(std::string_view name, int value);
    void field(std::string_view name, float value);
    void field(std::string_view name, double value);
    void field(std::string_view name, std::string_view value);
    void field(std::string_view name, const char* value) { field(name, std::string_view(value)); }
    void field(std::string_view name, const std::string& value) {
        field(name, std::string_view(value));
    }
    void field(std::string_view name, Vec2 value);
    void field(std::string_view name, Vec3 value);
    // A list of whole numbers (a rectangle in pixels).
    void field(std::string_view name, std::initializer_list<int> values);
    // A reference: the target object's name, or null when it is gone.
    void field(std::string_view name, const GameObject* target);

  private:
    nlohmann::json& fields_;
};

}  // namespace platform

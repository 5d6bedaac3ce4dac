// A template is a named recipe that builds a fresh object tree: a function
// plus the tuning values it captures. instantiate() runs it on a new object.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class GameObject;

struct Template {
    std::string name;
    // Adds components and children to `root`, which already has the copy's
    // name, position, rotation and parent.
    std::function<void(GameObject& root)> build;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef makeTemplate(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

}  // namespace platform

// Sounds and music are synthesised the first time they are asked for, then
// shared: a table of named recipes and the clips made from them so far.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"

namespace art {

class ClipCache {
  public:
    using Recipe = std::function<platform::Samples()>;

    // `kind` names what is made in the warning for an unknown name ("sound").
    ClipCache(std::string kind, std::map<std::string, Recipe, std::less<>> recipes)
        : kind_(std::move(kind)), recipes_(std::move(recipes)) {}

    platform::ClipRef get(std::string_view name) {
        if (const auto it = made_.find(name); it != made_.end()) return it->second;
        const auto recipe = recipes_.find(name);
        if (recipe == recipes_.end()) {
            platform::Log::warning("No " + kind_ + " named \"" + std::string(name) + "\".");
            return nullptr;
        }
        platform::ClipRef clip =
            platform::AudioClip::create(kind_ + " " + std::string(name), recipe->second());
        made_.emplace(std::string(name), clip);
        return clip;
    }

  private:
    std::string kind_;
    std::map<std::string, Recipe, std::less<>> recipes_;
    std::map<std::string, platform::ClipRef, std::less<>> made_;
};

}  // namespace art

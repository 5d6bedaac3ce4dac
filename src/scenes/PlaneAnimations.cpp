#include "scenes/PlaneAnimations.h"

#include "shared/AnimatorNames.h"

namespace scenes {

using namespace platform;

AnimationSetRef headingAnimation(const std::string& prefix) {
    const std::string parameter(shared::anim::kPlayerDirection);
    // Straight up or down keeps the current picture, so a plane looping over
    // the top does not flicker between the two.
    return AnimationSet::create(
        prefix,
        {AnimationState{"right", {prefix}, 1.0f, true, {}},
         AnimationState{"left", {prefix + "/flipped"}, 1.0f, true, {}}},
        "right",
        {AnimationTransition{"right",
                             "left",
                             {AnimationCondition::greater(parameter, kLeftwardFrom),
                              AnimationCondition::less(parameter, kLeftwardTo)}},
         AnimationTransition{"left", "right", {AnimationCondition::less(parameter, kLeftwardFrom)}},
         AnimationTransition{
             "left", "right", {AnimationCondition::greater(parameter, kLeftwardTo)}}});
}

}  // namespace scenes

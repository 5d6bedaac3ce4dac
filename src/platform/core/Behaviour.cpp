/*
 * Reaches the engine's shared services through the owning scene on every call, so these helpers
 * work only once the behaviour is attached to an object.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Scene.h"

namespace platform {

Time& Behaviour::time() const {
    return scene().time();
}

PreferenceStore& Behaviour::prefs() const {
    return scene().services().get<PreferenceStore>();
}

Random& Behaviour::random() const {
    return scene().services().get<Random>();
}

void Behaviour::startSequence(Sequence sequence) {
    scene().scheduler().start(std::move(sequence), *this);
}

void Behaviour::stopAllSequences() {
    scene().scheduler().stopAll(*this);
}

}  // namespace platform

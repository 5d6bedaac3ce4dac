#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"

namespace platform {

Time& Behaviour::time() const {
    return engine().time();
}

PreferenceStore& Behaviour::prefs() const {
    return engine().prefs();
}

void Behaviour::startSequence(Sequence sequence) {
    scene().scheduler().start(std::move(sequence), *this);
}

void Behaviour::stopAllSequences() {
    scene().scheduler().stopAll(*this);
}

}  // namespace platform

/*
 * Runs coroutines in step with the frames: start() takes over a coroutine's frame and runs it to
 * its first wait, the wait parks it with a wake time, and resumeDue() continues it once its clock
 * gets there. The clocks come from beginFrame(), so that call has to precede resumeDue() in a
 * frame. An entry with an empty handle is dead; it stays in place until compact() finds no
 * sequence running, which keeps the indices used further up the call stack valid.
 */
#include "platform/core/Sequence.h"

#include <algorithm>

namespace platform {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

void Wait::await_suspend(Sequence::Handle handle) const {
    handle.promise().scheduler->park(handle, *this);
}

void Scheduler::clear() {
    // Moved out first: a frame's destructors must not see a half-cleared list.
    std::vector<Entry> entries = std::move(entries_);
    entries_.clear();
    for (auto& entry : entries) {
        if (entry.handle) entry.handle.destroy();
    }
}

void Scheduler::start(Sequence sequence, const Trackable& owner) {
    Sequence::Handle handle = sequence.release();
    if (!handle) return;
    handle.promise().scheduler = this;
    handle.promise().parkedFrame = frame_;
    // The sequence may start others while it runs and so make the vector reallocate; the entry is
    // found again by index, not by reference.
    entries_.push_back({handle, owner.trackingToken(), &owner});
    const std::size_t index = entries_.size() - 1;
    if (!run(handle)) entries_[index].handle = {};
    compact();
}

bool Scheduler::run(Sequence::Handle handle) {
    runningStack_.push_back(handle);
    handle.resume();
    runningStack_.pop_back();
    const auto stop = std::find(stopRequested_.begin(), stopRequested_.end(), handle);
    const bool stopped = stop != stopRequested_.end();
    if (stopped) stopRequested_.erase(stop);
    if (handle.done() || stopped) {
        handle.destroy();
        return false;
    }
    return true;
}

void Scheduler::park(Sequence::Handle handle, const Wait& wait) {
    auto& promise = handle.promise();
    promise.clock = wait.clock;
    // Begun at game time 10.0, a wait of 0.5 game seconds gets wakeAt 10.5.
    promise.wakeAt = (wait.clock == SequenceClock::Game ? gameTime_ : realTime_) + wait.seconds;
    promise.parkedFrame = frame_;
}

void Scheduler::beginFrame(double gameTime, double realTime, std::uint64_t frame) {
    gameTime_ = gameTime;
    realTime_ = realTime;
    frame_ = frame;
}

void Scheduler::resumeDue() {
    // Clock sums of many frame steps carry rounding; a wait that ends within
    // this margin of the clock counts as ended.
    constexpr double kMargin = 1e-9;
    // Sequences started during this loop land past `count`; start() has already run them to their
    // first wait.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Sequence::Handle handle = entries_[i].handle;
        if (!handle) continue;
        if (entries_[i].owner.expired()) {
            handle.destroy();
            entries_[i].handle = {};
            continue;
        }
        const auto& promise = handle.promise();
        const double now = promise.clock == SequenceClock::Game ? gameTime_ : realTime_;
        // The frame test comes on top of the clock test because nextFrame() waits 0 seconds and
        // would otherwise be due at once.
        if (promise.parkedFrame >= frame_ || now + kMargin < promise.wakeAt) continue;
        if (!run(handle)) entries_[i].handle = {};
    }
    compact();
}

void Scheduler::dropDead() {
    for (auto& entry : entries_) {
        if (entry.handle && entry.owner.expired()) {
            entry.handle.destroy();
            entry.handle = {};
        }
    }
    compact();
}

void Scheduler::stopAll(const Trackable& owner) {
    for (auto& entry : entries_) {
        // A new object can get the address of a destroyed one, so a matching key counts only while
        // the entry's own owner still exists.
        if (!entry.handle || entry.ownerKey != &owner || entry.owner.expired()) continue;
        if (std::find(runningStack_.begin(), runningStack_.end(), entry.handle) !=
            runningStack_.end()) {
            // Stopped from inside itself: it goes once it has suspended.
            stopRequested_.push_back(entry.handle);
            continue;
        }
        entry.handle.destroy();
        entry.handle = {};
    }
    compact();
}

void Scheduler::compact() {
    if (!runningStack_.empty()) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace platform

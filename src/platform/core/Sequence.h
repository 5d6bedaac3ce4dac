// Timed sequences: a behaviour's multi-step action written as a coroutine,
//
//     Sequence Katana::swing() {
//         sword.show();
//         co_await waitSeconds(0.5);      // game time: stretched by slow motion
//         sword.hide();
//         co_await waitRealSeconds(1.0);  // wall-clock time
//     }
//
// started with Behaviour::startSequence(swing()). A wait ends in the first
// frame whose clock has reached its end, never in the frame it began.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class Scheduler;

enum class SequenceClock { Game, Real };

class Sequence {
  public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        SequenceClock clock = SequenceClock::Game;
        double wakeAt = 0.0;
        std::uint64_t parkedFrame = 0;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Game code throws nothing; a throw inside a sequence is a bug.
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Gives up ownership of the coroutine frame (to the scheduler).
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

  private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Awaitable returned by the wait functions.
struct Wait {
    double seconds;
    SequenceClock clock;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

// Waits `seconds` of game time (frame time × time scale; never ends while paused).
inline Wait waitSeconds(double seconds) {
    return {seconds, SequenceClock::Game};
}
// Waits `seconds` of real time, whatever the time scale.
inline Wait waitRealSeconds(double seconds) {
    return {seconds, SequenceClock::Real};
}
// Waits until the next frame.
inline Wait nextFrame() {
    return {0.0, SequenceClock::Real};
}

// Owns the running sequences of one scene.
class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() { clear(); }

    // Runs `sequence` up to its first wait on behalf of `owner`.
    void start(Sequence sequence, const Trackable& owner);
    // The clocks of the frame that is starting; waits begun in it count from here.
    void beginFrame(double gameTime, double realTime, std::uint64_t frame);
    // Resumes every sequence whose wait has ended by this frame's clocks.
    void resumeDue();
    // Drops the sequences of owners that no longer exist, or of `owner`.
    void dropDead();
    void stopAll(const Trackable& owner);
    // Drops every sequence (the scene is going away).
    void clear();
    std::size_t running() const { return entries_.size(); }

  private:
    friend struct Wait;
    struct Entry {
        Sequence::Handle handle;
        std::weak_ptr<Trackable*> owner;
        const Trackable* ownerKey;
    };
    void park(Sequence::Handle handle, const Wait& wait);
    // Runs `handle` until its next wait; destroys it when it ends or was stopped
    // from inside itself. Returns false when it is gone.
    bool run(Sequence::Handle handle);
    void compact();

    std::vector<Entry> entries_;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    std::uint64_t frame_ = 0;
    // Sequences may start or stop others while they run: the list is only
    // compacted when no sequence is running.
    std::vector<Sequence::Handle> runningStack_;
    std::vector<Sequence::Handle> stopRequested_;
};

}  // namespace platform

// A list of listeners bound by scene builders to a widget event (a click, a
// value change). Listeners run in the order they were added.
#pragma once

#include <functional>
#include <vector>

namespace platform {

template <typename... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    void add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    void invoke(Args... args) const {
        // A copy: a listener may add others or clear the list.
        const auto listeners = listeners_;
        for (const auto& l : listeners) l(args...);
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace platform

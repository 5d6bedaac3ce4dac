// The sub-systems a scene's components may reach, looked up by type. The
// engine registers the ones it owns (clocks, store, input, audio, screen,
// keyboard focus ...) once, before any scene exists, so the folders below
// the engine use them without knowing the engine. Registration does not own:
// every service outlives the scenes that look it up.
#pragma once

#include <stdexcept>
#include <vector>

namespace platform {

class Services {
  public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Makes `service` the one answer for T. Registering a second T is a
    // programming error and throws std::logic_error.
    template <typename T>
    void provide(T& service) {
        if (find<T>()) throw std::logic_error("a service is registered twice");
        entries_.push_back({key<T>(), &service});
    }

    // The registered T, or nullptr when nobody registered one.
    template <typename T>
    T* find() const {
        for (const Entry& e : entries_) {
            if (e.key == key<T>()) return static_cast<T*>(e.service);
        }
        return nullptr;
    }

    // The registered T. Asking for one nobody registered is a programming
    // error and throws std::logic_error.
    template <typename T>
    T& get() const {
        if (T* service = find<T>()) return *service;
        throw std::logic_error("a service is asked for that nobody registered");
    }

  private:
    struct Entry {
        const void* key;
        void* service;
    };

    // One address per type; the program is one binary, so it is unique.
    template <typename T>
    static const void* key() {
        static constexpr char tag = 0;
        return &tag;
    }

    std::vector<Entry> entries_;
};

}  // namespace platform

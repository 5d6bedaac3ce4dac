#include "platform/physics/TouchingPairs.h"

#include <algorithm>

namespace platform {

namespace {
bool before(const Touch& t, std::uint64_t aSerial, std::uint64_t bSerial) {
    return t.aSerial < aSerial || (t.aSerial == aSerial && t.bSerial < bSerial);
}
bool keyed(const Touch& t, std::uint64_t aSerial, std::uint64_t bSerial) {
    return t.aSerial == aSerial && t.bSerial == bSerial;
}
bool ordered(const Touch& x, const Touch& y) {
    return before(x, y.aSerial, y.bSerial);
}

// Where the pair is or would go in the sorted `list`.
template <typename List>
auto placeIn(List& list, std::uint64_t aSerial, std::uint64_t bSerial) {
    return std::lower_bound(
        list.begin(), list.end(), aSerial,
        [bSerial](const Touch& t, std::uint64_t a) { return before(t, a, bSerial); });
}
// The pair in the unordered `list`, or its end.
template <typename List>
auto searchIn(List& list, std::uint64_t aSerial, std::uint64_t bSerial) {
    return std::find_if(list.begin(), list.end(),
                        [&](const Touch& t) { return keyed(t, aSerial, bSerial); });
}
}  // namespace

void TouchingPairs::begin(const Touch& touch) {
    const auto old = placeIn(pairs_, touch.aSerial, touch.bSerial);
    if (old != pairs_.end() && keyed(*old, touch.aSerial, touch.bSerial)) {
        // An ended entry comes back in its own place.
        if (old->gone) --gone_;
        *old = touch;
        old->gone = false;
        return;
    }
    const auto fresh = searchIn(fresh_, touch.aSerial, touch.bSerial);
    if (fresh != fresh_.end()) {
        *fresh = touch;
    } else {
        fresh_.push_back(touch);
        const std::size_t f = fresh_.size();
        if (f >= kFewestToMerge && f * f >= 2 * pairs_.size()) settle();
    }
}

const Touch* TouchingPairs::find(std::uint64_t aSerial, std::uint64_t bSerial) const {
    const auto old = placeIn(pairs_, aSerial, bSerial);
    if (old != pairs_.end() && keyed(*old, aSerial, bSerial)) return old->gone ? nullptr : &*old;
    const auto fresh = searchIn(fresh_, aSerial, bSerial);
    return fresh != fresh_.end() ? &*fresh : nullptr;
}

bool TouchingPairs::end(std::uint64_t aSerial, std::uint64_t bSerial) {
    const auto old = placeIn(pairs_, aSerial, bSerial);
    if (old != pairs_.end() && keyed(*old, aSerial, bSerial)) {
        if (old->gone) return false;
        old->gone = true;
        ++gone_;
        return true;
    }
    const auto fresh = searchIn(fresh_, aSerial, bSerial);
    if (fresh == fresh_.end()) return false;
    // Order among the fresh does not matter until the walk sorts them.
    *fresh = fresh_.back();
    fresh_.pop_back();
    return true;
}

void TouchingPairs::settle() {
    if (fresh_.empty()) {
        if (gone_ > 0) std::erase_if(pairs_, [](const Touch& t) { return t.gone; });
    } else {
        std::sort(fresh_.begin(), fresh_.end(), ordered);
        merged_.clear();
        auto old = pairs_.begin();
        for (const Touch& f : fresh_) {
            for (; old != pairs_.end() && ordered(*old, f); ++old) {
                if (!old->gone) merged_.push_back(*old);
            }
            merged_.push_back(f);
        }
        for (; old != pairs_.end(); ++old) {
            if (!old->gone) merged_.push_back(*old);
        }
        pairs_.swap(merged_);
        fresh_.clear();
    }
    gone_ = 0;
}

}  // namespace platform

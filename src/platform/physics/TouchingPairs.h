// The pairs of shapes that touch, by the serials of the two (older first),
// walked in that order every step. A flat sorted list: a crowd keeps over a
// thousand pairs and walks them all each step, while about a hundred begin or
// end. Pairs that begin go to a short list of their own, searched in turn,
// and pairs that end are only marked, so neither shifts the long list; the
// walk sorts the new ones in first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Shape;

struct Touch {
    std::uint64_t aSerial;
    std::uint64_t bSerial;
    Shape* a;
    Shape* b;
    bool trigger;
    std::uint64_t sinceStep;
    // Ended; dropped at the next walk.
    bool gone = false;
};

class TouchingPairs {
  public:
    // Adds `touch`, or overwrites the pair's entry when it is already there.
    void begin(const Touch& touch);
    // The pair's entry, or nullptr; valid until the next begin, end or walk.
    const Touch* find(std::uint64_t aSerial, std::uint64_t bSerial) const;
    // Removes the pair; false when it was not there.
    bool end(std::uint64_t aSerial, std::uint64_t bSerial);

    // Every pair, in serial order. `visit` must not change the list.
    template <typename Visit>
    void walk(Visit visit) {
        settle();
        for (const Touch& t : pairs_) visit(t);
    }
    // Removes every pair for which `drop` is true.
    template <typename Drop>
    void dropIf(Drop drop) {
        settle();
        std::erase_if(pairs_, drop);
    }

    std::size_t size() const { return pairs_.size() - gone_ + fresh_.size(); }

  private:
    // The fresh are searched one by one, so a burst of new pairs (a crowd
    // spawned at once, thousands) is merged in on the way. A merge copies the
    // long list once, so it waits until the fresh number about the square
    // root of twice the long list: then the scans and the merges cost about
    // the same per new pair, each a few dozen entries for a crowd's pairs.
    // Never for fewer than this many: short lists merge at the walk.
    static constexpr std::size_t kFewestToMerge = 32;

    // Merges the fresh pairs in and drops the ended ones.
    void settle();

    std::vector<Touch> pairs_;
    std::size_t gone_ = 0;
    // Begun since the last walk, in no order.
    std::vector<Touch> fresh_;
    // Where settle() builds the merged list; kept for its memory.
    std::vector<Touch> merged_;
};

}  // namespace platform

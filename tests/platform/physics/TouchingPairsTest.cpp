// The touching-pairs list against a plain ordered map doing the same work.
#include "platform/physics/TouchingPairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

using platform::Touch;
using platform::TouchingPairs;

namespace {

using Key = std::pair<std::uint64_t, std::uint64_t>;

Touch touch(Key key, std::uint64_t since) {
    return {key.first, key.second, nullptr, nullptr, (key.first + key.second) % 2 == 0, since};
}

std::vector<Key> walked(TouchingPairs& pairs) {
    std::vector<Key> keys;
    pairs.walk([&](const Touch& t) { keys.emplace_back(t.aSerial, t.bSerial); });
    return keys;
}

// Begins and ends at random over a few shapes, so that pairs come back,
// end twice, and begin again while still there; every so often the list is
// walked, as a step does, or some pairs dropped, as when shapes go.
TEST(TouchingPairs, MatchesAnOrderedMapThroughRandomBeginsAndEnds) {
    std::mt19937 random(3);
    std::uniform_int_distribution<std::uint64_t> serial(1, 12);
    std::uniform_int_distribution<int> action(0, 99);
    TouchingPairs pairs;
    std::map<Key, std::uint64_t> model;
    for (std::uint64_t step = 0; step < 4000; ++step) {
        std::uint64_t a = serial(random);
        std::uint64_t b = serial(random);
        if (b < a) std::swap(a, b);
        const Key key{a, b};
        const int roll = action(random);
        if (roll < 45) {
            pairs.begin(touch(key, step));
            model[key] = step;
        } else if (roll < 90) {
            ASSERT_EQ(pairs.end(a, b), model.erase(key) == 1) << step;
        } else if (roll < 97) {
            std::vector<Key> expected;
            for (const auto& entry : model) expected.push_back(entry.first);
            ASSERT_EQ(walked(pairs), expected) << step;
        } else {
            const auto drop = [a](const Touch& t) { return t.aSerial == a || t.bSerial == a; };
            pairs.dropIf(drop);
            std::erase_if(model,
                          [a](const auto& e) { return e.first.first == a || e.first.second == a; });
        }
        ASSERT_EQ(pairs.size(), model.size()) << step;
        const Touch* found = pairs.find(a, b);
        const auto it = model.find(key);
        ASSERT_EQ(found != nullptr, it != model.end()) << step;
        if (found) {
            EXPECT_EQ(found->sinceStep, it->second) << step;
        }
    }
}

// A crowd spawned at once begins a thousand pairs before the next walk, some
// ending again and some beginning twice on the way.
TEST(TouchingPairs, ABurstOfNewPairsWalksInOrder) {
    std::mt19937 random(5);
    std::vector<Key> keys;
    for (std::uint64_t a = 1; a <= 40; ++a) {
        for (std::uint64_t b = a + 1; b <= a + 25; ++b) keys.emplace_back(a, b);
    }
    std::shuffle(keys.begin(), keys.end(), random);
    TouchingPairs pairs;
    std::map<Key, std::uint64_t> model;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        pairs.begin(touch(keys[i], i));
        model[keys[i]] = i;
        if (i % 3 == 2) {
            const Key& back = keys[i - 1];
            EXPECT_TRUE(pairs.end(back.first, back.second));
            model.erase(back);
        }
        if (i % 7 == 6) {
            pairs.begin(touch(keys[i - 6], i));
            model[keys[i - 6]] = i;
        }
    }
    EXPECT_EQ(pairs.size(), model.size());
    std::vector<Key> expected;
    std::vector<std::uint64_t> since;
    for (const auto& [key, step] : model) {
        expected.push_back(key);
        since.push_back(step);
    }
    std::vector<std::uint64_t> walkedSince;
    pairs.walk([&](const Touch& t) { walkedSince.push_back(t.sinceStep); });
    EXPECT_EQ(walked(pairs), expected);
    EXPECT_EQ(walkedSince, since);
}

// Each case starts from a walked list holding (1, 2) and (3, 4) since step 0.
TEST(TouchingPairs, EndedAndRepeatedPairsKeepOneEntryWithTheLatestValues) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, Key>> events;  // true: begins at step 1, false: ends
        std::vector<Key> walk;
        std::vector<std::uint64_t> since;
    };
    const std::vector<Case> cases = {
        {"ended and begun again", {{false, {1, 2}}, {true, {1, 2}}}, {{1, 2}, {3, 4}}, {1, 0}},
        {"begun again while there", {{true, {3, 4}}}, {{1, 2}, {3, 4}}, {0, 1}},
        {"new, then ended before a walk",
         {{true, {2, 3}}, {false, {2, 3}}},
         {{1, 2}, {3, 4}},
         {0, 0}},
        {"new between old ones",
         {{true, {2, 9}}, {true, {0, 5}}},
         {{0, 5}, {1, 2}, {2, 9}, {3, 4}},
         {1, 0, 1, 0}},
        {"all ended", {{false, {3, 4}}, {false, {1, 2}}}, {}, {}},
    };
    for (const Case& c : cases) {
        TouchingPairs pairs;
        pairs.begin(touch({3, 4}, 0));
        pairs.begin(touch({1, 2}, 0));
        walked(pairs);
        for (const auto& [begins, key] : c.events) {
            if (begins) {
                pairs.begin(touch(key, 1));
            } else {
                EXPECT_TRUE(pairs.end(key.first, key.second)) << c.name;
            }
        }
        EXPECT_EQ(pairs.size(), c.walk.size()) << c.name;
        std::vector<std::uint64_t> since;
        pairs.walk([&](const Touch& t) { since.push_back(t.sinceStep); });
        EXPECT_EQ(since, c.since) << c.name;
        EXPECT_EQ(walked(pairs), c.walk) << c.name;
    }
}

}  // namespace

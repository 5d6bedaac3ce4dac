/*
 * Checks a registry that holds one object per type and hands back that very object, not a copy.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Services.h"

using platform::Services;

namespace {

struct Clock {
    double now = 0.0;
};
struct Store {
    int saved = 0;
};

}  // namespace

TEST(Services, AnswersEachTypeWithTheObjectRegisteredForIt) {
    Clock clock;
    Store store;
    Services services;
    services.provide(clock);
    services.provide(store);
    EXPECT_EQ(&services.get<Clock>(), &clock);
    EXPECT_EQ(services.find<Store>(), &store);
    // Written through the registry and read from the local, which shows both are the same object.
    services.get<Clock>().now = 2.5;
    EXPECT_EQ(clock.now, 2.5);
}

TEST(Services, AnUnregisteredTypeIsAbsentAndAskingForItThrows) {
    Clock clock;
    Services services;
    services.provide(clock);
    // find() reports a missing type with null, for callers that can do without it, while get()
    // throws.
    EXPECT_EQ(services.find<Store>(), nullptr);
    EXPECT_THROW(services.get<Store>(), std::logic_error);
}

TEST(Services, ASecondRegistrationOfATypeThrowsAndKeepsTheFirst) {
    Clock first;
    Clock second;
    Services services;
    services.provide(first);
    EXPECT_THROW(services.provide(second), std::logic_error);
    // The refused call must leave the earlier entry in place.
    EXPECT_EQ(&services.get<Clock>(), &first);
}

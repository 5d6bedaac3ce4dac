// The saved money at the ends of its range: a sum past either end stays at
// that end, through a real save and reload, instead of wrapping round.
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/TempFolder.h"
#include "scoring/money.h"

using namespace platform;

TEST(Money, ASumPastEitherEndOfTheRangeStaysAtThatEndInTheSave) {
    struct Case {
        int stored;
        int added;
        int expected;
        bool warns;
    };
    const Case cases[] = {
        {10, -3, 7, false},
        {INT_MAX - 2, 2, INT_MAX, false},
        {INT_MAX - 2, 5, INT_MAX, true},
        {INT_MAX, INT_MAX, INT_MAX, true},
        {INT_MIN + 1, -5, INT_MIN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        platform::testing::TempFolder folder;
        Log log;
        log.setEchoing(false);
        PreferenceStore store;
        store.open(folder / "prefs.json");
        store.setInt("money", c.stored);
        scoring::addmoney(store, c.added);
        ASSERT_TRUE(store.save());
        PreferenceStore reopened;
        EXPECT_TRUE(reopened.open(folder / "prefs.json"));
        EXPECT_EQ(reopened.getInt("money"), c.expected) << c.added;
        EXPECT_EQ(log.has(LogLevel::Warning, "Money:"), c.warns) << c.added;
    }
}

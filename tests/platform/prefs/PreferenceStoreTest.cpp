// The store in memory: typed reads with their absent defaults, replacement by writes of another
// type, deleteAll, the listing for dumps, and refusal of text the file could not hold.
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

// One sequence of writes and what every getter must then answer for `key`, which may differ from
// the key written. An empty `type` means the key is absent. A getter that does not match the
// stored type must give its default, 0, 0.0f or an empty string, without converting.
struct ReadCase {
    const char* name;
    std::function<void(PreferenceStore&)> writes;
    const char* key;
    std::optional<PrefType> type;
    int asInt;
    float asFloat;
    std::string asString;
};

TEST(PreferenceStore, ReadsTheStoredTypeAndDefaultsForEverythingElse) {
    const ReadCase cases[] = {
        {"absent", [](PreferenceStore&) {}, "money", std::nullopt, 0, 0.0f, ""},
        {"int", [](PreferenceStore& s) { s.setInt("money", 42); }, "money", PrefType::Int, 42, 0.0f,
         ""},
        {"negative int", [](PreferenceStore& s) { s.setInt("money", -7); }, "money", PrefType::Int,
         -7, 0.0f, ""},
        {"float is not an int", [](PreferenceStore& s) { s.setFloat("Score", 2.5f); }, "Score",
         PrefType::Float, 0, 2.5f, ""},
        {"whole float is still not an int", [](PreferenceStore& s) { s.setFloat("Score", 3.0f); },
         "Score", PrefType::Float, 0, 3.0f, ""},
        {"numeric string is not a number", [](PreferenceStore& s) { s.setString("Plane", "7"); },
         "Plane", PrefType::String, 0, 0.0f, "7"},
        {"empty string is present", [](PreferenceStore& s) { s.setString("Plane", ""); }, "Plane",
         PrefType::String, 0, 0.0f, ""},
        {"float replaces int",
         [](PreferenceStore& s) {
             // After the second write nothing of the first may show: getInt("k") must answer 0,
             // not the old 5.
             s.setInt("k", 5);
             s.setFloat("k", 1.5f);
         },
         "k", PrefType::Float, 0, 1.5f, ""},
        {"int replaces string",
         [](PreferenceStore& s) {
             // Replacing this value has to release the string's heap memory, which a text short
             // enough to fit in the string object would not exercise.
             s.setString("k", "long enough to live on the heap, not in the string itself");
             s.setInt("k", 3);
         },
         "k", PrefType::Int, 3, 0.0f, ""},
        {"string replaces float",
         [](PreferenceStore& s) {
             s.setFloat("k", 9.0f);
             s.setString("k", "true");
         },
         "k", PrefType::String, 0, 0.0f, "true"},
        {"later write of the same type wins",
         [](PreferenceStore& s) {
             // The lengths go 5, 12, 5, so a leftover from the longer middle value would be
             // noticed.
             s.setString("Skin", "boost");
             s.setString("Skin", "undead boost");
             s.setString("Skin", "spike");
         },
         "Skin", PrefType::String, 0, 0.0f, "spike"},
        {"keys are case-sensitive", [](PreferenceStore& s) { s.setFloat("Termvel", 4.0f); },
         "TermVel", std::nullopt, 0, 0.0f, ""},
        {"blank is part of the key", [](PreferenceStore& s) { s.setString("Selected Skin", "1"); },
         "SelectedSkin", std::nullopt, 0, 0.0f, ""},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store per case and no open(): everything here stays in memory, and no write from
        // one case reaches the next.
        PreferenceStore store;
        c.writes(store);
        EXPECT_EQ(store.typeOf(c.key), c.type);
        EXPECT_EQ(store.hasKey(c.key), c.type.has_value());
        EXPECT_EQ(store.getInt(c.key), c.asInt);
        EXPECT_EQ(store.getFloat(c.key), c.asFloat);
        EXPECT_EQ(store.getString(c.key), c.asString);
    }
}

TEST(PreferenceStore, DeleteAllRemovesEveryKeyAndTheStoreStaysUsable) {
    PreferenceStore store;
    store.setInt("money", 500);
    store.setFloat("Highscore", 12.0f);
    store.setString("Plane", "katana");
    store.deleteAll();
    // Deleted keys must answer just like keys that never existed, and a deleted key can be written
    // again.
    EXPECT_TRUE(store.sortedEntries().empty());
    EXPECT_FALSE(store.hasKey("money"));
    EXPECT_EQ(store.getInt("money"), 0);
    EXPECT_EQ(store.getFloat("Highscore"), 0.0f);
    EXPECT_EQ(store.getString("Plane"), "");
    store.setInt("money", 1);
    EXPECT_EQ(store.getInt("money"), 1);
}

TEST(PreferenceStore, ListsEntriesSortedByKey) {
    PreferenceStore store;
    store.setString("b", "x");
    store.setInt("Selected Skin", 1);
    store.setFloat("a", 1.0f);
    std::vector<std::string> keys;
    for (const PrefEntry& entry : store.sortedEntries()) keys.emplace_back(entry.key);
    // The order is by byte value, neither by insertion nor alphabetical without regard to case:
    // "S" comes before "a".
    EXPECT_EQ(keys, (std::vector<std::string>{"Selected Skin", "a", "b"}));
    EXPECT_EQ(prefTypeOf(*store.sortedEntries()[0].value), PrefType::Int);
}

TEST(PreferenceStore, RefusesTextThatIsNotUtf8AndKeepsTheOldValue) {
    // The warnings below are intended, so they are not echoed. There is no fixture to turn echo
    // back on; the last line does it, and it is reached even after a failed check because EXPECT
    // does not leave the test.
    Log::setEcho(false);
    PreferenceStore store;
    store.setString("Plane", "boost");
    // The byte 0xff occurs nowhere in UTF-8. The write is refused as a whole instead of being
    // repaired, so "boost" stays. Keys are held to the same rule as values.
    store.setString("Plane", "bo\xffst");
    store.setInt("bad\xe0\x80\xafkey", 1);         // overlong encoding of "/"
    store.setString("surrogate", "\xed\xa0\x80");  // a lone UTF-16 surrogate
    EXPECT_EQ(store.getString("Plane"), "boost");
    EXPECT_FALSE(store.hasKey("bad\xe0\x80\xafkey"));
    EXPECT_FALSE(store.hasKey("surrogate"));
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "not valid UTF-8"));
    // Well-formed sequences of three and four bytes are accepted, which shows that it is the
    // encoding that counts and not whether the text is ASCII.
    store.setString("Plane", "ice dragon \xe5\xa4\xa9 \xf0\x9f\x9b\xa9");
    EXPECT_EQ(store.getString("Plane"), "ice dragon \xe5\xa4\xa9 \xf0\x9f\x9b\xa9");
    Log::setEcho(true);
}

// Readers keep what they read until the revision moves, so it must move on
// every change a read could see, and only then.
TEST(PreferenceStore, TheRevisionMovesExactlyWhenAValueChanges) {
    struct RevisionCase {
        const char* name;
        std::function<void(PreferenceStore&)> change;
        bool moves;
    };
    const RevisionCase cases[] = {
        {"new key", [](PreferenceStore& s) { s.setInt("fresh", 1); }, true},
        {"same int again", [](PreferenceStore& s) { s.setInt("money", 42); }, false},
        {"other int", [](PreferenceStore& s) { s.setInt("money", 43); }, true},
        {"same float again", [](PreferenceStore& s) { s.setFloat("volume", 0.0f); }, false},
        {"zero of the other sign", [](PreferenceStore& s) { s.setFloat("volume", -0.0f); }, true},
        {"same string again", [](PreferenceStore& s) { s.setString("Plane", "boost"); }, false},
        {"other string", [](PreferenceStore& s) { s.setString("Plane", "spike"); }, true},
        {"same value as another type", [](PreferenceStore& s) { s.setFloat("money", 42.0f); },
         true},
        {"refused key", [](PreferenceStore& s) { s.setInt("bad\xffkey", 1); }, false},
        {"refused string", [](PreferenceStore& s) { s.setString("Plane", "bo\xffst"); }, false},
        {"delete all", [](PreferenceStore& s) { s.deleteAll(); }, true},
        {"read", [](PreferenceStore& s) { (void)s.getFloat("volume"); }, false},
        {"opened anew", [](PreferenceStore& s) { (void)s.open({}); }, true},
    };
    Log::setEcho(false);
    for (const RevisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceStore store;
        store.setInt("money", 42);
        store.setFloat("volume", 0.0f);
        store.setString("Plane", "boost");
        const std::uint64_t before = store.revision();
        c.change(store);
        EXPECT_EQ(store.revision() != before, c.moves);
    }
    Log::setEcho(true);
    PreferenceStore empty;
    const std::uint64_t before = empty.revision();
    empty.deleteAll();
    EXPECT_EQ(empty.revision(), before) << "clearing an empty store changes nothing";
    EXPECT_NE(PreferenceStore().revision(), PreferenceStore().revision())
        << "two stores never share a revision";
}

}  // namespace
}  // namespace platform

// The store on disk, with real files in a fresh folder: exact round trips, atomic replacement,
// damaged files set aside with nothing lost, and when the periodic flush writes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SetAside.h"
#include "platform/prefs/TempFolder.h"

namespace platform {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Gives each test its own empty folder and a path in it where no file exists yet. Echo is off
// while a test runs because many of them provoke warnings and errors on purpose; the lines can
// still be queried through Log.
class PreferenceFile : public ::testing::Test {
  protected:
    void SetUp() override { Log::setEcho(false); }
    void TearDown() override { Log::setEcho(true); }

    // Names in the folder that start with `prefix`.
    std::vector<std::string> namesStartingWith(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const std::string& name : folder.names()) {
            if (name.starts_with(prefix)) found.push_back(name);
        }
        return found;
    }

    // Must be declared before `file`, whose initializer already uses it: members are initialized
    // in the order of their declaration.
    TempFolder folder;
    std::filesystem::path file = folder / "prefs.json";
};

// Comparing bits is stricter than ==, which treats 0.0f and -0.0f as equal and would let a lost
// sign pass.
std::uint32_t bitsOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

TEST_F(PreferenceFile, EveryValueReadsBackExactlyAfterASave) {
    // Values that a careless text form would spoil: the smallest denormal, the largest float, a
    // negative zero. Infinity and NaN have no JSON number at all. The literal -16777217 is beyond
    // the whole numbers a float can hold exactly and is rounded before it is stored.
    const float exoticFloats[] = {0.1f,
                                  1e-30f,
                                  -0.0f,
                                  3.4e38f,
                                  std::numeric_limits<float>::denorm_min(),
                                  std::numeric_limits<float>::max(),
                                  -16777217.0f,
                                  std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::quiet_NaN()};
    // The "control" value is built with an explicit length, since a plain C string would stop at
    // the NUL in its middle. The 20 bytes are 19 characters plus the literal's own terminator, so
    // the value ends in a NUL too, and both must survive.
    const std::pair<std::string, std::string> strings[] = {
        {"Selected Skin", "0,1,0,0"},
        {"Language", "\xe7\xb9\x81\xe9\xab\x94\xe4\xb8\xad\xe6\x96\x87"},  // Traditional Chinese
        {"\xe5\x90\x8d\xe5\xad\x97 with blanks ", "emoji \xf0\x9f\x9b\xa9 and \"quotes\" \\ /"},
        {"control", std::string("tab\tnewline\nnul\0end", 20)},
        {"empty", ""},
        {"", "empty key"},
    };
    {
        PreferenceStore store;
        // Nothing has been written yet: a missing file counts as a successful open of an empty
        // store, not as damage.
        ASSERT_TRUE(store.open(file));
        for (std::size_t i = 0; i < std::size(exoticFloats); ++i) {
            store.setFloat("float " + std::to_string(i), exoticFloats[i]);
        }
        for (const auto& [key, value] : strings) store.setString(key, value);
        store.setInt("min", std::numeric_limits<int>::min());
        store.setInt("max", std::numeric_limits<int>::max());
        ASSERT_TRUE(store.save());
    }
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.open(file));
    for (std::size_t i = 0; i < std::size(exoticFloats); ++i) {
        const std::string key = "float " + std::to_string(i);
        SCOPED_TRACE(key);
        ASSERT_EQ(reopened.typeOf(key), PrefType::Float);
        // NaN is unequal to itself and its payload bits are not promised, so only its being a NaN
        // is checked.
        if (std::isnan(exoticFloats[i])) {
            EXPECT_TRUE(std::isnan(reopened.getFloat(key)));
        } else {
            EXPECT_EQ(bitsOf(reopened.getFloat(key)), bitsOf(exoticFloats[i]));
        }
    }
    for (const auto& [key, value] : strings) {
        EXPECT_EQ(reopened.typeOf(key), PrefType::String) << key;
        EXPECT_EQ(reopened.getString(key), value) << key;
    }
    EXPECT_EQ(reopened.getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(reopened.getInt("max"), std::numeric_limits<int>::max());
    // Loading goes through without marking anything as changed; otherwise each start would rewrite
    // the file.
    EXPECT_FALSE(reopened.dirty());
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(PreferenceFile, WritesTheDocumentedLayoutAndReadsOneWrittenByHand) {
    PreferenceStore store;
    store.open(file);
    store.setInt("money", 3);
    store.setFloat("Highscore", 0.25f);
    store.setString("Selected Skin", "0,0");
    ASSERT_TRUE(store.save());
    // Comparing parsed documents leaves key order and white space free. 0.25 is exact in binary,
    // so its float and double forms compare equal.
    const auto written = nlohmann::json::parse(readBytes(file));
    EXPECT_EQ(written, nlohmann::json::parse(R"({"version": 1, "prefs": {
        "money": {"type": "int", "value": 3},
        "Highscore": {"type": "float", "value": 0.25},
        "Selected Skin": {"type": "string", "value": "0,0"}}})"));

    writeBytes(file, R"({"version": 1, "prefs": {"Plane": {"type": "string", "value": "zappy"},
        "Volume": {"type": "float", "value": 1}, "menuinit": {"type": "int", "value": 1}}})");
    // Opening again with the same store replaces its contents, which is why "money" from the first
    // half is gone below. "Volume" is written as the whole number 1 but typed float, and is
    // accepted as 1.0.
    ASSERT_TRUE(store.open(file));
    EXPECT_EQ(store.getString("Plane"), "zappy");
    EXPECT_EQ(store.getFloat("Volume"), 1.0f);
    EXPECT_EQ(store.getInt("menuinit"), 1);
    EXPECT_FALSE(store.hasKey("money"));
}

TEST_F(PreferenceFile, ASaveReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    PreferenceStore store;
    store.open(file);
    // The first save holds 60 values of 100 characters, over 6000 bytes, and the second a single
    // number. If the new text were written over the old without cutting it off, the old tail would
    // remain and the reopening would fail.
    for (int i = 0; i < 60; ++i) store.setString("key " + std::to_string(i), std::string(100, 'x'));
    ASSERT_TRUE(store.save());
    store.deleteAll();
    store.setInt("money", 7);
    ASSERT_TRUE(store.save());

    EXPECT_EQ(folder.names(), std::vector<std::string>{"prefs.json"});
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.open(file));
    ASSERT_EQ(reopened.sortedEntries().size(), 1u);
    EXPECT_EQ(reopened.getInt("money"), 7);
}

TEST_F(PreferenceFile, ATemporaryFileLeftByACrashIsIgnoredAndThenReplaced) {
    {
        PreferenceStore store;
        store.open(file);
        store.setInt("money", 10);
        store.save();
    }
    // Cut off in the middle of the word "int", as an interrupted write would leave it. It must
    // neither be read in place of the real file nor be touched by open(); the next save takes over
    // its name and leaves only prefs.json.
    const std::string leftover = "{\"version\": 1, \"prefs\": {\"money\": {\"type\": \"in";
    writeBytes(folder / "prefs.json.tmp", leftover);

    PreferenceStore store;
    EXPECT_TRUE(store.open(file));
    EXPECT_EQ(store.getInt("money"), 10);
    EXPECT_EQ(readBytes(folder / "prefs.json.tmp"), leftover);
    store.setInt("money", 11);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(folder.names(), std::vector<std::string>{"prefs.json"});
    PreferenceStore reopened;
    EXPECT_TRUE(reopened.open(file));
    EXPECT_EQ(reopened.getInt("money"), 11);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(PreferenceFile, AFailedSaveLeavesTheOldFileAndKeepsTheValues) {
    PreferenceStore store;
    store.open(file);
    store.setInt("money", 1);
    ASSERT_TRUE(store.save());
    const std::string before = readBytes(file);
    // A folder where the temporary file must go makes every save fail.
    std::filesystem::create_directory(folder / "prefs.json.tmp");
    // With a file inside, the folder cannot be cleared by a plain remove, which fails on a folder
    // that is not empty.
    writeBytes(folder / "prefs.json.tmp" / "inside", "x");

    store.setInt("money", 2);
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(Log::contains(LogLevel::Error, file.string()));
    EXPECT_EQ(readBytes(file), before);
    EXPECT_EQ(store.getInt("money"), 2);
    // The store stays dirty after a failed save, and this is what lets the flush() below try again
    // once the obstacle is gone. Had the flag been cleared, the value 2 would stay in memory and
    // be lost.
    EXPECT_TRUE(store.dirty());

    std::filesystem::remove_all(folder / "prefs.json.tmp");
    store.flush();
    EXPECT_FALSE(store.dirty());
    PreferenceStore reopened;
    reopened.open(file);
    EXPECT_EQ(reopened.getInt("money"), 2);
}

TEST_F(PreferenceFile, SavingWithoutAFileFailsWithAnError) {
    PreferenceStore store;
    store.setInt("money", 1);
    // open() was never called, so there is no path to write to; the failure is reported and the
    // value stays readable.
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(Log::contains(LogLevel::Error, "no file"));
    EXPECT_EQ(store.getInt("money"), 1);
}

TEST_F(PreferenceFile, DeleteAllIsSavedToo) {
    PreferenceStore store;
    store.open(file);
    store.setInt("money", 1);
    store.setString("Plane", "pulse");
    store.save();
    store.deleteAll();
    // Removing entries is a change like any other. If it did not set the flag, flush() would skip
    // the save and the deleted entries would return at the next start.
    EXPECT_TRUE(store.dirty());
    store.flush();
    PreferenceStore reopened;
    EXPECT_TRUE(reopened.open(file));
    EXPECT_TRUE(reopened.sortedEntries().empty());
}

// One kind of damage. `bytes` is what gets planted at the path, unless `folderInstead` puts a
// folder there, in which case `bytes` is not used.
struct DamagedCase {
    const char* name;
    std::string bytes;
    bool folderInstead = false;
};

const std::string goodFile = R"({"version": 1, "prefs": {"money": {"type": "int", "value": 5}}})";

// An entry whose value is nested `depth` arrays deep: printing or copying it
// recursively overflows the stack.
std::string nestedFile(std::size_t depth) {
    // Depth 2 gives the value [[]]. The brackets balance, so the text is valid JSON and only its
    // depth sets it apart. Counting the three objects around the value, depth 14 makes 17 levels.
    return R"({"version": 1, "prefs": {"money": {"type": "int", "value": )" +
           std::string(depth, '[') + std::string(depth, ']') + "}}}";
}

TEST_F(PreferenceFile, ADamagedFileIsMovedAsideIntactAndTheStoreStartsEmpty) {
    // These cases condemn the file as a whole, even where an entry in it is sound, as with version
    // 2. The junk bytes carry an explicit length of 18 because they contain NULs, which would
    // otherwise end the string early.
    const DamagedCase cases[] = {
        {"not JSON", "money=5\n"},
        {"empty", ""},
        {"truncated", goodFile.substr(0, goodFile.size() / 2)},
        {"binary junk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
        {"not UTF-8", "{\"version\": 1, \"prefs\": {\"\xff\": {\"type\": \"int\", \"value\": 1}}}"},
        {"array", "[1, 2, 3]"},
        {"no prefs object", R"({"version": 1, "prefs": [1]})"},
        {"version is text", R"({"version": "1", "prefs": {}})"},
        {"newer version", R"({"version": 2, "prefs": {"money": {"type": "int", "value": 5}}})"},
        {"a folder in its place", "", true},
        {"nested far too deep", nestedFile(100000)},
        {"nested past the limit", nestedFile(14)},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case, because the test expects to find exactly one name in it after
        // opening.
        TempFolder caseFolder;
        const auto path = caseFolder / "prefs.json";
        if (c.folderInstead) {
            std::filesystem::create_directory(path);
            writeBytes(path / "inside", "kept");
        } else {
            writeBytes(path, c.bytes);
        }
        // Without this the warnings of an earlier case would still be in the log.
        Log::clear();

        PreferenceStore store;
        EXPECT_FALSE(store.open(path));
        EXPECT_TRUE(store.sortedEntries().empty());
        EXPECT_FALSE(std::filesystem::exists(path));
        const auto names = caseFolder.names();
        ASSERT_EQ(names.size(), 1u);
        ASSERT_TRUE(names[0].starts_with("prefs.json.damaged-"));
        const auto movedTo = caseFolder / names[0];
        // Reads from disk at each call, so the same check can run before and after the new save.
        const auto keptBytes = [&] {
            return c.folderInstead ? readBytes(movedTo / "inside") : readBytes(movedTo);
        };
        EXPECT_EQ(keptBytes(), c.folderInstead ? "kept" : c.bytes);
        EXPECT_TRUE(Log::contains(LogLevel::Warning, path.string()));
        EXPECT_TRUE(Log::contains(LogLevel::Warning, movedTo.string()));

        // The path is free again, so the new values are saved and the damaged file stays.
        store.setInt("money", 1);
        EXPECT_TRUE(store.save());
        EXPECT_EQ(keptBytes(), c.folderInstead ? "kept" : c.bytes);
    }
}

TEST_F(PreferenceFile, BadEntriesAreLeftOutAndTheOriginalIsKeptAside) {
    // Three sound entries and eight bad ones. 1099511627776 is 2 to the power of 40, too large for
    // a 32-bit int. The whole number 17 is fine for a float, but 1.5 is not cut down to an int,
    // nor is the text "3" converted. Unlike damage to the whole file, a bad entry costs only
    // itself, though open() still returns false.
    const std::string original = R"({"version": 1, "prefs": {
        "money":       {"type": "int", "value": 120},
        "Highscore":   {"type": "float", "value": 17},
        "Plane":       {"type": "string", "value": "smokey"},
        "fraction":    {"type": "int", "value": 1.5},
        "quoted int":  {"type": "int", "value": "3"},
        "huge int":    {"type": "int", "value": 1099511627776},
        "word float":  {"type": "float", "value": "fast"},
        "number text": {"type": "string", "value": 5},
        "flag":        {"type": "bool", "value": true},
        "bare":        42,
        "no value":    {"type": "int"}
    }})";
    writeBytes(file, original);

    PreferenceStore store;
    EXPECT_FALSE(store.open(file));
    std::vector<std::string> keys;
    for (const PrefEntry& entry : store.sortedEntries()) keys.emplace_back(entry.key);
    // Sorted by byte value, so capitals come before small letters.
    EXPECT_EQ(keys, (std::vector<std::string>{"Highscore", "Plane", "money"}));
    EXPECT_EQ(store.getInt("money"), 120);
    EXPECT_EQ(store.getFloat("Highscore"), 17.0f);
    EXPECT_EQ(store.getString("Plane"), "smokey");
    for (const char* bad : {"fraction", "quoted int", "huge int", "word float", "number text",
                            "flag", "bare", "no value"}) {
        EXPECT_TRUE(Log::contains(LogLevel::Warning, std::string("\"") + bad + "\"")) << bad;
    }

    const auto copies = namesStartingWith("prefs.json.damaged-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readBytes(folder / copies[0]), original);
    EXPECT_TRUE(Log::contains(LogLevel::Warning, (folder / copies[0]).string()));
    // The original stays in place until the cleaned file replaces it.
    EXPECT_EQ(readBytes(file), original);
    // Dirty although no setter was called: memory no longer matches the file, and the next flush
    // has to write the cleaned version.
    EXPECT_TRUE(store.dirty());

    store.flush();
    Log::clear();
    PreferenceStore reopened;
    EXPECT_TRUE(reopened.open(file));
    EXPECT_EQ(reopened.sortedEntries().size(), 3u);
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_EQ(readBytes(folder / copies[0]), original);
}

TEST_F(PreferenceFile, AFileThatCannotBeSetAsideIsNeverSavedOver) {
    // A name this long leaves no room for the set-aside suffix, so moving or copying it fails.
    const auto longFile = folder / (std::string(240, 'p') + ".json");
    // One text for each way of setting aside: the first is unreadable and would be moved, the
    // second has one bad entry and would be copied.
    const std::string contents[] = {
        "not JSON at all",
        R"({"version": 1, "prefs": {"money": {"type": "int", "value": 9}, "bad": 1}})",
    };
    for (const std::string& original : contents) {
        SCOPED_TRACE(original);
        writeBytes(longFile, original);
        Log::clear();
        PreferenceStore store;
        EXPECT_FALSE(store.open(longFile));
        EXPECT_TRUE(Log::contains(LogLevel::Error, longFile.string()));

        store.setInt("money", 1);
        // Every way to save is tried: the periodic flush, first at 0 and then well past its
        // interval, the immediate flush and the direct save. None may overwrite the only copy of
        // the user's data.
        store.flushIfDue(0.0);
        store.flushIfDue(5.0);
        store.flush();
        EXPECT_FALSE(store.save());
        EXPECT_EQ(readBytes(longFile), original);
        EXPECT_EQ(folder.names().size(), 1u);
        EXPECT_EQ(store.getInt("money"), 1);
    }
}

TEST_F(PreferenceFile, SettingAsideNeverReplacesAnEarlierDamagedFile) {
    writeBytes(folder / "prefs.json.damaged-20240102-030405", "first");
    writeBytes(file, "second");
    std::string whyNot;
    // The stamp is already taken by "first", so the name gets -2, and the copy below, with the
    // same stamp again, gets -3. `whyNot` serves as the message if either fails.
    const auto moved = moveAside(file, "20240102-030405", whyNot);
    ASSERT_TRUE(moved.has_value()) << whyNot;
    EXPECT_EQ(moved->filename(), "prefs.json.damaged-20240102-030405-2");
    writeBytes(file, "third");
    // The bytes to keep are passed in, and the source stays where it is; moving had removed it,
    // hence the rewrite just above.
    const auto copied = copyAside(file, "third", "20240102-030405", whyNot);
    ASSERT_TRUE(copied.has_value()) << whyNot;
    EXPECT_EQ(copied->filename(), "prefs.json.damaged-20240102-030405-3");

    EXPECT_EQ(readBytes(folder / "prefs.json.damaged-20240102-030405"), "first");
    EXPECT_EQ(readBytes(*moved), "second");
    EXPECT_EQ(readBytes(*copied), "third");
    EXPECT_EQ(readBytes(file), "third");
}

TEST_F(PreferenceFile, FlushIfDueSavesChangesAtMostOncePerInterval) {
    PreferenceStore store;
    store.open(file);
    store.setInt("money", 1);
    store.flushIfDue(50.0);  // the first reading stands for the moment of opening
    // 0.99 after the first reading is too early; at 51.0 a full interval of 1 has passed and the
    // file appears.
    store.flushIfDue(50.99);
    EXPECT_FALSE(std::filesystem::exists(file));
    store.flushIfDue(51.0);
    EXPECT_FALSE(store.dirty());
    PreferenceStore check;
    check.open(file);
    EXPECT_EQ(check.getInt("money"), 1);

    store.setInt("money", 2);
    // The interval now runs from the save at 51.0, so 51.5 is too early and 52.0 is due.
    store.flushIfDue(51.5);
    EXPECT_TRUE(store.dirty());
    store.flushIfDue(52.0);
    EXPECT_FALSE(store.dirty());
    check.open(file);
    EXPECT_EQ(check.getInt("money"), 2);

    // Unchanged values are not saved: a file changed behind the store's back stays as it is.
    writeBytes(file, goodFile);
    // Setting the value already held does not count as a change, so even a call long past the
    // interval writes nothing.
    store.setInt("money", 2);
    EXPECT_FALSE(store.dirty());
    store.flushIfDue(80.0);
    EXPECT_EQ(readBytes(file), goodFile);

    // After a quiet spell the first change is saved at once.
    store.setInt("money", 3);
    // The last save was at 52.0, so the change is overdue by far. The call at 80.0 saved nothing
    // and did not restart the interval; otherwise this save would wait until 81.0.
    store.flushIfDue(80.01);
    EXPECT_FALSE(store.dirty());
    check.open(file);
    EXPECT_EQ(check.getInt("money"), 3);
}

TEST_F(PreferenceFile, FlushSavesAtOnceAndRestartsTheInterval) {
    PreferenceStore store;
    store.open(file);
    store.flushIfDue(10.0);
    store.flush();
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing changed, nothing to save";

    store.setString("Plane", "spike");
    store.flush();
    EXPECT_FALSE(store.dirty());
    PreferenceStore check;
    check.open(file);
    EXPECT_EQ(check.getString("Plane"), "spike");

    store.setString("Plane", "pulse");
    // flush() takes no time, so the store cannot know when it ran. The 20 seconds since the
    // reading at 10.0 do not count; the wait starts here and ends at 31.0.
    store.flushIfDue(30.0);  // the first reading after the flush stands for its moment
    EXPECT_TRUE(store.dirty());
    store.flushIfDue(31.0);
    EXPECT_FALSE(store.dirty());
}

}  // namespace
}  // namespace platform

// The game's persistent memory: a map from a key to one int, float or string, read and written
// many times a frame and saved to a JSON file now and then. Reads and writes never touch the disk
// and never fail; an absent key reads 0, 0.0f or "". Saves replace the file atomically, and a
// damaged file is set aside, never deleted or overwritten.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/prefs/PrefValue.h"

namespace platform {

class PreferenceStore {
  public:
    // The shortest real time between two saves made by flushIfDue.
    static constexpr double flushInterval = 1.0;

    // The stored value, or 0 / 0.0f / "" when the key is absent or holds another type.
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    // The reference stays valid until the store is next written.
    const std::string& getString(std::string_view key) const;

    // Store the value under the key, replacing any earlier value and type. Rewriting the value a
    // key already holds changes nothing and does not make the store dirty; rewriting a key of the
    // same type allocates nothing (a string only when it outgrows the old one). Text that is not
    // valid UTF-8, as key or string value, is refused with a warning, since the file cannot hold
    // it.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    std::optional<PrefType> typeOf(std::string_view key) const;
    void deleteAll();

    // Every entry, sorted by key, for saving and state dumps; valid until the next write.
    std::vector<PrefEntry> sortedEntries() const;

    // Discards what the store held, loads `file` and saves there from now on. A missing file is an
    // empty store. A damaged file is moved aside with a warning and the store starts empty; good
    // entries of a file with some bad ones are kept, and a copy of the original is set aside. When
    // a damaged file cannot be set aside the store refuses to save over it for this session.
    // Returns true when the whole file was loaded (or there was none).
    bool open(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return file_; }

    // Writes every entry to the file now. False, with an error logged and the values kept in
    // memory, when there is no file or it cannot be written.
    bool save();
    // Saves now if something changed since the last save. A store without a file does nothing.
    void flush();
    // Saves if something changed and at least flushInterval has passed since the last save.
    // `realSeconds` is a monotonic real clock; the store has no clock of its own, so the first
    // reading after open() or after a save outside this call stands for the time of that event.
    void flushIfDue(double realSeconds);
    // True when the memory holds changes that the file does not.
    bool dirty() const { return dirty_; }
    // Names what the store holds: it is new after every change to a value
    // (a rewrite of the same value is none). Two stores share it only while
    // one is an untouched copy of the other, so a reader that read a store at
    // some revision may keep what it read until this differs.
    std::uint64_t revision() const { return revision_; }

  private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Map = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

    template <class T>
    const T* find(std::string_view key) const;
    template <class T, class In, class Same>
    void write(std::string_view key, In value, Same same);
    bool loadFrom(const std::filesystem::path& file);
    void setDamagedAside(std::string_view problem);
    // A revision no store has held yet.
    static std::uint64_t nextRevision();
    void changed() { revision_ = nextRevision(); }

    Map values_;
    std::filesystem::path file_;
    std::optional<double> lastSaveReading_;
    bool dirty_ = false;
    bool saveRefused_ = false;
    std::uint64_t revision_ = nextRevision();
};

}  // namespace platform

#include "platform/prefs/PreferenceStore.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <utility>

#include "platform/core/Log.h"
#include "platform/prefs/DurableFile.h"
#include "platform/prefs/PrefsFormat.h"
#include "platform/prefs/SetAside.h"

namespace platform {

namespace {

// getString returns a reference, so its fallback must outlive the call; a local or temporary
// string would dangle.
const std::string& emptyString() {
    static const std::string empty;
    return empty;
}

std::string quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// A file full of bad entries must not flood the log and push everything else out of it.
constexpr std::size_t maxRejectedLines = 10;

}  // namespace

std::uint64_t PreferenceStore::nextRevision() {
    // Shared by every store, so that revisions never repeat across stores.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Looks up by view without building a string. An absent key and a value of another type both give
// null, which is why the getters treat them alike; hasKey and typeOf tell them apart.
template <class T>
const T* PreferenceStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int PreferenceStore::getInt(std::string_view key) const {
    const int* value = find<int>(key);
    return value ? *value : 0;
}

float PreferenceStore::getFloat(std::string_view key) const {
    const float* value = find<float>(key);
    return value ? *value : 0.0f;
}

const std::string& PreferenceStore::getString(std::string_view key) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : emptyString();
}

template <class T, class In, class Same>
void PreferenceStore::write(std::string_view key, In value, Same same) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        // Keys already stored were checked when they went in, so only new ones cost a check.
        if (!isStorableText(key)) {
            Log::warning("Preferences: refused a key of " + std::to_string(key.size()) +
                         " bytes that is not valid UTF-8 text");
            return;
        }
        values_.emplace(std::string(key), PrefValue(std::in_place_type<T>, value));
    } else if (T* old = std::get_if<T>(&it->second)) {
        if (same(*old, value)) return;
        *old = value;
    } else {
        it->second.template emplace<T>(value);
    }
    dirty_ = true;
    changed();
}

void PreferenceStore::setInt(std::string_view key, int value) {
    write<int>(key, value, [](const int& old, int v) { return old == v; });
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    // Bitwise, so that -0.0 replaces 0.0 and a NaN rewritten as itself is no change.
    write<float>(key, value, [](const float& old, float v) {
        return std::bit_cast<std::uint32_t>(old) == std::bit_cast<std::uint32_t>(v);
    });
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    // Unlike a key, a string value is checked on every call, before the lookup, so a refused one
    // leaves the earlier entry as it was.
    if (!isStorableText(value)) {
        Log::warning("Preferences: refused the value for \"" +
                     std::string(isStorableText(key) ? key : "(not UTF-8)") +
                     "\": it is not valid UTF-8 text");
        return;
    }
    write<std::string>(key, value,
                       [](const std::string& old, std::string_view v) { return old == v; });
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<PrefType> PreferenceStore::typeOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return prefTypeOf(it->second);
}

void PreferenceStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
    changed();
}

// The map's own order is unspecified, so sorting makes the listing repeatable. Keys are compared
// by their bytes and are unique, so there are no ties.
std::vector<PrefEntry> PreferenceStore::sortedEntries() const {
    std::vector<PrefEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) entries.push_back({key, &value});
    std::sort(entries.begin(), entries.end(),
              [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
    return entries;
}

bool PreferenceStore::open(const std::filesystem::path& file) {
    values_.clear();
    changed();
    dirty_ = false;
    saveRefused_ = false;
    lastSaveReading_.reset();
    file_ = file;
    if (file_.empty()) {
        Log::error("Preferences: no file given; values will not be saved");
        return false;
    }
    return loadFrom(file_);
}

bool PreferenceStore::loadFrom(const std::filesystem::path& file) {
    std::string bytes;
    std::string whyNot;
    switch (readWholeFile(file, bytes, whyNot)) {
        case ReadResult::Missing:
            return true;
        case ReadResult::Failed:
            setDamagedAside("cannot be read (" + whyNot + ")");
            return false;
        case ReadResult::Read:
            break;
    }
    DecodedPrefs decoded = decodePrefs(bytes);
    if (!decoded.problem.empty()) {
        setDamagedAside(decoded.problem);
        return false;
    }
    for (auto& [key, value] : decoded.entries) values_.insert_or_assign(key, std::move(value));
    changed();
    if (decoded.rejected.empty()) return true;

    const std::size_t shown = std::min(decoded.rejected.size(), maxRejectedLines);
    for (std::size_t i = 0; i < shown; ++i) {
        Log::warning("Preferences file " + quoted(file) + ": left out " + decoded.rejected[i]);
    }
    if (decoded.rejected.size() > shown) {
        Log::warning("Preferences file " + quoted(file) + ": left out " +
                     std::to_string(decoded.rejected.size() - shown) + " more bad entries");
    }
    if (auto copy = copyAside(file, bytes, setAsideStamp(), whyNot)) {
        Log::warning("Preferences file " + quoted(file) + ": kept the original as " +
                     quoted(*copy));
        // Write the cleaned file soon, so the next start does not set aside another copy.
        dirty_ = true;
    } else {
        Log::error("Preferences file " + quoted(file) +
                   ": could not keep a copy of the original (" + whyNot +
                   "); it will not be saved over in this session");
        saveRefused_ = true;
    }
    return false;
}

// The problem is worded to follow the file name, as in "is not valid JSON". After a successful
// move the name is free and saving stays allowed; the store is not marked dirty, so flush writes
// no new file until a value changes.
void PreferenceStore::setDamagedAside(std::string_view problem) {
    std::string whyNot;
    if (auto moved = moveAside(file_, setAsideStamp(), whyNot)) {
        Log::warning("Preferences file " + quoted(file_) + " " + std::string(problem) +
                     "; moved it to " + quoted(*moved) + " and started with empty preferences");
        return;
    }
    Log::error("Preferences file " + quoted(file_) + " " + std::string(problem) +
               " and could not be moved aside (" + whyNot +
               "); started with empty preferences that will not be saved over it in this session");
    saveRefused_ = true;
}

// Writes even when nothing has changed; only the flush calls look at the dirty mark. A failure
// leaves that mark set, so a later flush tries again.
bool PreferenceStore::save() {
    if (file_.empty()) {
        Log::error("Preferences: not saved, there is no file to save to");
        return false;
    }
    if (saveRefused_) {
        Log::error("Preferences: not saved, saving would overwrite " + quoted(file_) +
                   ", which could not be set aside");
        return false;
    }
    std::string whyNot;
    if (!replaceFile(file_, encodePrefs(sortedEntries()), whyNot)) {
        Log::error("Preferences: could not save " + quoted(file_) + ": " + whyNot);
        return false;
    }
    dirty_ = false;
    // Forgets the old reading, so that after a direct save the next flushIfDue starts a fresh
    // interval.
    lastSaveReading_.reset();
    return true;
}

void PreferenceStore::flush() {
    if (dirty_ && !file_.empty()) save();
}

void PreferenceStore::flushIfDue(double realSeconds) {
    // Returning here when saving is refused keeps save from logging the same error again at every
    // interval.
    if (file_.empty() || saveRefused_) return;
    if (!lastSaveReading_) {
        lastSaveReading_ = realSeconds;
        return;
    }
    // If the first reading is 5.0, a change is held back at 5.5 and saved at 6.0. An idle store
    // leaves the reading alone, so a change after a long pause is saved on the next call.
    if (!dirty_ || realSeconds - *lastSaveReading_ < flushInterval) return;
    save();
    // Also after a failed save, so a broken disk is retried once an interval, not every frame.
    lastSaveReading_ = realSeconds;
}

}  // namespace platform

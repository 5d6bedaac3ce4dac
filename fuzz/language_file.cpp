// The language file loader on any file content: it never crashes and always
// ends with a table it can look texts up in.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "QuietLog.h"
#include "localization/I18n.h"
#include "platform/device/Resources.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

// A resource tree of our own with one language file, rewritten for every input.
std::filesystem::path languageFile() {
    static const std::filesystem::path root = [] {
        // A memory file system where there is one: the file is rewritten for
        // every input, and a disk would make that most of the time spent.
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        const std::filesystem::path folder = base / "skylull-fuzz-language";
        std::filesystem::create_directories(folder / "I18n");
        platform::setResourceRoot(folder);
        return folder;
    }();
    return root / "I18n" / "xx.txt";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = languageFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    fuzz::silenceLog();
    platform::PreferenceStore prefs;
    prefs.setString("language", "xx");
    localization::I18n::LoadLanguage(prefs);
    const auto& table = localization::I18n::Fields(prefs);
    (void)table.find("Play");
    return 0;
}

#include "platform/prefs/SetAside.h"

#include <ctime>
#include <system_error>

#include "platform/prefs/DurableFile.h"

namespace platform {

namespace {

// Far more than a player will ever collect; it only bounds the search.
constexpr int mostCopiesPerStamp = 1000;

std::filesystem::path candidateName(const std::filesystem::path& file, std::string_view stamp,
                                    int attempt) {
    std::filesystem::path name = file;
    name += ".damaged-";
    name += stamp;
    if (attempt > 1) name += "-" + std::to_string(attempt);
    return name;
}

bool nameIsFree(const std::filesystem::path& name) {
    std::error_code error;
    // symlink_status, so that even a dangling link counts as taken.
    return std::filesystem::symlink_status(name, error).type() ==
           std::filesystem::file_type::not_found;
}

}  // namespace

std::string setAsideStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The store lives on the main thread, so the shared result of localtime is safe to copy.
    if (const std::tm* converted = std::localtime(&now)) local = *converted;
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string(text, length);
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string_view stamp, std::string& whyNot) {
    for (int attempt = 1; attempt <= mostCopiesPerStamp; ++attempt) {
        const std::filesystem::path name = candidateName(file, stamp, attempt);
        // rename() would silently replace an earlier set-aside file, so only free names are used.
        if (!nameIsFree(name)) continue;
        std::error_code error;
        std::filesystem::rename(file, name, error);
        if (!error) return name;
        whyNot = error.message();
        return std::nullopt;
    }
    whyNot = "every name for it is taken";
    return std::nullopt;
}

std::optional<std::filesystem::path> copyAside(const std::filesystem::path& file,
                                               std::string_view bytes, std::string_view stamp,
                                               std::string& whyNot) {
    for (int attempt = 1; attempt <= mostCopiesPerStamp; ++attempt) {
        const std::filesystem::path name = candidateName(file, stamp, attempt);
        bool alreadyExists = false;
        if (writeNewFile(name, bytes, alreadyExists, whyNot)) return name;
        if (!alreadyExists) return std::nullopt;
    }
    whyNot = "every name for it is taken";
    return std::nullopt;
}

}  // namespace platform

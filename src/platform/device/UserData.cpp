#include "platform/device/UserData.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

namespace {

// The game's name in the platform's data folder. Earlier builds also
// gave it as the organisation, which doubled the folder
// (~/.local/share/Skylull/Skylull); their files move up on the first start.
constexpr const char* kFolderName = "Skylull";

std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// The value of a user-dirs line `KEY="value"`, or empty when the line is not
// one for `key` in that form.
std::string_view quotedValue(std::string_view line, std::string_view key) {
    const std::string prefix = std::string(key) + "=\"";
    if (line.substr(0, prefix.size()) != prefix) return {};
    line.remove_prefix(prefix.size());
    if (line.size() < 2 || line.back() != '"') return {};
    line.remove_suffix(1);
    return line;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? pathFromUtf8(value) : std::filesystem::path();
}

}  // namespace

void moveOldUserData(const std::filesystem::path& oldFolder,
                     const std::filesystem::path& newFolder) {
    std::error_code error;
    if (!std::filesystem::is_directory(oldFolder, error)) return;
    std::filesystem::create_directories(newFolder, error);
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(oldFolder, error)) {
        entries.push_back(entry.path());
    }
    bool allMoved = !error;
    for (const auto& from : entries) {
        const std::filesystem::path to = newFolder / from.filename();
        std::error_code moveError;
        if (std::filesystem::exists(std::filesystem::symlink_status(to, moveError))) {
            Log::warning("User data: left \"" + from.string() + "\" where it is, as \"" +
                         to.string() + "\" already exists");
            allMoved = false;
            continue;
        }
        std::filesystem::rename(from, to, moveError);
        if (moveError) {
            Log::warning("User data: could not move \"" + from.string() + "\" to \"" + to.string() +
                         "\": " + moveError.message());
            allMoved = false;
            continue;
        }
        Log::info("User data: moved \"" + from.string() + "\" to \"" + to.string() + "\"");
    }
    if (allMoved) std::filesystem::remove(oldFolder, error);
}

std::filesystem::path userDataDir() {
    // An empty organisation gives the game's own folder directly under the
    // platform's data folder.
    if (char* folder = SDL_GetPrefPath("", kFolderName)) {
        std::filesystem::path path = pathFromUtf8(folder);
        SDL_free(folder);
        // SDL ends the folder with a separator; without it the path compares and prints plainly.
        if (!path.has_filename()) path = path.parent_path();
        // Once moved the old folder is gone, so later calls only look for it. Only the
        // platform's folder is searched: the fallback below is wherever the game was started.
        moveOldUserData(path / kFolderName, path);
        return path;
    }
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    if (error) current = ".";
    Log::warning(std::string("User data: the platform gives no folder for saved data (") +
                 SDL_GetError() + "); using \"" + current.string() + "\"");
    return current;
}

std::filesystem::path saveFilePath() {
    return userDataDir() / "prefs.json";
}

std::filesystem::path picturesDirFrom(std::string_view userDirs,
                                      const std::filesystem::path& home) {
    constexpr std::string_view kHome = "$HOME/";
    std::istringstream lines{std::string(userDirs)};
    for (std::string line; std::getline(lines, line);) {
        const std::string_view value = quotedValue(line, "XDG_PICTURES_DIR");
        if (value.substr(0, kHome.size()) == kHome) {
            return home / pathFromUtf8(value.substr(kHome.size()));
        }
        if (!value.empty() && value.front() == '/') return pathFromUtf8(value);
    }
    return home / "Pictures";
}

std::filesystem::path userPicturesDir() {
    const std::filesystem::path home = environmentPath("HOME");
    if (home.empty()) return userDataDir();
    std::filesystem::path config = environmentPath("XDG_CONFIG_HOME");
    if (config.empty()) config = home / ".config";
    return picturesDirFrom(readText(config / "user-dirs.dirs"), home);
}

}  // namespace platform

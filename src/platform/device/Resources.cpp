/*
 * Finds the Resources folder and loads text files from it by name. A name passes two checks:
 * whyNameRefused() looks at its text alone, then the path with its links resolved must lie inside
 * the resolved root. Both paths must be resolved before they are compared, or a root reached
 * through a link would not match its own files. The folder is looked up again on each load, and a
 * failed load is logged and gives nullopt.
 */
#include "platform/device/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/prefs/DurableFile.h"

namespace platform {

namespace {

// While this is empty, resourceRoot() searches the usual places; a chosen root is returned without
// a test that it exists.
std::filesystem::path chosenRoot;

std::filesystem::path pathFromUtf8(std::string_view text) {
    // A u8string is read as UTF-8 on every system, while a plain string would be taken in the
    // system's own narrow encoding.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// Names can be hostile: logged quoted, with control characters escaped.
std::string quoted(std::string_view name) {
    return "\"" + printable(name) + "\"";
}

// Why `name` is not a plain relative resource path, or empty when it is one.
std::string_view whyNameRefused(std::string_view name) {
    if (name.empty()) return "the name is empty";
    for (const char c : name) {
        // Where char is signed, the bytes of non-ASCII UTF-8 letters are negative and would pass
        // for control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return "it has a control character";
        if (c == '\\') return "it has a backslash";
    }
    if (name.front() == '/') return "it is an absolute path";
    const bool driveLetter =
        name.size() >= 2 && name[1] == ':' &&
        ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'));
    if (driveLetter) return "it starts with a drive letter";
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = name.find('/', start);
        // In the last segment `end` is npos, and substr() cuts the oversized length to what is
        // left. "a//b" and "a/" both yield an empty segment.
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty()) return "it has an empty path segment";
        if (segment == "..") return "it has a \"..\" segment";
        if (end == std::string_view::npos) return {};
        start = end + 1;
    }
}

bool isStrictlyInside(const std::filesystem::path& candidate, const std::filesystem::path& root) {
    // Compares whole path components and not characters, so "/data/Resources2/a" is not inside
    // "/data/Resources". The root itself does not count as inside either.
    const auto [rootEnd, candidateEnd] =
        std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
    return rootEnd == root.end() && candidateEnd != candidate.end();
}

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code given, a path that cannot be examined counts as no folder instead of
    // throwing.
    return std::filesystem::is_directory(path, error);
}

}  // namespace

void setResourceRoot(std::filesystem::path root) {
    chosenRoot = std::move(root);
}

std::filesystem::path resourceRoot() {
    if (!chosenRoot.empty()) return chosenRoot;
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path executableFolder = pathFromUtf8(base);
        SDL_free(base);
        const std::filesystem::path besideExecutable = executableFolder / "Resources";
        if (isFolder(besideExecutable)) return besideExecutable;
        // Relative to the executable, so an installed tree still works when
        // moved, or when installed into a staging folder first.
        const std::filesystem::path installed =
            (executableFolder / pathFromUtf8(SKYLULL_INSTALLED_RESOURCES)).lexically_normal();
        if (isFolder(installed)) return installed;
    }
#ifdef SKYLULL_SOURCE_RESOURCES
    const std::filesystem::path sourceTree = pathFromUtf8(SKYLULL_SOURCE_RESOURCES);
    if (isFolder(sourceTree)) return sourceTree;
#endif
    return {};
}

std::optional<std::string> loadTextResource(std::string_view name) {
    const std::string shownName = quoted(name);
    if (const std::string_view why = whyNameRefused(name); !why.empty()) {
        Log::warning("Resources: refused the name " + shownName + ": " + std::string(why));
        return std::nullopt;
    }
    const std::filesystem::path root = resourceRoot();
    if (root.empty()) {
        Log::warning("Resources: cannot load " + shownName + ": no Resources folder found");
        return std::nullopt;
    }
    std::error_code error;
    // canonical() fails for a folder that does not exist, so a wrongly chosen root ends here.
    const std::filesystem::path canonicalRoot = std::filesystem::canonical(root, error);
    if (error) {
        Log::warning("Resources: cannot load " + shownName + ": the folder \"" + root.string() +
                     "\" cannot be used: " + error.message());
        return std::nullopt;
    }
    // Resolving links before the check is what stops a link inside the folder leading out.
    const std::filesystem::path file =
        std::filesystem::weakly_canonical(canonicalRoot / pathFromUtf8(name), error);
    // A missing file is no error yet: weakly_canonical() resolves the part that exists and keeps
    // the rest, and the read below reports the file as missing.
    if (error) {
        Log::warning("Resources: cannot load " + shownName + ": " + error.message());
        return std::nullopt;
    }
    if (!isStrictlyInside(file, canonicalRoot)) {
        Log::warning("Resources: refused the name " + shownName +
                     ": it leads outside the Resources folder");
        return std::nullopt;
    }
    std::string text;
    std::string whyNot;
    switch (readWholeFile(file, text, whyNot)) {
        case ReadResult::Read:
            return text;
        case ReadResult::Missing:
            Log::warning("Resources: " + shownName + " not found in \"" + canonicalRoot.string() +
                         "\"");
            return std::nullopt;
        case ReadResult::Failed:
            break;
    }
    Log::warning("Resources: cannot read " + shownName + ": " + whyNot);
    return std::nullopt;
}

}  // namespace platform

#include "platform/ui/FontLibrary.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Installed with fontconfig itself nearly everywhere, and it covers a lot.
constexpr std::string_view kFallbackFamily = "DejaVu Sans";

const FcChar8* fc(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

// fontconfig's best match for `family`, and whether it really is that family:
// fontconfig always answers with *some* font, so the name has to be checked.
struct Match {
    std::optional<FontFace> face;
    bool exact = false;
};

Match matchFamily(std::string_view family) {
    Match result;
    if (!FcInit()) return result;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return result;
    const std::string wanted(family);
    FcPatternAddString(pattern, FC_FAMILY, fc(wanted.c_str()));
    // Matching expects both substitutions to have run first: the configuration's rules, then
    // defaults for whatever the pattern still leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult status = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &status);
    FcPatternDestroy(pattern);
    if (!match) return result;

    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        FontFace face;
        // The strings belong to the match pattern, so they are copied before it is destroyed
        // below.
        face.file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
        // A family may be listed under several names (Latin and Chinese ones).
        FcChar8* name = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            // The first listed name stands unless the wanted one is among them; then the face
            // carries the name that was asked for, compared without regard to case.
            if (i == 0) face.family = reinterpret_cast<const char*>(name);
            if (FcStrCmpIgnoreCase(name, fc(wanted.c_str())) == 0) {
                result.exact = true;
                face.family = wanted;
            }
        }
        result.face = std::move(face);
    }
    FcPatternDestroy(match);
    return result;
}

// SDL_ttf starts once, on the first font opened; a failure is said once.
bool fontRendererReady() {
    // A static initialised by a lambda runs once per process, so a failed start is neither retried
    // nor logged again, whichever library asks.
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::error(std::string("Cannot start the font renderer: ") + TTF_GetError() +
                   "; text is not drawn.");
        return false;
    }();
    return ready;
}

}  // namespace

FontLibrary::~FontLibrary() {
    // After TTF_Quit() the fonts are gone with the library; closing them then
    // would touch freed memory.
    if (TTF_WasInit()) {
        for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    }
    // The fonts read them to the end, so they go last.
    for (const Mapping& m : mappings_) {
        if (m.data) munmap(m.data, m.size);
    }
}

const std::optional<FontFace>& FontLibrary::face(std::string_view family) {
    return resolve(family).face;
}

FontLibrary::Resolved& FontLibrary::resolve(std::string_view family) {
    // Families without any face are stored as well, so this lookup also stops repeated searches
    // and repeated log lines.
    if (auto it = families_.find(family); it != families_.end()) return it->second;

    Resolved resolved;
    Match match = matchFamily(family);
    if (match.exact) {
        resolved.face = std::move(match.face);
    } else {
        Match fallback = matchFamily(kFallbackFamily);
        // The named fallback is preferred only if it is really installed; otherwise fontconfig's
        // own best guess for the requested family is used, which may be no face at all.
        resolved.face = fallback.exact ? std::move(fallback.face) : std::move(match.face);
        if (resolved.face) {
            Log::error("Font family \"" + std::string(family) +
                       "\" is not installed; its text is drawn with \"" + resolved.face->family +
                       "\" (" + resolved.face->file + ") instead.");
        } else {
            Log::error(
                "Font family \"" + std::string(family) +
                "\" is not installed and no other font is available; its text is not drawn.");
        }
    }
    if (resolved.face) resolved.faceId = fileId(*resolved.face);
    // Map nodes do not move when others are added, so the returned reference stays valid as more
    // families are resolved.
    return families_.emplace(std::string(family), std::move(resolved)).first->second;
}

int FontLibrary::fileId(const FontFace& face) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (files_[i].file == face.file && files_[i].index == face.index) {
            return static_cast<int>(i);
        }
    }
    files_.push_back(face);
    brokenFiles_.push_back(false);
    mappings_.emplace_back();
    return static_cast<int>(files_.size() - 1);
}

TTF_Font* FontLibrary::font(std::string_view family, int pixelSize) {
    if (pixelSize < 1 || pixelSize > kMaxPixelSize) return nullptr;
    const Resolved& resolved = resolve(family);
    if (resolved.faceId < 0 || brokenFiles_[resolved.faceId]) return nullptr;

    const std::uint64_t key =
        (static_cast<std::uint64_t>(resolved.faceId) << 32) | static_cast<std::uint32_t>(pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;

    if (!fontRendererReady()) return nullptr;
    TTF_Font* font = open(resolved.faceId, pixelSize);
    if (!font) {
        const FontFace& face = files_[resolved.faceId];
        Log::error("Cannot open the font file " + face.file + " (family \"" + face.family +
                   "\"): " + TTF_GetError() + "; its text is not drawn.");
        brokenFiles_[resolved.faceId] = true;
        return nullptr;
    }
    fonts_.emplace(key, font);
    return font;
}

// `path` mapped read-only, or an empty mapping when it cannot be.
FontLibrary::Mapping FontLibrary::mapFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    Mapping mapping;
    struct stat info {};
    // The whole file goes through SDL's int-sized memory reader.
    if (fstat(fd, &info) == 0 && info.st_size > 0 && info.st_size <= INT_MAX) {
        const auto size = static_cast<std::size_t>(info.st_size);
        void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (data != MAP_FAILED) {
            // A face reads a table here, a glyph there: without this each
            // read would map its neighbours in as well, growing the resident
            // set by pages no glyph needs.
            madvise(data, size, MADV_RANDOM);
            mapping = {data, size};
        }
    }
    ::close(fd);
    return mapping;
}

TTF_Font* FontLibrary::open(int faceId, int pixelSize) {
    const FontFace& face = files_[faceId];
    // Read through the file system, every glyph a font loads costs a seek and
    // a read; from a mapping, copies (the sizes of a face share it).
    Mapping& mapping = mappings_[faceId];
    if (!mapping.data) mapping = mapFile(face.file);
    SDL_RWops* source =
        mapping.data ? SDL_RWFromConstMem(mapping.data, static_cast<int>(mapping.size)) : nullptr;
    if (!source) return TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    return TTF_OpenFontIndexRW(source, 1, pixelSize, face.index);
}

}  // namespace platform

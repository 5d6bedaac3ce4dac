// Fonts by family name: fontconfig finds the file, SDL_ttf opens it once per
// pixel size, all sizes reading one mapping of the file. A family that is not installed is drawn
// with a fallback (named in one error line); with no font at all, text is not drawn. Each
// renderer's owner keeps one with its text textures (see CanvasCaches), which are keyed by the
// fonts it opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// A font file as fontconfig reports it (a collection holds several faces).
struct FontFace {
    std::string family;
    std::string file;
    int index = 0;
};

class FontLibrary {
  public:
    // Sizes outside this range are refused (nullptr): below 1 there is nothing to
    // see, above it a single glyph outgrows what a texture may hold.
    static constexpr int kMaxPixelSize = 1024;

    FontLibrary() = default;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // The face that draws `family`: the family itself when it is installed,
    // otherwise the fallback (logged once per family); nullopt when no font
    // is installed at all.
    const std::optional<FontFace>& face(std::string_view family);
    // That face opened at `pixelSize` pixels, opened once and kept; nullptr
    // when there is no usable font or the size is out of range.
    TTF_Font* font(std::string_view family, int pixelSize);

  private:
    struct Resolved {
        std::optional<FontFace> face;
        int faceId = -1;  // index into files_, -1 without a face
    };
    Resolved& resolve(std::string_view family);
    int fileId(const FontFace& face);
    TTF_Font* open(int faceId, int pixelSize);

    // A font file mapped into memory; empty when it could not be mapped.
    struct Mapping {
        void* data = nullptr;
        std::size_t size = 0;
    };
    static Mapping mapFile(const std::string& path);

    std::map<std::string, Resolved, std::less<>> families_;
    std::vector<FontFace> files_;
    std::vector<bool> brokenFiles_;
    std::vector<Mapping> mappings_;  // one per file, made when a size is first opened
    std::unordered_map<std::uint64_t, TTF_Font*> fonts_;
};

}  // namespace platform

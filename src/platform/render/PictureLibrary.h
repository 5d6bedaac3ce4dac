// Every picture of the game by name, drawn in code and rasterised the first
// time something asks for it. The textures made from these images for a
// renderer are kept apart, in PictureTextures, so this header names nothing of
// SDL. One thread at a time: the main one, or a start-up helper it waits for.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/Image.h"

namespace platform {

class PictureLibrary {
  public:
    // Built in: a white disc fading to transparent at its rim (particles) and
    // a small opaque white square (plain tinted quads).
    static constexpr std::string_view softDot = "soft dot";
    static constexpr std::string_view white = "white";

    // The game's pictures. One instance serves every engine of the process:
    // what is registered here is fixed once art has registered at start-up
    // (each name's maker is a pure drawing, so its image never changes), and
    // nothing per run or per renderer lives here.
    static PictureLibrary& shared();

    // Holds the built-in pictures.
    PictureLibrary();
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    // A picture made on first use by `make` (rasterising vector art). A name
    // already taken or an empty `make` logs a warning and changes nothing.
    void add(const std::string& name, std::function<Image()> make);
    bool has(std::string_view name) const;
    // The picture as an image (made on first use, and again after release());
    // nullptr for an unknown name or a maker that gave an empty image (one
    // warning per name either way). The pointer holds until that release.
    const Image* image(std::string_view name);
    // Width ÷ height of the picture (1 for unknown names).
    float aspect(std::string_view name);
    // Frees the image of a made picture whose pixels now live elsewhere (a
    // graphics card's texture). Its size stays known; asked for again, it is
    // made again, the same pixels, since each maker is a pure drawing.
    void release(std::string_view name);

  private:
    struct Entry {
        std::function<Image()> make;
        std::unique_ptr<Image> image;  // set while made and not released
        bool made = false;
        int width = 0;  // of the made image, kept over a release
        int height = 0;
    };

    Entry* find(std::string_view name);
    const Image* imageOf(Entry& entry, std::string_view name);
    void warnOnce(std::string_view name, const std::string& text);

    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace platform

#include "platform/render/PictureLibrary.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/VectorPicture.h"

namespace platform {

namespace {

constexpr int kSoftDotSize = 64;
constexpr int kWhiteSize = 4;

// Brightest at the centre and gone at the rim, falling off faster near the
// edge so many overlapping dots read as a soft puff rather than a hard disc.
Image makeSoftDot() {
    const Color opaque{1.0f, 1.0f, 1.0f, 1.0f};
    VectorPicture picture;
    picture.circle({0.0f, 0.0f}, 1.0f)
        .fill(RadialGradient{{0.0f, 0.0f},
                             1.0f,
                             {{0.0f, opaque},
                              {0.35f, opaque.withAlpha(0.75f)},
                              {0.7f, opaque.withAlpha(0.25f)},
                              {1.0f, opaque.withAlpha(0.0f)}}});
    // The view fits the unit circle exactly, so the dot touches all four edges with a radius of 32
    // pixels.
    return rasterize(picture, kSoftDotSize, kSoftDotSize, {-1.0f, -1.0f, 1.0f, 1.0f});
}

Image makeWhite() {
    Image image(kWhiteSize, kWhiteSize);
    std::fill(image.data(), image.data() + image.pitch() * image.height(), std::uint8_t{255});
    return image;
}

}  // namespace

PictureLibrary& PictureLibrary::shared() {
    // Built on the first call, so registration during static initialisation does not depend on the
    // order of source files.
    static PictureLibrary library;
    return library;
}

PictureLibrary::PictureLibrary() {
    add(std::string(softDot), makeSoftDot);
    add(std::string(white), makeWhite);
}

void PictureLibrary::add(const std::string& name, std::function<Image()> make) {
    if (!make) {
        Log::warning("PictureLibrary: picture \"" + name + "\" has no maker; not added");
        return;
    }
    if (entries_.contains(name)) {
        Log::warning("PictureLibrary: picture \"" + name + "\" already exists; kept the first");
        return;
    }
    // Reached only for a new name, so an entry that may already be drawn is never replaced.
    // Entries are never erased either, which keeps the image pointers handed out valid for the
    // library's life.
    entries_[name].make = std::move(make);
}

bool PictureLibrary::has(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

PictureLibrary::Entry* PictureLibrary::find(std::string_view name) {
    const auto it = entries_.find(name);
    if (it == entries_.end()) {
        warnOnce(name, "PictureLibrary: no picture named \"" + std::string(name) + "\"");
        return nullptr;
    }
    return &it->second;
}

void PictureLibrary::warnOnce(std::string_view name, const std::string& text) {
    if (warned_.contains(name)) return;
    warned_.emplace(name);
    Log::warning(text);
}

const Image* PictureLibrary::imageOf(Entry& entry, std::string_view name) {
    // Made for the first time, or again after a release (which only a
    // non-empty image gets, so it warns at most once).
    if (!entry.made || (!entry.image && entry.width > 0)) {
        entry.made = true;
        Image made = entry.make();
        if (made.empty()) {
            warnOnce(name,
                     "PictureLibrary: picture \"" + std::string(name) + "\" drew an empty image");
        } else {
            entry.width = made.width();
            entry.height = made.height();
            entry.image = std::make_unique<Image>(std::move(made));
        }
    }
    return entry.image.get();
}

const Image* PictureLibrary::image(std::string_view name) {
    Entry* entry = find(name);
    return entry ? imageOf(*entry, name) : nullptr;
}

float PictureLibrary::aspect(std::string_view name) {
    Entry* entry = find(name);
    if (entry == nullptr) return 1.0f;
    // A released picture still knows its size: no need to make it again.
    if (!entry->made) imageOf(*entry, name);
    return entry->height > 0 ? static_cast<float>(entry->width) / static_cast<float>(entry->height)
                             : 1.0f;
}

void PictureLibrary::release(std::string_view name) {
    const auto it = entries_.find(name);
    if (it != entries_.end()) it->second.image.reset();
}

}  // namespace platform

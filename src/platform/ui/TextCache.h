// Rasterised texts kept as textures, so a label that shows the same text every
// frame costs no new rasterising. The colour is rasterised in, not applied as a
// tint when copying: a software renderer copies untinted textures several times
// faster. The least recently used entries go beyond the capacity. Entries
// belong to one renderer: asking with another drops them all. Whoever owns a
// renderer keeps its cache beside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// How the lines of a wrapped text sit against each other.
enum class LineAlignment { Left, Centre, Right };

struct TextTexture {
    SDL_Texture* texture = nullptr;  // the text on transparent; nullptr if none
    int width = 0;
    int height = 0;
};

class TextCache {
  public:
    static constexpr std::size_t kDefaultCapacity = 512;

    explicit TextCache(std::size_t capacity = kDefaultCapacity);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    // Leaves the textures to their renderer, which may already be gone.
    ~TextCache() = default;

    // `text` (UTF-8) drawn in `color` with `font` (opened at `pixelSize`),
    // broken into lines at `wrapWidth` pixels (0: only at line breaks).
    // Rasterised on the first request, then served from the cache. Empty text,
    // a null font or a failed rasterising give an empty TextTexture.
    TextTexture get(SDL_Renderer* renderer, TTF_Font* font, int pixelSize, std::string_view text,
                    Rgba8 color, int wrapWidth = 0, LineAlignment lines = LineAlignment::Left);

    // Destroys every texture. Call it before destroying the renderer they were
    // made on: a later renderer at the same address would otherwise be handed
    // textures that died with the old one.
    void releaseTextures();

    std::size_t size() const { return entries_.size(); }
    std::size_t capacity() const { return capacity_; }

    // Requests served from the cache and requests that rasterised.
    std::uint64_t hits = 0;
    std::uint64_t misses = 0;
    double hitRate() const {
        const std::uint64_t all = hits + misses;
        return all == 0 ? 0.0 : static_cast<double>(hits) / static_cast<double>(all);
    }

  private:
    // Views into the owning entry's string, so a lookup allocates nothing.
    struct Key {
        TTF_Font* font;
        int pixelSize;
        int wrapWidth;
        LineAlignment lines;
        Rgba8 color;
        std::string_view text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::string text;
        Key key;
        TextTexture texture;
    };

    void dropAll(bool destroyTextures);

    std::size_t capacity_;
    SDL_Renderer* renderer_ = nullptr;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace platform

/*
 * Keeps rasterised texts as textures so that a repeated text is not drawn anew, and drops the
 * least recently used one when full. The list holds the entries, newest use first, and the index
 * finds them by key, so both must change together. Each stored key views the string inside its own
 * entry, which decides the order of several steps below. The textures belong to one renderer at a
 * time, and a change of renderer empties the cache.
 */
#include "platform/ui/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

namespace {

int ttfAlignment(LineAlignment lines) {
    switch (lines) {
        case LineAlignment::Centre:
            return TTF_WRAPPED_ALIGN_CENTER;
        case LineAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case LineAlignment::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

TextTexture rasterise(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, Rgba8 color,
                      int wrapWidth, LineAlignment lines) {
    const SDL_Color fg{color.r, color.g, color.b, color.a};
    SDL_Surface* surface = nullptr;
    // The plain renderer draws a line break as a missing glyph; the wrapping
    // one honours it.
    if (wrapWidth > 0 || text.find('\n') != std::string::npos) {
        // The alignment is a setting of the font itself, which other texts share, so it is set
        // before each wrapped rendering.
        TTF_SetFontWrappedAlign(font, ttfAlignment(lines));
        // A width of 0 breaks only at the line breaks in the text.
        surface =
            TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), fg, static_cast<Uint32>(wrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), fg);
    }
    if (!surface) {
        Log::error("Cannot rasterise the text \"" + text + "\": " + TTF_GetError());
        return {};
    }
    TextTexture result;
    result.texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (result.texture) {
        SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
        result.width = surface->w;
        result.height = surface->h;
    } else {
        Log::error("Cannot make a texture for the text \"" + text + "\" (" +
                   std::to_string(surface->w) + "x" + std::to_string(surface->h) +
                   " pixels): " + SDL_GetError());
    }
    // The texture has its own copy of the pixels, so the surface is freed whether or not the
    // texture was made.
    SDL_FreeSurface(surface);
    return result;
}

}  // namespace

std::size_t TextCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>{}(k.font));
    mix(static_cast<std::size_t>(k.pixelSize));
    mix(static_cast<std::size_t>(k.wrapWidth));
    mix(static_cast<std::size_t>(k.lines));
    // The four channels fill separate bytes: opaque red gives 0xff0000ff.
    mix((static_cast<std::size_t>(k.color.r) << 24) | (static_cast<std::size_t>(k.color.g) << 16) |
        (static_cast<std::size_t>(k.color.b) << 8) | k.color.a);
    return h;
}

// At least one entry, because get() takes the back of the list once the size reaches the capacity,
// and an empty list has none.
TextCache::TextCache(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

TextTexture TextCache::get(SDL_Renderer* renderer, TTF_Font* font, int pixelSize,
                           std::string_view text, Rgba8 color, int wrapWidth, LineAlignment lines) {
    if (!renderer || !font || text.empty() || color.a == 0) return {};
    if (renderer != renderer_) {
        // The old renderer owns (and frees) its textures.
        dropAll(false);
        renderer_ = renderer;
    }
    // Negative widths mean no wrapping too, so they share the entry for 0.
    wrapWidth = std::max(wrapWidth, 0);
    // This key views the caller's text, which is enough for a lookup but not for storing.
    const Key probe{font, pixelSize, wrapWidth, lines, color, text};
    if (auto found = index_.find(probe); found != index_.end()) {
        ++hits;
        // Splicing moves the node without invalidating its iterator, so the index stays correct.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->texture;
    }

    ++misses;
    // A texture handed out earlier may be destroyed here, so callers must not keep one across
    // later calls.
    if (entries_.size() >= capacity_) {
        Entry& oldest = entries_.back();
        // Erased while the entry still exists, because the key views its text.
        index_.erase(oldest.key);
        if (oldest.texture.texture) SDL_DestroyTexture(oldest.texture.texture);
        entries_.pop_back();
    }
    entries_.push_front(Entry{std::string(text), probe, {}});
    Entry& entry = entries_.front();
    // Pointed at the entry's own string, which stays put because list nodes do not move.
    entry.key.text = entry.text;
    // A text that fails is remembered empty, so it is not retried (and logged)
    // every frame.
    entry.texture = rasterise(renderer, font, entry.text, color, wrapWidth, lines);
    index_.emplace(entry.key, entries_.begin());
    return entry.texture;
}

// Must run while the renderer is still alive, as it destroys the textures one by one.
void TextCache::releaseTextures() {
    dropAll(true);
    renderer_ = nullptr;
}

void TextCache::dropAll(bool destroyTextures) {
    if (destroyTextures) {
        for (Entry& e : entries_) {
            if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
        }
    }
    // The index goes first, since its keys view strings held by the entries.
    index_.clear();
    entries_.clear();
}

}  // namespace platform

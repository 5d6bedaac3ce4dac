// What drawing the canvas keeps for one renderer: its pictures and texts as
// textures, and the fonts the texts are cut from. It belongs to whoever owns
// the renderer, which keeps one beside it and calls releaseTextures() before
// destroying the renderer, so no texture outlives its renderer and a later
// renderer at the same address is never handed the dead one's textures. Engine
// layer only: its parts name SDL's types.
#pragma once

#include "platform/render/PictureTextures.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextCache.h"

namespace platform {

class PictureLibrary;

struct CanvasCaches {
    // Textures of `library`'s pictures; `library` must outlive this.
    explicit CanvasCaches(PictureLibrary& library) : pictures(library) {}
    CanvasCaches(const CanvasCaches&) = delete;
    CanvasCaches& operator=(const CanvasCaches&) = delete;

    // Destroys every texture made on the renderer; fonts stay open.
    void releaseTextures() {
        texts.releaseTextures();
        pictures.releaseTextures();
    }

    PictureTextures pictures;
    FontLibrary fonts;
    // Keyed by the fonts' handles, so it is declared after them and goes first.
    TextCache texts;
};

}  // namespace platform

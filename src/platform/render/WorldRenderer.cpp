#include "platform/render/WorldRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawBatch.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldDrawable.h"
#include "platform/render/WorldView.h"

namespace platform {

namespace {

struct Queued {
    int order;
    int created;
    WorldDrawable* drawable;
};

// A drawable of the queue and the rows it covers opaquely.
struct RowCover {
    std::size_t index;
    int first;
    int end;
};

// Reused every frame so drawing allocates only while the scene grows.
struct FrameScratch {
    std::vector<Queued> queue;
    std::vector<RowCover> covers;
    DrawBatch batch;
    // The last camera warned about, so a bad camera logs once, not each frame.
    // A reference, so a new camera that happens to reuse a gone one's memory
    // is warned about too.
    Ref<const Camera> warnedCamera;
};

FrameScratch& scratch() {
    static FrameScratch frame;
    return frame;
}

}  // namespace

void drawWorld(SDL_Renderer* renderer, PictureTextures& pictures, Scene& scene) {
    if (renderer == nullptr) return;
    FrameScratch& frame = scratch();
    const Screen& screen = scene.services().get<Screen>();
    frame.batch.begin(renderer, screen.width, screen.height);
    const Camera* camera = Camera::main(scene);
    if (camera == nullptr) {
        frame.batch.clear({0, 0, 0, 255});
        frame.batch.flush();
        return;
    }
    SDL_Color background = toSdlColor(camera->backgroundColor);
    background.a = 255;
    frame.batch.clear(background);
    if (!camera->valid()) {
        if (frame.warnedCamera.get() != camera) {
            frame.warnedCamera = Ref<const Camera>(camera);
            Log::warning("drawWorld: camera on \"" + camera->gameObject().name +
                         "\" has no positive halfHeight; drawing only its background");
        }
        frame.batch.flush();
        return;
    }

    frame.queue.clear();
    int created = 0;
    for (WorldDrawable* d : DrawableRegistry::of(scene)) {
        if (d->drawable()) frame.queue.push_back({d->drawOrder(), created, d});
        ++created;
    }
    std::sort(frame.queue.begin(), frame.queue.end(), [](const Queued& a, const Queued& b) {
        return a.order != b.order ? a.order < b.order : a.created < b.created;
    });

    // Plain-colour geometry (trails) blends by the renderer's own mode.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    WorldView view(renderer, pictures, *camera, frame.batch, scene.time().time);
    // A drawable that covers whole rows opaquely (the ground under the sky)
    // spares what is drawn before it, back to the cover before, from drawing
    // those rows; the cover before is spared them too.
    frame.covers.clear();
    if (frame.batch.composites()) {
        for (std::size_t i = 0; i < frame.queue.size(); ++i) {
            RowCover cover{i, 0, 0};
            if (frame.queue[i].drawable->coversRows(view, cover.first, cover.end)) {
                frame.covers.push_back(cover);
            }
        }
    }
    auto next = frame.covers.begin();
    for (std::size_t i = 0; i < frame.queue.size(); ++i) {
        while (next != frame.covers.end() && next->index <= i) ++next;
        if (next == frame.covers.end()) {
            frame.batch.showAllRows();
        } else {
            frame.batch.hideRows(next->first, next->end);
        }
        frame.queue[i].drawable->draw(view);
    }
    frame.batch.flush();
}

}  // namespace platform

#include "platform/render/WorldRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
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

// Reused every frame so drawing allocates only while the scene grows.
struct FrameScratch {
    std::vector<Queued> queue;
    DrawBatch batch;
    // The last camera warned about, so a bad camera logs once, not each frame.
    const Camera* warnedCamera = nullptr;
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
        if (frame.warnedCamera != camera) {
            frame.warnedCamera = camera;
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
    // The first drawable that covers whole rows opaquely (the ground under
    // the sky) spares everything behind it from drawing those rows.
    const Queued* cover = nullptr;
    if (frame.batch.composites()) {
        for (const Queued& q : frame.queue) {
            int first = 0;
            int end = 0;
            if (q.drawable->coversRows(view, first, end)) {
                cover = &q;
                frame.batch.hideRows(first, end);
                break;
            }
        }
    }
    for (const Queued& q : frame.queue) {
        if (&q == cover) frame.batch.showAllRows();
        q.drawable->draw(view);
    }
    frame.batch.flush();
}

}  // namespace platform

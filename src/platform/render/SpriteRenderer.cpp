#include "platform/render/SpriteRenderer.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/render/WorldView.h"

namespace platform {

namespace {

// Where a picture `drawn` world units across lands on screen when it is
// composited. Screen y runs down, so the picture's top edge is its "up" side
// turned; a mirrored picture runs its edge the other way.
QuadPlacement placement(const WorldView& view, Vec2 centre, Vec2 drawn, float degrees, bool mirrorX,
                        bool mirrorY) {
    const float pixels = view.pixelsPerUnit();
    const Vec2 width = rotated({drawn.x * pixels, 0.0f}, degrees);
    const Vec2 height = rotated({0.0f, drawn.y * pixels}, degrees);
    const float sideways = mirrorX ? -1.0f : 1.0f;
    const float downwards = mirrorY ? -1.0f : 1.0f;
    const SDL_FPoint across{sideways * width.x, -sideways * width.y};
    const SDL_FPoint down{-downwards * height.x, downwards * height.y};
    const SDL_FPoint middle = view.toScreen(centre);
    return {{middle.x - 0.5f * (across.x + down.x), middle.y - 0.5f * (across.y + down.y)},
            across,
            down};
}

}  // namespace

bool SpriteRenderer::drawable() const {
    return enabled && !picture.empty() && gameObject().activeInHierarchy();
}

bool SpriteRenderer::coversRows(WorldView& view, int& first, int& end) {
    const SDL_Color tint = toSdlColor(color);
    if (!view.batch().composites() || tint.a != 255) return false;
    const Transform& transform = gameObject().transform();
    const Vec3 scale = transform.lossyScale();
    const Vec2 drawn{std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
    // Asked of every sprite each frame: most are turned or narrower than
    // the view, which rules them out before the picture is looked up.
    if (transform.rotation() != 0.0f || drawn.x * view.pixelsPerUnit() < view.batch().width()) {
        return false;
    }
    const Image* image = view.image(picture);
    if (image == nullptr) return false;
    return view.batch().coversRows(
        *image,
        placement(view, transform.position().xy(), drawn, transform.rotation(),
                  flipX != (scale.x < 0.0f), flipY != (scale.y < 0.0f)),
        tint, first, end);
}

void SpriteRenderer::draw(WorldView& view) {
    const SDL_Color tint = toSdlColor(color);
    const Transform& transform = gameObject().transform();
    const Vec3 scale = transform.lossyScale();
    const Vec2 centre = transform.position().xy();
    const float degrees = transform.rotation();
    // A negative scale mirrors like a flip. Through SDL, mirroring is always
    // done on the picture, never by listing corners in mirrored order: the
    // software renderer's shortcut for upright quads draws those wrongly.
    const bool mirrorX = flipX != (scale.x < 0.0f);
    const bool mirrorY = flipY != (scale.y < 0.0f);
    const Vec2 drawn{std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};

    if (view.batch().composites()) {
        const Image* image = view.image(picture);
        if (image == nullptr) return;
        view.batch().composite(*image, placement(view, centre, drawn, degrees, mirrorX, mirrorY),
                               tint);
        return;
    }

    SDL_Texture* texture = view.texture(picture);
    if (texture == nullptr) return;
    // Untinted pictures, the common case, go through the renderer's picture
    // copy: the software renderer draws those several times faster than
    // turned geometry. Tinted ones cost the same either way and batch better
    // as geometry.
    if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) {
        const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                         (mirrorY ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        const float pixels = view.pixelsPerUnit();
        // Counter-clockwise with y up is clockwise-negative with y down.
        view.batch().copy(texture, view.toScreen(centre), {drawn.x * pixels, drawn.y * pixels},
                          -degrees, static_cast<SDL_RendererFlip>(flip), tint);
        return;
    }

    const Vec2 across = rotated({drawn.x * 0.5f, 0.0f}, degrees);
    const Vec2 up = rotated({0.0f, drawn.y * 0.5f}, degrees);
    // Top-left, top-right, bottom-right, bottom-left of the picture.
    const std::array<SDL_FPoint, 4> corners{
        view.toScreen(centre - across + up), view.toScreen(centre + across + up),
        view.toScreen(centre + across - up), view.toScreen(centre - across - up)};
    const float left = mirrorX ? 1.0f : 0.0f;
    const float right = 1.0f - left;
    const float top = mirrorY ? 1.0f : 0.0f;
    const float bottom = 1.0f - top;
    view.batch().addQuad(texture, corners,
                         {SDL_FPoint{left, top}, SDL_FPoint{right, top}, SDL_FPoint{right, bottom},
                          SDL_FPoint{left, bottom}},
                         tint);
}

void SpriteRenderer::describe(Description& out) const {
    const SDL_Color c = toSdlColor(color);
    char hex[10];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    out.field("picture", picture);
    out.field("color", std::string_view(hex));
    out.field("enabled", enabled);
    out.field("sortingOrder", sortingOrder);
}

void SpriteRenderer::onAttach() {
    DrawableRegistry::add(scene(), *this);
}

void SpriteRenderer::onDetach() {
    DrawableRegistry::remove(scene(), *this);
}

}  // namespace platform

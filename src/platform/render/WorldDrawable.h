// What the world renderer draws: components that put something in the world
// (sprites, trails, particles). Each registers with its scene while it is
// attached, so a frame finds them without searching every object, in the
// order they were created.
#pragma once

#include <vector>

namespace platform {

class Scene;
class WorldView;

class WorldDrawable {
  public:
    virtual ~WorldDrawable() = default;

    // Lower orders are drawn first (further back).
    virtual int drawOrder() const = 0;
    // False while hidden or switched off: skipped for the frame.
    virtual bool drawable() const = 0;
    virtual void draw(WorldView& view) = 0;
    // True when draw() would set every pixel of rows [first, end) of the
    // view to values that do not depend on what lies under them, so what is
    // drawn before it may leave those rows alone. False by default, and
    // whenever that is not certain.
    virtual bool coversRows(WorldView& view, int& first, int& end) {
        (void)view;
        (void)first;
        (void)end;
        return false;
    }
};

// A scene's drawables in creation order. Components call add() when they are
// attached and remove() when they are detached; main thread only.
class DrawableRegistry {
  public:
    static void add(const Scene& scene, WorldDrawable& drawable);
    static void remove(const Scene& scene, WorldDrawable& drawable);
    // Empty for a scene without drawables.
    static const std::vector<WorldDrawable*>& of(const Scene& scene);
};

}  // namespace platform

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldDrawable.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing_support::TestWorld;

// The names of the objects whose drawables the scene holds, in its order.
std::vector<std::string> drawnNames(const Scene& scene) {
    std::vector<std::string> names;
    for (WorldDrawable* d : DrawableRegistry::of(scene)) {
        names.push_back(dynamic_cast<SpriteRenderer*>(d)->gameObject().name);
    }
    return names;
}

GameObject& spriteObject(Scene& scene, const std::string& name) {
    GameObject& o = scene.createObject(name);
    o.addComponent<SpriteRenderer>(std::string(PictureLibrary::white), Vec2{1.0f, 1.0f});
    return o;
}

// Objects dying in any pattern (the first, the last, runs in between, more
// than survive, and frames that never draw) leave the survivors in creation
// order, with what is created later after them.
TEST(DrawableRegistry, KeepsCreationOrderThroughRemovals) {
    TestWorld world;
    Scene& scene = world.scene();
    std::vector<GameObject*> objects;
    for (int i = 0; i < 12; ++i) objects.push_back(&spriteObject(scene, "s" + std::to_string(i)));
    for (const int dead : {0, 11, 3, 4, 5, 6, 7, 9}) scene.destroy(*objects[dead]);
    world.frames(1);
    spriteObject(scene, "late");
    EXPECT_EQ(drawnNames(scene), (std::vector<std::string>{"s1", "s2", "s8", "s10", "late"}));

    scene.destroy(*objects[8]);
    world.frames(1);
    spriteObject(scene, "later");
    EXPECT_EQ(drawnNames(scene), (std::vector<std::string>{"s1", "s2", "s10", "late", "later"}));
}

}  // namespace
}  // namespace platform

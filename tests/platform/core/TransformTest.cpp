// World placement read from a tree that has lived through changes, against a
// tree freshly built with the same local values: kept world values must never
// lag behind a change anywhere above them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Root > Arm > Hand > Finger, plus a second root, Other.
struct Tree {
    GameObject* root;
    GameObject* arm;
    GameObject* hand;
    GameObject* finger;
    GameObject* other;

    explicit Tree(Scene& scene) {
        root = &scene.createObject("Root");
        arm = &scene.createObject("Arm", root);
        hand = &scene.createObject("Hand", arm);
        finger = &scene.createObject("Finger", hand);
        other = &scene.createObject("Other");
        other->transform().setLocalPosition({-4.0f, 2.5f, 1.0f});
        other->transform().setLocalRotation(33.0f);
        other->transform().setLocalScale({1.5f, 1.5f, 1.0f});
        arm->transform().setLocalPosition({1.0f, 0.5f, 0.0f});
        arm->transform().setLocalRotation(30.0f);
        hand->transform().setLocalPosition({0.7f, -0.2f, 0.5f});
        hand->transform().setLocalScale({0.5f, 0.5f, 2.0f});
        finger->transform().setLocalPosition({0.3f, 0.1f, 0.0f});
        finger->transform().setLocalRotation(-12.0f);
    }
};

// The same parents and local values in a scene that never read anything.
GameObject& copyChain(Scene& scene, const GameObject& leaf) {
    GameObject* parent = leaf.parent() ? &copyChain(scene, *leaf.parent()) : nullptr;
    GameObject& copy = scene.createObject(leaf.name, parent);
    copy.transform().setLocalPosition(leaf.transform().localPosition());
    copy.transform().setLocalRotation(leaf.transform().localRotation());
    copy.transform().setLocalScale(leaf.transform().localScale());
    return copy;
}

void expectSameWorld(const Transform& lived, const Transform& fresh) {
    EXPECT_EQ(lived.position(), fresh.position());
    EXPECT_EQ(lived.rotation(), fresh.rotation());
    EXPECT_EQ(lived.lossyScale(), fresh.lossyScale());
    EXPECT_EQ(lived.right(), fresh.right());
    EXPECT_EQ(lived.up(), fresh.up());
    EXPECT_EQ(lived.toWorld({0.3f, -0.2f}), fresh.toWorld({0.3f, -0.2f}));
}

}  // namespace

TEST(Transform, WorldValuesFollowEveryChangeAboveThem) {
    struct Change {
        std::string what;
        std::function<void(Tree&)> apply;
    };
    const std::vector<Change> changes = {
        {"root moved",
         [](Tree& t) {
             t.root->transform().setLocalPosition({5.0f, -1.0f, 0.0f});
         }},
        {"root turned", [](Tree& t) { t.root->transform().rotate(45.0f); }},
        {"root scaled",
         [](Tree& t) {
             t.root->transform().setLocalScale({2.0f, 2.0f, 1.0f});
         }},
        {"arm placed in the world",
         [](Tree& t) {
             t.arm->transform().setPosition(Vec2{3.0f, 3.0f});
         }},
        {"arm turned in the world", [](Tree& t) { t.arm->transform().setRotation(-80.0f); }},
        {"hand moved by",
         [](Tree& t) {
             t.hand->transform().translate({0.25f, -0.5f});
         }},
        {"hand moved to the other root", [](Tree& t) { t.hand->setParent(t.other); }},
        {"other root turned", [](Tree& t) { t.other->transform().setLocalRotation(-10.0f); }},
        {"hand moved to the scene root", [](Tree& t) { t.hand->setParent(nullptr); }},
        {"hand moved back under the arm", [](Tree& t) { t.hand->setParent(t.arm); }},
        // The finger at the hand's origin moves to the other root, put
        // where the hand is: its local values stay as they were, only the
        // world scale changes.
        {"finger moved to the other root, put where the hand is",
         [](Tree& t) {
             // Unturned, so no zero comes out with its sign flipped.
             t.hand->transform().setRotation(0.0f);
             t.other->transform().setPosition(t.hand->transform().position());
             t.other->transform().setRotation(t.hand->transform().rotation());
             t.finger->transform().setLocalPosition({});
             t.finger->transform().setLocalRotation(0.0f);
             (void)t.finger->transform().lossyScale();
             const Vec3 before = t.finger->transform().localPosition();
             t.finger->setParent(t.other);
             const Vec3 after = t.finger->transform().localPosition();
             EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
         }},
        {"root moved again",
         [](Tree& t) {
             t.root->transform().setPosition(Vec3{-2.0f, 7.0f, 3.0f});
         }},
    };
    TestWorld lived;
    Tree tree(lived.scene());
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Read first, so every level holds world values that the change must undo.
        for (const GameObject* o : {tree.root, tree.arm, tree.hand, tree.finger, tree.other}) {
            (void)o->transform().position();
            (void)o->transform().right();
        }
        change.apply(tree);
        TestWorld fresh;
        for (const GameObject* o : {tree.arm, tree.hand, tree.finger, tree.other}) {
            SCOPED_TRACE(o->name);
            expectSameWorld(o->transform(), copyChain(fresh.scene(), *o).transform());
        }
    }
}

/*
 * Follows what a scene reports to a part attached to it, and how parts are found by type. Witness
 * and Mortal append to one list owned by the test, so the part's notices and a component's
 * onDestroy() can be compared in a single order. That list has to outlive the scene, because
 * Witness writes to it once more from its destructor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ScenePart.h"
#include "platform/engine/Engine.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Writes what the scene tells it, and its own end, into a shared list.
class Witness : public ScenePart {
  public:
    explicit Witness(std::vector<std::string>& calls) : calls_(calls) {}
    ~Witness() override { calls_.push_back("part gone"); }

    void shownChanged(GameObject& object) override {
        calls_.push_back("shown " + object.name + (object.activeSelf() ? " on" : " off"));
    }
    void parentChanged(GameObject& object) override {
        calls_.push_back("parent " + object.name + " " +
                         (object.parent() ? object.parent()->name : std::string("root")));
    }
    void componentsReleased() override { calls_.push_back("released"); }

  private:
    std::vector<std::string>& calls_;
};

class Mortal : public Behaviour {
  public:
    SKYLULL_COMPONENT(Mortal)

    std::vector<std::string>* calls = nullptr;
    // Whoever adds the component must set calls before the object is destroyed, as it is used here
    // without a check.
    void onDestroy() override { calls->push_back("onDestroy " + gameObject().name); }
};

}  // namespace

TEST(ScenePart, IsToldOfShowingReparentingAndReleaseInTheOrderTheyHappen) {
    // Declared outside the inner block, so it is still there when the world goes and the part
    // writes its last line.
    std::vector<std::string> calls;
    {
        TestWorld world;
        Scene& scene = world.scene();
        scene.addPart<Witness>(calls);
        GameObject& a = scene.createObject("A");
        GameObject& b = scene.createObject("B");
        b.addComponent<Mortal>().calls = &calls;
        b.setActive(false);
        b.setActive(false);  // no change, nothing to tell
        b.setParent(&a);
        b.setParent(&a);  // already there
        // B goes at the end of the next frame: its component gets onDestroy() even though B was
        // hidden before any frame ran, and the part hears of the release after that.
        scene.destroy(b);
        world.frames(1);
        calls.push_back("scene still here");
    }
    const std::vector<std::string> expected = {"shown B off", "parent B A",       "onDestroy B",
                                               "released",    "scene still here", "part gone"};
    EXPECT_EQ(calls, expected);
}

TEST(ScenePart, IsFoundByTypeOnItsSceneAndTheEngineGivesEverySceneAPhysicsWorld) {
    // Comes before world so that it is destroyed after it, and the Witness can still write its
    // end.
    std::vector<std::string> calls;
    TestWorld world;
    EXPECT_EQ(world.scene().findPart<Witness>(), nullptr);
    Witness& added = world.scene().addPart<Witness>(calls);
    EXPECT_EQ(world.scene().findPart<Witness>(), &added);
    // The test never added a PhysicsWorld, so finding one shows it was attached when the scene was
    // set up.
    EXPECT_EQ(&PhysicsWorld::of(world.scene()), world.scene().findPart<PhysicsWorld>());
}

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Notes the order of its calls and what its creator had written before start().
class Probe : public Behaviour {
  public:
    SKYLULL_COMPONENT(Probe)

    int setting = 0;
    int settingAtStart = -1;
    std::vector<std::string>* log = nullptr;
    // Shown when this starts.
    GameObject* showOnStart = nullptr;

    void start() override {
        settingAtStart = setting;
        if (log) log->push_back(gameObject().name + " start");
        if (showOnStart) showOnStart->setActive(true);
    }
    void update() override {
        if (log) log->push_back(gameObject().name + " update");
    }
};

// Behaviours that write which of their passes ran; the base has neither pass.
class Passes : public Behaviour {
  public:
    SKYLULL_COMPONENT(Passes)
    std::vector<std::string>* log = nullptr;
};
class UpdateOnly : public Passes {
  public:
    void update() override { log->push_back(gameObject().name + " update"); }
};
class LateOnly : public Passes {
  public:
    void lateUpdate() override { log->push_back(gameObject().name + " late"); }
};
// Both passes; when asked, it creates another in its next update.
class Both : public Passes {
  public:
    bool spawns = false;
    void update() override {
        log->push_back(gameObject().name + " update");
        if (!spawns) return;
        spawns = false;
        scene().createObject("Spawned").addComponent<Both>().log = log;
    }
    void lateUpdate() override { log->push_back(gameObject().name + " late"); }
};

}  // namespace

// Behaviours that lack a pass of their own drop out of it, and the rest keep
// their creation order, through a disabled spell and a behaviour created in
// the middle of the update pass (both its passes start the next frame).
TEST(ObjectModel, EachPassCallsItsOwnersInCreationOrder) {
    std::vector<std::string> log;
    TestWorld world;
    Scene& scene = world.scene();
    scene.createObject("U").addComponent<UpdateOnly>().log = &log;
    Both& spawner = scene.createObject("B").addComponent<Both>();
    spawner.log = &log;
    scene.createObject("None").addComponent<Passes>().log = &log;
    LateOnly& late = scene.createObject("L").addComponent<LateOnly>();
    late.log = &log;
    world.frames(1);
    late.enabled = false;
    spawner.spawns = true;
    world.frames(1);
    late.enabled = true;
    world.frames(1);
    const std::vector<std::string> expected = {
        "U update", "B update", "B late",         "L late",  // first frame
        "U update", "B update", "B late",                    // L disabled
        "U update", "B update", "Spawned update", "B late", "L late", "Spawned late"};
    EXPECT_EQ(log, expected);
}

TEST(ObjectModel, StartRunsAfterTheCreatorsWritesAndBeforeTheFirstUpdate) {
    std::vector<std::string> log;
    auto recipe = makeTemplate("Thing", [](GameObject& root) { root.addComponent<Probe>(); });
    TestWorld world;
    GameObject& copy = world.scene().instantiate(recipe, {1.0f, 2.0f});
    Probe* probe = copy.getComponent<Probe>();
    probe->setting = 7;
    probe->log = &log;
    EXPECT_EQ(copy.name, "Thing(Clone)");
    EXPECT_EQ(copy.transform().position(), Vec3(1.0f, 2.0f, 0.0f));
    EXPECT_TRUE(log.empty());

    world.frames(2);
    EXPECT_EQ(probe->settingAtStart, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"Thing(Clone) start", "Thing(Clone) update",
                                             "Thing(Clone) update"}));
}

TEST(ObjectModel, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    TestWorld world;
    GameObject& parent = world.scene().createObject("Parent");
    GameObject& child = world.scene().createObject("Child", &parent);
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Ref<Probe> probeRef(child.addComponent<Probe>());

    world.scene().destroy(parent);
    EXPECT_TRUE(parentRef);  // still alive until the frame ends
    EXPECT_TRUE(child.destroyed());
    world.frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(world.scene().find("Child"), nullptr);
}

TEST(ObjectModel, DelayedDestructionCountsGameTime) {
    TestWorld world;
    Ref<GameObject> object(world.scene().createObject("Spark"));
    world.engine.time().timeScale = 0.5f;
    world.scene().destroy(*object, 0.5);
    world.frames(59);  // 59 frames at half speed: 0.49 s of game time
    EXPECT_TRUE(object);
    world.frames(2);
    EXPECT_FALSE(object);
}

TEST(ObjectModel, FindSeesOnlyShownObjectsAndParentingKeepsWorldPlacement) {
    TestWorld world;
    GameObject& canvas = world.scene().createObject("Canvas");
    GameObject& panel = world.scene().createObject("Panel");
    panel.transform().setPosition(Vec2{3.0f, 4.0f});
    canvas.transform().setPosition(Vec2{1.0f, 1.0f});
    canvas.transform().setRotation(90.0f);
    panel.setParent(&canvas);
    EXPECT_NEAR(panel.transform().position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(panel.transform().position().y, 4.0f, 1e-5f);
    EXPECT_EQ(canvas.child("Panel"), &panel);

    EXPECT_EQ(world.scene().find("Panel"), &panel);
    canvas.setActive(false);
    EXPECT_FALSE(panel.activeInHierarchy());
    EXPECT_EQ(world.scene().find("Panel"), nullptr);
    EXPECT_EQ(world.scene().find("Canvas"), nullptr);
}

// Shown in the hierarchy means shown itself and under shown parents, however
// the tree got that way: built under a hidden parent, moved in or out of a
// hidden branch, or a parent several levels up shown and hidden again.
TEST(ObjectModel, ShownInHierarchyFollowsEveryParentThroughMovesAndFlags) {
    TestWorld world;
    Scene& scene = world.scene();
    GameObject& root = scene.createObject("Root");
    GameObject& branch = scene.createObject("Branch", &root);
    GameObject& leaf = scene.createObject("Leaf", &branch);
    GameObject& loner = scene.createObject("Loner");
    root.setActive(false);
    GameObject& late = scene.createObject("Late", &leaf);
    leaf.setActive(false);
    const auto shown = [&] {
        std::string flags;
        for (const GameObject* o : {&root, &branch, &leaf, &late, &loner}) {
            flags += o->activeInHierarchy() ? '1' : '0';
        }
        return flags;
    };
    EXPECT_EQ(shown(), "00001");
    root.setActive(true);
    EXPECT_EQ(shown(), "11001") << "a hidden leaf keeps its child hidden";
    leaf.setActive(true);
    EXPECT_EQ(shown(), "11111");
    loner.setActive(false);
    leaf.setParent(&loner);
    EXPECT_EQ(shown(), "11000") << "moved under a hidden object";
    leaf.setParent(nullptr);
    EXPECT_EQ(shown(), "11110") << "moved back to the scene root";
}

TEST(ObjectModel, HiddenObjectsAreNotUpdatedAndStartWhenFirstShown) {
    std::vector<std::string> log;
    TestWorld world;
    GameObject& object = world.scene().createObject("Late");
    object.setActive(false);
    object.addComponent<Probe>().log = &log;
    world.frames(2);
    EXPECT_TRUE(log.empty());
    object.setActive(true);
    world.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Late start", "Late update"}));
}

// A behaviour waiting to start (hidden, or disabled) starts in the first
// frame after whatever lets it, however many frames it waited: shown itself,
// through a parent, by a move out of a hidden branch, by being enabled, or by
// another behaviour's start().
TEST(ObjectModel, WaitingBehavioursStartOnceAnythingLetsThem) {
    struct Case {
        std::string what;
        // Builds the waiting "Late" under "Holder" (hidden when it is to
        // wait for it); returns what lets it start.
        std::function<std::function<void()>(Scene&, GameObject& holder, GameObject& late,
                                            Probe& probe)>
            arrange;
    };
    const std::vector<Case> cases = {
        {"shown itself",
         [](Scene&, GameObject&, GameObject& late, Probe&) {
             late.setActive(false);
             return [&late] { late.setActive(true); };
         }},
        {"parent shown",
         [](Scene&, GameObject& holder, GameObject&, Probe&) {
             holder.setActive(false);
             return [&holder] { holder.setActive(true); };
         }},
        {"moved to the scene root",
         [](Scene&, GameObject& holder, GameObject& late, Probe&) {
             holder.setActive(false);
             return [&late] { late.setParent(nullptr); };
         }},
        {"enabled",
         [](Scene&, GameObject&, GameObject&, Probe& probe) {
             probe.enabled = false;
             return [&probe] { probe.enabled = true; };
         }},
        {"shown by a start",
         [](Scene& scene, GameObject&, GameObject& late, Probe&) {
             late.setActive(false);
             return [&scene, &late] {
                 auto& shower = scene.createObject("Shower").addComponent<Probe>();
                 shower.showOnStart = &late;
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        TestWorld world;
        Scene& scene = world.scene();
        GameObject& holder = scene.createObject("Holder");
        GameObject& late = scene.createObject("Late", &holder);
        Probe& probe = late.addComponent<Probe>();
        probe.log = &log;
        const std::function<void()> letStart = c.arrange(scene, holder, late, probe);
        world.frames(3);
        EXPECT_TRUE(log.empty());
        letStart();
        world.frames(1);
        EXPECT_EQ(log, (std::vector<std::string>{"Late start", "Late update"}));
    }
}

TEST(ObjectModel, SceneLoadsAtTheEndOfTheFrame) {
    TestWorld world;
    world.engine.registerScene("Other", [](Scene& s) { s.createObject("OtherThing"); });
    Ref<GameObject> old(world.scene().createObject("OldThing"));
    world.engine.loadScene("Other");
    EXPECT_EQ(world.engine.activeSceneName(), "Test");
    world.frames(1);
    EXPECT_EQ(world.engine.activeSceneName(), "Other");
    EXPECT_FALSE(old);
    EXPECT_NE(world.scene().find("OtherThing"), nullptr);

    world.engine.loadScene("Nowhere");
    world.frames(1);
    EXPECT_EQ(world.engine.activeSceneName(), "Other");
    EXPECT_TRUE(Log::contains(LogLevel::Error, "Nowhere"));
}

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

// Logs its lateUpdate and, while idle, rests from that pass.
class Rester : public Passes {
  public:
    bool idle = true;
    void lateUpdate() override {
        log->push_back(gameObject().name + " late");
        if (idle) scene().restFromLateUpdates(*this);
    }
};
// Brings a rester back from its update or its lateUpdate once armed.
enum class WakeIn { Update, LateUpdate };
class Waker : public Passes {
  public:
    Ref<Rester> target;
    WakeIn when = WakeIn::Update;
    bool armed = false;
    int lateUpdates = 0;
    void update() override {
        if (when == WakeIn::Update) wake();
    }
    void lateUpdate() override {
        ++lateUpdates;
        if (when == WakeIn::LateUpdate) wake();
    }

  private:
    void wake() {
        if (!armed) return;
        armed = false;
        target->idle = false;
        scene().rejoinLateUpdates(*target);
    }
};

}  // namespace

// A behaviour that rested from the lateUpdate pass and rejoins it runs again
// in its old place, in the same frame when its place is still ahead, once a
// frame (also when it rejoins in the very pass it rested in).
TEST(ObjectModel, RestedBehavioursRejoinTheLatePassInTheirPlace) {
    struct Case {
        const char* what;
        bool wakerFirst;
        WakeIn when;
        bool wakeBetweenFrames;
        bool wakeInFirstFrame;
        bool runsInSecondFrame;
    };
    const Case cases[] = {
        {"between frames", false, WakeIn::Update, true, false, true},
        {"from an update", false, WakeIn::Update, false, false, true},
        {"from a late update ahead of it", true, WakeIn::LateUpdate, false, false, true},
        {"from a late update after it", false, WakeIn::LateUpdate, false, false, false},
        {"in the pass it rested in", false, WakeIn::LateUpdate, false, true, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        TestWorld world;
        Scene& scene = world.scene();
        const auto addWaker = [&] {
            Waker& w = scene.createObject("W").addComponent<Waker>();
            w.log = &log;
            w.when = c.when;
            return Ref<Waker>(w);
        };
        Ref<Waker> waker = c.wakerFirst ? addWaker() : Ref<Waker>();
        scene.createObject("A").addComponent<LateOnly>().log = &log;
        Rester& rester = scene.createObject("R").addComponent<Rester>();
        rester.log = &log;
        // Right behind the rester, so the rester's place is the waker's own.
        if (!waker) waker = addWaker();
        scene.createObject("C").addComponent<LateOnly>().log = &log;
        waker->target = rester;
        waker->armed = c.wakeInFirstFrame;
        world.frames(1);
        if (c.wakeBetweenFrames) {
            rester.idle = false;
            scene.rejoinLateUpdates(rester);
        } else {
            waker->armed = true;
        }
        world.frames(2);
        std::vector<std::string> expected = {"A late", "R late", "C late", "A late"};
        if (c.runsInSecondFrame) expected.push_back("R late");
        for (const char* late : {"C late", "A late", "R late", "C late"}) expected.push_back(late);
        EXPECT_EQ(log, expected) << c.what;
        EXPECT_EQ(waker->lateUpdates, 3) << c.what;
    }
}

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
    // The Probe already exists here, yet these writes come in time because start() waits for the
    // first frame.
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
    // Only the parent was passed to destroy(), but the child counts as destroyed at once, before
    // either is freed.
    EXPECT_TRUE(child.destroyed());
    world.frames(1);
    // The plain references parent and child dangle from here on, so only the Refs and a lookup by
    // name are used.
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
    // Game time reaches the 0.5 s delay at frame 60 (60 / 60 s at half speed); the extra frame
    // leaves room for rounding.
    world.frames(2);
    EXPECT_FALSE(object);
}

// Each of many delayed destructions, asked for in any order of their times
// and one of them for an object that went before, comes due in its own frame.
TEST(ObjectModel, DelayedDestructionsComeDueEachAtItsTime) {
    TestWorld world;
    Scene& scene = world.scene();
    const double delays[] = {0.5, 0.1, 0.9, 0.3, 0.1, 0.7};
    std::vector<Ref<GameObject>> objects;
    for (const double delay : delays) {
        objects.emplace_back(scene.createObject("Spark"));
        scene.destroy(*objects.back(), delay);
    }
    Ref<GameObject> early(scene.createObject("Early"));
    scene.destroy(*early, 0.4);
    scene.destroy(*early);
    for (int frame = 1; frame <= 60; ++frame) {
        world.frames(1);
        const double now = world.engine.time().time;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            EXPECT_EQ(static_cast<bool>(objects[i]), delays[i] > now + 1e-9)
                << "delay " << delays[i] << " at " << now;
        }
        EXPECT_FALSE(early);
    }
}

TEST(ObjectModel, FindSeesOnlyShownObjectsAndParentingKeepsWorldPlacement) {
    TestWorld world;
    GameObject& canvas = world.scene().createObject("Canvas");
    GameObject& panel = world.scene().createObject("Panel");
    panel.transform().setPosition(Vec2{3.0f, 4.0f});
    canvas.transform().setPosition(Vec2{1.0f, 1.0f});
    // With the canvas both moved and turned, local and world placement differ, so setParent() has
    // to rework the panel's local placement to leave it at (3, 4). The sums go through a rotation,
    // hence the tolerance below.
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

// Root > Branch > Leaf, and a Loner at the scene root.
struct Tree {
    TestWorld world;
    Scene& scene = world.scene();
    GameObject& root = scene.createObject("Root");
    GameObject& branch = scene.createObject("Branch", &root);
    GameObject& leaf = scene.createObject("Leaf", &branch);
    GameObject& loner = scene.createObject("Loner");
};

// Shown in the hierarchy means shown itself and under shown parents, however
// the tree got that way: built under a hidden parent, moved in or out of a
// hidden branch, or a parent several levels up shown and hidden again.
TEST(ObjectModel, ShownInHierarchyFollowsEveryParentThroughMovesAndFlags) {
    Tree tree;
    Scene& scene = tree.scene;
    GameObject &root = tree.root, &branch = tree.branch, &leaf = tree.leaf, &loner = tree.loner;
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

// A started behaviour is left out of both passes while its object is hidden,
// itself or through any parent or by a move under a hidden object, and runs
// again once it is shown.
TEST(ObjectModel, StartedBehavioursRunOnlyWhileShownInTheHierarchy) {
    struct Step {
        const char* what;
        std::function<void(GameObject& root, GameObject& leaf, GameObject& loner)> change;
        bool runs;
    };
    const std::vector<Step> steps = {
        {"root hidden", [](GameObject& root, GameObject&, GameObject&) { root.setActive(false); },
         false},
        {"root shown", [](GameObject& root, GameObject&, GameObject&) { root.setActive(true); },
         true},
        {"moved under a hidden object",
         [](GameObject&, GameObject& leaf, GameObject& loner) { leaf.setParent(&loner); }, false},
        {"hidden parent shown",
         [](GameObject&, GameObject&, GameObject& loner) { loner.setActive(true); }, true},
        {"hidden itself", [](GameObject&, GameObject& leaf, GameObject&) { leaf.setActive(false); },
         false},
        {"hidden parent moved to the root while hidden itself",
         [](GameObject&, GameObject&, GameObject& loner) {
             loner.setActive(false);
             loner.setParent(nullptr);
         },
         false},
        {"shown itself under the hidden parent",
         [](GameObject&, GameObject& leaf, GameObject&) { leaf.setActive(true); }, false},
        {"moved to the scene root",
         [](GameObject&, GameObject& leaf, GameObject&) { leaf.setParent(nullptr); }, true},
    };
    std::vector<std::string> log;
    Tree tree;
    GameObject &root = tree.root, &leaf = tree.leaf, &loner = tree.loner;
    loner.setActive(false);
    leaf.addComponent<Both>().log = &log;
    tree.world.frames(1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        log.clear();
        step.change(root, leaf, loner);
        tree.world.frames(1);
        const std::vector<std::string> ran = {"Leaf update", "Leaf late"};
        EXPECT_EQ(log, step.runs ? ran : std::vector<std::string>{});
    }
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
    // Both calls come in the first shown frame, and the two hidden frames are not made up for.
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

    // No scene has this name, so the request leaves the current scene in place and logs an error
    // that carries the name.
    world.engine.loadScene("Nowhere");
    world.frames(1);
    EXPECT_EQ(world.engine.activeSceneName(), "Other");
    EXPECT_TRUE(Log::contains(LogLevel::Error, "Nowhere"));
}

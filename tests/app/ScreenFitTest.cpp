// Every screen of the game at every landscape shape from 4:3 to 21:9, checked
// from the state dump's "screenRect" of each widget: nothing shown leaves the
// screen, no two buttons of one canvas overlap, and where the banner shows,
// no widget of the game lies under its strip.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/StateDump.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "shared/SceneNames.h"

using namespace platform;

namespace {

struct Size {
    int width;
    int height;
};

// 16:9, a 19.5:9 phone, 16:9 large, 4:3 and 21:9.
constexpr Size kSizes[] = {{1280, 720}, {2340, 1080}, {1920, 1080}, {1024, 768}, {2560, 1080}};

// One page of the game: the scene, the buttons pressed on the way there (a frame
// apart) and the frames it is given to settle.
struct Page {
    const char* label;
    std::string_view scene;
    std::vector<std::string> clicks;
    int settle = 10;
    bool banner = false;
};

const std::vector<Page>& pages() {
    static const std::vector<Page> all = {
        {"menu", shared::kMenu, {}},
        {"shop", shared::kMenu, {"Shop"}},
        {"settings", shared::kMenu, {"Settings"}, 120, true},
        {"credits", shared::kMenu, {"Credits"}, 120, true},
        {"gift", shared::kMenu, {"GiftButton"}, 120, true},
        {"arcade", shared::kArcade, {}},
        {"pause", shared::kArcade, {"PauseButton"}},
        {"pause settings", shared::kArcade, {"PauseButton", "Settings"}},
        {"game over", shared::kArcade, {"PauseButton", "Self-destruct"}, 400, true},
        {"creative", shared::kCreative, {}},
        {"tuning", shared::kCreative, {"Tuning"}},
        {"stats", shared::kCreative, {"Stats"}},
        {"creative game over", shared::kCreative, {"PauseButton", "Self-destruct"}, 400},
        {"duel", shared::kLocalMultiplayer, {}},
        {"duel pause", shared::kLocalMultiplayer, {"PauseButton"}},
        {"duel pause settings", shared::kLocalMultiplayer, {"PauseButton", "Settings"}},
        {"duel result", shared::kLocalMultiplayer, {"PauseButton", "Self-destruct"}, 400},
        {"legacy shop", shared::kLegacyShop, {}},
        {"demo", "Demo", {}, 120},
    };
    return all;
}

bool clickShown(Engine& engine, const std::string& name) {
    for (const auto& object : engine.scene().objects()) {
        if (object->name != name || !object->activeInHierarchy()) continue;
        if (auto* button = object->getComponent<Button>(); button && button->click()) return true;
    }
    return false;
}

// Something a player sees: a picture or a fill, or a text that says something.
bool drawsSomething(const GameObject& object) {
    if (const auto* image = object.getComponent<UiImage>(); image && image->color.a > 0.0f)
        return true;
    const auto* text = object.getComponent<Text>();
    return text && !text->text.empty() && text->color.a > 0.0f;
}

struct Shown {
    const GameObject* object;
    const Canvas* canvas;  // the outermost canvas it draws on
    int x0, y0, x1, y1;
};

const Canvas* outermostCanvas(const GameObject& object) {
    const Canvas* found = nullptr;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (const auto* c = o->getComponent<Canvas>()) found = c;
    }
    return found;
}

// The shown widgets of screen canvases, each with its rectangle as the dump
// gives it.
std::vector<Shown> shownWidgets(Engine& engine) {
    const nlohmann::json dump = app::stateDump(engine);
    const auto& objects = engine.scene().objects();
    std::vector<Shown> found;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const GameObject& object = *objects[i];
        if (!object.activeInHierarchy() || object.destroyed() || !drawsSomething(object)) continue;
        const Canvas* canvas = outermostCanvas(object);
        if (!canvas || canvas->worldSpace) continue;
        const auto& r = dump["objects"][i]["components"]["RectTransform"]["screenRect"];
        const int x = r[0], y = r[1], w = r[2], h = r[3];
        // Wholly cut away by a scrolling container: not on screen at all.
        if (w == 0 || h == 0) continue;
        found.push_back({&object, canvas, x, y, x + w, y + h});
    }
    return found;
}

bool overlap(const Shown& a, const Shown& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

bool isAncestor(const GameObject& maybe, const GameObject& of) {
    for (const GameObject* o = of.parent(); o; o = o->parent()) {
        if (o == &maybe) return true;
    }
    return false;
}

void runFrames(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(1.0 / 60.0);
}

std::string describe(const Shown& s) {
    std::string path = s.object->name;
    for (const GameObject* o = s.object->parent(); o; o = o->parent()) path = o->name + "/" + path;
    return path + " [" + std::to_string(s.x0) + ", " + std::to_string(s.y0) + ", " +
           std::to_string(s.x1) + ", " + std::to_string(s.y1) + "]";
}

}  // namespace

TEST(ScreenFit, EveryScreenFitsEveryShapeFrom4x3To21x9) {
    for (const Size& size : kSizes) {
        for (const Page& screen : pages()) {
            SCOPED_TRACE(std::string(screen.label) + " at " + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
            platform::testing::TempFolder folder;
            Log log;
            log.setEchoing(false);
            Engine engine;
            engine.screen() = {size.width, size.height};
            app::Options options;
            options.headless = true;
            options.scene = std::string(screen.scene);
            options.seed = 3;
            options.seedGiven = true;
            options.prefs = folder / "prefs.json";
            ASSERT_TRUE(app::setUpGame(engine, options));
            runFrames(engine, 3);
            for (const std::string& name : screen.clicks) {
                ASSERT_TRUE(clickShown(engine, name)) << name;
                runFrames(engine, 2);
            }
            runFrames(engine, screen.settle);

            const std::vector<Shown> widgets = shownWidgets(engine);
            ASSERT_FALSE(widgets.empty());
            const Shown* banner = nullptr;
            for (const Shown& w : widgets) {
                EXPECT_TRUE(w.x0 >= 0 && w.y0 >= 0 && w.x1 <= size.width && w.y1 <= size.height)
                    << describe(w) << " leaves the screen";
                if (w.object->name == "Banner") banner = &w;
            }
            // A button is clear of the other buttons and of every text but its own.
            for (const Shown& a : widgets) {
                if (!a.object->getComponent<Button>()) continue;
                for (const Shown& b : widgets) {
                    if (&a == &b || a.canvas != b.canvas) continue;
                    const bool button = b.object->getComponent<Button>() != nullptr;
                    if (!button && !b.object->getComponent<Text>()) continue;
                    if (button && &b < &a) continue;
                    if (isAncestor(*a.object, *b.object) || isAncestor(*b.object, *a.object))
                        continue;
                    EXPECT_FALSE(overlap(a, b)) << describe(a) << " overlaps " << describe(b);
                }
            }
            if (screen.banner) {
                ASSERT_NE(banner, nullptr) << "the banner does not show";
                // Everything but what covers the whole screen (a dimmed backdrop).
                for (const Shown& w : widgets) {
                    const bool backdrop =
                        w.x0 <= 0 && w.y0 <= 0 && w.x1 >= size.width && w.y1 >= size.height;
                    if (w.canvas == banner->canvas || backdrop) continue;
                    EXPECT_FALSE(overlap(w, *banner)) << describe(w) << " lies under the banner";
                }
            }
        }
    }
}

/*
 * Checks when drawn text is rasterised again and when a stored texture is reused. The first test
 * changes a label step by step and reads the cache's counters around each draw, then looks at the
 * pixels for the colour. The second calls a cache with room for two entries directly, to see which
 * one is dropped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCache.h"
#include "platform/ui/UiTestSupport.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

TEST(TextCache, ALabelShowingTheSameTextRasterisesOnce) {
    TestWorld world;
    world.engine.screen() = {400, 300};
    ui_test::Offscreen screen(400, 300);
    GameObject& canvas = ui_test::makeCanvas(world.scene());
    auto& label = ui_test::makeWidget(world.scene(), "score", canvas, {10, 10}, {300, 60})
                      .addComponent<Text>();
    label.text = "Score 12";
    TextCache& cache = screen.caches.texts;

    struct Step {
        const char* what;
        std::function<void()> change;
        int misses;
        int hits;
    };
    // The steps build on each other: the label stays red from the third on, so the old string is
    // found again only because it was already drawn in red.
    const std::vector<Step> steps = {
        {"first draw", [] {}, 1, 0},
        {"same text again", [] {}, 0, 1},
        {"another colour",
         [&] {
             label.color = {1, 0, 0, 1};
         },
         1, 0},
        {"a changed string", [&] { label.text = "Score 13"; }, 1, 0},
        {"the old string is still cached", [&] { label.text = "Score 12"; }, 0, 1},
        {"another size", [&] { label.fontSize = 30; }, 1, 0},
        {"wrapping at the rect's width", [&] { label.wrap = true; }, 1, 0},
    };
    for (const Step& s : steps) {
        s.change();
        // The counters run on across draws, so each step compares the difference made by its own
        // draw.
        const auto misses = cache.misses;
        const auto hits = cache.hits;
        screen.draw(world.scene());
        EXPECT_EQ(cache.misses - misses, static_cast<unsigned>(s.misses)) << s.what;
        EXPECT_EQ(cache.hits - hits, static_cast<unsigned>(s.hits)) << s.what;
    }
    // The colour is in the pixels: red, and half as strong at half alpha.
    const auto brightest = [&] {
        int best = 0;
        // count serves as a loop over the pixels here: the test function records the strongest
        // red, and the number it returns is not used.
        screen.count(0, 0, 400, 300, [&](SDL_Color c) {
            best = std::max(best, static_cast<int>(c.r));
            return c.g > 10 || c.b > 10;
        });
        return best;
    };
    EXPECT_EQ(brightest(), 255);
    EXPECT_EQ(screen.count(0, 0, 400, 300, [](SDL_Color c) { return c.g > 10 || c.b > 10; }), 0);
    label.color = {1, 0, 0, 0.5f};
    screen.draw(world.scene());
    // Half of 255 over the black background is 127.5; the tolerance allows for rounding in the
    // blend.
    EXPECT_NEAR(brightest(), 128, 2);
}

TEST(TextCache, KeepsOnlyTheMostRecentlyUsedEntries) {
    ui_test::Offscreen screen(64, 64);
    FontLibrary fonts;
    TTF_Font* font = fonts.font("Comfortaa", 12);
    ASSERT_NE(font, nullptr);
    TextCache cache(2);
    const auto get = [&](const char* text) {
        return cache.get(screen.renderer, font, 12, text, {255, 255, 255, 255}).texture;
    };
    SDL_Texture* a = get("a");
    ASSERT_NE(a, nullptr);
    get("b");
    EXPECT_EQ(get("a"), a);  // a is now the most recent
    get("c");                // so b goes
    EXPECT_EQ(cache.size(), 2u);
    // The cache now holds a and c. Asking for a is a hit, which leaves the counter alone, while b
    // has to be made again.
    const auto misses = cache.misses;
    get("a");
    EXPECT_EQ(cache.misses, misses);
    get("b");
    EXPECT_EQ(cache.misses, misses + 1);

    // With no text or no font there is no texture to hand out, and the call gives null instead of
    // failing.
    EXPECT_EQ(cache.get(screen.renderer, font, 12, "", {255, 255, 255, 255}).texture, nullptr);
    EXPECT_EQ(cache.get(screen.renderer, nullptr, 12, "x", {255, 255, 255, 255}).texture, nullptr);
    cache.releaseTextures();
    EXPECT_EQ(cache.size(), 0u);
}

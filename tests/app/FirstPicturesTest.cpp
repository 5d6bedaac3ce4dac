#include "app/FirstPictures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiImage.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// How each test object shows its picture, and whether the first frame does.
struct Holder {
    const char* picture;
    enum Kind { Image, Sprite, HiddenSprite } kind;  // HiddenSprite: switched off
    bool shown;
    bool hiddenParent;
    bool madeEarly;
};

TEST(FirstPictures, RasterisesWhatShownObjectsDrawAndNothingElse) {
    const Holder holders[] = {
        {"canvas image", Holder::Image, true, false, true},
        {"sprite", Holder::Sprite, true, false, true},
        {"hidden object", Holder::Sprite, false, false, false},
        {"under a hidden parent", Holder::Image, true, true, false},
        {"switched off sprite", Holder::HiddenSprite, true, false, true},
    };
    PictureLibrary library;
    std::map<std::string, int> made;
    for (const Holder& h : holders) {
        library.add(h.picture, [&made, name = std::string(h.picture)] {
            ++made[name];
            return Image(2, 2);
        });
    }
    TestWorld world([&holders](Scene& scene) {
        GameObject& hiddenParent = scene.createObject("hidden parent");
        hiddenParent.setActive(false);
        for (const Holder& h : holders) {
            GameObject& object =
                scene.createObject(h.picture, h.hiddenParent ? &hiddenParent : nullptr);
            if (h.kind == Holder::Image) {
                object.addComponent<UiImage>().picture = h.picture;
            } else {
                object.addComponent<SpriteRenderer>(h.picture).enabled = h.kind == Holder::Sprite;
            }
            object.setActive(h.shown);
        }
        // An image that draws a plain rectangle, and one naming no picture there is.
        scene.createObject("plain").addComponent<UiImage>();
        scene.createObject("unknown").addComponent<UiImage>().picture = "no such picture";
    });

    Log::setEcho(false);
    Log::clear();
    app::rasteriseFirstPictures(world.scene(), library);
    for (const Holder& h : holders) {
        EXPECT_EQ(made[h.picture], h.madeEarly ? 1 : 0) << h.picture;
    }
    // The unknown name is the draw's to warn about, once, as without this.
    EXPECT_FALSE(Log::contains(LogLevel::Warning, "no such picture"));

    // Made once: the draw finds the early ones ready.
    for (const Holder& h : holders) library.image(h.picture);
    for (const Holder& h : holders) EXPECT_EQ(made[h.picture], 1) << h.picture;
}

}  // namespace

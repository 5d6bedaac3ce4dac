/*
 * Draws small scenes through a camera into an offscreen target and checks the colours of chosen
 * pixels. Stage holds the world, the target and the camera; a test adds sprites, changes one
 * property and calls draw, then reads pixels back. Placement, mirroring, blending, order on top
 * and visibility are covered this way, along with missing cameras and pictures. The Camera tests
 * check the coordinate mapping itself, including a shake that affects the drawn view alone.
 */
#include "platform/render/WorldRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing_support::TestWorld;

constexpr int kWidth = 200;
constexpr int kHeight = 100;
const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// A 200 x 100 screen with a camera 5 units high each way: 10 pixels a unit.
// The camera sits at (3, -2), so world (3, -2) is pixel (100, 50).
struct Stage {
    TestWorld world;
    OffscreenTarget target{kWidth, kHeight};
    // Points into the scene held by `world`, so it is good only as long as that camera object
    // exists.
    Camera* camera = nullptr;

    // Screen y runs against world y, so the mapping is px = 100 + 10 * (x - 3) and py = 50 - 10 *
    // (y + 2). World (5, 1) therefore lands on (120, 20), a point used in several tests.
    Stage() {
        world.engine.screen() = {kWidth, kHeight};
        GameObject& eye = world.scene().createObject("Main Camera");
        eye.transform().setPosition(Vec3{3.0f, -2.0f, -10.0f});
        camera = &eye.addComponent<Camera>();
        camera->halfHeight = 5.0f;
        camera->backgroundColor = kBlue;
    }

    // Tinting a white picture makes the sprite exactly the tint colour. Objects are created in
    // call order, which the sorting test relies on for ties.
    SpriteRenderer& sprite(const std::string& name, Vec2 at, Vec2 size, Color tint) {
        GameObject& o = world.scene().createObject(name);
        o.transform().setPosition(at);
        auto& s = o.addComponent<SpriteRenderer>(std::string(PictureLibrary::white), size);
        s.color = tint;
        return s;
    }

    void draw() {
        drawWorld(target.renderer(), target.pictures(), world.scene());
        target.flush();
    }
};

// Alpha is not compared. The tolerance allows for rounding in blending and colour conversion.
bool near(Rgba8 got, Rgba8 want, int tolerance = 2) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

constexpr Rgba8 kRed8{255, 0, 0, 255};
constexpr Rgba8 kBlue8{0, 0, 255, 255};
constexpr Rgba8 kGreen8{0, 255, 0, 255};

struct Footprint {
    const char* label;
    Vec2 position;
    Vec2 size;
    float rotation;
    // Applied to both axes of the parent object, so the size on screen is `size` times this value.
    float parentScale;
    // Expected pixels covered: [left, right) x [top, bottom).
    int left, top, right, bottom;
};

class SpritePlacement : public testing::TestWithParam<Footprint> {};

// Red pictures are drawn two ways: untinted ones as picture copies, tinted
// ones as geometry; both must land on the same pixels.
void addSolidRed() {
    // The picture library is shared by all tests in the process, so a static initialiser registers
    // the name once, however often this function is called.
    static const bool added = [] {
        PictureLibrary::shared().add("test solid red", [] {
            Image image(4, 4);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) image.setPixel(x, y, {255, 0, 0, 255});
            return image;
        });
        return true;
    }();
    ASSERT_TRUE(added);
}

TEST_P(SpritePlacement, CoversTheRectangleTheCameraMapsItTo) {
    const Footprint& c = GetParam();
    addSolidRed();
    for (const bool tinted : {true, false}) {
        Stage stage;
        GameObject& parent = stage.world.scene().createObject("Parent");
        parent.transform().setLocalScale({c.parentScale, c.parentScale, 1.0f});
        SpriteRenderer& s = stage.sprite("Red", {0.0f, 0.0f}, c.size, kRed);
        // The picture itself is red here and the tint is white, so both passes should look the
        // same while taking different drawing paths.
        if (!tinted) {
            s.picture = "test solid red";
            s.color = {1.0f, 1.0f, 1.0f, 1.0f};
        }
        s.gameObject().setParent(&parent);
        // This is a world position, set after parenting. Under the parent scale of 2, (5, 1) must
        // still be centred on pixel (120, 20); taken as a local position it would land on (170,
        // 10).
        s.gameObject().transform().setPosition(c.position);
        s.gameObject().transform().setRotation(c.rotation);
        stage.draw();

        const int cx = (c.left + c.right) / 2;
        const int cy = (c.top + c.bottom) / 2;
        // Just inside each edge, and two pixels outside it.
        const std::vector<std::pair<int, int>> inside{{c.left + 1, cy},        {c.right - 2, cy},
                                                      {cx, c.top + 1},         {cx, c.bottom - 2},
                                                      {c.left + 1, c.top + 1}, {cx, cy}};
        for (auto [x, y] : inside) {
            EXPECT_TRUE(near(stage.target.pixel(x, y), kRed8))
                << c.label << (tinted ? " tinted" : " untinted") << " at " << x << "," << y;
        }
        const std::vector<std::pair<int, int>> outside{
            {c.left - 2, cy}, {c.right + 1, cy}, {cx, c.top - 2}, {cx, c.bottom + 1}};
        for (auto [x, y] : outside) {
            // Some footprints touch the screen edge: "plain" starts at row 0, so its upper outside
            // point would be row -2.
            if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
            EXPECT_TRUE(near(stage.target.pixel(x, y), kBlue8))
                << c.label << (tinted ? " tinted" : " untinted") << " at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePlacement,
    testing::Values(
        // Centre (5, 1) is pixel (120, 20); 2 x 4 units is 20 x 40 pixels.
        Footprint{"plain", {5.0f, 1.0f}, {2.0f, 4.0f}, 0.0f, 1.0f, 110, 0, 130, 40},
        // Turned a quarter: the 4 x 2 picture stands 2 wide and 4 high.
        Footprint{"rotated", {5.0f, 1.0f}, {4.0f, 2.0f}, 90.0f, 1.0f, 110, 0, 130, 40},
        // A parent's scale of 2 doubles a 1 x 2 picture.
        Footprint{"scaled", {5.0f, 1.0f}, {1.0f, 2.0f}, 0.0f, 2.0f, 110, 0, 130, 40},
        // World (-1, -3) is pixel (60, 60).
        Footprint{"left of centre", {-1.0f, -3.0f}, {3.0f, 1.0f}, 0.0f, 1.0f, 45, 55, 75, 65}),
    [](const testing::TestParamInfo<Footprint>& info) {
        std::string name = info.param.label;
        // GoogleTest does not allow spaces in parameterised test names, so "left of centre"
        // becomes "left_of_centre".
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

TEST(WorldRenderer, FlipsAndNegativeScalesMirrorThePicture) {
    static const bool added = [] {
        PictureLibrary::shared().add("test red left blue right", [] {
            Image image(2, 1);
            image.setPixel(0, 0, kRed8);
            image.setPixel(1, 0, kBlue8);
            return image;
        });
        return true;
    }();
    ASSERT_TRUE(added);
    struct Case {
        bool flipX;
        float scaleX;
        Rgba8 left;
        Rgba8 right;
    };
    // Opaque white draws as a picture copy; a hint of transparency as geometry.
    for (const float alpha : {1.0f, 0.99f}) {
        // A flip and a negative scale each mirror once, so together they cancel and red is on the
        // left again.
        for (const Case& c :
             {Case{false, 1.0f, kRed8, kBlue8}, Case{true, 1.0f, kBlue8, kRed8},
              Case{false, -1.0f, kBlue8, kRed8}, Case{true, -1.0f, kRed8, kBlue8}}) {
            Stage stage;
            // Green is in neither half, so a picture that is not drawn cannot pass as red or blue.
            stage.camera->backgroundColor = kGreen;
            // The sprite covers columns 80-119. Columns 85 and 115 lie well inside the halves,
            // away from the seam at 100 where scaling might mix the colours.
            SpriteRenderer& s =
                stage.sprite("Halves", {3.0f, -2.0f}, {4.0f, 2.0f}, {1.0f, 1.0f, 1.0f, alpha});
            s.picture = "test red left blue right";
            s.flipX = c.flipX;
            s.gameObject().transform().setLocalScale({c.scaleX, 1.0f, 1.0f});
            stage.draw();
            const std::string label = "flip " + std::to_string(c.flipX) + " scale " +
                                      std::to_string(c.scaleX) + " alpha " + std::to_string(alpha);
            // At alpha 0.99 the green background shows through slightly: red becomes about (252,
            // 3, 0), which the default tolerance of 2 would reject.
            EXPECT_TRUE(near(stage.target.pixel(85, 50), c.left, 4)) << label;
            EXPECT_TRUE(near(stage.target.pixel(115, 50), c.right, 4)) << label;
        }
    }
}

TEST(WorldRenderer, TintAlphaBlendsOverTheBackground) {
    Stage stage;
    // Half of 255 is 127.5, so red and blue may round either way around 127 and 128. The sprite
    // covers x 80-119 and y 30-69, which leaves (10, 10) as plain background.
    stage.sprite("Half red", {3.0f, -2.0f}, {4.0f, 4.0f}, kRed.withAlpha(0.5f));
    stage.draw();
    EXPECT_TRUE(near(stage.target.pixel(100, 50), {128, 0, 127, 255}, 3));
    EXPECT_TRUE(near(stage.target.pixel(10, 10), kBlue8));
}

TEST(WorldRenderer, SortingOrderThenCreationOrderDecidesWhatIsOnTop) {
    struct Case {
        int firstOrder;
        int secondOrder;
        Rgba8 onTop;
    };
    // The first sprite is red, the second green, both over the centre.
    for (const Case& c :
         {Case{1, 0, kRed8}, Case{0, 1, kGreen8}, Case{0, 0, kGreen8}, Case{-3, -5, kRed8}}) {
        Stage stage;
        stage.sprite("First", {3.0f, -2.0f}, {2.0f, 2.0f}, kRed).sortingOrder = c.firstOrder;
        stage.sprite("Second", {3.0f, -2.0f}, {2.0f, 2.0f}, kGreen).sortingOrder = c.secondOrder;
        stage.draw();
        EXPECT_TRUE(near(stage.target.pixel(100, 50), c.onTop))
            << c.firstOrder << " vs " << c.secondOrder;
    }
}

TEST(WorldRenderer, HiddenObjectsAndDisabledSpritesAreNotDrawn) {
    Stage stage;
    GameObject& hiddenParent = stage.world.scene().createObject("Hidden parent");
    // The sprite itself stays active and enabled; only its parent is switched off. Both sprites
    // sit over the centre, so either one being drawn would replace the blue.
    SpriteRenderer& underHidden = stage.sprite("Under hidden", {3.0f, -2.0f}, {2.0f, 2.0f}, kRed);
    underHidden.gameObject().setParent(&hiddenParent);
    hiddenParent.setActive(false);
    stage.sprite("Disabled", {3.0f, -2.0f}, {2.0f, 2.0f}, kGreen).enabled = false;
    stage.draw();
    EXPECT_TRUE(near(stage.target.pixel(100, 50), kBlue8));
}

TEST(WorldRenderer, DestroyedSpritesLeaveTheFrame) {
    Stage stage;
    SpriteRenderer& s = stage.sprite("Doomed", {3.0f, -2.0f}, {2.0f, 2.0f}, kRed);
    stage.world.scene().destroy(s.gameObject());
    // One frame runs between the destroy call and the drawing, so the test promises that the
    // sprite is gone by then, not at once.
    stage.world.frames(1);
    stage.draw();
    EXPECT_TRUE(near(stage.target.pixel(100, 50), kBlue8));
}

TEST(WorldRenderer, WithoutAShownCameraClearsAndDrawsNothing) {
    Stage stage;
    // At 20 x 20 units the sprite would cover the whole screen if it were drawn. Black is expected
    // instead, not the inactive camera's blue.
    stage.sprite("Red", {3.0f, -2.0f}, {20.0f, 20.0f}, kRed);
    stage.camera->gameObject().setActive(false);
    stage.draw();
    EXPECT_TRUE(near(stage.target.pixel(100, 50), {0, 0, 0, 255}));
}

TEST(WorldRenderer, UnknownPictureWarnsOnceAndDrawsNothing) {
    Stage stage;
    stage.sprite("Red", {3.0f, -2.0f}, {2.0f, 2.0f}, kRed).picture = "test no such picture";
    stage.draw();
    // The second draw meets the same unknown name again and must not add another warning, or a
    // running game would log one every frame.
    stage.draw();
    EXPECT_TRUE(near(stage.target.pixel(100, 50), kBlue8));
    int warnings = 0;
    for (const LogLine& line : Log::lines()) {
        if (line.text.find("test no such picture") != std::string::npos) ++warnings;
    }
    EXPECT_EQ(warnings, 1);
}

TEST(WorldRenderer, CameraWithoutPositiveHalfHeightDrawsOnlyItsBackground) {
    Stage stage;
    stage.sprite("Red", {3.0f, -2.0f}, {2.0f, 2.0f}, kRed);
    // Pixels per unit is the screen height divided by twice this value, so zero allows no mapping
    // for sprites. The background needs no mapping and is still drawn.
    stage.camera->halfHeight = 0.0f;
    stage.draw();
    EXPECT_TRUE(near(stage.target.pixel(100, 50), kBlue8));
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "halfHeight"));
}

TEST(Camera, MapsBetweenWorldAndScreen) {
    Stage stage;
    // Half the height times the aspect ratio: 5 * 200 / 100 = 10.
    EXPECT_FLOAT_EQ(stage.camera->halfWidth(), 10.0f);
    const Vec2 p = stage.camera->worldToScreen({5.0f, 1.0f});
    EXPECT_FLOAT_EQ(p.x, 120.0f);
    EXPECT_FLOAT_EQ(p.y, 20.0f);
    // Going back through the inverse must return the starting point, which also checks that the y
    // flip is undone.
    const Vec2 back = stage.camera->screenToWorld(p);
    EXPECT_FLOAT_EQ(back.x, 5.0f);
    EXPECT_FLOAT_EQ(back.y, 1.0f);
}

TEST(Camera, AShakeMovesOnlyTheDrawnView) {
    Stage stage;
    stage.sprite("Red", {5.0f, 1.0f}, {2.0f, 4.0f}, kRed);
    // The view looks a unit further right and half a unit lower, so the
    // sprite is drawn 10 pixels further left and 5 pixels higher.
    stage.camera->shake = {1.0f, -0.5f};
    stage.draw();
    // The shaken sprite covers columns 100-119 and rows down to 34. The two red points lie inside
    // that; the two blue points would be red without the shake, when it covers columns 110-129 and
    // rows 0-39.
    EXPECT_TRUE(near(stage.target.pixel(101, 20), kRed8));
    EXPECT_TRUE(near(stage.target.pixel(118, 33), kRed8));
    EXPECT_TRUE(near(stage.target.pixel(110, 37), kBlue8));
    EXPECT_TRUE(near(stage.target.pixel(122, 20), kBlue8));
    // Includes the shake: the view centre is (4, -2.5), so x = 100 + 10 * 1 and y = 50 - 10 * 3.5.
    const Vec2 drawn = stage.camera->worldToDrawn({5.0f, 1.0f});
    EXPECT_FLOAT_EQ(drawn.x, 110.0f);
    EXPECT_FLOAT_EQ(drawn.y, 15.0f);
    // What the game reads from the camera stays where the game put it.
    EXPECT_FLOAT_EQ(stage.camera->centre().x, 3.0f);
    EXPECT_FLOAT_EQ(stage.camera->centre().y, -2.0f);
    const Vec2 p = stage.camera->worldToScreen({5.0f, 1.0f});
    EXPECT_FLOAT_EQ(p.x, 120.0f);
    EXPECT_FLOAT_EQ(p.y, 20.0f);
}

TEST(Camera, MainIsTheFirstShownCamera) {
    Stage stage;
    GameObject& second = stage.world.scene().createObject("Second camera");
    Camera& other = second.addComponent<Camera>();
    // Both cameras are shown at this point, so the one created first is chosen. Deactivating it
    // passes the role to the next, and with none left the result is null.
    EXPECT_EQ(Camera::main(stage.world.scene()), stage.camera);
    stage.camera->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(stage.world.scene()), &other);
    second.setActive(false);
    EXPECT_EQ(Camera::main(stage.world.scene()), nullptr);
}

}  // namespace
}  // namespace platform

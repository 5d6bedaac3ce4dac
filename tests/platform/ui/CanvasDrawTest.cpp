/*
 * Draws small UI scenes into an offscreen 400 x 300 surface and judges them by counting or
 * sampling pixels. A Stage supplies the world, the surface and a canvas; a test adds widgets,
 * draws, and compares pixel counts with areas worked out by hand. Comparing the count inside the
 * expected area with a wider one shows that nothing spilled outside. State changes become visible
 * at the next draw, so tests draw again after each change they want to see.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/PictureLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTestSupport.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// A 400 x 300 pixel screen: half a pixel per canvas unit, the canvas 800 x 600.
struct Stage {
    TestWorld world;
    ui_test::Offscreen screen{400, 300};
    GameObject* canvas = nullptr;

    Stage() {
        // The engine's screen size has to match the offscreen surface, since the pixel positions
        // in the tests assume half a pixel per canvas unit on both axes.
        world.engine.screen() = {400, 300};
        canvas = &ui_test::makeCanvas(world.scene());
    }
    // The corner is the lower left one, in canvas units from the parent's lower left corner, with
    // y up. On the 600-unit canvas, canvas y becomes pixel 300 - y / 2, so a rect from y 100 to
    // 300 covers rows 150 to 250.
    UiImage& image(const std::string& name, GameObject& parent, Vec2 corner, Vec2 size,
                   Color color) {
        auto& i =
            ui_test::makeWidget(world.scene(), name, parent, corner, size).addComponent<UiImage>();
        i.color = color;
        return i;
    }
    void draw() { screen.draw(world.scene()); }
    int litIn(SDL_Rect r) const {
        // count takes two corners rather than a size, with the far edges excluded.
        return screen.count(r.x, r.y, r.x + r.w, r.y + r.h, ui_test::lit);
    }
    int litAll() const { return litIn({0, 0, 400, 300}); }
};

constexpr Color kWhite{1, 1, 1, 1};

// Thresholds leave room for slight colour differences, while white fails on its green and blue
// channels.
bool red(SDL_Color c) {
    return c.r > 200 && c.g < 60 && c.b < 60;
}

}  // namespace

TEST(CanvasDraw, ImagesSitWhereTheirRectsAreAndFillFromTheirOrigin) {
    // Canvas (200, 100)-(600, 300) is pixels x 100..300, y 150..250 (y down).
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
        SDL_Rect lit;
    };
    // Start is the left or the bottom edge, End the right or the top. A quarter of the 200-pixel
    // width is 50, so filling from End begins at pixel 300 - 50 = 250. Amounts above 1 fill the
    // rect once, and 0 draws nothing.
    const std::vector<Case> cases = {
        {FillMethod::Horizontal, FillOrigin::Start, 1.0f, {100, 150, 200, 100}},
        {FillMethod::Horizontal, FillOrigin::Start, 0.25f, {100, 150, 50, 100}},
        {FillMethod::Horizontal, FillOrigin::End, 0.25f, {250, 150, 50, 100}},
        {FillMethod::Vertical, FillOrigin::Start, 0.5f, {100, 200, 200, 50}},
        {FillMethod::Vertical, FillOrigin::End, 0.5f, {100, 150, 200, 50}},
        {FillMethod::Horizontal, FillOrigin::Start, 3.0f, {100, 150, 200, 100}},
        {FillMethod::Horizontal, FillOrigin::Start, 0.0f, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Stage stage;
        UiImage& bar = stage.image("bar", *stage.canvas, {200, 100}, {400, 200}, kWhite);
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        bar.fillAmount = c.amount;
        stage.draw();
        const int area = c.lit.w * c.lit.h;
        // Together the two counts prove the shape: the expected rect is completely lit, and no
        // pixel outside it is.
        EXPECT_EQ(stage.litIn(c.lit), area) << "fill " << c.amount;
        EXPECT_EQ(stage.litAll(), area) << "fill " << c.amount;
    }
}

TEST(CanvasDraw, PicturesKeepTheirAspectWhenAsked) {
    PictureLibrary::shared().add("canvas test red 2:1", [] {
        Image img(8, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) img.setPixel(x, y, {255, 0, 0, 255});
        }
        return img;
    });
    for (const bool keep : {false, true}) {
        Stage stage;
        // A square of pixels x 100..300, y 50..250.
        UiImage& picture = stage.image("picture", *stage.canvas, {200, 100}, {400, 400}, kWhite);
        picture.picture = "canvas test red 2:1";
        picture.preserveAspect = keep;
        stage.draw();
        // Fitting scales by the smaller of 200 / 8 and 200 / 4, which is 25, so the 8 x 4 picture
        // becomes 200 x 100. Without it the picture is stretched over all 200 rows.
        const int rows = keep ? 100 : 200;  // a 2:1 picture fitted: 200 x 100, centred
        // The first count covers the whole square and the second the centred band; equal results
        // mean no red lies above or below the band.
        EXPECT_EQ(stage.screen.count(100, 50, 300, 250, red), 200 * rows) << keep;
        EXPECT_EQ(stage.screen.count(100, 150 - rows / 2, 300, 150 + rows / 2, red), 200 * rows);
    }
}

TEST(CanvasDraw, CanvasesByOrderChildrenOverParentsAndScrollContentClipped) {
    Stage stage;
    Scene& scene = stage.world.scene();
    // The orders put back (-1) first, then the stage's canvas, then front (1). Creating front
    // before back makes sure that creation order does not decide.
    GameObject& front = ui_test::makeCanvas(scene, 1, "front");
    GameObject& back = ui_test::makeCanvas(scene, -1, "back");  // made later, drawn first
    stage.image("back fill", back, {0, 0}, {800, 600}, {0, 0, 1, 1});
    stage.image("front square", front, {0, 0}, {200, 200}, {1, 0, 0, 1});
    // The panel covers pixels x 200..400, y 0..200. Its child's corner is relative to the panel,
    // which puts the child at x 250..350, y 50..150.
    UiImage& panel = stage.image("panel", *stage.canvas, {400, 200}, {400, 400}, {0, 1, 0, 1});
    stage.image("panel child", panel.gameObject(), {100, 100}, {200, 200}, {1, 0, 0, 1});
    // A viewport of pixels x 50..100, y 50..100 on canvas 0, its content twice as large.
    GameObject& viewport =
        ui_test::makeWidget(scene, "viewport", *stage.canvas, {100, 400}, {100, 100});
    auto& scroll = viewport.addComponent<ScrollView>();
    scroll.content = ui_test::rectOf(
        stage.image("content", viewport, {-50, -50}, {200, 200}, {1, 0, 0, 1}).gameObject());
    stage.draw();

    EXPECT_EQ(stage.screen.count(0, 200, 100, 300, red), 100 * 100);  // front over back
    EXPECT_EQ(stage.screen.count(250, 100, 300, 150, red), 50 * 50);  // child over parent
    // This pixel is on the panel but left of the child, so it stays green.
    EXPECT_EQ(stage.screen.pixel(210, 110).g, 255);
    // The content would span pixels 25..125 both ways. Counting that larger square and then the
    // viewport alone gives the same 50 x 50, so the overhang was cut off.
    EXPECT_EQ(stage.screen.count(25, 25, 125, 125, red), 50 * 50);  // only the viewport
    EXPECT_EQ(stage.screen.count(50, 50, 100, 100, red), 50 * 50);
    // Inside the content's rect but outside the viewport: the blue of the back canvas still shows.
    EXPECT_EQ(stage.screen.pixel(30, 30).b, 255);
}

TEST(CanvasDraw, ButtonsShowPressedAndDisabledLooks) {
    Stage stage;
    UiImage& face = stage.image("button", *stage.canvas, {0, 0}, {200, 200}, kWhite);
    Button& button = face.gameObject().addComponent<Button>();
    PointerRouter router;
    // The face is white, so the red channel at its centre reads the button's tint directly. Each
    // call draws first, which is what makes a changed state visible.
    const auto brightness = [&] {
        stage.draw();
        return static_cast<int>(stage.screen.pixel(50, 250).r);
    };
    EXPECT_EQ(brightness(), 255);
    router.routePointers(stage.world.scene(), {ui_test::down(1, 100, 100)});
    // The pressed look is three quarters of full brightness: 255 * 0.75 = 191.25, stored as 191.
    // The disabled look below must be darker still.
    EXPECT_EQ(brightness(), 191);
    router.routePointers(stage.world.scene(), {ui_test::up(1, 100, 100)});
    EXPECT_EQ(brightness(), 255);
    button.interactable = false;
    EXPECT_LT(brightness(), 191);
}

TEST(CanvasDraw, TextFollowsItsAlignmentInsideItsRect) {
    struct Case {
        TextAlignment alignment;
        int column;  // 0 left, 1 centre, 2 right third of the rect
        int row;     // 0 upper, 1 middle, 2 lower third
    };
    const std::vector<Case> cases = {
        {TextAlignment::UpperLeft, 0, 0},   {TextAlignment::UpperCentre, 1, 0},
        {TextAlignment::MiddleRight, 2, 1}, {TextAlignment::LowerLeft, 0, 2},
        {TextAlignment::LowerCentre, 1, 2}, {TextAlignment::MiddleCentre, 1, 1},
    };
    for (const Case& c : cases) {
        Stage stage;
        // The whole canvas: pixels 0..400 x 0..300, thirds of 133 x 100.
        auto& label =
            ui_test::makeWidget(stage.world.scene(), "label", *stage.canvas, {0, 0}, {800, 600})
                .addComponent<Text>();
        label.text = "Hi";
        label.fontSize = 60;
        label.alignment = c.alignment;
        stage.draw();
        // Cells start at 0, 133 and 266 across and at 0, 100 and 200 down. At 60 units the text is
        // about 30 pixels high, so it fits well inside one cell.
        const int x0 = c.column * 133;
        const int y0 = c.row * 100;
        const int inside = stage.litIn({x0, y0, 133, 100});
        EXPECT_GT(inside, 0) << static_cast<int>(c.alignment);
        // No lit pixel may fall in another cell, so text that straddles two thirds fails.
        EXPECT_EQ(inside, stage.litAll()) << static_cast<int>(c.alignment);
    }
}

TEST(CanvasDraw, AScrolledTextTakesItsDrawnHeightSoTheViewEndsAtItsLastLine) {
    Stage stage;
    Scene& scene = stage.world.scene();
    GameObject& viewport =
        ui_test::makeWidget(scene, "viewport", *stage.canvas, {100, 100}, {400, 200});
    auto& scroll = viewport.addComponent<ScrollView>();
    scroll.fitContentToText = true;
    // With its bottom at -700 in the viewport and a height of 900, the content starts with its top
    // level with the viewport's top at 200.
    GameObject& content = ui_test::makeWidget(scene, "content", viewport, {0, -700}, {400, 900});
    auto& text = content.addComponent<Text>();
    text.fontSize = 20;
    text.wrap = true;
    for (int line = 0; line < 12; ++line) text.text += "A line of the credits\n";
    scroll.content = ui_test::rectOf(content);
    // Drawing comes before the frame because the drawn height is what the scroll view fits its
    // content to.
    stage.draw();
    stage.world.frames(1);
    // Twelve lines of 20-unit text: well over the viewport, far under 900.
    const float height = scroll.content->rect().height();
    EXPECT_EQ(height, text.drawnHeight);
    EXPECT_GT(height, 240.0f);
    EXPECT_LT(height, 480.0f);
    // Far more than the content can move, so the scroll has to stop where the content's bottom
    // meets the viewport's bottom at y 100.
    scroll.scrollBy({0, 5000});
    EXPECT_EQ(scroll.content->rect().min.y, 100.0f);

    // A text shorter than the viewport leaves the content as tall as the view.
    text.text = "One line";
    stage.draw();
    stage.world.frames(1);
    EXPECT_EQ(scroll.content->rect().height(), 200.0f);
}

TEST(CanvasDraw, ChineseTextIsDrawnWithTheChineseFont) {
    Stage stage;
    auto& label =
        ui_test::makeWidget(stage.world.scene(), "title", *stage.canvas, {0, 0}, {800, 600})
            .addComponent<Text>();
    label.text = "設定";
    label.language = "zh";
    label.fontSize = 80;
    label.alignment = TextAlignment::MiddleCentre;
    EXPECT_EQ(label.family(), "WenQuanYi Micro Hei");
    // Makes sure the font cache really delivers this family; with a substitute, the pixel counts
    // below would prove nothing about the font.
    ASSERT_EQ(stage.screen.caches.fonts.face(label.family())->family, "WenQuanYi Micro Hei");
    stage.draw();
    const int withChineseFont = stage.litAll();
    EXPECT_GT(withChineseFont, 300);

    // A Latin font has no such glyphs: the label falls back to the Chinese
    // font instead of drawing empty boxes.
    label.fontFamily = "Comfortaa";
    stage.draw();
    // An equal pixel count stands for the same glyphs at the same size.
    EXPECT_EQ(stage.litAll(), withChineseFont);
}

TEST(CanvasDraw, NothingDrawsWithoutFontOrSize) {
    Stage stage;
    auto& label =
        ui_test::makeWidget(stage.world.scene(), "label", *stage.canvas, {0, 0}, {800, 600})
            .addComponent<Text>();
    label.text = "Nothing";
    // Zero, negative and absurdly large sizes must all leave the screen dark.
    for (const float size : {0.0f, -5.0f, 1e9f}) {
        label.fontSize = size;
        stage.draw();
        EXPECT_EQ(stage.litAll(), 0) << size;
    }
}

TEST(CanvasDraw, InputFieldsShowPlaceholderCaretAndTheEndOfLongText) {
    Stage stage;
    // Pixels x 0..200, y 250..300; the text area is inset by 4 pixels each side.
    auto& field =
        ui_test::makeWidget(stage.world.scene(), "field", *stage.canvas, {0, 0}, {400, 100})
            .addComponent<InputField>();
    field.placeholder = "type here";
    field.placeholderColor = {1, 0, 0, 1};
    field.textColor = kWhite;
    field.fontSize = 40;
    const auto white = [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; };

    stage.draw();
    EXPECT_GT(stage.screen.count(0, 250, 200, 300, red), 0);
    EXPECT_EQ(stage.screen.count(0, 0, 400, 300, white), 0);

    // No frame runs between taking the focus and the draws below, so the caret stays in its
    // visible phase.
    stage.world.engine.keyboardFocus().focus(
        field);  // the caret shows at the start, first half second
    stage.draw();
    // The text area begins at pixel 4, so the caret of an empty field falls in columns 4 and 5.
    // The next check finds no white to the right of it.
    EXPECT_GT(stage.screen.count(4, 250, 6, 300, white), 0);
    EXPECT_EQ(stage.screen.count(6, 0, 400, 300, white), 0);

    // At 40 units the text is far wider than the 192 pixels available, so the field must shift it
    // until its end meets the right inset at pixel 196.
    field.text = "a rather long line that cannot fit";
    stage.draw();
    EXPECT_EQ(stage.screen.count(0, 250, 200, 300, red), 0);
    EXPECT_GT(stage.screen.count(180, 250, 196, 300, white), 0);  // its end, beside the caret
    // The strip above the field and the strip to its right make up the rest of the screen.
    EXPECT_EQ(stage.litIn({0, 0, 400, 250}) + stage.litIn({200, 250, 200, 50}), 0);  // clipped
    // Ends the edit while the field and its stage still exist.
    stage.world.engine.keyboardFocus().endEdit();
}

// Drawing through a frame target onto a software renderer: the text panel of
// the developer's overlay, and an offscreen frame that could not be made.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/window/OffscreenFrame.h"
#include "platform/window/RendererFrame.h"

using namespace platform;

namespace {

constexpr TextPanel kPanel{.fontFamily = "DejaVu Sans Mono",
                           .pixelSize = 18,
                           .margin = 8,
                           .background = {0, 0, 255, 255},
                           .text = {255, 0, 0, 255}};

struct Target {
    OffscreenTarget target{400, 100};
    RendererFrame frame{target.renderer()};

    int count(int x0, int y0, int x1, int y1, Rgba8 colour) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += target.pixel(x, y) == colour ? 1 : 0;
        }
        return n;
    }
};

}  // namespace

TEST(TextPanel, TheLineSitsOnItsPanelInTheTopLeftCornerInsideTheMargin) {
    Target t;
    ASSERT_TRUE(t.target.valid());
    t.frame.drawTextPanel("60 fps", kPanel);
    const Rgba8 blue = kPanel.background;
    const Rgba8 red = kPanel.text;
    EXPECT_EQ(t.target.pixel(kPanel.margin, kPanel.margin), blue);
    EXPECT_EQ(t.target.pixel(kPanel.margin - 1, kPanel.margin), Rgba8{});
    EXPECT_EQ(t.target.pixel(kPanel.margin, kPanel.margin - 1), Rgba8{});
    // The glyphs are drawn one margin in from the panel's left edge.
    EXPECT_GT(t.count(2 * kPanel.margin, kPanel.margin, 200, 50, red), 0);
    EXPECT_EQ(t.count(0, 0, 2 * kPanel.margin, 100, red), 0);
    // A short line gives a short panel: the right of the frame stays empty.
    EXPECT_EQ(t.count(200, 0, 400, 100, blue), 0);
}

TEST(TextPanel, AMissingFontDrawsNothing) {
    Target t;
    TextPanel panel = kPanel;
    panel.pixelSize = 0;
    t.frame.drawTextPanel("60 fps", panel);
    EXPECT_EQ(t.count(0, 0, 400, 100, Rgba8{}), 400 * 100);
}

TEST(OffscreenFrame, ABadSizeGivesAnInvalidFrameThatDrawsNothingAndCannotBeSaved) {
    OffscreenFrame frame(0, 10);
    EXPECT_FALSE(frame.valid());
    frame.frame().drawTextPanel("60 fps", kPanel);
    EXPECT_FALSE(frame.savePng(testing::TempDir() + "never.png"));
    EXPECT_FALSE(Log::lines().empty());
}

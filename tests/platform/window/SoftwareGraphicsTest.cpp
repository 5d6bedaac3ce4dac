// Which OpenGL implementations draw on the processor, by their own names.
#include "platform/window/SoftwareGraphics.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SoftwareGraphics, KnowsTheProcessorRasterisersFromGraphicsCards) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI Intel(R) HD Graphics / Software Rasterizer", true},
        {"GDI Generic", true},
        {"Apple Software Renderer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namesSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
    }
}

TEST(SoftwareGraphics, ARendererWithoutOpenGlHasNoOpenGlName) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(openGlRendererName(renderer), "");
    EXPECT_EQ(openGlRendererName(nullptr), "");
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace platform

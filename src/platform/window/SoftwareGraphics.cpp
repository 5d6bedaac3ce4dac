#include "platform/window/SoftwareGraphics.h"

#include <array>

namespace platform {

namespace {

// What the software OpenGL implementations call themselves: Mesa's three
// rasterisers, and the fallbacks Windows and macOS give without a driver.
constexpr std::array<std::string_view, 6> kSoftwareRasterisers{
    "llvmpipe", "softpipe",    "Software Rasterizer",
    "swrast",   "GDI Generic", "Apple Software Renderer"};

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

}  // namespace

bool namesSoftwareRasteriser(std::string_view glRenderer) {
    for (std::string_view name : kSoftwareRasterisers) {
        if (glRenderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

std::string openGlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) {
        return {};
    }
    // "opengl", "opengles2" and "opengles" draw with OpenGL.
    if (std::string_view(info.name).rfind("opengl", 0) != 0) return {};
    if (SDL_GL_GetCurrentContext() == nullptr) return {};
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

}  // namespace platform

// Whether the graphics driver under an SDL renderer is really a processor
// drawing in place of a graphics card. On such machines (virtual machines,
// remote desktops, computers without a working driver) the game's own
// compositor draws the frame faster than the driver's general rasteriser,
// and without the driver compiling code for every new kind of draw, which
// stalls the first frames and takes ~10 MB.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

namespace platform {

// True when `glRenderer`, an OpenGL implementation's name for itself (its
// GL_RENDERER string), names one that draws on the processor.
bool namesSoftwareRasteriser(std::string_view glRenderer);

// The GL_RENDERER string of the OpenGL context `renderer` draws with; empty
// when it does not draw with OpenGL or its context is not the current one.
std::string openGlRendererName(SDL_Renderer* renderer);

}  // namespace platform

// Rasterises, ahead of the first frame, the pictures that frame shows: the
// ones named by the sprites and canvas images on shown objects of the scene
// just built, sprites switched off included. A windowed start does this on its
// helper thread while the window opens, so the first frame only uploads them.
#pragma once

namespace platform {
class PictureLibrary;
class Scene;
}  // namespace platform

namespace app {

// Makes `library`'s image of every picture a shown object of `scene` draws.
// Names the library does not know are left for the draw to warn about, so the
// log reads as it would without this. Touches `scene` only to read it.
void rasteriseFirstPictures(const platform::Scene& scene, platform::PictureLibrary& library);

}  // namespace app

/*
 * Gives a scene its camera with a sky picture attached and, through a separate call, puts looping
 * music on an object the caller picks.
 */
#include "scenes/SceneBasics.h"

#include "art/Music.h"
#include "art/Palette.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Audiocontroller.h"
#include "scenes/DrawOrder.h"

namespace scenes {

using namespace platform;

namespace {
// Wide enough for any screen shape at the cameras' heights.
constexpr Vec2 kSkySize{60.0f, 20.0f};
constexpr float kCameraDepth = -10.0f;
}  // namespace

Camera& skyCamera(Scene& scene, Vec2 position, float halfHeight) {
    GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.transform().setPosition(Vec3{position, kCameraDepth});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.halfHeight = halfHeight;
    camera.backgroundColor = art::palette::sky;
    GameObject& sky = scene.createObject("Sky", &cameraObject);
    // As a child of the camera the sky moves with the view. Its local z of 10 cancels the camera's
    // -10, which leaves the picture at world z 0.
    sky.transform().setLocalPosition({0.0f, 0.0f, -kCameraDepth});
    sky.addComponent<SpriteRenderer>("sky/gradient", kSkySize).sortingOrder = order::kSky;
    return camera;
}

AudioSource& addMusic(GameObject& object, std::string_view piece, float volume) {
    auto& music = object.addComponent<AudioSource>();
    music.clip = art::music(piece);
    music.loop = true;
    music.playOnAwake = true;
    auto& follow = object.addComponent<player::Audiocontroller>();
    follow.audioSource = music;
    // Marks the source as music; the plane's effects source leaves this flag alone.
    follow.isbgm = true;
    follow.defaultVolume = volume;
    return music;
}

}  // namespace scenes

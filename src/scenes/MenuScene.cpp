#include "scenes/MenuScene.h"

#include "art/Music.h"
#include "art/Palette.h"
#include "localization/Fontcontroller.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "player/Audiocontroller.h"
#include "scenes/SceneNames.h"
#include "scenes/UiBuilder.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;

void buildMenuScene(Scene& scene) {
    GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.transform().setPosition(Vec3{0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.halfHeight = 8.0f;
    camera.backgroundColor = palette::sky;
    scene.createObject("Sky", &cameraObject)
        .addComponent<SpriteRenderer>("sky/gradient", Vec2{60.0f, 20.0f})
        .sortingOrder = -100;
    for (int i = 0; i < 3; ++i) {
        GameObject& cloud = scene.createObject("Cloud");
        cloud.transform().setPosition(Vec2{-10.0f + 10.0f * i, 4.5f - 7.0f * (i % 2)});
        cloud.addComponent<SpriteRenderer>("sky/cloud" + std::to_string(i), Vec2{6.0f, 3.0f});
    }
    GameObject& plane = scene.createObject("Plane");
    plane.transform().setPosition(Vec2{0.0f, -5.0f});
    plane.transform().setRotation(12.0f);
    plane.addComponent<SpriteRenderer>("plane/boost", Vec2{3.8f, 1.86f}).sortingOrder = 5;
    auto& music = cameraObject.addComponent<AudioSource>();
    music.clip = art::music("menu");
    music.loop = true;
    music.playOnAwake = true;
    auto& volume = cameraObject.addComponent<player::Audiocontroller>();
    volume.audioSource = music;
    volume.isbgm = true;
    volume.defaultVolume = 0.7f;

    GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<localization::Fontcontroller>();
    label(scene, canvas, "Title", Placement::at({0.5f, 1.0f}, {0.0f, -100.0f}, {700.0f, 120.0f}),
          "Skylull", 96.0f, TextAlignment::MiddleCentre, palette::cream);
    auto& play = translatedButton(scene, canvas, "Play",
                                  Placement::at({0.5f, 0.5f}, {0.0f, -30.0f}, {300.0f, 84.0f}),
                                  "ui/panel", palette::sun, "Play", 38.0f);
    play.onClick.add([&scene] { scene.engine().loadScene(kArcade); });
}

}  // namespace scenes

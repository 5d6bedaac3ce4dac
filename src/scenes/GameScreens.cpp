#include "scenes/GameScreens.h"

#include "art/Palette.h"
#include "platform/ui/PointerBlocker.h"
#include "scenes/UiBuilder.h"

namespace scenes {

using namespace platform;
namespace palette = art::palette;

namespace {

constexpr Vec2 kButtonSize{300.0f, 72.0f};
constexpr float kButtonGap = 88.0f;
constexpr float kButtonText = 30.0f;

// A dimmed backdrop that keeps taps away from the game beneath.
GameObject& backdrop(Scene& scene, GameObject& canvas, const char* name) {
    auto& dim = image(scene, canvas, name, Placement::fill(), "", palette::ink.withAlpha(0.55f));
    dim.gameObject().addComponent<PointerBlocker>();
    return dim.gameObject();
}

Button& menuButton(Scene& scene, GameObject& parent, const char* name, const char* textId, float y,
                   Color colour) {
    return translatedButton(scene, parent, name,
                            Placement::at({0.5f, 0.5f}, {0.0f, y}, kButtonSize), "ui/panel", colour,
                            textId, kButtonText);
}

}  // namespace

GameScreens buildGameScreens(Scene& scene, GameObject& canvas, player::Playercontroller& pc) {
    GameObject& pause = backdrop(scene, canvas, "PauseMenu");
    translatedLabel(scene, pause, "Title",
                    Placement::at({0.5f, 0.5f}, {0.0f, 150.0f}, {500.0f, 80.0f}), "Paused", 56.0f,
                    palette::cream);
    menuButton(scene, pause, "Resume", "Resume", 40.0f, palette::sun).onClick.add([&pc] {
        pc.Resume();
    });
    menuButton(scene, pause, "Restart", "Restart", 40.0f - kButtonGap, palette::cream)
        .onClick.add([&pc] { pc.reloadscene(); });
    menuButton(scene, pause, "Menu", "Menu", 40.0f - 2 * kButtonGap, palette::cream)
        .onClick.add([&pc] { pc.menuscene(); });
    pause.setActive(false);

    GameObject& over = backdrop(scene, canvas, "GameOver");
    translatedLabel(scene, over, "Title",
                    Placement::at({0.5f, 0.5f}, {0.0f, 160.0f}, {600.0f, 90.0f}), "Game Over",
                    64.0f, palette::coral);
    // Named as the translator expects of texts that append a stored number.
    translatedLabel(scene, over, "range Text",
                    Placement::at({0.5f, 0.5f}, {0.0f, 85.0f}, {600.0f, 50.0f}), "Score", 36.0f,
                    palette::cream);
    Text& highscore = translatedLabel(scene, over, "range Text",
                                      Placement::at({0.5f, 0.5f}, {0.0f, 35.0f}, {600.0f, 46.0f}),
                                      "Highscore", 30.0f, palette::sun);
    GameObject& coins = widget(scene, over, "CoinCount",
                               Placement::at({0.5f, 0.5f}, {0.0f, -20.0f}, {300.0f, 50.0f}));
    coins.setActive(false);
    menuButton(scene, over, "Restart", "Restart", -85.0f, palette::sun).onClick.add([&pc] {
        pc.reloadscene();
    });
    menuButton(scene, over, "Menu", "Menu", -85.0f - kButtonGap, palette::cream).onClick.add([&pc] {
        pc.menuscene();
    });
    over.setActive(false);

    return {&pause, &over, &highscore.gameObject(), &coins};
}

}  // namespace scenes

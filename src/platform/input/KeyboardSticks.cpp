/*
 * Turns a keyboard snapshot into a stick value by subtracting opposite directions and shortening
 * diagonals. It keeps no state between calls.
 */
#include "platform/input/KeyboardSticks.h"

#include <array>

namespace platform {

namespace {

// Each direction has up to two keys; SDL_SCANCODE_UNKNOWN fills an unused slot.
using Keys = std::array<SDL_Scancode, 2>;

struct Layout {
    Keys left, right, up, down;
};

constexpr Layout kPlayerOne{{SDL_SCANCODE_LEFT, SDL_SCANCODE_A},
                            {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D},
                            {SDL_SCANCODE_UP, SDL_SCANCODE_W},
                            {SDL_SCANCODE_DOWN, SDL_SCANCODE_S}};
constexpr Layout kPlayerTwo{{SDL_SCANCODE_J, SDL_SCANCODE_UNKNOWN},
                            {SDL_SCANCODE_L, SDL_SCANCODE_UNKNOWN},
                            {SDL_SCANCODE_I, SDL_SCANCODE_UNKNOWN},
                            {SDL_SCANCODE_K, SDL_SCANCODE_UNKNOWN}};

// Gives 1 when either key is down, so the left arrow and A together still count once.
float held(std::span<const Uint8> state, const Keys& keys) {
    for (const SDL_Scancode code : keys) {
        const auto index = static_cast<std::size_t>(code);
        // SDL_SCANCODE_UNKNOWN is 0 and would index the first entry, so unused slots are skipped
        // by name; the size check covers a short or empty state.
        if (code != SDL_SCANCODE_UNKNOWN && index < state.size() && state[index] != 0) return 1.0f;
    }
    return 0.0f;
}

}  // namespace

Vec2 KeyboardSticks::read(int player, std::span<const Uint8> keys) {
    if (player != 1 && player != 2) return {};
    const Layout& layout = player == 1 ? kPlayerOne : kPlayerTwo;
    // Right and up give (1, 1), of length about 1.41, which is scaled to about (0.71, 0.71).
    // Adding left cancels right and leaves (0, 1).
    const Vec2 v{held(keys, layout.right) - held(keys, layout.left),
                 held(keys, layout.up) - held(keys, layout.down)};
    const float length = v.length();
    return length > 1.0f ? v / length : v;
}

}  // namespace platform

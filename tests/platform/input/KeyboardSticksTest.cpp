/*
 * Feeds made-up SDL key states to KeyboardSticks::read and compares the stick for a player. Player
 * 1 has WASD and the arrows, player 2 has IJKL, and other numbers read zero. Opposite keys cancel
 * and diagonals are scaled to length 1.
 */
#include "platform/input/KeyboardSticks.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

using namespace platform;

namespace {

constexpr float kDiagonal = 0.70710678f;

struct KeyCase {
    const char* what;
    // Refers to an array that lives as long as the table in the test. A KeyCase copied out of the
    // table would not keep it alive, so the loop takes cases by reference.
    std::initializer_list<SDL_Scancode> held;
    int player;
    Vec2 stick;
};

TEST(KeyboardSticks, KeysGiveEachPlayerAStickOfAtMostLengthOne) {
    const KeyCase cases[] = {
        {"nothing", {}, 1, {0, 0}},
        {"W", {SDL_SCANCODE_W}, 1, {0, 1}},
        {"left arrow", {SDL_SCANCODE_LEFT}, 1, {-1, 0}},
        {"up and right arrows", {SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT}, 1, {kDiagonal, kDiagonal}},
        {"S and A", {SDL_SCANCODE_S, SDL_SCANCODE_A}, 1, {-kDiagonal, -kDiagonal}},
        {"left arrow and A agree", {SDL_SCANCODE_LEFT, SDL_SCANCODE_A}, 1, {-1, 0}},
        {"left arrow and D cancel", {SDL_SCANCODE_LEFT, SDL_SCANCODE_D}, 1, {0, 0}},
        {"IJKL is not player 1", {SDL_SCANCODE_I, SDL_SCANCODE_J}, 1, {0, 0}},
        {"I and J", {SDL_SCANCODE_I, SDL_SCANCODE_J}, 2, {-kDiagonal, kDiagonal}},
        {"K", {SDL_SCANCODE_K}, 2, {0, -1}},
        {"L", {SDL_SCANCODE_L}, 2, {1, 0}},
        {"arrows are not player 2", {SDL_SCANCODE_UP, SDL_SCANCODE_W}, 2, {0, 0}},
        {"no player 3", {SDL_SCANCODE_W}, 3, {0, 0}},
    };
    for (const KeyCase& c : cases) {
        std::array<Uint8, SDL_NUM_SCANCODES> keys{};
        for (const SDL_Scancode code : c.held) keys[code] = 1;
        const Vec2 v = KeyboardSticks::read(c.player, keys);
        EXPECT_NEAR(v.x, c.stick.x, 1e-6f) << c.what;
        EXPECT_NEAR(v.y, c.stick.y, 1e-6f) << c.what;
    }
}

TEST(KeyboardSticks, AShortKeyboardStateReadsAsReleased) {
    // The size equals the code of W, so the last index is one below it and W is the first key
    // outside.
    std::array<Uint8, SDL_SCANCODE_W> keys{};
    keys.fill(1);
    // W and the arrows lie beyond the end; A and D cancel, S is held.
    EXPECT_EQ(KeyboardSticks::read(1, keys), Vec2(0, -1));
}

}  // namespace

/*
 * Turns JSON text into input scripts and plays one of them into a small test world. parseScript
 * gives back a variant, either the script or a string saying what is wrong, and the two tests take
 * one side each. A good script goes to a ScriptPlayer, which the engine's input phase calls with
 * the current frame count, so each event acts in the frame it names. For a bad one, only the
 * message is looked at.
 */
#include <gtest/gtest.h>

#include "app/Script.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

TEST(Script, EventsReachStickPointerButtonsFieldsAndKeysInTheirFrames) {
    // Listed out of order on purpose: a frame 3 event stands before those of frames 1 and 2, so
    // the frame number must decide, not the place in the list.
    auto parsed = app::parseScript(R"({"events": [
        {"frame": 3, "click": "Play"},
        {"frame": 1, "stick": {"player": 2, "x": 0.5, "y": -1}},
        {"frame": 2, "pointer": {"id": 4, "action": "move", "x": 600, "y": 200}},
        {"frame": 3, "text": {"field": "Paste", "value": "1,2,3"}},
        {"frame": 3, "click": "Hidden"},
        {"frame": 4, "key": "F3"}]})");
    ASSERT_TRUE(std::holds_alternative<app::Script>(parsed));
    TestWorld world;
    int clicks = 0;
    std::string entered;
    world.scene().createObject("Play").addComponent<Button>().onClick.add([&] { ++clicks; });
    GameObject& hidden = world.scene().createObject("Hidden");
    // Adds 100 so that a click landing here gives 101 and cannot pass for a second click on Play.
    hidden.addComponent<Button>().onClick.add([&] { clicks += 100; });
    hidden.setActive(false);
    world.scene().createObject("Paste").addComponent<InputField>().onEndEdit.add(
        [&](const std::string& text) { entered = text; });

    app::ScriptPlayer player(std::get<app::Script>(std::move(parsed)));
    std::vector<PointerEvent> pointers;
    bool f3 = false;
    // Pointers and the key are noted inside the phase, since a frame's events are gone once it
    // ends.
    world.engine.inputPhase = [&] {
        player.apply(world.engine, world.engine.time().frameCount);
        for (const auto& p : world.engine.input().pointerEvents()) pointers.push_back(p);
        f3 = f3 || world.engine.input().keyPressed("F3");
    };
    // Frames 1 and 2: the stick and the pointer have arrived, the clicks of frame 3 have not.
    world.frames(2);
    EXPECT_EQ(world.engine.input().heldStick(2), Vec2(0.5f, -1.0f));
    EXPECT_EQ(world.engine.input().heldStick(1), Vec2(0.0f, 0.0f));
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0].id, 4);
    EXPECT_EQ(pointers[0].action, PointerEvent::Action::Move);
    EXPECT_EQ(clicks, 0);
    // Frames 3 and 4: the inactive button earns a warning in place of its click.
    world.frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(entered, "1,2,3");
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "Hidden"));
    EXPECT_TRUE(f3);
    EXPECT_EQ(world.engine.input().heldStick(2), Vec2(0.5f, -1.0f));  // holds until changed
}

TEST(Script, MalformedEventsAreNamed) {
    // Events count from 1 in messages. The large numbers sit just past a type's range: 4294967297
    // cut to 32 bits would be player 1, and 1e39 exceeds the largest float, about 3.4e38.
    const std::pair<const char*, const char*> cases[] = {
        {R"([1, 2])", "\"events\" array"},
        {R"({"events": [{"frame": 0, "key": "F3"}]})", "event 1"},
        {R"({"events": [{"frame": 1, "key": "F3"}, {"frame": 2}]})", "event 2"},
        {R"({"events": [{"frame": 1, "stick": {"player": 3, "x": 0, "y": 0}}]})", "player"},
        {R"({"events": [{"frame": 1, "stick": {"player": 1, "x": "left", "y": 0}}]})", "numbers"},
        {R"({"events": [{"frame": 1, "pointer": {"id": 0, "action": "tap", "x": 1, "y": 1}}]})",
         "action"},
        {R"({"events": [{"frame": 1, "text": {"field": "F"}}]})", "\"value\""},
        // Numbers past what the game can take: each would reach the physics as
        // infinity or run for ever, or wrap to another player.
        {R"({"events": [{"frame": 1, "stick": {"player": 1, "x": 1e39, "y": 0}}]})", "-1 to 1"},
        {R"({"events": [{"frame": 1, "stick": {"player": 1, "x": 0, "y": -1.01}}]})", "-1 to 1"},
        {R"({"events": [{"frame": 1, "pointer": {"id": 0, "action": "down", "x": 1e39, "y": 1}}]})",
         "\"x\" and \"y\""},
        {R"({"events": [{"frame": 1, "pointer": {"id": 4294967296, "action": "up", "x": 1, "y": 1}}]})",
         "\"id\""},
        {R"({"events": [{"frame": 1, "stick": {"player": 4294967297, "x": 0, "y": 0}}]})",
         "player"},
        {R"({"events": [{"frame": 1, "stick": {"player": 1.0, "x": 0, "y": 0}}]})", "player"},
        {R"({"events": [{"frame": 100000001, "key": "F3"}]})", "100000000"},
        {R"({"events": [{"frame": 18446744073709551615, "key": "F3"}]})", "100000000"},
    };
    for (const auto& [text, message] : cases) {
        auto parsed = app::parseScript(text);
        // Stops here if the script was accepted, as std::get below would throw on the wrong
        // alternative.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
        EXPECT_NE(std::get<std::string>(parsed).find(message), std::string::npos)
            << text << " -> " << std::get<std::string>(parsed);
    }
}

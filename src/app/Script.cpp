/*
 * Turns JSON text into a checked list of events sorted by frame, and plays that list into the
 * engine. readScriptFile loads the text and passes it to parseScript, which runs parseEvent on the
 * items and stops at the first problem. Problems travel back as strings, with each layer putting
 * its own context in front. ScriptPlayer walks the list with an index that only moves forward, so
 * it relies on the sorting and on frame numbers that do not go down from call to call.
 */
#include "app/Script.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>

#include "app/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace app {

using nlohmann::json;
using platform::Log;

namespace {

// A stick is read per axis from full left or down to full right or up.
constexpr double kStickReach = 1.0;
// Far past any screen, yet small enough that a pointer there is exact in a float
// and its distance to any widget stays finite.
constexpr double kPointerReach = 1'000'000.0;

// The number `name` of `object` when it lies in [-reach, reach]: a number past
// the float range would reach the physics as infinity.
bool readNumber(const json& object, const char* name, double reach, float& out) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_number()) return false;
    const double value = it->get<double>();
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused as well.
    if (!(value >= -reach && value <= reach)) return false;
    out = static_cast<float>(value);
    return true;
}

// The whole number `value` when it lies in [lowest, highest]; the JSON library
// would otherwise wrap 4294967297 into an int as 1.
std::optional<std::int64_t> readWhole(const json& value, std::int64_t lowest,
                                      std::int64_t highest) {
    // The JSON library stores parsed integers without a minus sign as unsigned, so they are
    // handled here.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        // The upper bound is tested before the cast to signed: 18446744073709551615 would
        // otherwise become -1 and pass as a pointer id. This needs a `highest` that is not
        // negative.
        if (n > static_cast<std::uint64_t>(highest)) return std::nullopt;
        if (static_cast<std::int64_t>(n) < lowest) return std::nullopt;
        return static_cast<std::int64_t>(n);
    }
    // Negative integers go on from here. A number written as 1.0 is stored as floating point and
    // refused, though its value is whole.
    if (!value.is_number_integer()) return std::nullopt;
    const auto n = value.get<std::int64_t>();
    if (n < lowest || n > highest) return std::nullopt;
    return n;
}

// Fills `event` from one item and returns an empty string, or a problem worded to follow "event N
// ". The kinds are tested one after another, without else, so that an item naming several can be
// counted and refused at the end. After a problem `event` may be half filled; parseScript then
// drops it.
std::string parseEvent(const json& item, ScriptEvent& event) {
    if (!item.is_object()) return "is not an object";
    const auto frame = item.find("frame");
    const auto frameNumber = frame == item.end()
                                 ? std::nullopt
                                 : readWhole(*frame, 1, static_cast<std::int64_t>(kMostFrames));
    if (!frameNumber) {
        return "needs a \"frame\" that is a whole number from 1 to " + std::to_string(kMostFrames);
    }
    event.frame = static_cast<std::uint64_t>(*frameNumber);
    int kinds = 0;
    if (const auto stick = item.find("stick"); stick != item.end()) {
        ++kinds;
        event.kind = ScriptEvent::Kind::Stick;
        if (!stick->is_object()) return "\"stick\" must be an object";
        const auto player = stick->find("player");
        const auto number = player == stick->end()
                                ? std::nullopt
                                : readWhole(*player, 1, platform::Input::kPlayers);
        if (!number) return "\"stick\" needs \"player\" 1 or 2";
        event.player = static_cast<int>(*number);
        if (!readNumber(*stick, "x", kStickReach, event.stick.x) ||
            !readNumber(*stick, "y", kStickReach, event.stick.y)) {
            return "\"stick\" needs numbers \"x\" and \"y\" from -1 to 1";
        }
    }
    if (const auto pointer = item.find("pointer"); pointer != item.end()) {
        ++kinds;
        event.kind = ScriptEvent::Kind::Pointer;
        if (!pointer->is_object()) return "\"pointer\" must be an object";
        const auto id = pointer->find("id");
        const auto action = pointer->find("action");
        // Negative ids are allowed; the bounds are those of int, so the cast below keeps the
        // value.
        const auto number = id == pointer->end() ? std::nullopt : readWhole(*id, INT_MIN, INT_MAX);
        if (!number) return "\"pointer\" needs a whole number \"id\"";
        event.pointer.id = static_cast<int>(*number);
        // A missing action, or one that is not a string, becomes empty text, which matches no name
        // below and gets the same message as an unknown one.
        const std::string name = action != pointer->end() && action->is_string()
                                     ? action->get<std::string>()
                                     : std::string();
        if (name == "down") {
            event.pointer.action = platform::PointerEvent::Action::Down;
        } else if (name == "move") {
            event.pointer.action = platform::PointerEvent::Action::Move;
        } else if (name == "up") {
            event.pointer.action = platform::PointerEvent::Action::Up;
        } else {
            return "\"pointer\" needs \"action\" \"down\", \"move\" or \"up\"";
        }
        if (!readNumber(*pointer, "x", kPointerReach, event.pointer.position.x) ||
            !readNumber(*pointer, "y", kPointerReach, event.pointer.position.y)) {
            return "\"pointer\" needs numbers \"x\" and \"y\" from -1000000 to 1000000";
        }
    }
    if (const auto click = item.find("click"); click != item.end()) {
        ++kinds;
        event.kind = ScriptEvent::Kind::Click;
        if (!click->is_string()) return "\"click\" must name a button";
        // Whether such a button exists is not known until the event plays; apply logs a warning if
        // none is found.
        event.target = click->get<std::string>();
    }
    if (const auto text = item.find("text"); text != item.end()) {
        ++kinds;
        event.kind = ScriptEvent::Kind::Text;
        const auto field = text->is_object() ? text->find("field") : text->end();
        const auto value = text->is_object() ? text->find("value") : text->end();
        // The order of these tests matters: each iterator is compared with end() before it is
        // looked through.
        if (!text->is_object() || field == text->end() || !field->is_string() ||
            value == text->end() || !value->is_string()) {
            return "\"text\" needs strings \"field\" and \"value\"";
        }
        event.target = field->get<std::string>();
        event.value = value->get<std::string>();
    }
    if (const auto key = item.find("key"); key != item.end()) {
        ++kinds;
        event.kind = ScriptEvent::Kind::Key;
        if (!key->is_string()) return "\"key\" must name a key";
        event.target = key->get<std::string>();
    }
    // An item with nothing but a "frame" arrives here with 0, and one with both "click" and "key"
    // with 2.
    if (kinds != 1)
        return "needs exactly one of \"stick\", \"pointer\", \"click\", \"text\", \"key\"";
    return {};
}

}  // namespace

std::variant<Script, std::string> parseScript(std::string_view text) {
    // The last argument turns off exceptions, so malformed text comes back as a discarded value.
    const json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) return std::string("the script is not valid JSON");
    const auto events = document.is_object() ? document.find("events") : document.end();
    if (!document.is_object() || events == document.end() || !events->is_array()) {
        return std::string("the script needs an \"events\" array");
    }
    Script script;
    for (std::size_t i = 0; i < events->size(); ++i) {
        ScriptEvent event;
        const std::string problem = parseEvent((*events)[i], event);
        // Counted from 1 in file order, before the sort, so the number leads to the right item in
        // the file.
        if (!problem.empty()) return "event " + std::to_string(i + 1) + " " + problem;
        script.events.push_back(std::move(event));
    }
    // The sort has to be stable: a pointer's "down" and "up" on the same frame could otherwise
    // change places.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

std::variant<Script, std::string> readScriptFile(const std::filesystem::path& file) {
    std::error_code error;
    // Tested first because on some systems a folder opens as a stream and would then be reported
    // as bad JSON. With `error` passed, a path that cannot be examined gives false instead of
    // throwing, and the open below decides.
    if (std::filesystem::is_directory(file, error)) {
        return "cannot read the script " + file.string() + ": it is a folder";
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read the script " + file.string();
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = parseScript(text.str());
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        return "bad script " + file.string() + ": " + *problem;
    }
    return parsed;
}

namespace {

// Returns the first match in the scene's object order, or null. An object with the right name but
// no such widget does not end the search, so a plain object "Play" ahead of the button "Play" is
// passed over.
template <typename Widget>
Widget* findShownWidget(platform::Engine& engine, const std::string& name) {
    if (!engine.hasActiveScene()) return nullptr;
    for (const auto& object : engine.scene().objects()) {
        if (object->name != name || !object->activeInHierarchy()) continue;
        if (auto* widget = object->getComponent<Widget>()) return widget;
    }
    return nullptr;
}

}  // namespace

void ScriptPlayer::apply(platform::Engine& engine, std::uint64_t frame) {
    // With <=, events of a frame that was skipped still play at the next call and cannot block the
    // list. For events at frames 1, 5 and 5, a call with 4 plays the first and a call with 5 plays
    // the other two.
    while (next_ < script_.events.size() && script_.events[next_].frame <= frame) {
        const ScriptEvent& event = script_.events[next_++];
        switch (event.kind) {
            case ScriptEvent::Kind::Stick:
                engine.input().setHeldStick(event.player, event.stick);
                break;
            case ScriptEvent::Kind::Pointer:
                engine.input().pushPointer(event.pointer);
                break;
            case ScriptEvent::Kind::Click: {
                auto* button = findShownWidget<platform::Button>(engine, event.target);
                // The click goes straight to the button, without a pointer position or the router.
                // If it fails, the script carries on after the warning.
                if (!button || !button->click()) {
                    Log::warning("Script frame " + std::to_string(frame) +
                                 ": no shown, interactable button named \"" +
                                 platform::printable(event.target) + "\".");
                }
                break;
            }
            case ScriptEvent::Kind::Text: {
                auto* field = findShownWidget<platform::InputField>(engine, event.target);
                if (!field || !field->enterText(event.value)) {
                    Log::warning("Script frame " + std::to_string(frame) +
                                 ": no shown input field named \"" +
                                 platform::printable(event.target) + "\".");
                }
                break;
            }
            case ScriptEvent::Kind::Key:
                // This enters the frame's input, where InputRouting finds it when it runs after
                // apply; a scripted F3 toggles the overlay that way.
                engine.input().pressKey(event.target);
                break;
        }
    }
}

}  // namespace app

#include "app/Script.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace app {

using nlohmann::json;
using platform::Log;

namespace {

bool readNumber(const json& object, const char* name, float& out) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_number()) return false;
    out = it->get<float>();
    return true;
}

std::string parseEvent(const json& item, ScriptEvent& event) {
    if (!item.is_object()) return "is not an object";
    const auto frame = item.find("frame");
    if (frame == item.end() || !frame->is_number_integer() || frame->get<std::int64_t>() < 1) {
        return "needs a \"frame\" that is a whole number from 1";
    }
    event.frame = frame->get<std::uint64_t>();
    int kinds = 0;
    if (const auto stick = item.find("stick"); stick != item.end()) {
        ++kinds;
        event.kind = ScriptEvent::Kind::Stick;
        if (!stick->is_object()) return "\"stick\" must be an object";
        const auto player = stick->find("player");
        if (player == stick->end() || !player->is_number_integer()) {
            return "\"stick\" needs \"player\" 1 or 2";
        }
        event.player = player->get<int>();
        if (event.player < 1 || event.player > platform::Input::kPlayers) {
            return "\"stick\" needs \"player\" 1 or 2";
        }
        if (!readNumber(*stick, "x", event.stick.x) || !readNumber(*stick, "y", event.stick.y)) {
            return "\"stick\" needs numbers \"x\" and \"y\"";
        }
    }
    if (const auto pointer = item.find("pointer"); pointer != item.end()) {
        ++kinds;
        event.kind = ScriptEvent::Kind::Pointer;
        if (!pointer->is_object()) return "\"pointer\" must be an object";
        const auto id = pointer->find("id");
        const auto action = pointer->find("action");
        if (id == pointer->end() || !id->is_number_integer()) return "\"pointer\" needs an \"id\"";
        event.pointer.id = id->get<int>();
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
        if (!readNumber(*pointer, "x", event.pointer.position.x) ||
            !readNumber(*pointer, "y", event.pointer.position.y)) {
            return "\"pointer\" needs numbers \"x\" and \"y\"";
        }
    }
    if (const auto click = item.find("click"); click != item.end()) {
        ++kinds;
        event.kind = ScriptEvent::Kind::Click;
        if (!click->is_string()) return "\"click\" must name a button";
        event.target = click->get<std::string>();
    }
    if (const auto text = item.find("text"); text != item.end()) {
        ++kinds;
        event.kind = ScriptEvent::Kind::Text;
        const auto field = text->is_object() ? text->find("field") : text->end();
        const auto value = text->is_object() ? text->find("value") : text->end();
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
    if (kinds != 1)
        return "needs exactly one of \"stick\", \"pointer\", \"click\", \"text\", \"key\"";
    return {};
}

}  // namespace

std::variant<Script, std::string> parseScript(std::string_view text) {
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
        if (!problem.empty()) return "event " + std::to_string(i + 1) + " " + problem;
        script.events.push_back(std::move(event));
    }
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

namespace {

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
                if (!button || !button->click()) {
                    Log::warning("Script frame " + std::to_string(frame) +
                                 ": no shown, interactable button named \"" + event.target + "\".");
                }
                break;
            }
            case ScriptEvent::Kind::Text: {
                auto* field = findShownWidget<platform::InputField>(engine, event.target);
                if (!field || !field->enterText(event.value)) {
                    Log::warning("Script frame " + std::to_string(frame) +
                                 ": no shown input field named \"" + event.target + "\".");
                }
                break;
            }
            case ScriptEvent::Kind::Key:
                engine.input().pressKey(event.target);
                break;
        }
    }
}

}  // namespace app

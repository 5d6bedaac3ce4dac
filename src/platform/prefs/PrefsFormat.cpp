#include "platform/prefs/PrefsFormat.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

namespace platform {

namespace {

// Single-precision numbers, so floats are printed in their shortest form that reads back as the
// same float ("0.1", not "0.10000000149011612") and parsed straight to float with one rounding.
using PrefsJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                       std::uint64_t, float>;

constexpr int formatVersion = 1;

// Log lines quote keys and values from the file, which may be of any size.
constexpr std::size_t longestQuote = 60;

// Cuts at a character boundary, so the log never holds half a UTF-8 sequence.
std::string shortened(std::string text) {
    if (text.size() <= longestQuote) return text;
    std::size_t cut = longestQuote;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text + "...";
}

std::string quote(const PrefsJson& value) {
    return shortened(value.dump());
}

PrefsJson encodeFloat(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

PrefsJson encodeValue(const PrefValue& value) {
    switch (prefTypeOf(value)) {
        case PrefType::Int:
            return {{"type", "int"}, {"value", std::get<int>(value)}};
        case PrefType::Float:
            return {{"type", "float"}, {"value", encodeFloat(std::get<float>(value))}};
        case PrefType::String:
            return {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    return {};
}

std::optional<int> decodeInt(const PrefsJson& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(n);
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= INT_MIN && n <= INT_MAX) return static_cast<int>(n);
    }
    return std::nullopt;
}

std::optional<float> decodeFloat(const PrefsJson& value) {
    // The parser refuses numbers beyond float range, so a parsed float is always finite.
    if (value.is_number_float()) {
        return value.get<float>();
    } else if (value.is_number_unsigned()) {
        return static_cast<float>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        return static_cast<float>(value.get<std::int64_t>());
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "inf") return std::numeric_limits<float>::infinity();
        if (text == "-inf") return -std::numeric_limits<float>::infinity();
        if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
    }
    return std::nullopt;
}

// The entry's value, or the reason it cannot be one.
std::variant<PrefValue, std::string> decodeEntry(const PrefsJson& entry) {
    if (!entry.is_object()) return std::string("it is not an object with \"type\" and \"value\"");
    const auto type = entry.find("type");
    const auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string()) {
        return std::string("it has no \"type\" and \"value\"");
    }
    const auto& typeName = type->get_ref<const std::string&>();
    if (typeName == "int") {
        if (auto n = decodeInt(*value)) return PrefValue(*n);
        return "its value " + quote(*value) + " is not an int";
    }
    if (typeName == "float") {
        if (auto f = decodeFloat(*value)) return PrefValue(*f);
        return "its value " + quote(*value) + " is not a float";
    }
    if (typeName == "string") {
        if (value->is_string()) return PrefValue(value->get<std::string>());
        return "its value " + quote(*value) + " is not a string";
    }
    return "its type " + quote(*type) + " is not \"int\", \"float\" or \"string\"";
}

// The file itself nests three levels (document, prefs, entry); anything deeper
// is damage. The JSON library copies, compares and prints values recursively,
// so a file nested a hundred thousand levels deep would overflow the stack:
// the depth is measured before the library sees the text.
constexpr int kDeepestNesting = 16;

// The deepest nesting of arrays and objects in `text`, read without recursion;
// brackets inside strings do not count. Stops counting past `limit`.
int nestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

// Length of the UTF-8 sequence that starts with `lead`, and the smallest code point it may carry
// (anything smaller is an overlong form).
struct SequenceShape {
    int length;
    std::uint32_t smallest;
};

std::optional<SequenceShape> shapeOf(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return SequenceShape{2, 0x80};
    if (lead >= 0xE0 && lead <= 0xEF) return SequenceShape{3, 0x800};
    if (lead >= 0xF0 && lead <= 0xF4) return SequenceShape{4, 0x10000};
    return std::nullopt;
}

}  // namespace

std::string encodePrefs(const std::vector<PrefEntry>& entries) {
    PrefsJson prefs = PrefsJson::object();
    for (const PrefEntry& entry : entries)
        prefs[std::string(entry.key)] = encodeValue(*entry.value);
    PrefsJson document = PrefsJson::object();
    document["version"] = formatVersion;
    document["prefs"] = std::move(prefs);
    return document.dump(2) + "\n";
}

DecodedPrefs decodePrefs(std::string_view text) {
    DecodedPrefs decoded;
    if (nestingDepth(text, kDeepestNesting) > kDeepestNesting) {
        decoded.problem = "nests deeper than " + std::to_string(kDeepestNesting) + " levels";
        return decoded;
    }
    const PrefsJson document = PrefsJson::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        decoded.problem = "is not valid JSON";
        return decoded;
    }
    const auto version = document.is_object() ? document.find("version") : document.end();
    const auto prefs = document.is_object() ? document.find("prefs") : document.end();
    if (version == document.end() || prefs == document.end() || !prefs->is_object() ||
        !version->is_number_integer()) {
        decoded.problem = "is not a preferences file (no \"version\" number and \"prefs\" object)";
        return decoded;
    }
    if (decodeInt(*version) != formatVersion) {
        decoded.problem = "has version " + quote(*version) + ", which this game cannot read";
        return decoded;
    }
    for (const auto& [key, entry] : prefs->items()) {
        auto value = decodeEntry(entry);
        if (auto* reason = std::get_if<std::string>(&value)) {
            decoded.rejected.push_back("\"" + shortened(key) + "\": " + *reason);
        } else {
            decoded.entries.emplace_back(key, std::move(std::get<PrefValue>(value)));
        }
    }
    return decoded;
}

bool isStorableText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const auto shape = shapeOf(lead);
        if (!shape || text.size() - i < static_cast<std::size_t>(shape->length)) return false;
        std::uint32_t codePoint = lead & (0x7F >> shape->length);
        for (int k = 1; k < shape->length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (codePoint < shape->smallest || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        i += static_cast<std::size_t>(shape->length);
    }
    return true;
}

}  // namespace platform

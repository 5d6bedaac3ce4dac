#include "platform/text/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#if __has_include(<langinfo.h>)
#include <langinfo.h>
#include <locale.h>
#define SKYLULL_HAS_NL_LANGINFO 1
#endif

#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr NumberConventions kFallback{};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A separator must not be mistaken for any other part of a number.
bool usableSeparator(char c) {
    const bool printable = c > ' ' && c < 0x7f;
    return printable && !isDigit(c) && c != '+' && c != '-' && c != 'e' && c != 'E';
}

NumberConventions fromEnvironment() {
#ifdef SKYLULL_HAS_NL_LANGINFO
    // A private locale object: setlocale() would change number handling for the
    // whole process, including libraries that expect the "C" locale.
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        Log::warning(
            "Number conventions: the locale of the environment is unavailable; using '.' and ','");
        return kFallback;
    }
    const NumberConventions conventions = NumberConventions::fromLocaleStrings(
        nl_langinfo_l(RADIXCHAR, locale), nl_langinfo_l(THOUSEP, locale));
    freelocale(locale);
    return conventions;
#else
    return kFallback;
#endif
}

NumberConventions& deviceSlot() {
    static NumberConventions conventions = fromEnvironment();
    return conventions;
}

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

// Refused text comes from outside (a paste, a field, a file) and may be of any
// size or hold any bytes; the log shows the start of it, escaped.
constexpr std::size_t kLongestQuote = 60;

std::optional<float> refuse(std::string_view reason, std::string_view text) {
    const bool cut = text.size() > kLongestQuote;
    Log::warning(std::string(reason) + ": " + quoted(printable(text.substr(0, kLongestQuote))) +
                 (cut ? "..." : ""));
    return std::nullopt;
}

}  // namespace

NumberConventions NumberConventions::device() {
    return deviceSlot();
}

void NumberConventions::setDevice(NumberConventions conventions) {
    if (!conventions.usable()) {
        Log::warning(std::string("Number conventions refused (decimal ") +
                     quoted(std::string_view(&conventions.decimalSeparator, 1)) + ", group " +
                     quoted(std::string_view(&conventions.groupSeparator, 1)) +
                     "); keeping the current ones");
        return;
    }
    deviceSlot() = conventions;
}

NumberConventions NumberConventions::fromLocaleStrings(std::string_view decimalPoint,
                                                       std::string_view thousandsSeparator) {
    NumberConventions conventions;
    if (decimalPoint.size() == 1 && usableSeparator(decimalPoint[0])) {
        conventions.decimalSeparator = decimalPoint[0];
    }
    // Many locales (the "C" one among them) name no thousands separator, and some
    // use a multi-byte one such as a narrow no-break space; neither fits a char.
    if (thousandsSeparator.size() == 1 && usableSeparator(thousandsSeparator[0]) &&
        thousandsSeparator[0] != conventions.decimalSeparator) {
        conventions.groupSeparator = thousandsSeparator[0];
    } else {
        conventions.groupSeparator = conventions.decimalSeparator == ',' ? '.' : ',';
    }
    return conventions;
}

bool NumberConventions::usable() const {
    return usableSeparator(decimalSeparator) && usableSeparator(groupSeparator) &&
           decimalSeparator != groupSeparator;
}

std::string formatFloat(float value, const NumberConventions& conventions) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0.0f ? "-Infinity" : "Infinity";
    // A slider rounded up to zero from below holds -0; "-0" on a label reads as a bug.
    if (value == 0.0f) return "0";

    // to_chars is the "C" locale's %.7G whatever the process locale is, which
    // keeps the separators below entirely in our hands.
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == '.') {
            c = conventions.decimalSeparator;
        } else if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

std::string formatInt(long long value) {
    return std::to_string(value);
}

std::optional<float> parseFloat(std::string_view text, const NumberConventions& conventions) {
    const std::size_t end = text.size();
    std::size_t i = 0;
    while (i < end && isBlank(text[i])) ++i;

    // The number is rewritten in the one form from_chars reads, so that the
    // correctly rounded conversion is not ours to get wrong.
    std::string plain;
    plain.reserve(end - i + 2);
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        if (negative) plain += '-';
        ++i;
    }

    // Decimal exponent of the first non-zero digit, to tell an underflow from an
    // overflow when the conversion reports the value out of range.
    long long leadingExponent = 0;
    bool seenNonZero = false;
    std::size_t integerDigits = 0;
    while (i < end) {
        const char c = text[i];
        if (isDigit(c)) {
            if (seenNonZero) {
                ++leadingExponent;
            } else if (c != '0') {
                seenNonZero = true;
            }
            plain += c;
            ++integerDigits;
        } else if (c != conventions.groupSeparator || integerDigits == 0) {
            break;
        }
        ++i;
    }

    std::size_t fractionDigits = 0;
    if (i < end && text[i] == conventions.decimalSeparator) {
        plain += '.';
        ++i;
        while (i < end && isDigit(text[i])) {
            if (!seenNonZero) {
                --leadingExponent;
                seenNonZero = text[i] != '0';
            }
            plain += text[i];
            ++fractionDigits;
            ++i;
        }
    }
    if (integerDigits + fractionDigits == 0) return refuse("Not a number", text);

    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            if (negativeExponent) plain += '-';
            ++i;
        }
        // Saturates: any exponent past this is out of range for a float anyway.
        constexpr long long kExponentCap = 1'000'000;
        long long exponent = 0;
        std::size_t exponentDigits = 0;
        while (i < end && isDigit(text[i])) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCap);
            plain += text[i];
            ++exponentDigits;
            ++i;
        }
        if (exponentDigits == 0) return refuse("Not a number", text);
        leadingExponent += negativeExponent ? -exponent : exponent;
    }

    while (i < end && isBlank(text[i])) ++i;
    if (i != end) return refuse("Not a number", text);

    float value = 0.0f;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc()) return value;
    // The only failure left for text of this form is a value out of range.
    if (leadingExponent < 0) return negative ? -0.0f : 0.0f;
    return refuse("Number too large for a float", text);
}

}  // namespace platform

// The one text form of a float used wherever a number meets the player (labels,
// input fields, the settings string), and the lenient parser that reads it back.
// Both follow the device's number conventions; neither throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The characters a device writes numbers with. Both are single printable ASCII
// characters that are not digits, signs, 'e'/'E' or blanks, and they differ.
struct NumberConventions {
    char decimalSeparator = '.';
    char groupSeparator = ',';

    // The conventions in force: the process locale's numeric settings (LC_ALL,
    // LC_NUMERIC, LANG), read once without touching the global C locale, unless
    // setDevice() has replaced them.
    static NumberConventions device();
    // Replaces the device conventions for the rest of the run (tests, or the game
    // when the platform reports its own). Unusable conventions are logged and
    // ignored, leaving the current ones in force.
    static void setDevice(NumberConventions conventions);

    // Conventions from a locale's decimal point and thousands separator strings.
    // A string that is not one usable character falls back to '.' for the decimal
    // separator and ',' for the group separator (or '.' when ',' is the decimal one).
    static NumberConventions fromLocaleStrings(std::string_view decimalPoint,
                                               std::string_view thousandsSeparator);

    // True when both characters are usable and distinct (see above).
    bool usable() const;

    bool operator==(const NumberConventions&) const = default;
};

// General format with at most seven significant digits, no trailing zeros and no
// group separators: 2.5, 10, 0.25, 1234567, 1.234568E+07, 1E-05. Exponent form is
// used when the value, rounded to seven digits, has a decimal exponent below -4 or
// above 6. Zero of either sign is "0"; non-finite values are "NaN", "Infinity" and
// "-Infinity".
std::string formatFloat(float value,
                        const NumberConventions& conventions = NumberConventions::device());

// Plain decimal, no group separators.
std::string formatInt(long long value);

// Reads [blanks][sign]digits[decimal separator digits][e|E[sign]digits][blanks],
// where blanks are ASCII whitespace, the digits before the decimal separator may
// carry group separators anywhere after their first digit, and either the
// integer or the fraction digits may be missing (".5", "5."), not both. The result
// is the float nearest to the text; magnitudes too small for a float read as zero
// of the text's sign. Magnitudes beyond the largest float, "NaN", "Infinity" and
// anything else are refused with a warning in the log: an infinite value would
// poison whatever stores it, and its text form would not read back.
std::optional<float> parseFloat(std::string_view text,
                                const NumberConventions& conventions = NumberConventions::device());

}  // namespace platform

/*
 * Checks how floats and integers become text and how lenient number text becomes floats again,
 * under a pair of decimal and group separators that is either passed in or taken from the device
 * setting. Tables of cases drive the checks, and the round-trip tests feed the output of one
 * direction into the other. A refusal shows twice, as an empty optional and as a warning in the
 * log, so the log is cleared before a case that looks for its warning. The device setting is
 * shared state, which the fixture puts back after each test.
 */
#include "platform/text/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/text/Rounding.h"

namespace platform {
namespace {

// The first character is the decimal separator and the second the group separator, so the pairs
// mirror each other: "1.234,5" is 1234.5 under kComma.
const NumberConventions kDot{'.', ','};
const NumberConventions kComma{',', '.'};

// The reference reading of plain "C" text, independent of the parser under test.
float reference(const std::string& text) {
    // from_chars consults no locale, so the result does not depend on the separators in force. It
    // takes no leading plus sign or blanks; callers pass bare text such as "1.5e-3".
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, std::errc()) << text;
    return value;
}

class FloatTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saved before a test body can change it and written back in TearDown; otherwise a test
        // that sets comma conventions would alter the defaults for the tests after it.
        saved_ = NumberConventions::device();
        Log::setEcho(false);
    }
    void TearDown() override {
        NumberConventions::setDevice(saved_);
        Log::setEcho(true);
    }

  private:
    NumberConventions saved_;
};

TEST_F(FloatTextTest, FormatsGeneralFormWithSevenSignificantDigits) {
    struct Case {
        float value;
        NumberConventions conventions;
        const char* expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Seven digits are kept and trailing zeros dropped: 0.1f + 0.2f is about 0.30000001, rounds to
    // 0.3000000 and is written as 0.3. An eighth integer digit brings the exponent form, so
    // 9999999 stays plain while 12345678 becomes 1.234568E+07; at the small end 0.0001 stays plain
    // and 0.00001 does not. Negative zero loses its sign, and no group separators are written.
    const Case cases[] = {
        {2.5f, kDot, "2.5"},
        {10.0f, kDot, "10"},
        {0.25f, kDot, "0.25"},
        {0.1f, kDot, "0.1"},
        {0.1f + 0.2f, kDot, "0.3"},
        {1.0f / 3.0f, kDot, "0.3333333"},
        {2.0f / 3.0f, kDot, "0.6666667"},
        {-1.0f, kDot, "-1"},
        {0.0f, kDot, "0"},
        {-0.0f, kDot, "0"},
        {1234567.0f, kDot, "1234567"},
        {9999999.0f, kDot, "9999999"},
        {12345678.0f, kDot, "1.234568E+07"},
        {10000000.0f, kDot, "1E+07"},
        {0.0001f, kDot, "0.0001"},
        {0.00001f, kDot, "1E-05"},
        {-2.5e-7f, kDot, "-2.5E-07"},
        {1.5e-20f, kDot, "1.5E-20"},
        {std::numeric_limits<float>::max(), kDot, "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), kDot, "1.401298E-45"},
        {2.5f, kComma, "2,5"},
        {-0.25f, kComma, "-0,25"},
        {1234567.0f, kComma, "1234567"},
        {12345678.0f, kComma, "1,234568E+07"},
        {std::nanf(""), kDot, "NaN"},
        {inf, kDot, "Infinity"},
        {-inf, kComma, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatFloat(c.value, c.conventions), c.expected)
            << "value " << c.value << " decimal '" << c.conventions.decimalSeparator << "'";
    }
}

TEST_F(FloatTextTest, FormatsIntegersInPlainDecimal) {
    EXPECT_EQ(formatInt(0), "0");
    EXPECT_EQ(formatInt(1234567), "1234567");
    EXPECT_EQ(formatInt(-42), "-42");
    // The magnitude of the smallest long long is one above the largest, so negating it before
    // writing the digits would overflow.
    EXPECT_EQ(formatInt(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

TEST_F(FloatTextTest, ParsesLenientNumberText) {
    struct Case {
        const char* text;
        NumberConventions conventions;
        float expected;
    };
    // Group separators are skipped once the integer part has a digit, with no check for groups of
    // three, so "1,2,3" is 123. Range is judged on the whole value: a 1 with 47 zeros is beyond a
    // float, yet with e-20 it is 1e27. A zero mantissa stays zero even under a huge exponent.
    const Case cases[] = {
        {"2.5", kDot, 2.5f},
        {"  2.5\t", kDot, 2.5f},
        {"0.35\r\n", kDot, 0.35f},
        {"+3", kDot, 3.0f},
        {"-0.25", kDot, -0.25f},
        {"0012", kDot, 12.0f},
        {".5", kDot, 0.5f},
        {"5.", kDot, 5.0f},
        {"1,234.5", kDot, 1234.5f},
        {"1,234", kDot, 1234.0f},
        {"1,2,3", kDot, 123.0f},
        {"1,,000", kDot, 1000.0f},
        {"1,.5", kDot, 1.5f},
        {"1e3", kDot, 1000.0f},
        {"1E+3", kDot, 1000.0f},
        {"2.5e-2", kDot, 0.025f},
        {"-.5e1", kDot, -5.0f},
        {"0.1", kDot, 0.1f},
        {"3.4028235e38", kDot, std::numeric_limits<float>::max()},
        {"1e-45", kDot, std::numeric_limits<float>::denorm_min()},
        {"0e999999999999", kDot, 0.0f},
        {"0.0000000000000000000000000000000000000000000000000000000000001e60", kDot, 0.1f},
        {"100000000000000000000000000000000000000000000000e-20", kDot, 1e27f},
        {"2,5", kComma, 2.5f},
        {" -0,25 ", kComma, -0.25f},
        {"1.234,5", kComma, 1234.5f},
        // Under comma conventions a dot is a group separator, so this is 25.
        {"2.5", kComma, 25.0f},
        {"1,5e2", kComma, 150.0f},
    };
    for (const auto& c : cases) {
        const auto value = parseFloat(c.text, c.conventions);
        ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*value, c.expected) << '"' << c.text << '"';
    }
    EXPECT_FALSE(Log::contains(LogLevel::Warning, "")) << "accepted text must not warn";
}

TEST_F(FloatTextTest, TooSmallMagnitudesReadAsZeroOfTheirSign) {
    // The smallest positive float is about 1.4e-45, and magnitudes below half of it round to zero;
    // 7e-46 sits just under that half. The last exponent does not even fit in 64 bits, yet the
    // text still counts as a number.
    const char* texts[] = {"1e-50", "-1e-50", "7e-46", "0.00001e-41", "-1e-99999999999999999999"};
    for (const char* text : texts) {
        const auto value = parseFloat(text, kDot);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(*value, 0.0f) << text;
        // 0.0f and -0.0f compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(*value), text[0] == '-') << text;
    }
}

TEST_F(FloatTextTest, RefusesJunkAndSaysWhy) {
    struct Case {
        const char* text;
        NumberConventions conventions;
    };
    // A group separator needs a digit before it and may not follow the decimal separator, which
    // rules out ",5" and "1.2,3". Blanks may surround a number but not split it. NaN and Infinity
    // are refused although formatFloat writes them, so non-finite values do not round-trip.
    const Case cases[] = {
        {"", kDot},     {"   ", kDot},      {"abc", kDot},       {"1.2.3", kDot}, {"1e", kDot},
        {"1e+", kDot},  {"e5", kDot},       {"12abc", kDot},     {"1 2", kDot},   {",5", kDot},
        {"-,5", kDot},  {"1.,5", kDot},     {"1.2,3", kDot},     {"+-1", kDot},   {"--1", kDot},
        {"- 1", kDot},  {"+", kDot},        {"-", kDot},         {".", kDot},     {"1e5.5", kDot},
        {"NaN", kDot},  {"Infinity", kDot}, {"-Infinity", kDot}, {"0x10", kDot},  {"1_000", kDot},
        {".5", kComma}, {"1,2,3", kComma},  {"1,5.3", kComma},
    };
    for (const auto& c : cases) {
        Log::clear();
        EXPECT_FALSE(parseFloat(c.text, c.conventions).has_value()) << '"' << c.text << '"';
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "Not a number")) << '"' << c.text << '"';
    }
}

TEST_F(FloatTextTest, RefusesMagnitudesBeyondTheLargestFloat) {
    // 3.4028235e38 still rounds to the largest float, but 3.4028236e38 lies past the halfway point
    // to the next step. 100000e34 is 1e39 although neither part looks extreme.
    const char* texts[] = {"1e39", "-1e39", "3.4028236e38", "100000e34", "1e99999999999999999999"};
    for (const char* text : texts) {
        Log::clear();
        EXPECT_FALSE(parseFloat(text, kDot).has_value()) << text;
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "too large")) << text;
    }
}

TEST_F(FloatTextTest, EmbeddedNulIsNotTheEndOfTheText) {
    // The literal is split because "\034" would be read as a single octal escape. The explicit
    // length of 5 keeps the characters after the NUL, where a plain C string would end at "12".
    const std::string text(
        "12\0"
        "34",
        5);
    EXPECT_FALSE(parseFloat(text, kDot).has_value());
}

// Every value of at most seven significant digits must survive being written
// out and read back, which is what keeps a copied settings string lossless.
TEST_F(FloatTextTest, SevenDigitValuesRoundTrip) {
    // An arbitrary float can need nine digits: 1.0f / 3.0f is written as 0.3333333, which reads
    // back as a neighbouring float. So the values here are built from short decimals instead.
    std::vector<float> values;
    const char* mantissas[] = {"1",        "1.5",      "2.34",     "9.999999", "1.234567",
                               "3.333333", "8.589935", "5.000001", "7.654321", "1.000001"};
    // The range keeps the largest value, 9.999999e37, below the float maximum. 1e-38 is already
    // subnormal, but the spacing there, about 1.4e-45, is still finer than the seventh digit.
    for (int exponent = -38; exponent <= 37; ++exponent) {
        for (const char* mantissa : mantissas) {
            const float value = reference(std::string(mantissa) + "e" + std::to_string(exponent));
            values.push_back(value);
            values.push_back(-value);
        }
    }
    // The grids the sliders store on.
    for (int k = -20000; k <= 20000; ++k) {
        // Steps of 0.001 from -20 to 20, then steps of 0.1 from -2000 to 2000.
        values.push_back(roundToStep(static_cast<float>(k) / 1000.0f, 1000));
        values.push_back(roundToStep(static_cast<float>(k) / 10.0f, 10));
    }
    for (const auto& conventions : {kDot, kComma}) {
        for (float value : values) {
            const std::string text = formatFloat(value, conventions);
            const auto back = parseFloat(text, conventions);
            // ASSERT stops at the first mismatch, so one broken rule does not report tens of
            // thousands of values.
            ASSERT_TRUE(back.has_value()) << text;
            ASSERT_EQ(*back, value) << text;
        }
    }
}

TEST_F(FloatTextTest, SevenDigitTextIsWrittenBackAsTyped) {
    // The strings are compared exactly, so entries must already be in the form formatFloat writes:
    // no trailing zeros, a capital E and a signed exponent.
    const char* texts[] = {"1234.567", "0.001", "-98.76543", "1.234567E+15", "4.2E-12", "100.5"};
    for (const char* text : texts) {
        EXPECT_EQ(formatFloat(*parseFloat(text, kDot), kDot), text);
    }
}

TEST_F(FloatTextTest, ConventionsFromLocaleStringsFallBackToUsableCharacters) {
    struct Case {
        const char* decimalPoint;
        const char* thousandsSeparator;
        NumberConventions expected;
    };
    // An unusable decimal separator falls back to a dot. An unusable group separator, or one equal
    // to the decimal, becomes whichever of dot and comma the decimal does not use: "," with ","
    // gives {',', '.'}.
    const Case cases[] = {
        {".", ",", {'.', ','}},
        {",", ".", {',', '.'}},
        {".", "'", {'.', '\''}},
        {".", "", {'.', ','}},             // the "C" locale names no separator
        {",", "", {',', '.'}},             // ... and the fallback must not collide
        {",", "\u202f", {',', '.'}},       // narrow no-break space: multi-byte
        {",", " ", {',', '.'}},            // a blank would blur the number's ends
        {"\u066b", "\u066c", {'.', ','}},  // multi-byte decimal separator
        {"", "", {'.', ','}},
        {".", ".", {'.', ','}},
        {",", ",", {',', '.'}},
        {"5", ",", {'.', ','}},
        {"-", "e", {'.', ','}},
    };
    for (const auto& c : cases) {
        const auto conventions =
            NumberConventions::fromLocaleStrings(c.decimalPoint, c.thousandsSeparator);
        EXPECT_EQ(conventions, c.expected)
            << '"' << c.decimalPoint << "\" \"" << c.thousandsSeparator << '"';
        EXPECT_TRUE(conventions.usable());
    }
}

TEST_F(FloatTextTest, DeviceConventionsDriveTheDefaults) {
    NumberConventions::setDevice(kComma);
    EXPECT_EQ(NumberConventions::device(), kComma);
    EXPECT_EQ(formatFloat(2.5f), "2,5");
    // An empty optional compares unequal to a float, so this also fails if the text is refused.
    EXPECT_EQ(parseFloat("1.234,5"), 1234.5f);
    EXPECT_FALSE(Log::contains(LogLevel::Warning, "conventions"));
}

TEST_F(FloatTextTest, UnusableDeviceConventionsAreRefused) {
    // A known good pair goes in first, because a refused pair must leave the previous one in
    // force.
    NumberConventions::setDevice(kDot);
    const NumberConventions bad[] = {{'.', '.'}, {'5', ','}, {'.', ' '}, {'e', ','}, {'.', '\0'}};
    for (const auto& conventions : bad) {
        Log::clear();
        NumberConventions::setDevice(conventions);
        EXPECT_EQ(NumberConventions::device(), kDot);
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "Number conventions refused"));
    }
}

}  // namespace
}  // namespace platform

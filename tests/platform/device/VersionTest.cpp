// The version shown to the player must be a plain dotted number, whatever the build passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "platform/device/Version.h"

namespace platform {
namespace {

bool isNumber(std::string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TEST(Version, IsThreeDottedNumbers) {
    const std::string_view version = versionString();
    const std::size_t first = version.find('.');
    const std::size_t second = version.find('.', first == std::string_view::npos ? 0 : first + 1);
    ASSERT_NE(second, std::string_view::npos) << version;
    EXPECT_TRUE(isNumber(version.substr(0, first))) << version;
    EXPECT_TRUE(isNumber(version.substr(first + 1, second - first - 1))) << version;
    EXPECT_TRUE(isNumber(version.substr(second + 1))) << version;
}

}  // namespace
}  // namespace platform

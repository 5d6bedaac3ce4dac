/*
 * Checks the drawn pictures by reading their pixels back, with no stored reference images to
 * compare against. Each test runs on a fresh fixture whose SetUp fills a PictureLibrary through
 * registerArt; the tests then ask for images by the names that the helpers in names:: build. The
 * log is reached through static calls and lies outside the fixture: the first test expects no
 * complaint in it, the last one expects warnings.
 */
#include "art/ArtCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "art/ArtNames.h"
#include "art/IconArt.h"
#include "art/PlaneSkins.h"
#include "platform/core/Log.h"
#include "platform/render/PictureLibrary.h"
#include "shared/PlaneCatalogue.h"

namespace art {
namespace {

using platform::Image;
using platform::Log;
using platform::LogLevel;
using platform::PictureLibrary;
using platform::Rgba8;

// Empty when nothing worse than information was logged.
std::string firstComplaint() {
    // Returns the text rather than a flag, so that a failed EXPECT_EQ against "" prints the
    // message that was logged.
    for (const platform::LogLine& line : Log::lines()) {
        if (line.level != LogLevel::Info) return line.text;
    }
    return "";
}

// Share of pixels whose colour or coverage differs clearly between two
// images of one size.
float differingShare(const Image& a, const Image& b) {
    // Both loops run over the size of a, so b must cover at least the same area. A size of zero
    // would give 0/0, a NaN, which fails the EXPECT_GT that uses this share.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Rgba8 p = a.pixel(x, y);
            const Rgba8 q = b.pixel(x, y);
            const int alpha = std::abs(p.a - q.a);
            // Colour counts only where both pixels have some coverage, since the colour stored
            // under a fully transparent pixel is not seen.
            const int colour = (p.a > 0 && q.a > 0)
                                   ? std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)
                                   : 0;
            // Both limits are exclusive: channel differences of 20, 20 and 20 add up to 60 and
            // still pass as alike, 61 does not.
            if (alpha > 40 || colour > 60) ++differing;
        }
    }
    return static_cast<float>(differing) / static_cast<float>(a.width() * a.height());
}

class ArtCatalogTest : public testing::Test {
  protected:
    void SetUp() override {
        Log::setEcho(false);
        registerArt(library);
    }
    const Image& picture(const std::string& name) {
        const Image* image = library.image(name);
        if (image == nullptr) {
            // ASSERT macros need a function returning void, so a missing name is recorded as a
            // plain failure and the caller goes on with an empty image.
            ADD_FAILURE() << name << " is not registered";
            static const Image none;
            return none;
        }
        return *image;
    }
    PictureLibrary library;
};

TEST_F(ArtCatalogTest, EveryPictureDrawsWithoutComplaint) {
    for (const std::string& name : pictureNames()) {
        const Image& image = picture(name);
        ASSERT_FALSE(image.empty()) << name;
        bool opaque = false;
        bool clear = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // An alpha from 1 to 159 sets neither flag, so a picture drawn evenly at 100 would
                // fail both checks below.
                opaque = opaque || image.pixel(x, y).a >= 160;
                clear = clear || image.pixel(x, y).a == 0;
            }
        }
        EXPECT_TRUE(opaque) << name << " shows nothing clearly";
        // The sky strip is the only picture meant to fill its whole frame.
        if (name != names::skyGradient) {
            EXPECT_TRUE(clear) << name << " fills its whole frame";
        }
    }
    // A rejected shape, a bad paint or a name taken twice all log warnings.
    EXPECT_EQ(firstComplaint(), "");
}

TEST_F(ArtCatalogTest, ScenesFindEveryPlaneIconAndEnemyByItsName) {
    std::vector<std::string> wanted;
    for (const shared::SkinPlace& place : shared::allSkins()) {
        wanted.push_back(names::plane(place.skin().name));
        wanted.push_back(names::plane(place.skin().name, true));
    }
    for (const shared::PlaneEntry& plane : shared::planes()) {
        wanted.push_back(names::powerIcon(plane.name));
    }
    for (const EnemyColour colour : {EnemyColour::Red, EnemyColour::Blue}) {
        wanted.push_back(names::enemy(colour));
        wanted.push_back(names::enemy(colour, true));
    }
    for (const std::string& name : wanted) EXPECT_TRUE(library.has(name)) << name;
}

TEST_F(ArtCatalogTest, EverySkinLooksDifferent) {
    std::vector<std::string> planes;
    for (const shared::SkinPlace& place : shared::allSkins()) {
        planes.push_back(names::plane(place.skin().name));
    }
    planes.push_back(names::enemy(EnemyColour::Red));
    planes.push_back(names::enemy(EnemyColour::Blue));
    for (std::size_t i = 0; i < planes.size(); ++i) {
        // Starting at i + 1 compares a pair once and no picture with itself: three planes give
        // 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < planes.size(); ++j) {
            EXPECT_GT(differingShare(picture(planes[i]), picture(planes[j])), 0.1f)
                << planes[i] << " and " << planes[j];
        }
    }
}

TEST_F(ArtCatalogTest, FlippedPlanesAreMirroredTopToBottom) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const shared::SkinPlace& place : shared::allSkins()) {
        pairs.emplace_back(names::plane(place.skin().name), names::plane(place.skin().name, true));
    }
    for (const EnemyColour colour : {EnemyColour::Red, EnemyColour::Blue}) {
        pairs.emplace_back(names::enemy(colour), names::enemy(colour, true));
    }
    for (const auto& [upright, flippedName] : pairs) {
        const Image& a = picture(upright);
        const Image& b = picture(flippedName);
        // The sizes must match before the loops, because b is indexed with coordinates taken from
        // a.
        ASSERT_EQ(a.width(), b.width());
        ASSERT_EQ(a.height(), b.height());
        int worst = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                // Row y is held against row height - 1 - y, so in a picture 64 high row 0 meets
                // row 63. Only alpha is compared, which leaves the colours of a flipped plane free
                // to differ.
                worst =
                    std::max(worst, std::abs(a.pixel(x, y).a - b.pixel(x, a.height() - 1 - y).a));
            }
        }
        EXPECT_LE(worst, 3) << flippedName;
    }
}

TEST_F(ArtCatalogTest, UnknownNamesFallBackWithAWarning) {
    // Comparing addresses demands the very same style object, not merely an equal one.
    EXPECT_EQ(&planeStyle("no such skin"), &planeStyle("boost"));
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "no such skin"));
    EXPECT_FALSE(drawPowerIcon("no such plane").shapes().empty());
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "no such plane"));
}

}  // namespace
}  // namespace art

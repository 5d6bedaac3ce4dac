// The settings string: its exact order and form, a copy that reads back
// unchanged into the store and the slider groups, and pasted text that is not
// a whole settings string, which changes nothing and says why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creative/CreativeGroups.h"
#include "creative/copysettingsbutton.h"
#include "creative/loadsetting.h"
#include "platform/device/Clipboard.h"
#include "platform/text/FloatText.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::addGroup;

namespace {

// The stored format, spelled out here rather than taken from the code.
const char* const kFieldOrder[] = {
    "Maxaccmin",
    "Maxacc",
    "Maxaccmax",
    "Termvelmin",
    "Termvel",
    "Termvelmax",
    "Gravitymin",
    "Gravity",
    "Gravitymax",
    "PlaneMaxaccmin",
    "PlaneMaxaccrangemin",
    "PlaneMaxaccrangemax",
    "PlaneMaxaccmax",
    "PlaneTermVelmin",
    "PlaneTermVelrangemin",
    "PlaneTermVelrangemax",
    "PlaneTermVelmax",
    "PlaneGravitymin",
    "PlaneGravityrangemin",
    "PlaneGravityrangemax",
    "PlaneGravitymax",
    "MissileMaxaccmin",
    "MissileMaxacc",
    "MissileMaxaccmax",
    "MissileTermvelmin",
    "MissileTermvel",
    "MissileTermvelmax",
    "MissileGravitymin",
    "MissileGravity",
    "MissileGravitymax",
};

// A set-up the sliders could have made: every value on its group's grid and
// inside its bounds.
const float kSetUp[] = {
    0.0f,  22.5f,  60.0f,         // Maxacc
    1.0f,  11.0f,  40.0f,         // Termvel
    -2.0f, 6.125f, 30.0f,         // Gravity
    0.0f,  2.5f,   3.5f,  10.0f,  // PlaneMaxacc
    1.0f,  10.0f,  11.0f, 30.0f,  // PlaneTermVel
    0.0f,  0.02f,  0.04f, 1.0f,   // PlaneGravity
    0.0f,  5.0f,   20.0f,         // MissileMaxacc
    1.0f,  9.5f,   30.0f,         // MissileTermvel
    0.0f,  1.0f,   10.0f,         // MissileGravity
};

std::string joined(const std::vector<std::string>& fields) {
    std::string out;
    for (const std::string& f : fields) out += (out.empty() ? "" : ",") + f;
    return out;
}

std::vector<std::string> setUpFields() {
    std::vector<std::string> fields;
    for (float v : kSetUp) fields.push_back(formatFloat(v, {'.', ','}));
    return fields;
}

struct Creative {
    testing_support::TestWorld world;
    creative::Maxacc& maxacc = addGroup<creative::Maxacc>(world.scene());
    creative::Termvel& termvel = addGroup<creative::Termvel>(world.scene());
    creative::Gravity& gravity = addGroup<creative::Gravity>(world.scene());
    creative::PlaneMaxacc& planeMaxacc = addGroup<creative::PlaneMaxacc>(world.scene());
    creative::PlaneTermvel& planeTermvel = addGroup<creative::PlaneTermvel>(world.scene());
    creative::PlaneGravity& planeGravity = addGroup<creative::PlaneGravity>(world.scene());
    creative::MissileMaxacc& missileMaxacc = addGroup<creative::MissileMaxacc>(world.scene());
    creative::MissileTermvel& missileTermvel = addGroup<creative::MissileTermvel>(world.scene());
    creative::MissileGravity& missileGravity = addGroup<creative::MissileGravity>(world.scene());
    creative::loadsetting& import =
        world.scene().createObject("Settings").addComponent<creative::loadsetting>();
    creative::copysettingsbutton& copy =
        world.scene().createObject("Copy").addComponent<creative::copysettingsbutton>();

    Creative() {
        import.maxacc = maxacc.gameObject();
        import.termvel = termvel.gameObject();
        import.gravity = gravity.gameObject();
        import.planemaxacc = planeMaxacc.gameObject();
        import.planetermvel = planeTermvel.gameObject();
        import.planegravity = planeGravity.gameObject();
        import.missilemaxacc = missileMaxacc.gameObject();
        import.missiletermvel = missileTermvel.gameObject();
        import.missilegravity = missileGravity.gameObject();
        store(kSetUp);
        world.frames(1);
    }
    void store(const float (&values)[30]) {
        for (int i = 0; i < 30; ++i) world.engine.prefs().setFloat(kFieldOrder[i], values[i]);
    }
    std::vector<float> stored() {
        std::vector<float> out;
        for (const char* key : kFieldOrder) out.push_back(world.engine.prefs().getFloat(key));
        return out;
    }
};

}  // namespace

TEST(SettingsString, CopyPutsTheThirtyValuesInTheirFixedOrderOnTheClipboard) {
    Creative c;
    float distinct[30];
    for (int i = 0; i < 30; ++i) distinct[i] = static_cast<float>(i) + 0.25f;
    c.store(distinct);
    setClipboardText("something else");
    c.copy.copysettings();
    std::vector<std::string> expected;
    for (int i = 0; i < 30; ++i) expected.push_back(std::to_string(i) + ".25");
    EXPECT_EQ(clipboardText(), joined(expected));
}

TEST(SettingsString, ACopiedSetUpReadsBackUnchangedIntoStoreAndSliders) {
    Creative c;
    c.copy.copysettings();
    const std::string copied = clipboardText();
    EXPECT_EQ(copied, joined(setUpFields()));
    float other[30] = {};
    c.store(other);
    c.import.entersetting(copied);
    const std::vector<float> expected(std::begin(kSetUp), std::end(kSetUp));
    EXPECT_EQ(c.stored(), expected);
    // Every group was loaded, so the next frames store the same values again.
    EXPECT_EQ(c.gravity.slider->value(), 6.125f);
    EXPECT_EQ(c.planeTermvel.maxslider->value(), 11.0f);
    EXPECT_EQ(c.missileGravity.maxfield->text, "10");
    c.world.frames(2);
    EXPECT_EQ(c.stored(), expected);
}

TEST(SettingsString, BlanksAroundNumbersAndFieldsAfterTheThirtiethAreAccepted) {
    for (const char* extra : {"", ",99", ",99,abc"}) {
        Creative c;
        float other[30] = {};
        c.store(other);
        std::vector<std::string> fields = setUpFields();
        for (std::string& f : fields) f = " " + f + "\t";
        c.import.entersetting(joined(fields) + extra);
        EXPECT_EQ(c.stored(), std::vector<float>(std::begin(kSetUp), std::end(kSetUp))) << extra;
    }
}

TEST(SettingsString, TextThatIsNotAWholeSettingsStringChangesNothing) {
    const auto withField = [](int index, const std::string& text) {
        std::vector<std::string> fields = setUpFields();
        fields[index] = text;
        return joined(fields);
    };
    std::vector<std::string> short29 = setUpFields();
    short29.pop_back();
    struct Case {
        std::string text;
        bool warns;
    };
    const Case cases[] = {
        {"", false},
        {"5", true},
        {"hello world", true},
        {joined(short29), true},
        {joined(short29) + ",", true},
        {withField(4, "1x"), true},
        {withField(2, ""), true},
        {withField(29, "NaN"), true},
        {withField(29, "1e60"), true},
        {withField(0, "1;2"), true},
        {joined(setUpFields()) + std::string(1000, ' '), true},
    };
    for (const Case& k : cases) {
        Creative c;
        float other[30];
        for (int i = 0; i < 30; ++i) other[i] = 0.5f * static_cast<float>(i);
        c.store(other);
        const std::vector<float> before = c.stored();
        const float termvelSlider = c.termvel.slider->value();
        Log::clear();
        c.import.entersetting(k.text);
        EXPECT_EQ(c.stored(), before) << k.text;
        EXPECT_EQ(c.termvel.slider->value(), termvelSlider) << k.text;
        EXPECT_EQ(Log::contains(LogLevel::Warning, "Settings string refused"), k.warns) << k.text;
    }
}

TEST(SettingsString, ACommaDecimalDeviceStillCopiesAStringThatReadsBack) {
    const NumberConventions device = NumberConventions::device();
    NumberConventions::setDevice({',', '.'});
    {
        Creative c;
        c.copy.copysettings();
        EXPECT_EQ(clipboardText(), joined(setUpFields()));
        float other[30] = {};
        c.store(other);
        c.import.entersetting(clipboardText());
        EXPECT_EQ(c.stored(), std::vector<float>(std::begin(kSetUp), std::end(kSetUp)));
    }
    NumberConventions::setDevice(device);
}

// The settings string: its exact order and form, a copy that reads back
// unchanged into the store and the slider groups, and pasted text that breaks
// off, which is imported up to the field that stopped it.
#include <gtest/gtest.h>

#include <algorithm>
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

// A comma is put in front of a field once out holds some text, so the first field must not be
// empty. An empty field further on is kept: "1", "" and "2" become "1,,2".
std::string joined(const std::vector<std::string>& fields) {
    std::string out;
    for (const std::string& f : fields) out += (out.empty() ? "" : ",") + f;
    return out;
}

// The number form is passed in explicitly, so the expected text keeps its decimal point even while
// a test switches the device to decimal commas.
std::vector<std::string> setUpFields() {
    std::vector<std::string> fields;
    for (float v : kSetUp) fields.push_back(formatFloat(v, {'.', ','}));
    return fields;
}

// A world with the nine groups, the importer and the copy button, wired together and already
// started from kSetUp. Members are initialised in the order they are declared, so world has to
// stay first: the references below are made from its scene.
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
        // The values must be in the store before the first frame, because the sliders take their
        // starting positions from there. OnlyTheGroupsReadWholeAreLoaded depends on this when it
        // finds Termvel at 11 without having loaded it.
        store(kSetUp);
        world.frames(1);
    }
    // Taking the array by reference to exactly 30 floats makes a shorter or longer one a compile
    // error. This writes to the store alone and leaves the sliders where they are, so a frame run
    // straight afterwards would put the slider values back over it.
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
    // Thirty different values reveal two swapped fields, and quarters are exact in binary, so they
    // print as 0.25, 1.25 and so on up to 29.25. The sliders still stand at kSetUp, which means
    // the copied text has to come from the store.
    for (int i = 0; i < 30; ++i) distinct[i] = static_cast<float>(i) + 0.25f;
    c.store(distinct);
    // Text left from an earlier copy could otherwise let the check pass without anything being
    // copied.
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
    // Zeroing the store first means that the values of kSetUp can return only through the import.
    float other[30] = {};
    c.store(other);
    c.import.entersetting(copied);
    const std::vector<float> expected(std::begin(kSetUp), std::end(kSetUp));
    EXPECT_EQ(c.stored(), expected);
    // Every group was loaded, so the next frames store the same values again.
    EXPECT_EQ(c.gravity.slider->value(), 6.125f);
    EXPECT_EQ(c.planeTermvel.maxslider->value(), 11.0f);
    EXPECT_EQ(c.missileGravity.maxfield->text, "10");
    // These frames write the slider positions back, rounded to the grid of their group. The values
    // in kSetUp already lie on it, as 6.125 does on the thousandths of Gravity, so nothing may
    // shift.
    c.world.frames(2);
    EXPECT_EQ(c.stored(), expected);
}

TEST(SettingsString, BlanksAroundNumbersAndFieldsAfterTheThirtiethAreAccepted) {
    // The last suffix puts a word in field 32. It must do no harm, since reading is complete after
    // field 30.
    for (const char* extra : {"", ",99", ",99,abc"}) {
        Creative c;
        float other[30] = {};
        c.store(other);
        std::vector<std::string> fields = setUpFields();
        // Field 2, for instance, becomes a blank, 22.5 and a tab, so the separating commas have
        // white space on both sides.
        for (std::string& f : fields) f = " " + f + "\t";
        c.import.entersetting(joined(fields) + extra);
        EXPECT_EQ(c.stored(), std::vector<float>(std::begin(kSetUp), std::end(kSetUp))) << extra;
    }
}

TEST(SettingsString, TextWithoutACommaChangesNothing) {
    // A lone "5" is a valid number, yet without a comma it does not count as a settings string. It
    // is passed over without the warning that a broken string gets.
    for (const char* text : {"", "5", "hello world"}) {
        Creative c;
        float other[30];
        for (int i = 0; i < 30; ++i) other[i] = 0.5f * static_cast<float>(i);
        c.store(other);
        const std::vector<float> before = c.stored();
        // Cleared so that a warning logged before the import cannot be mistaken for one of its
        // own.
        Log::clear();
        c.import.entersetting(text);
        EXPECT_EQ(c.stored(), before) << text;
        EXPECT_FALSE(Log::contains(LogLevel::Warning, "Settings string")) << text;
    }
}

// A string that breaks off keeps every field before the break and none after,
// and the log names the field it stopped at.
TEST(SettingsString, AStringThatBreaksOffImportsTheFieldsBeforeTheBreak) {
    // The index counts from zero, while the log counts fields from one.
    const auto withField = [](int index, const std::string& text) {
        std::vector<std::string> fields = setUpFields();
        fields[index] = text;
        return joined(fields);
    };
    std::vector<std::string> short29 = setUpFields();
    short29.pop_back();
    struct Case {
        std::string text;
        // The number of fields taken over, which is also the zero-based index of the field that
        // stopped the import.
        int imported;
    };
    // Leaving out the last field and leaving it empty after a comma both stop at field 30. NaN and
    // Infinity are refused, and so is 1e60, which is beyond the largest float of about 3.4e38. A
    // lone comma means an empty first field, so nothing is imported.
    const Case cases[] = {
        {joined(short29), 29},       {joined(short29) + ",", 29}, {withField(4, "1x"), 4},
        {withField(2, ""), 2},       {withField(29, "NaN"), 29},  {withField(29, "Infinity"), 29},
        {withField(29, "1e60"), 29}, {withField(0, "1;2"), 0},    {",", 0},
    };
    for (const Case& k : cases) {
        Creative c;
        float other[30];
        for (int i = 0; i < 30; ++i) other[i] = 0.5f * static_cast<float>(i);
        c.store(other);
        Log::clear();
        c.import.entersetting(k.text);
        std::vector<float> expected(std::begin(other), std::end(other));
        // Builds the mixed result: with 4 imported, fields 1 to 4 come from kSetUp and the other
        // 26 keep what the store held before.
        std::copy(std::begin(kSetUp), std::begin(kSetUp) + k.imported, expected.begin());
        EXPECT_EQ(c.stored(), expected) << k.text;
        // For "1x" at index 4 the log must say field 5 (Termvel). No case imports more than 29
        // fields, so the lookup in kFieldOrder stays inside the table.
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "Settings string stopped at field " +
                                                         std::to_string(k.imported + 1) + " (" +
                                                         kFieldOrder[k.imported] + ")"))
            << k.text;
    }
}

TEST(SettingsString, OnlyTheGroupsReadWholeAreLoaded) {
    // A letter in field 5: the Maxacc group is loaded, Termvel keeps its sliders
    // but its lower bound is the imported one.
    {
        Creative c;
        std::vector<std::string> fields = setUpFields();
        fields[1] = "30";
        // Index 3 is Termvelmin and is read before the break at index 4. It therefore reaches the
        // store although its group is not loaded.
        fields[3] = "2";
        fields[4] = "1x";
        c.import.entersetting(joined(fields));
        EXPECT_EQ(c.maxacc.slider->value(), 30.0f);
        EXPECT_EQ(c.termvel.slider->value(), 11.0f);
        EXPECT_EQ(c.world.engine.prefs().getFloat("Termvelmin"), 2.0f);
    }
    // Twenty-nine numbers: fields 28 and 29 are stored, but the missile gravity
    // group is not loaded, so its slider stores its old position on the next frame.
    {
        Creative c;
        std::vector<std::string> fields = setUpFields();
        // Index 25 is MissileTermvel, in the last group that is still complete. Its slider must
        // move to 12, which shows that loading goes right up to the group that is cut short.
        fields[25] = "12";
        fields[27] = "0.5";
        fields[28] = "7";
        fields.pop_back();
        c.import.entersetting(joined(fields));
        EXPECT_EQ(c.world.engine.prefs().getFloat("MissileGravitymin"), 0.5f);
        EXPECT_EQ(c.world.engine.prefs().getFloat("MissileGravity"), 7.0f);
        EXPECT_EQ(c.missileTermvel.slider->value(), 12.0f);
        // The slider still stands at 1, which also lies above the imported lower bound of 0.5. The
        // frame therefore stores 1 over the imported 7.
        c.world.frames(1);
        EXPECT_EQ(c.world.engine.prefs().getFloat("MissileGravity"), 1.0f);
    }
}

TEST(SettingsString, HugeFiniteValuesAreStoredAsGivenAndLongTextIsRead) {
    Creative c;
    // 1e38 still fits in a float. Lower and upper bounds come out equal here, so the import must
    // not insist on their order. No frame is run, because the check concerns what the import
    // itself stores.
    std::vector<std::string> fields(30, "1e38");
    // The blanks belong to the thirtieth field and have to be skipped as white space; the word
    // after them is field 31 and is not needed.
    c.import.entersetting(joined(fields) + std::string(100000, ' ') + ",abc");
    EXPECT_EQ(c.stored(), std::vector<float>(30, 1e38f));
}

TEST(SettingsString, ACommaDecimalDeviceStillCopiesAStringThatReadsBack) {
    // The convention is set through a static call and outlives this test, so it is saved here and
    // put back at the end. The checks in between are EXPECT rather than ASSERT, which would return
    // before the restore.
    const NumberConventions device = NumberConventions::device();
    // With a decimal comma in the copied text, 22.5 would become "22,5" and be read back as two
    // fields.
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

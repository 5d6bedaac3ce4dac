// The creative slider groups against a real engine: values stored on their
// grid every frame, typed bounds accepted only strictly inside the other
// bound, labels that follow the store (all but Maxacc), range ends that push
// each other along, resets, the mode look, and the first-visit defaults.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "creative/CreativeGroups.h"
#include "creative/CreativeModeInitiation.h"
#include "platform/ui/UiImage.h"
#include "support/TestWorld.h"

using namespace platform;
using creative::RangeSlider;
using creative::SingleValueSlider;
using creative::SliderGroup;
using testing_support::kMembers;
using testing_support::Member;
using AddGroup = testing_support::AddGroup;

namespace {

// One group in a world of its own, with its bounds stored before it starts.
struct GroupWorld {
    testing_support::TestWorld world;
    SliderGroup* group = nullptr;
    std::string stem;

    // The group has to be created first because its stem supplies the key names. No frame is run
    // here, so a test can still store values or set members before the group starts.
    GroupWorld(AddGroup add, float min, float max) {
        group = &add(world.scene());
        stem = std::string(group->stem());
        prefs().setFloat(stem + "min", min);
        prefs().setFloat(stem + "max", max);
    }
    PreferenceStore& prefs() { return world.engine.prefs(); }
    // An empty suffix reads the single value itself, since its key is the bare stem; "min", "max",
    // "rangemin" and "rangemax" read the others.
    float stored(const std::string& suffix) { return prefs().getFloat(stem + suffix); }
    // A cast to a reference throws std::bad_cast when the group is of the other kind, so a wrong
    // call ends the test instead of reading through a bad pointer.
    SingleValueSlider& single() { return dynamic_cast<SingleValueSlider&>(*group); }
    RangeSlider& range() { return dynamic_cast<RangeSlider&>(*group); }
};

}  // namespace

TEST(SliderGroups, EachMemberWritesItsOwnKeys) {
    for (const Member& m : kMembers) {
        testing_support::TestWorld world;
        SliderGroup& group = m.add(world.scene());
        // The keys below are built from the table's stem, so going on with a different one would
        // only produce misleading failures.
        ASSERT_EQ(group.stem(), m.stem);
        // The defaults 1, 3, 5, 7 and 9 all differ, so a value written under the wrong key is
        // noticed.
        group.mindefault = 1.0f;
        group.maxdefault = 9.0f;
        if (m.range) {
            auto& range = dynamic_cast<RangeSlider&>(group);
            range.rangemindefault = 3.0f;
            range.rangemaxdefault = 7.0f;
        } else {
            dynamic_cast<SingleValueSlider&>(group).valuedefault = 5.0f;
        }
        // No frame has run and none follows, so the reset itself must fill both the store and the
        // text fields.
        group.resetstats();
        const std::string stem = m.stem;
        PreferenceStore& store = world.engine.prefs();
        EXPECT_EQ(store.getFloat(stem + "min"), 1.0f) << stem;
        EXPECT_EQ(store.getFloat(stem + "max"), 9.0f) << stem;
        if (m.range) {
            EXPECT_EQ(store.getFloat(stem + "rangemin"), 3.0f) << stem;
            EXPECT_EQ(store.getFloat(stem + "rangemax"), 7.0f) << stem;
            EXPECT_FALSE(store.hasKey(stem)) << stem << ": a range has no single value";
        } else {
            EXPECT_EQ(store.getFloat(stem), 5.0f) << stem;
        }
        EXPECT_EQ(group.minfield->text, "1") << stem;
        EXPECT_EQ(group.maxfield->text, "9") << stem;
    }
}

TEST(SliderGroups, TheValueIsStoredOnTheGridEveryFrameWhileTheSliderKeepsItsOwn) {
    struct Case {
        AddGroup add;
        float slider;
        float stored;
    };
    // Single values are rounded to tenths, those of the two gravity groups to thousandths: 1.23456
    // becomes 1.235, and 0.0004 is 0.4 of a step and drops to 0. A value halfway between two steps
    // goes to the even one, so 2.5 tenths become 0.2 but 3.5 tenths become 0.4.
    const Case cases[] = {
        {&testing_support::addAnyGroup<creative::Maxacc>, 2.34f, 2.3f},
        // 0.25 * 10 is exactly 2.5 and 0.35f * 10 exactly 3.5: halves go to even.
        {&testing_support::addAnyGroup<creative::Maxacc>, 0.25f, 0.2f},
        {&testing_support::addAnyGroup<creative::Termvel>, 0.35f, 0.4f},
        {&testing_support::addAnyGroup<creative::MissileTermvel>, 7.77f, 7.8f},
        {&testing_support::addAnyGroup<creative::Gravity>, 1.23456f, 1.235f},
        {&testing_support::addAnyGroup<creative::MissileGravity>, 0.0004f, 0.0f},
    };
    for (const Case& c : cases) {
        GroupWorld w(c.add, 0.0f, 100.0f);
        // The group must have started before its slider is moved, because starting sets the slider
        // from the store.
        w.world.frames(1);
        w.single().slider->setValue(c.slider);
        w.world.frames(1);
        EXPECT_EQ(w.stored(""), c.stored) << w.stem << " " << c.slider;
        // Rounding applies to the stored copy alone; the slider stays at 2.34 while the store
        // holds 2.3.
        EXPECT_EQ(w.single().slider->value(), c.slider) << w.stem;
        // Unmoved, it is stored again: the slider, not the store, is the truth.
        w.prefs().setFloat(w.stem, 99.0f);
        // The 99 just written is replaced although nobody touched the slider, so a direct write to
        // the store does not last unless load follows it.
        w.world.frames(1);
        EXPECT_EQ(w.stored(""), c.stored) << w.stem;
    }
}

TEST(SliderGroups, ARangeEndIsStoredOnTheGridToo) {
    GroupWorld w(&testing_support::addAnyGroup<creative::PlaneGravity>, 0.0f, 1.0f);
    w.world.frames(1);
    // Both ends are moved before the next frame and stay in order, so neither pushes the other and
    // only the rounding is seen: 12.34 thousandths give 0.012 and 567.8 give 0.568.
    w.range().minslider->setValue(0.01234f);
    w.range().maxslider->setValue(0.5678f);
    w.world.frames(1);
    EXPECT_EQ(w.stored("rangemin"), 0.012f);
    EXPECT_EQ(w.stored("rangemax"), 0.568f);
}

TEST(SliderGroups, ATypedBoundIsKeptOnlyStrictlyInsideTheOtherBound) {
    struct Case {
        bool lower;
        const char* typed;
        float min;
        float max;
        const char* field;  // nullptr: the field keeps the typed text
    };
    // There are two ways to be turned down. A number on or beyond the other bound, such as a lower
    // bound of 10 under an upper one of 10, puts the stored bound back into the field. Text that
    // gives no usable number, such as "abc", nothing or NaN, changes neither the bound nor the
    // field.
    const Case cases[] = {
        {true, "3", 3.0f, 10.0f, nullptr},    {true, " -2.5 ", -2.5f, 10.0f, nullptr},
        {true, "10", 0.0f, 10.0f, "0"},       {true, "12", 0.0f, 10.0f, "0"},
        {true, "abc", 0.0f, 10.0f, nullptr},  {true, "", 0.0f, 10.0f, nullptr},
        {false, "20", 0.0f, 20.0f, nullptr},  {false, "1e1", 0.0f, 10.0f, nullptr},
        {false, "0", 0.0f, 10.0f, "10"},      {false, "-1", 0.0f, 10.0f, "10"},
        {false, "NaN", 0.0f, 10.0f, nullptr},
    };
    // One single group and one range group, Maxacc and PlaneTermVel, to cover both kinds.
    for (const Member& m : {kMembers[0], kMembers[7]}) {
        for (const Case& c : cases) {
            GroupWorld w(m.add, 0.0f, 10.0f);
            w.world.frames(1);
            InputField& field = c.lower ? *w.group->minfield : *w.group->maxfield;
            // The handler receives the text as an argument, so the field has to be filled by hand,
            // as typing would do. Otherwise the check on what it keeps would have nothing to look
            // at.
            field.text = c.typed;
            if (c.lower) {
                w.group->changemin(c.typed);
            } else {
                w.group->changemax(c.typed);
            }
            const std::string what = w.stem + (c.lower ? " min " : " max ") + c.typed;
            EXPECT_EQ(w.stored("min"), c.min) << what;
            EXPECT_EQ(w.stored("max"), c.max) << what;
            EXPECT_EQ(field.text, c.field ? c.field : c.typed) << what;
        }
    }
}

TEST(SliderGroups, BoundLabelsFollowTheStoreExceptMaxaccs) {
    for (const Member& m : kMembers) {
        GroupWorld w(m.add, 0.0f, 10.0f);
        w.world.frames(1);
        // After the first frame the labels are right for all groups, Maxacc included; the
        // difference appears only when the bounds change afterwards.
        EXPECT_EQ(w.group->minval->text, "0") << m.stem;
        EXPECT_EQ(w.group->maxval->text, "10") << m.stem;
        // The upper bound changes through the handler and the lower one directly in the store.
        // Neither way, nor the load that follows, may refresh the labels of Maxacc.
        w.group->changemax("12.5");
        w.prefs().setFloat(w.stem + "min", -1.0f);
        w.group->load();
        w.world.frames(1);
        EXPECT_EQ(w.group->maxval->text, m.labelsEveryFrame ? "12.5" : "10") << m.stem;
        EXPECT_EQ(w.group->minval->text, m.labelsEveryFrame ? "-1" : "0") << m.stem;
    }
}

TEST(SliderGroups, LoadShowsTheStoredValuesOnSlidersAndFields) {
    GroupWorld single(&testing_support::addAnyGroup<creative::Termvel>, 0.0f, 10.0f);
    single.world.frames(1);
    single.prefs().setFloat("Termvelmin", 2.0f);
    single.prefs().setFloat("Termvelmax", 30.0f);
    // 25 lies above the old upper bound of 10, so the slider can show it only if the new bounds
    // are applied as well. No frame follows, which leaves the whole work to load.
    single.prefs().setFloat("Termvel", 25.0f);
    single.group->load();
    EXPECT_EQ(single.single().slider->minValue(), 2.0f);
    EXPECT_EQ(single.single().slider->maxValue(), 30.0f);
    EXPECT_EQ(single.single().slider->value(), 25.0f);
    EXPECT_EQ(single.group->minfield->text, "2");
    EXPECT_EQ(single.group->maxfield->text, "30");

    GroupWorld range(&testing_support::addAnyGroup<creative::PlaneTermvel>, 0.0f, 10.0f);
    range.world.frames(1);
    range.prefs().setFloat("PlaneTermVelmax", 40.0f);
    // Both ends lie outside the old bounds of 0 to 10, so they too depend on the new upper bound
    // of 40. The lower bound is left at 0.
    range.prefs().setFloat("PlaneTermVelrangemin", 12.0f);
    range.prefs().setFloat("PlaneTermVelrangemax", 35.0f);
    range.group->load();
    EXPECT_EQ(range.range().minslider->value(), 12.0f);
    EXPECT_EQ(range.range().maxslider->value(), 35.0f);
    EXPECT_EQ(range.range().maxslider->maxValue(), 40.0f);
    EXPECT_EQ(range.group->maxfield->text, "40");
}

TEST(SliderGroups, NewBoundsMoveTheValueInsideAndTheNextFrameStoresIt) {
    GroupWorld w(&testing_support::addAnyGroup<creative::Termvel>, 1.0f, 40.0f);
    // Stored before the first frame, so that the slider starts at 11, well inside 1 to 40.
    w.prefs().setFloat("Termvel", 11.0f);
    w.world.frames(1);
    // The new upper bound leaves 11 outside. The slider has to come down to 5, and the next frame
    // then stores that position.
    w.group->changemax("5");
    w.world.frames(1);
    EXPECT_EQ(w.single().slider->maxValue(), 5.0f);
    EXPECT_EQ(w.stored(""), 5.0f);
}

TEST(SliderGroups, ARangeEndDraggedPastTheOtherPushesItAlong) {
    struct Case {
        bool lowerEnd;
        float to;
        // How many frames the ends are given to settle; dragging the upper end down is allowed one
        // more than dragging the lower end up.
        int frames;
        float rangemin;
        float rangemax;
    };
    // From the range 2..4 in the bounds 0..10.
    for (const Case& c : {Case{true, 6.0f, 2, 4.0f, 6.0f}, Case{false, 1.0f, 3, 1.0f, 2.0f}}) {
        GroupWorld w(&testing_support::addAnyGroup<creative::PlaneMaxacc>, 0.0f, 10.0f);
        w.prefs().setFloat("PlaneMaxaccrangemin", 2.0f);
        w.prefs().setFloat("PlaneMaxaccrangemax", 4.0f);
        w.world.frames(1);
        (c.lowerEnd ? w.range().minslider : w.range().maxslider)->setValue(c.to);
        w.world.frames(c.frames);
        EXPECT_EQ(w.stored("rangemin"), c.rangemin) << c.lowerEnd;
        EXPECT_EQ(w.stored("rangemax"), c.rangemax) << c.lowerEnd;
        // And it stays there.
        w.world.frames(3);
        EXPECT_EQ(w.stored("rangemin"), c.rangemin) << c.lowerEnd;
        EXPECT_EQ(w.stored("rangemax"), c.rangemax) << c.lowerEnd;
    }
}

TEST(SliderGroups, ResetRestoresTheRangeEndsNotTheirClampedPlaces) {
    GroupWorld w(&testing_support::addAnyGroup<creative::PlaneMaxacc>, 0.0f, 10.0f);
    RangeSlider& r = w.range();
    r.mindefault = 0.0f;
    r.maxdefault = 10.0f;
    r.rangemindefault = 2.5f;
    r.rangemaxdefault = 3.5f;
    // Resetting before the first frame puts the defaults into the store, so the group starts with
    // the range 2.5 to 3.5 in the bounds 0 to 10.
    r.resetstats();
    w.world.frames(1);
    // Raising the lower bound to 5 leaves both range ends below it, so they are forced up. The 8
    // is then accepted because it is above 5.
    r.changemin("5");
    r.changemax("8");
    w.world.frames(2);
    // Makes sure that the lower end really was moved to 5. Without that, finding 2.5 later would
    // say nothing about the reset.
    ASSERT_EQ(w.stored("rangemin"), 5.0f);
    r.resetstats();
    // The frames write the slider positions back to the store. A slider still at its clamped place
    // would undo the reset here.
    w.world.frames(2);
    EXPECT_EQ(w.stored("min"), 0.0f);
    EXPECT_EQ(w.stored("max"), 10.0f);
    EXPECT_EQ(w.stored("rangemin"), 2.5f);
    EXPECT_EQ(w.stored("rangemax"), 3.5f);
    EXPECT_EQ(r.minslider->value(), 2.5f);
    EXPECT_EQ(r.maxslider->value(), 3.5f);
}

TEST(SliderGroups, TheModeColoursTheSelectedEndsButtonAndKnob) {
    // Expects an image on the object it is given; addGroup adds one to both buttons and both
    // knobs.
    const auto colour = [](const GameObject& o) { return o.getComponent<UiImage>()->color; };
    for (bool startAtMin : {true, false}) {
        GroupWorld w(&testing_support::addAnyGroup<creative::PlaneGravity>, 0.0f, 1.0f);
        RangeSlider& r = w.range();
        // Set before the first frame, which has to take the choice over and colour the widgets to
        // match.
        r.atmin = startAtMin;
        w.world.frames(1);
        // Creation shows the scene's choice without changing it.
        EXPECT_EQ(r.atmin, startAtMin);
        // The first pass checks the look straight after the start, without calling changemode. The
        // second switches to the other end, so starting from true the passes check true and then
        // false.
        for (bool min : {startAtMin, !startAtMin}) {
            if (min != startAtMin) r.changemode(min);
            EXPECT_EQ(r.atmin, min);
            const Color lower = min ? r.selected : r.normal;
            const Color upper = min ? r.normal : r.selected;
            EXPECT_EQ(colour(r.minbutton->gameObject()), lower) << min;
            EXPECT_EQ(colour(*r.minknob), lower) << min;
            EXPECT_EQ(colour(r.maxbutton->gameObject()), upper) << min;
            EXPECT_EQ(colour(*r.maxknob), upper) << min;
        }
    }
}

TEST(CreativeModeInitiation, WritesTheDefaultsOnTheFirstVisitOnly) {
    // A run with 0 leaves the init key unset and stands for the first visit; a run with 1 stands
    // for a later one.
    for (float init : {0.0f, 1.0f}) {
        testing_support::TestWorld world;
        Scene& scene = world.scene();
        auto& initiation = scene.createObject("CreativeModeInitiation")
                               .addComponent<creative::CreativeModeInitiation>();
        // The pointers follow the row order of kMembers, so index i links a row to its member:
        // MMaxacc at index 3 receives the MissileMaxacc group.
        Ref<GameObject>* refs[] = {&initiation.Maxacc,  &initiation.Termvel,  &initiation.Gravity,
                                   &initiation.MMaxacc, &initiation.MTermvel, &initiation.MGravity,
                                   &initiation.PMaxacc, &initiation.PTermVel, &initiation.PGravity};
        PreferenceStore& store = world.engine.prefs();
        for (std::size_t i = 0; i < std::size(kMembers); ++i) {
            SliderGroup& group = kMembers[i].add(scene);
            group.mindefault = 1.0f;
            // The upper defaults run from 9 to 17, one value per group, so a group that received
            // another one's default would be noticed.
            group.maxdefault = 9.0f + static_cast<float>(i);
            *refs[i] = group.gameObject();
            // A marker that matches none of the defaults: if it survives the frame, the group was
            // left alone.
            store.setFloat(std::string(group.stem()) + "max", -7.0f);
        }
        if (init != 0.0f) store.setFloat("init", init);
        // The groups have to be created and linked by now, because the defaults are written during
        // this frame.
        world.frames(1);
        EXPECT_EQ(store.getFloat("init"), 1.0f);
        for (std::size_t i = 0; i < std::size(kMembers); ++i) {
            // On the first visit the third group, Gravity, must hold 11; on a later one it must
            // still hold -7.
            const float expected = init == 0.0f ? 9.0f + static_cast<float>(i) : -7.0f;
            EXPECT_EQ(store.getFloat(std::string(kMembers[i].stem) + "max"), expected)
                << kMembers[i].stem << " init " << init;
        }
    }
}

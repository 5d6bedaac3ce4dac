// The live stats panel: the whole text for each kind of subject in English
// and in Chinese (any language but "en"), the roundings it applies, and a
// subject it does not know, which leaves the text alone but still sets the font.
#include <gtest/gtest.h>

#include <string>

#include "creative/Statspanelcontroller.h"
#include "enemies/Missilecontrol.h"
#include "enemies/Planecontrol.h"
#include "localization/Fontcontroller.h"
#include "platform/physics/Rigidbody.h"
#include "player/Playercontroller.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Picks which component the subject object gets; Nothing adds none, so the panel meets an object
// that it has no text for.
enum class Subject { Player, Planes, Missiles, Nothing };

// A world with a font controller, a text and the panel writing into it. The members initialise in
// declaration order, so the world must stay first, and the text must come before the panel, which
// is added to the text's own object.
struct Panel {
    testing_support::TestWorld world;
    localization::Fontcontroller& fonts =
        world.scene().createObject("Canvas").addComponent<localization::Fontcontroller>();
    Text& text = world.scene().createObject("Stats").addComponent<Text>();
    creative::Statspanelcontroller& panel =
        text.gameObject().addComponent<creative::Statspanelcontroller>();

    // Fills the subject, then wires the panel to it. No frame runs in here, so a test can still
    // set the language before the panel first writes.
    explicit Panel(Subject kind) {
        GameObject& subject = world.scene().createObject("Subject");
        switch (kind) {
            case Subject::Player: {
                // Kinematic, so the physics step keeps the velocity as set.
                subject.addComponent<Rigidbody>(BodyType::Kinematic).setVelocity({0.04f, -2.26f});
                auto& player = subject.addComponent<player::Playercontroller>();
                player.enabled = false;  // the values stay as set here
                // The player's values each exercise one format: 22.0 and 6.0 print without
                // decimals, 3.14159 is cut to 3.1, and health keeps both decimals as 37.25. In the
                // velocity set above, 0.04 prints as 0.0 and -2.26 as -2.3.
                player.maxaccelleration = 22.0f;
                player.terminalvelocity = 11.5f;
                player.gravity = 6.0f;
                player.airresistance = 3.14159f;
                player.health = 37.25f;
                player.energy = 2.25f;  // 22.5 goes to the even 22
                // A third has no finite decimal form, so the expected 0.33 shows that the time
                // scale is rounded to two places.
                world.engine.time().timeScale = 1.0f / 3.0f;
                break;
            }
            case Subject::Planes: {
                auto& planes = subject.addComponent<enemies::Planecontrol>();
                planes.enabled = false;
                // Ranges print with exactly one decimal, unlike the plain numbers: 10.0 keeps its
                // zero, 11.04 becomes 11.0 and 0.96 becomes 1.0. 0.05f is stored slightly above
                // 0.05, so it rounds up to 0.1.
                planes.maxaccelerationrange = {2.5f, 3.5f};
                planes.terminalvelocityrange = {10.0f, 11.04f};
                planes.gravityrange = {0.05f, 0.96f};
                break;
            }
            case Subject::Missiles: {
                auto& missiles = subject.addComponent<enemies::Missilecontrol>();
                missiles.enabled = false;
                // These print as they are, without rounding to one place: 5, 9.5 and 1.25.
                missiles.maxaccelleration = 5.0f;
                missiles.terminalvelocity = 9.5f;
                missiles.gravity = 1.25f;
                break;
            }
            case Subject::Nothing:
                break;
        }
        // Both strings are markers: the text must survive when the subject is unknown, while the
        // font family must be replaced in every case.
        text.text = "as authored";
        text.fontFamily = "Nothing";
        panel.subject = subject;
        panel.textbody = text;
        panel.fontcontroller = fonts.gameObject();
    }
};

}  // namespace

TEST(Statspanel, WritesTheSubjectsValuesInTheLanguageInForce) {
    struct Case {
        Subject subject;
        const char* language;
        const char* text;
    };
    // The text is compared whole, so a changed label, space or final newline fails the row.
    const Case cases[] = {
        {Subject::Player, "en",
         "Player: \nMaxacc: 22\nTermvel: 11.5\nGravity: 6\nVel: (0.0, -2.3)\nAirres: 3.1\n"
         "Health: 37.25\nPower: 2.2\nTime: 0.33\n"},
        {Subject::Player, "zh",
         "玩家： \n最大推力：22\n終端速度：11.5\n地心引力：6\n速度：(0.0, -2.3)\n空氣阻力：3.1\n"
         "血量：37.25\n能量：2.2\n時間：0.33\n"},
        {Subject::Planes, "en",
         "Enemy Plane: \nMaxacc Range: \n(2.5, 3.5)\nTermvel Range: \n(10.0, 11.0)\n"
         "Gravity Range: \n(0.1, 1.0)\n"},
        {Subject::Planes, "zh",
         "敵人飛機：\n最大推力範圍：\n(2.5, 3.5)\n終端速度範圍：\n(10.0, 11.0)\n"
         "地心引力範圍：\n(0.1, 1.0)\n"},
        {Subject::Missiles, "en", "Enemy Missile: \nMaxacc: 5\nTermvel: 9.5\nGravity: 1.25\n"},
        {Subject::Missiles, "zh", "敵人飛彈：\n最大推力：5\n終端速度：9.5\n地心引力：1.25\n"},
        // Every language but English reads the Chinese labels.
        {Subject::Missiles, "fr", "敵人飛彈：\n最大推力：5\n終端速度：9.5\n地心引力：1.25\n"},
        {Subject::Missiles, "", "敵人飛彈：\n最大推力：5\n終端速度：9.5\n地心引力：1.25\n"},
        {Subject::Nothing, "en", "as authored"},
    };
    for (const Case& c : cases) {
        // A new world for each row, so no text, font or language carries over from the row before.
        Panel p(c.subject);
        p.world.engine.prefs().setString("language", c.language);
        p.world.frames(1);
        EXPECT_EQ(p.text.text, c.text) << c.language;
        EXPECT_EQ(p.text.fontFamily, p.fonts.currentfont) << c.language;
    }
}

// Guards against the panel reading its subject just once: a value changed between two frames must
// show up in the second.
TEST(Statspanel, FollowsTheSubjectFrameByFrame) {
    Panel p(Subject::Missiles);
    p.world.engine.prefs().setString("language", "en");
    p.world.frames(1);
    p.panel.subject->getComponent<enemies::Missilecontrol>()->terminalvelocity = 14.0f;
    p.world.frames(1);
    // The panel's own field and the printed text must both move from 9.5 to 14, and the whole
    // number prints without a decimal point.
    EXPECT_EQ(p.panel.Termvel, 14.0f);
    EXPECT_EQ(p.text.text, "Enemy Missile: \nMaxacc: 5\nTermvel: 14\nGravity: 1.25\n");
}

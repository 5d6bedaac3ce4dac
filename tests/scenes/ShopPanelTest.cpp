// The shop panel as a player meets it: translated cards in a row that fingers
// scroll and press where the cards are drawn, the selected frame and the dark
// picture of a locked plane on screen, and the money read-out's "NoCoins" shake.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "art/ArtCatalog.h"
#include "art/Palette.h"
#include "localization/Fontcontroller.h"
#include "localization/I18n.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestSupport.h"
#include "progression/NewShop.h"
#include "scenes/ShopPanel.h"
#include "scenes/UiBuilder.h"
#include "shared/PlaneCatalogue.h"
#include "shared/PrefKeys.h"
#include "support/TestWorld.h"

using namespace platform;
using progression::NewShop;
using shared::read;
using shared::write;
namespace keys = shared::keys;

namespace {

// A 640 x 360 screen: the canvas is 800 x 450, 0.8 pixels per unit.
struct Menu {
    // As a member this is set up before the constructor's body runs, so the builder is handed over
    // first, and the screen size and language follow before a test runs its first frame.
    testing_support::TestWorld world{build};
    // One router serves the whole test, because a press or a drag is spread over several calls and
    // has to be followed from one to the next.
    PointerRouter router;

    // Static, so that it can be passed to the world while the Menu itself is still being
    // constructed.
    static void build(Scene& scene) {
        GameObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<Canvas>();
        canvas.addComponent<localization::Fontcontroller>();
        auto& panel = scenes::image(scene, canvas, "Panel",
                                    scenes::Placement::at({0.5f, 0.5f}, {}, {700.0f, 400.0f}),
                                    "ui/panel", art::palette::night);
        scenes::buildShopPanel(scene, panel.gameObject());
    }

    Menu() {
        world.engine.screen() = {640, 360};
        // The language is stored before the load, because LoadLanguage is given only the
        // preferences to go by.
        write(world.engine.prefs(), keys::language, "en");
        localization::I18n::LoadLanguage(world.engine.prefs());
    }
    PreferenceStore& store() { return world.engine.prefs(); }
    NewShop& shop() { return *world.scene().findComponent<NewShop>(); }
    // Cards are children of the scroll view in plane order, so a plane's index picks its card. An
    // index out of range throws, and the named child must exist on that card.
    GameObject& part(int plane, std::string_view child) {
        GameObject& entry = *shop().ShopScrollView->children().at(static_cast<std::size_t>(plane));
        return *entry.child(child);
    }
    GameObject& object(const std::string& name) { return *world.scene().find(name); }
    // Shown or not.
    GameObject& anyObject(std::string_view name) {
        for (const auto& o : world.scene().objects()) {
            if (o->name == name) return *o;
        }
        // A missing name throws, so the test fails with that name in the error and no caller gets
        // a reference to nothing.
        throw std::logic_error(std::string(name));
    }
    Rect rectOf(GameObject& o) { return o.getComponent<RectTransform>()->rect(); }
    std::string shownText(GameObject& o) { return o.getComponent<Text>()->text; }
    std::string caption(int plane) {
        // The caption is on a text below the button in the hierarchy, not on the button object
        // itself.
        return part(plane, NewShop::kBuyButton).getComponentInChildren<Text>()->text;
    }
    // An id the table lacks throws here, so a missing translation cannot pass as a match.
    std::string table(const std::string& id) { return localization::I18n::Fields(store()).at(id); }
    // Down and up are routed separately, as a finger would deliver them, and the frame afterwards
    // lets the panel show the result. Points are in canvas units.
    void tap(Vec2 at) {
        router.routePointers(world.scene(), {ui_test::down(1, at.x, at.y)});
        router.routePointers(world.scene(), {ui_test::up(1, at.x, at.y)});
        world.frames(1);
    }
    // The rect is read at the moment of the tap, so the finger lands where the card is now, even
    // after a scroll.
    void tap(int plane, std::string_view child) { tap(rectOf(part(plane, child)).centre()); }
    // The finger travels in ten equal steps, so a swipe of 500 units arrives as moves of 50 each
    // and not as one jump. It lifts at the end point.
    void drag(Vec2 from, Vec2 to) {
        router.routePointers(world.scene(), {ui_test::down(1, from.x, from.y)});
        for (int step = 1; step <= 10; ++step) {
            const Vec2 at = from + (to - from) * (static_cast<float>(step) / 10.0f);
            router.routePointers(world.scene(), {ui_test::move(1, at.x, at.y)});
        }
        router.routePointers(world.scene(), {ui_test::up(1, to.x, to.y)});
        world.frames(1);
    }
};

}  // namespace

TEST(ShopPanel, CardsShowTheirNamesPricesAndStatesInTheLanguageOfTheTable) {
    Menu menu;
    menu.world.frames(2);
    struct Row {
        int plane;
        const char* name;
        const char* state;
    };
    // The rows cover a selected plane, two that are for sale and one that cannot be had. Names and
    // states are ids in the language table, so the expected words come from the table and not from
    // this test.
    for (const Row& r : {Row{0, "boost", "Selected"}, Row{1, "spike", "Buy"},
                         Row{6, "zappy", "Buy"}, Row{7, "?", "Not available"}}) {
        EXPECT_EQ(menu.shownText(menu.part(r.plane, NewShop::kNameLabel)), menu.table(r.name));
        EXPECT_EQ(menu.caption(r.plane), menu.table(r.state)) << r.name;
    }
    EXPECT_EQ(menu.shownText(menu.part(1, NewShop::kPriceText)),
              std::to_string(menu.shop().ShopItemsList[1].Price));
}

TEST(ShopPanel, FingersPressTheButtonsWhereTheCardsAreDrawn) {
    Menu menu;
    // The money is in the store before the first frame, so the panel starts out with it.
    write(menu.store(), keys::money, 1000);
    menu.world.frames(2);
    menu.tap(1, NewShop::kBuyButton);
    EXPECT_EQ(read(menu.store(), keys::Skin), "spike");
    // Buying does not leave the card reading "Selected": it offers "Choose" next, although the new
    // skin is already stored.
    EXPECT_EQ(menu.caption(1), menu.table("Choose"));
    // The read-out must fall by the price of the plane's first skin: at a price of 100 it would go
    // from 1000 to 900.
    EXPECT_EQ(menu.shownText(menu.object("ShopMoney")),
              std::to_string(1000 - menu.shop().ShopItemsList[1].SkinList[0].Price));

    menu.tap(0, NewShop::kNextSkinButton);
    EXPECT_EQ(menu.shownText(menu.part(0, NewShop::kNameLabel)), menu.table("undead boost"));
    menu.tap(0, NewShop::kPreviousSkinButton);
    EXPECT_EQ(menu.shownText(menu.part(0, NewShop::kNameLabel)), menu.table("boost"));

    // The picture and the name are not buttons: a tap there changes nothing.
    const std::string bought = read(menu.store(), keys::BoughtPlanes);
    menu.tap(2, NewShop::kPicture);
    menu.tap(2, NewShop::kNameLabel);
    EXPECT_EQ(read(menu.store(), keys::BoughtPlanes), bought);
}

TEST(ShopPanel, TheRowScrollsSidewaysUpToTheLastCard) {
    Menu menu;
    menu.world.frames(2);
    GameObject& viewport = menu.object("ShopScrollView");
    const Rect view = menu.rectOf(viewport);
    const Rect first = menu.rectOf(*menu.shop().ShopScrollView->children().front());
    const Rect last = menu.rectOf(*menu.shop().ShopScrollView->children().back());
    // These checks fix the starting point: the first card does not begin left of the view and the
    // last begins beyond its right edge. Without that, the swipes below would prove nothing.
    EXPECT_GE(first.min.x, view.min.x);
    EXPECT_GT(last.min.x, view.max.x) << "the last card starts out of sight";
    EXPECT_GE(first.min.y, view.min.y);
    EXPECT_LE(first.max.y, view.max.y);

    const Vec2 middle = view.centre();
    // The swipes ask for 1500 units in all. The last card must still end up wholly inside the
    // view, so the row has to stop at its end and not run on past it.
    for (int swipe = 0; swipe < 3; ++swipe) menu.drag(middle, middle - Vec2{500.0f, 0.0f});
    // The rect is fetched anew, because the earlier one is a copy that still holds the place
    // before the swipes.
    const Rect scrolled = menu.rectOf(*menu.shop().ShopScrollView->children().back());
    EXPECT_GE(scrolled.min.x, view.min.x);
    EXPECT_LE(scrolled.max.x, view.max.x);
    EXPECT_EQ(read(menu.store(), keys::Plane), "boost") << "a swipe over a button is no press";
}

TEST(ShopPanel, NoCoinsShakesTheReadOutAndFlashesItThenItSettles) {
    Menu menu;
    menu.world.frames(2);
    GameObject& wallet = menu.object("ShopWallet");
    Text& money = *menu.object("ShopMoney").getComponent<Text>();
    // Position and colour are copied before the buy and compared exactly at the end, so the shake
    // has to restore them and not just come close.
    const Vec2 rest = wallet.getComponent<RectTransform>()->anchoredPosition;
    const Color restColor = money.color;

    // No money was written in this test, so this buy is refused, which is what sets off the shake.
    menu.tap(1, NewShop::kBuyButton);
    menu.world.frames(2);
    EXPECT_NE(wallet.getComponent<RectTransform>()->anchoredPosition.x, rest.x);
    // Less green is what tells red from the resting colour here; the 0.1 keeps a tiny change from
    // counting as a flash.
    EXPECT_LT(money.color.g, restColor.g - 0.1f) << "flashes towards red";

    menu.world.frames(60);
    EXPECT_EQ(wallet.getComponent<RectTransform>()->anchoredPosition, rest);
    EXPECT_EQ(money.color, restColor);
    // The trigger must have been used up as well, not left pending once the read-out is still
    // again.
    EXPECT_FALSE(menu.shop().NoCoins->triggerSet(NewShop::kNoCoinsTrigger));
}

TEST(ShopPanel, TheSelectedCardIsFramedAndALockedPlaneIsASilhouette) {
    // This test looks at drawn pixels, so the art is registered before the menu is built. The
    // others here read only texts, rects and states.
    art::registerArt();
    Menu menu;
    menu.world.frames(2);
    ui_test::Offscreen screen{640, 360};
    // Canvas units to pixel rows and columns (y down).
    const auto count = [&screen](const Rect& r, const std::function<bool(SDL_Color)>& test) {
        // The scale is 0.8 pixels per unit, and rows count down while canvas y counts up, so a
        // rect's top gives the first row. A rect from (100, 50) to (200, 150) covers columns 80 to
        // 160 and rows 240 to 320.
        constexpr float kScale = 640.0f / 800.0f;
        return screen.count(
            static_cast<int>(r.min.x * kScale), static_cast<int>(360.0f - r.max.y * kScale),
            static_cast<int>(r.max.x * kScale), static_cast<int>(360.0f - r.min.y * kScale), test);
    };
    // A strip along the frame's top, 4 units high and so about 3 pixel rows, cut 10 units short at
    // each end to keep the corners out of the count.
    const auto topEdge = [&menu](int plane) {
        const Rect f = menu.rectOf(menu.part(plane, NewShop::kSelectedFrame));
        return Rect{{f.min.x + 10.0f, f.max.y - 4.0f}, {f.max.x - 10.0f, f.max.y}};
    };
    const auto gold = [](SDL_Color c) { return c.r > 200 && c.g > 160 && c.b < 140; };
    // Bright and black go by the sum of the three channels, which can reach 765. A grey of 160
    // sums to 480 and is bright; one of 20 sums to 60 and is neither.
    const auto bright = [](SDL_Color c) { return c.r + c.g + c.b > 450; };
    const auto black = [](SDL_Color c) { return c.r + c.g + c.b < 30; };

    screen.draw(menu.world.scene());
    EXPECT_GT(count(topEdge(0), gold), 20);
    EXPECT_EQ(count(topEdge(1), gold), 0);
    // A plane that is not locked must show bright pixels. This proves that the test for brightness
    // works, so the zero for the locked plane below means something.
    EXPECT_GT(count(menu.rectOf(menu.part(1, NewShop::kPicture)), bright), 50);

    // The end of the row has to be in view before it can be drawn. The scroll moves the cards, so
    // the frame, the new drawing and the locked card's rect all come after it.
    menu.object("ShopScrollView").getComponent<ScrollView>()->scrollBy({-2000.0f, 0.0f});
    menu.world.frames(1);
    screen.draw(menu.world.scene());
    const int dragon = static_cast<int>(shared::planeIndex(shared::kIceDragon).value());
    const Rect locked = menu.rectOf(menu.part(dragon, NewShop::kPicture));
    EXPECT_EQ(count(locked, bright), 0);
    // Lack of bright pixels alone would also fit an empty spot, so enough black ones must show
    // that the silhouette is really there.
    EXPECT_GT(count(locked, black), 50);
}

TEST(ShopPanel, AFailedBuySaysNotEnoughMoneyLongEnoughToReadAndABuyThatPaysSaysNothing) {
    struct Case {
        int money;
        bool refused;
    };
    // The price is 100, so 99 and 100 stand on either side of the limit: having exactly the price
    // is enough. Each case builds its own menu, so no purchase carries over to the next.
    for (const Case c : {Case{0, true}, Case{99, true}, Case{100, false}}) {
        SCOPED_TRACE(c.money);
        Menu menu;
        write(menu.store(), keys::money, c.money);
        menu.world.frames(2);
        // The message is inactive until a buy is refused, so it is looked up in a way that finds
        // hidden objects too.
        GameObject& message = menu.anyObject(scenes::kNoCoinsMessage);
        EXPECT_FALSE(message.activeInHierarchy()) << "nothing to say before a buy";
        // The cases above are tied to this price; if it changes, the test stops here and their
        // amounts need changing with it.
        ASSERT_EQ(menu.shop().ShopItemsList[1].Price, 100);

        menu.tap(1, NewShop::kBuyButton);
        menu.world.frames(1);
        EXPECT_EQ(message.activeInHierarchy(), c.refused);
        if (!c.refused) continue;
        EXPECT_EQ(menu.shownText(message), "Not enough money!");
        // Still there after the shake has settled, gone a little later.
        menu.world.frames(60);
        EXPECT_TRUE(message.activeInHierarchy());
        // Counting the frame inside the tap, the message is still up after 62 frames and has to be
        // gone by 152.
        menu.world.frames(90);
        EXPECT_FALSE(message.activeInHierarchy());
    }
}

TEST(ShopPanel, EveryCardSaysWhatItsPlanesMoveDoesInBothLanguages) {
    struct Line {
        std::string_view plane;
        const char* en;
        const char* zh;
    };
    // Rows are matched to cards by plane name, so their order here is free.
    const Line lines[] = {
        {"boost", "Speed burst", "瞬間加速"},
        {"spike", "Ramming dash", "衝刺撞擊"},
        {"pulse", "Blast ring", "環形衝擊波"},
        {"shotgun", "Five-shot spread", "五發散射"},
        {"smokey", "Hide in smoke", "躲進煙霧"},
        {"katana", "Spinning blades", "旋轉刀刃"},
        {"zappy", "Chain lightning", "連鎖閃電"},
        {shared::kIceDragon, "Freezes foes nearby", "冰凍附近敵機"},
        {shared::kRedPhoenix, "Trail of fire", "火焰尾跡"},
    };
    Menu menu;
    menu.world.frames(2);
    ASSERT_EQ(std::size(lines), shared::planes().size()) << "a line for every plane";
    for (const char* language : {"en", "zh"}) {
        // The language changes while the panel is already up. Storing, loading and then one frame
        // must be enough for the cards to follow, with no rebuilding.
        write(menu.store(), keys::language, language);
        localization::I18n::LoadLanguage(menu.store());
        menu.world.frames(1);
        for (const Line& l : lines) {
            const int plane = static_cast<int>(shared::planeIndex(l.plane).value());
            // Wrapping the language in a string compares its letters; comparing the two bare
            // pointers would compare addresses.
            EXPECT_EQ(menu.shownText(menu.part(plane, NewShop::kMoveLine)),
                      std::string(language) == "en" ? l.en : l.zh)
                << l.plane << " in " << language;
        }
    }
}

TEST(ShopPanel, TheSkinArrowsStayClearOfThePlane) {
    Menu menu;
    menu.world.frames(2);
    // The arrows have to be on screen first, since the place of a hidden arrow would say nothing
    // about what the player sees.
    ASSERT_TRUE(menu.part(0, NewShop::kNextSkinButton).activeInHierarchy());
    const Rect picture = menu.rectOf(menu.part(0, NewShop::kPicture));
    for (std::string_view arrow : {NewShop::kNextSkinButton, NewShop::kPreviousSkinButton}) {
        const Rect r = menu.rectOf(menu.part(0, arrow));
        // Two rects are apart when one lies wholly to one side of the other, and touching edges
        // count as apart. With a picture from x 40 to 120, an arrow starting at 120 passes and one
        // starting at 119 must be clear of it vertically.
        const bool apart = r.max.x <= picture.min.x || r.min.x >= picture.max.x ||
                           r.max.y <= picture.min.y || r.min.y >= picture.max.y;
        EXPECT_TRUE(apart) << arrow;
    }
}

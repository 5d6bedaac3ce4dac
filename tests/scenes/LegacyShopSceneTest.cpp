// The "Legacy Shop" scene on a real save file: a fresh save is laid out in the
// older flag string, buying and choosing change it, a save laid out by the
// current shop is shown but never written, and what this shop saves upgrades
// cleanly when the current shop next opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/NewShop.h"
#include "progression/Shop.h"
#include "scenes/LegacyShopScene.h"
#include "scenes/SceneCatalog.h"
#include "scenes/ShopPanel.h"
#include "shared/PrefKeys.h"
#include "shared/SceneNames.h"

using namespace platform;
using progression::Shop;
using shared::read;
using shared::write;
namespace keys = shared::keys;

namespace {

// Drives the shop scene through a whole engine over a preference file in the temp directory, then
// checks the stored keys, the captions and the file itself. A SaveFile removes its file when built
// and again when destroyed, and the running test's name is part of the path, so tests do not share
// saves. A Game opens that path, lets the test fill the store, starts the scene and runs two
// frames; tests then press entries by index and read the results. The SaveFile is declared before
// the engine that uses it, so the file is removed last.
struct SaveFile {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("skylull-legacy-shop-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".prefs");
    SaveFile() { std::filesystem::remove(path); }
    ~SaveFile() { std::filesystem::remove(path); }
    // Reads in binary, so comparing two snapshots compares exact bytes. A missing file gives an
    // empty string, since nothing can be streamed from it.
    std::string bytes() const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// The real game's scenes on the save file; `before` fills the store before the scene opens.
struct Game {
    Engine engine;

    // The order matters: the store is opened and filled first, so the scene finds the prepared
    // keys as it opens, and scenes are registered before one is started by name. A failed start is
    // reported with EXPECT because fatal Google Test assertions cannot be used in a constructor.
    template <typename Fill>
    Game(const SaveFile& file, std::string_view scene, Fill before) {
        engine.prefs().open(file.path);
        before(engine.prefs());
        scenes::registerScenes(engine);
        EXPECT_TRUE(engine.startScene(scene));
        frames(2);
    }
    Game(const SaveFile& file, std::string_view scene)
        : Game(file, scene, [](PreferenceStore&) {}) {}
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.runFrame(1.0 / 60.0);
    }
    PreferenceStore& store() { return engine.prefs(); }
    // Searches the active scene on each call, so no pointer is kept across a scene change. The
    // result is dereferenced unchecked, which needs a scene with a Shop in it.
    Shop& shop() { return *engine.scene().findComponent<Shop>(); }
    // The item number is a position among the scroll view's children, and price() uses the same
    // number in ShopItemsList, so the two must keep the same order.
    GameObject& part(int item, std::string_view child) {
        return *shop().ShopScrollView->children().at(static_cast<std::size_t>(item))->child(child);
    }
    Button& button(int item, std::string_view child) {
        return *part(item, child).getComponent<Button>();
    }
    std::string caption(int item) {
        return part(item, Shop::kBuyButton).getComponentInChildren<Text>()->text;
    }
    // Requires the click to be accepted, then runs one frame before the caller looks at the
    // outcome. The ASSERT leaves just this method: after a refused click the calling test goes on,
    // without that frame.
    void press(int item) {
        ASSERT_TRUE(button(item, Shop::kBuyButton).click()) << "item " << item;
        frames(1);
    }
    int price(int item) { return shop().ShopItemsList.at(static_cast<std::size_t>(item)).Price; }
    // Shown or not.
    GameObject& object(std::string_view name) {
        for (const auto& o : engine.scene().objects()) {
            if (o->name == name) return *o;
        }
        throw std::logic_error(std::string(name));
    }
};

// Positions of the entries, and equally of their digits in the flag string: in "1001" the boost
// and spike DX items are owned.
constexpr int kBoost = 0;
constexpr int kSpike = 1;
constexpr int kPulse = 2;
constexpr int kSpikeDX = 3;

}  // namespace

TEST(LegacyShopScene, AFreshSaveIsLaidOutInFlagsWithTheFreePlaneInUse) {
    SaveFile file;
    Game game(file, shared::kLegacyShop);
    EXPECT_FALSE(game.shop().readOnly());
    EXPECT_EQ(read(game.store(), keys::BoughtPlanes), "1000");
    EXPECT_EQ(read(game.store(), keys::SelectedSkin), "0,0,0,0");
    EXPECT_EQ(read(game.store(), keys::NumberOfPlanes), 4);
    EXPECT_EQ(read(game.store(), keys::Plane), "boost");
    EXPECT_EQ(read(game.store(), keys::Skin), "boost");
    EXPECT_EQ(game.caption(kBoost), "Selected");
    EXPECT_TRUE(game.part(kBoost, Shop::kSelectedFrame).activeSelf());
    EXPECT_FALSE(game.part(kBoost, Shop::kCoinIcon).activeSelf());
    for (int item : {kSpike, kPulse, kSpikeDX}) {
        EXPECT_EQ(game.caption(item), "Buy") << item;
        EXPECT_TRUE(game.part(item, Shop::kPriceText).activeSelf()) << item;
        EXPECT_FALSE(game.part(item, Shop::kLeftSkinButton).activeSelf()) << item;
    }
}

TEST(LegacyShopScene, AnItemAddedSinceTheLayoutGrowsTheFlags) {
    SaveFile file;
    Game game(file, shared::kLegacyShop, [](PreferenceStore& s) {
        write(s, keys::Plane, "boost");
        write(s, keys::Skin, "boost");
        // Three flags for a shop of four items. The digits keep their places and a 0 is appended,
        // giving "1100": spike stays owned and the added item, spike DX, starts unowned.
        write(s, keys::BoughtPlanes, "110");
        write(s, keys::NumberOfPlanes, 3);
    });
    EXPECT_EQ(read(game.store(), keys::BoughtPlanes), "1100");
    EXPECT_EQ(read(game.store(), keys::NumberOfPlanes), 4);
    EXPECT_EQ(game.caption(kSpike), "Choose");
}

TEST(LegacyShopScene, BuyingNeedsThePriceAndLeavesThePlaneInUse) {
    struct Case {
        int spare;
        const char* caption;
        const char* flags;
    };
    // Exactly enough, more than enough, and one coin short. The short case comes last, so the two
    // purchases look for the absence of the log message before this test has caused one.
    for (const Case& c :
         {Case{0, "Choose", "1010"}, Case{25, "Choose", "1010"}, Case{-1, "Buy", "1000"}}) {
        // Built inside the loop, so the file is removed between cases and a purchase in one cannot
        // leave pulse owned in the next.
        SaveFile file;
        Game game(file, shared::kLegacyShop);
        const int money = game.price(kPulse) + c.spare;
        write(game.store(), keys::money, money);
        game.press(kPulse);
        const bool bought = c.spare >= 0;
        EXPECT_EQ(read(game.store(), keys::money), bought ? c.spare : money) << c.spare;
        EXPECT_EQ(game.caption(kPulse), c.caption) << c.spare;
        EXPECT_EQ(read(game.store(), keys::BoughtPlanes), c.flags) << c.spare;
        EXPECT_EQ(read(game.store(), keys::Plane), "boost") << c.spare;
        EXPECT_EQ(game.caption(kBoost), "Selected") << c.spare;
        EXPECT_EQ(Log::contains(LogLevel::Info, "Not enough money!"), !bought) << c.spare;
        game.frames(1);
        GameObject& message = game.object(scenes::kNoCoinsMessage);
        EXPECT_EQ(message.activeInHierarchy(), !bought) << c.spare;
        if (!bought) {
            EXPECT_EQ(message.getComponent<Text>()->text, "Not enough money!");
        }
    }
}

TEST(LegacyShopScene, CardsSayWhatTheMoveDoesAndKeepTheirArrowsOffThePlane) {
    SaveFile file;
    for (const platform::Screen screen :
         {platform::Screen{1280, 720}, platform::Screen{1024, 768}, platform::Screen{2560, 1080}}) {
        SCOPED_TRACE(screen.width);
        Game game(file, shared::kLegacyShop);
        game.engine.screen() = screen;
        game.frames(2);
        // The spike DX item flies the spike plane, so it fires the spike's move.
        for (const auto& [item, line] :
             {std::pair{kBoost, "Speed burst"}, std::pair{kSpike, "Ramming dash"},
              std::pair{kPulse, "Blast ring"}, std::pair{kSpikeDX, "Ramming dash"}}) {
            EXPECT_EQ(game.part(item, Shop::kMoveLine).getComponent<Text>()->text, line) << item;
        }
        const auto rect = [&game](std::string_view child) {
            return game.part(kBoost, child).getComponent<RectTransform>()->rect();
        };
        // Boost is the entry measured because a fresh save owns it, and the arrows of unowned
        // entries are hidden.
        ASSERT_TRUE(game.part(kBoost, Shop::kLeftSkinButton).activeInHierarchy());
        const Rect picture = rect(Shop::kPicture);
        for (std::string_view arrow : {Shop::kLeftSkinButton, Shop::kRightSkinButton}) {
            const Rect r = rect(arrow);
            // Compares the horizontal extents alone, and touching edges pass: beside a picture
            // spanning x 100 to 200, an arrow ending at 100 is accepted and one ending at 101 is
            // not.
            EXPECT_TRUE(r.max.x <= picture.min.x || r.min.x >= picture.max.x) << arrow;
        }
    }
}

TEST(LegacyShopScene, ChoosingAnOwnedItemPutsItInUseAndFreesTheOldOne) {
    SaveFile file;
    Game game(file, shared::kLegacyShop, [](PreferenceStore& s) {
        write(s, keys::Plane, "boost");
        write(s, keys::Skin, "boost");
        write(s, keys::BoughtPlanes, "1001");
        write(s, keys::NumberOfPlanes, 4);
    });
    game.press(kSpikeDX);
    EXPECT_EQ(read(game.store(), keys::Plane), "spike");
    EXPECT_EQ(read(game.store(), keys::Skin), "spike DX");
    EXPECT_EQ(game.caption(kSpikeDX), "Selected");
    EXPECT_TRUE(game.part(kSpikeDX, Shop::kSelectedFrame).activeSelf());
    EXPECT_EQ(game.caption(kBoost), "Choose");
    EXPECT_FALSE(game.part(kBoost, Shop::kSelectedFrame).activeSelf());
    EXPECT_EQ(read(game.store(), keys::BoughtPlanes), "1001");
    // Browsing a one-skin item wraps onto the same skin and changes nothing stored.
    ASSERT_TRUE(game.button(kSpikeDX, Shop::kLeftSkinButton).click());
    ASSERT_TRUE(game.button(kSpikeDX, Shop::kRightSkinButton).click());
    EXPECT_EQ(read(game.store(), keys::Skin), "spike DX");
    EXPECT_EQ(game.shop().ShopItemsList[kSpikeDX].SelectedSkin, 0);
}

TEST(LegacyShopScene, ASaveLaidOutByTheCurrentShopIsShownButNeverWritten) {
    // A current layout: skins owned in parts; and a flag string longer than the items.
    for (const char* bought : {"10,110,1,0,0,0,0,0,0", "11010"}) {
        SaveFile file;
        {
            // A separate engine writes the save and is destroyed at the end of this block, so the
            // Game below meets it as a file on disk, not as values still in memory.
            Engine setup;
            setup.prefs().open(file.path);
            write(setup.prefs(), keys::BoughtPlanes, bought);
            write(setup.prefs(), keys::SelectedSkin, "0,1,0,0,0,0,0,0,0");
            write(setup.prefs(), keys::NumberOfPlanes, 9);
            write(setup.prefs(), keys::Plane, "spike");
            write(setup.prefs(), keys::Skin, "spike DX");
            write(setup.prefs(), keys::money, 5000);
            ASSERT_TRUE(setup.prefs().save());
        }
        const std::string saved = file.bytes();
        Game game(file, shared::kLegacyShop);
        EXPECT_TRUE(game.shop().readOnly()) << bought;
        EXPECT_TRUE(Log::contains(LogLevel::Warning, "laid out by the current shop")) << bought;
        for (int item : {kBoost, kSpike, kPulse, kSpikeDX}) {
            EXPECT_FALSE(game.button(item, Shop::kBuyButton).interactable) << bought << item;
            EXPECT_FALSE(game.button(item, Shop::kLeftSkinButton).interactable) << bought;
            EXPECT_FALSE(game.button(item, Shop::kRightSkinButton).interactable) << bought;
            EXPECT_FALSE(game.button(item, Shop::kBuyButton).click()) << bought << item;
        }
        // The handlers are called directly, going around the disabled buttons, so the shop itself
        // has to refuse the change.
        game.shop().OnShopItemBtnClick(kPulse, false);
        game.shop().OnSkinLeftBtnClick(kSpike);
        game.frames(2);
        EXPECT_FALSE(game.store().dirty()) << bought;
        game.store().flush();
        EXPECT_EQ(file.bytes(), saved) << bought;
        EXPECT_EQ(read(game.store(), keys::BoughtPlanes), bought);
        EXPECT_EQ(read(game.store(), keys::money), 5000);
    }
    // What the current layout owns is what the entries show.
    SaveFile file;
    Game game(file, shared::kLegacyShop, [](PreferenceStore& s) {
        // Groups belong to planes and digits to skins. Spike DX, an item of its own in this shop,
        // is the second digit of the second group here, so "11" owns both spike entries, and the
        // stored skin decides which of them is in use.
        write(s, keys::BoughtPlanes, "10,11,0,0,0,0,0,0,0");
        write(s, keys::Plane, "spike");
        write(s, keys::Skin, "spike DX");
    });
    EXPECT_EQ(game.caption(kBoost), "Choose");
    EXPECT_EQ(game.caption(kSpike), "Choose");
    EXPECT_EQ(game.caption(kPulse), "Buy");
    EXPECT_EQ(game.caption(kSpikeDX), "Selected");
}

TEST(LegacyShopScene, WhatItSavesUpgradesCleanlyInTheCurrentShop) {
    SaveFile file;
    {
        Game legacy(file, shared::kLegacyShop);
        write(legacy.store(), keys::money, legacy.price(kSpike) + legacy.price(kSpikeDX));
        legacy.press(kSpike);
        legacy.press(kSpikeDX);
        // The first press on spike DX buys it and leaves boost in use; this second press chooses
        // it.
        legacy.press(kSpikeDX);
        ASSERT_EQ(read(legacy.store(), keys::BoughtPlanes), "1101");
        ASSERT_TRUE(legacy.store().save());
    }
    Game menu(file, shared::kMenu);
    // The flags "1101" regrouped: boost's 1 becomes "10", the 1s of spike and spike DX become the
    // first two digits of "110", and pulse's 0 becomes "00". The remaining groups have no flag in
    // the older string and start at zero.
    EXPECT_EQ(read(menu.store(), keys::BoughtPlanes), "10,110,00,00,00,00,00,0,0");
    EXPECT_EQ(read(menu.store(), keys::Plane), "spike");
    EXPECT_EQ(read(menu.store(), keys::Skin), "spike DX");
    EXPECT_EQ(read(menu.store(), keys::money), 0);
    // The current shop then reopens on it as it left it.
    const std::string upgraded = read(menu.store(), keys::BoughtPlanes);
    // Starts the scene again on the same store: a string already in the current layout must pass
    // through unchanged, not be converted a second time.
    ASSERT_TRUE(menu.engine.startScene(shared::kMenu));
    menu.frames(2);
    EXPECT_EQ(read(menu.store(), keys::BoughtPlanes), upgraded);
}

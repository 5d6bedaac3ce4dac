/*
 * Resets the clock on each start, then writes the first-run settings unless the menuinit key
 * exists. With reset set, the store is emptied before that check, so the defaults are written
 * again on every start.
 */
#include "menus/MenuInitiation.h"

#include "localization/I18n.h"
#include "platform/core/Description.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/text/FloatText.h"
#include "shared/PrefKeys.h"
#include "shared/SceneNames.h"

namespace menus {

namespace keys = shared::keys;

namespace {
constexpr float kFirstVolume = 0.5f;
}  // namespace

void MenuInitiation::start() {
    // Logged before the reset, so the log shows the speed left behind.
    platform::Log::info("menu starts at time scale " + platform::formatFloat(time().timeScale));
    time().timeScale = 1.0f;
    platform::PreferenceStore& store = prefs();
    if (reset) store.deleteAll();
    if (store.hasKey(keys::menuinit.name)) return;
    write(store, keys::language, "en");
    write(store, keys::atsetting, "false");
    write(store, keys::bgmvolume, kFirstVolume);
    write(store, keys::sfxvolume, kFirstVolume);
    write(store, keys::control, "automatic");
    write(store, keys::gamemodeplayerpref, shared::kArcade);
    localization::I18n::LoadLanguage(store);
    // Written last, so the marker exists only after the steps above have run.
    write(store, keys::menuinit, 1.0f);
    platform::Log::info("menu initiated");
}

void MenuInitiation::describe(platform::Description& out) const {
    out.field("reset", reset);
}

}  // namespace menus

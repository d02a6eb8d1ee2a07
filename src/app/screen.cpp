/*
 * Builds a screen in a fixed order, and gives up early when `prepare` fails.
 */
#include "app/screen.h"

#include "app/game_application.h"
#include "app/settings.h"

namespace app {

using namespace engine::actions;

bool Screen::init() {
    constexpr int screenTag = 100;
    constexpr engine::Seconds bannerPoll = 1.0;

    saveSetting(keys::exitPopupOpen, false);
    takesKeys = true;
    if (!prepare()) {
        return false;
    }
    GameApplication::GetBannerHeight(this);
    // The host may change the banner while the screen is up, so its settings are read again every
    // second.
    run(forever({delay(bannerPoll), call([this] { GameApplication::GetBannerHeight(this); })}));
    tag = screenTag;
    build();
    takesTouches = true;
    return true;
}

} // namespace app

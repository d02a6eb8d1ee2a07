#include "overlays/settings_panel.h"

#include "app/game_state.h"
#include "app/host_bridge.h"
#include "app/sounds.h"
#include "engine/log.h"
#include "overlays/exit_popup.h"

namespace overlays {
namespace {

using namespace engine::actions;
using engine::Vec2;

constexpr Vec2 stackPlace{60, 620};
constexpr Vec2 moreAppsPlace{964, 629};
constexpr Vec2 nextPlace{412, 80}; // between the clock panel and the grid, clear of every letter
constexpr int topOfStackOrder = 4;
constexpr int nextOrder = 10;
constexpr int stackTag = 100;
constexpr int levelButtonTag = 10;
constexpr engine::Seconds lockedFor = 1.5;

} // namespace

bool setting_penal::init() {
    app::callHostMethod(app::host::cacheInterstitial);

    for (int depth = 0; engine::Sprite * &button : settingButtons) {
        button = addSprite(engine::format("Setting_%d.png", depth + 1), stackPlace, topOfStackOrder - depth);
        button->tag = stackTag;
        ++depth;
    }
    levelButton().tag = levelButtonTag;
    moreAppsButton = app::MoreAppsButton::addTo(*this, moreAppsPlace, 0);
    nextBtn = addSprite("NextBtn.png", nextPlace, nextOrder);
    nextBtn->scale = {1, 1};

    scheduleOnce("Touch_true", lockedFor, [this] { Touch_true(); });
    takesTouches = true;
    return true;
}

void setting_penal::onTouchesBegan(Vec2 point) {
    if (!moreAppsButton->press(point) && nextBtn->isHit(point) && !app::isEndPopShow) {
        engine::audio().playEffect(app::sounds::menuClick);
        Level_page();
    }
    if (levelButton().isHit(point) && !inputLocked) {
        engine::audio().playEffect(app::sounds::menuClick);
        scheduleOnce("Level_page", 0, [this] { Level_page(); });
        // Towards 720 rather than by 360, so that it ends upright even when pressed in mid-turn.
        levelButton().run(
            together({sequence({scaleTo(0.3, scaled(0.95F)), scaleTo(0.3, scaled())}), rotateTo(0.3, 720)}));
    }
}

engine::Action setting_penal::cuePulse() const {
    return forever({delay(0.1), scaleTo(0.3, uniform(1.1F)), scaleTo(0.3, uniform())});
}

void setting_penal::Setting_btn_effect_Open() { levelButton().run(cuePulse()); }

// Onto the scene rather than this panel, which lies beneath the video offer and the bursts.
void setting_penal::Level_page() { ExitPopoupView::openOn(parentNode() != nullptr ? *parentNode() : *this); }

} // namespace overlays

/*
 * Shows the themes of the chosen pack and opens the one that is touched. Themes, frames and icons
 * lie in three parallel lists, where one index means one slot. A touch stores the theme, may ask
 * the host for an advertisement, and changes scene after a short wait.
 */
#include "screens/level_screen.h"

#include "app/animations.h"
#include "app/game_state.h"
#include "app/host_bridge.h"
#include "app/sounds.h"
#include "engine/log.h"
#include "screens/pack_view.h"

#include <array>

namespace screens {
namespace {

using engine::Vec2;

constexpr std::array<float, 4> columns{195, 406, 627, 848};
constexpr std::array<float, 2> rows{420, 146};
constexpr engine::Seconds opensAfter = 0.3;

// Slots fill the upper row first: slot 5 has column 1 and row 1, so it lies at {406, 146}. Slot 8
// would have no row, and at() throws.
Vec2 slotPlace(std::size_t slot) { return {columns[slot % columns.size()], rows.at(slot / columns.size())}; }

} // namespace

LevelScreen::LevelScreen() : Chooser("lvl_title.png", "Setting_3.png", PackView::createScene) {}

bool LevelScreen::prepare() {
    app::whichLevel = 1;
    app::whichCategory = 1;
    app::isOn = false;
    return true;
}

// Appends without clearing, so it must run once per screen. The pointers lead into the constant
// theme table.
void LevelScreen::whichLevelClick() {
    for (const scenes::Theme& theme : scenes::themes()) {
        if (theme.pack == app::whichPack) {
            slotThemes.push_back(&theme);
        }
    }
}

void LevelScreen::addChoices() {
    whichLevelClick();
    const auto addWobbling = [this](const std::string& image, std::size_t slot) {
        engine::Sprite* sprite = addSprite(image, slotPlace(slot));
        sprite->run(app::iconWobble());
        return sprite;
    };
    for (std::size_t slot = 0; slot < slotThemes.size(); ++slot) {
        // The frame image follows the column, so slots 1 and 5 both use lvl_page_2.png.
        const int frame = static_cast<int>(slot % columns.size()) + 1;
        slotFrames.push_back(addWobbling(engine::format("lvl_page_%d.png", frame), slot));
    }
    for (std::size_t slot = 0; slot < slotThemes.size(); ++slot) {
        slotIcons.push_back(addWobbling(engine::format("lvl_icon_%d.png", slotThemes[slot]->id), slot));
    }
}

void LevelScreen::pressChoices(Vec2 point) {
    for (std::size_t slot = 0; slot < slotThemes.size(); ++slot) {
        if (!slotFrames[slot]->isHit(point) && !slotIcons[slot]->isHit(point)) {
            continue;
        }
        engine::audio().playEffect(app::sounds::choiceClick);
        // Kept in a member because MoveToNext reads it only when the wait is over.
        selectedTheme = slotThemes[slot];
        engine::log(engine::format("value of which level click is-->%d", selectedTheme->id));
        if (selectedTheme->opening == scenes::Opening::withAdvertisement) {
            showFullAd();
        }
        scheduleOnce("MoveToNext", opensAfter, [this] { MoveToNext(); });
    }
}

void LevelScreen::showFullAd() { app::callHostMethod(app::host::showInterstitial); }

void LevelScreen::MoveToNext() { engine::director().changeScene(selectedTheme->createScene); }

} // namespace screens

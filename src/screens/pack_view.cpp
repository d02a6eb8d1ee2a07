/*
 * Shows five packs and opens the level screen for the one touched. The chosen number travels in
 * the shared whichPack, which is set before the scene changes because the level screen filters its
 * themes by it.
 */
#include "screens/pack_view.h"

#include "app/animations.h"
#include "app/game_state.h"
#include "app/sounds.h"
#include "engine/log.h"
#include "screens/level_screen.h"
#include "screens/main_screen.h"

#include <array>

namespace screens {
namespace {

using engine::Vec2;

// The order gives the numbers: the third place shows pack_3.png and stands for pack 3.
constexpr std::array<Vec2, 5> packPlaces{{{288, 408}, {527, 411}, {776, 415}, {390, 133}, {632, 141}}};

} // namespace

PackView::PackView() : Chooser("pack_title.png", "Setting_2.png", MainScreen::createScene) {}

bool PackView::prepare() {
    app::isOn = false;
    return true;
}

void PackView::addChoices() {
    for (int number = 1; const Vec2 place : packPlaces) {
        packs.push_back(addSprite(engine::format("pack_%d.png", number++), place));
        packs.back()->run(app::iconWobble());
    }
}

void PackView::pressChoices(Vec2 point) {
    for (int number = 1; const engine::Sprite* pack : packs) {
        if (pack->isHit(point)) {
            engine::audio().playEffect(app::sounds::choiceClick);
            app::whichPack = number;
            engine::director().changeScene(LevelScreen::createScene);
        }
        // Counts missed packs too, to keep the number in step with the list.
        ++number;
    }
}

} // namespace screens

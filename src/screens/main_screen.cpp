/*
 * Runs the title screen: a sky, titles and a play button that loop their movements, and touches
 * that lead to the pack screen. Tables hold the places and timings, and the add methods turn them
 * into sprites with endless actions. Touches are turned on last in build, when the buttons they
 * test exist.
 */
#include "screens/main_screen.h"

#include "app/animations.h"
#include "app/game_state.h"
#include "app/host_bridge.h"
#include "app/sounds.h"
#include "engine/log.h"
#include "screens/pack_view.h"

#include <array>

namespace screens {
namespace {

using namespace engine::actions;
using engine::Seconds;
using engine::Vec2;

/// Something that crosses the sky from `start` to x = `exit`, and from then on from x = `entry`.
struct Crossing {
    const char* image;
    Vec2 start;
    // The picture moves straight to this x at its starting height, so it should lie beyond the
    // edge for the jump to `entry` to go unseen.
    float exit;
    float entry;
    Seconds duration;
};
// The duration is the same for each trip, so a shorter first trip is slower: the first cloud
// covers 400 units in 11 seconds, then 1763 in the same time.
constexpr std::array<Crossing, 3> crossings{{
    {"main_bird_1.png", {63, 524}, 1163, -63, 9.0},
    {"main_cloud_1.png", {200, 605}, -200, 1563, 11.0},
    {"main_cloud_2.png", {738, 571}, -200, 1563, 15.0},
}};

/// A highlighter stroke that grows from its anchor over a word of the board.
struct Streak {
    const char* image;
    Vec2 place;
    Vec2 anchor;
    // Scale factors for the closed stroke. A zero closes one axis, and the anchor fixes the edge
    // from which it opens.
    Vec2 folded;
};
constexpr std::array<Streak, 4> streaks{{
    {"main_line_1.png", {574, 504}, {0.5F, 1}, {1, 0}},
    {"main_line_1.png", {896, 563}, {0.5F, 1}, {1, 0}},
    {"main_line_3.png", {649, 545}, {0, 0.5F}, {0, 1}},
    {"main_line_3.png", {646, 424}, {0, 0.5F}, {0, 1}},
}};

constexpr Vec2 boardPlace{733, 427};
// The order sets the picture: the first place gets and_title_1.png.
constexpr std::array<Vec2, 4> titlePlaces{{{239, 592}, {232, 483}, {248, 401}, {243, 303}}};
constexpr Vec2 shadowPlace{197, 50};
constexpr Vec2 playPlace{205, 128};
constexpr Vec2 playPeak{205, 158};
constexpr Vec2 spinnerPlace{214, 131};
constexpr Vec2 spinnerPeak{200, 161};
constexpr Vec2 moreAppsPlace{60, 620};
constexpr int moreAppsOrder = 5;

} // namespace

bool MainScreen::prepare() {
    // Has the host load an advertisement ahead of time, since the level screen asks to show one
    // just before some themes open.
    app::callHostMethod(app::host::cacheInterstitial);
    app::isOn = false;
    return true;
}

void MainScreen::build() {
    addSprite("main_bg.png", app::screenCentre)->run(sequence({delay(0.3), call([] {
                                                                   engine::audio().playEffect(app::sounds::title);
                                                               })}));
    addSky();
    addSprite("main_popup.png", boardPlace);
    addTitles();
    addPlayButton();
    addStreaks();
    moreAppsButton = app::MoreAppsButton::addTo(*this, moreAppsPlace, moreAppsOrder, 0.7F, 0.8F);
    TouchOn();
}

void MainScreen::addSky() {
    for (const auto& [image, start, exit, entry, duration] : crossings) {
        addSprite(image, start)
            ->run(
                forever({delay(1.0), moveTo(duration, at({exit, start.y})), delay(2.0), place(at({entry, start.y}))}));
    }
}

void MainScreen::addTitles() {
    for (int number = 1; const Vec2 where : titlePlaces) {
        addScaledSprite(engine::format("and_title_%d.png", number++), where, 0.9F)
            ->run(forever({app::randomPause(), easeBackIn(scaleTo(0.3, uniform(0.8F))),
                           easeBackOut(scaleTo(0.3, uniform(0.9F)))}));
    }
}

// Shadow, button and spinner keep step because each cycle lasts 1.0 + 0.7 + 0.7 = 2.4 seconds.
// Change the timing of one and they drift apart.
void MainScreen::addPlayButton() {
    constexpr Seconds rest = 1.0;
    constexpr Seconds halfHop = 0.7;

    addSprite("playShadow.png", shadowPlace)
        ->run(forever({delay(rest), scaleTo(halfHop, uniform(0.8F)), scaleTo(halfHop, uniform())}));

    // Kept in a member for the hit test; the shadow and spinner take no touches.
    playButton = addSprite("paly_btn_1.png", playPlace);
    playButton->run(forever({
        delay(rest),
        together({moveTo(halfHop, at(playPeak)), scaleTo(0, {scaleX, 0.9F * scaleY})}),
        together({moveTo(halfHop, at(playPlace)), scaleTo(0, scaled())}),
    }));

    addSprite("paly_btn_2.png", spinnerPlace)
        ->run(forever({
            delay(rest),
            together({moveTo(halfHop, at(spinnerPeak)), rotateBy(0.3, 360)}),
            moveTo(halfHop, at(spinnerPlace)),
        }));
}

void MainScreen::addStreaks() {
    for (const Streak& streak : streaks) {
        engine::Sprite* sprite = addSprite(streak.image, streak.place);
        sprite->anchor = streak.anchor;
        sprite->scale = {streak.folded.x * scaleX, streak.folded.y * scaleY};
        sprite->visible = false;
        // The stroke is hidden before it folds back, so only its growth is seen. The last step
        // reads the sprite's scale, which must therefore already hold the folded value.
        sprite->run(forever(
            {app::randomPause(), show(), scaleTo(1.0, uniform()), delay(0.5), hide(), scaleTo(0, sprite->scale)}));
    }
}

void MainScreen::onTouchesBegan(Vec2 point) {
    if (playButton->isHit(point)) {
        engine::audio().playEffect(app::sounds::playClick);
        // The pulse works from the average scale, so it ends at the button's normal size.
        playButton->run(app::pressPulse(0.3, 0.9F * scaleAvg, scaleAvg));
        engine::director().changeScene(PackView::createScene);
    } else {
        moreAppsButton->press(point);
    }
}

// The key is not examined, so whichever key is passed here quits the game.
void MainScreen::onKeyReleased(engine::Key /*back*/) { engine::Engine::current().quit(); }

} // namespace screens

// How a PuzzleScene is played. Its layout is in puzzle_build.cpp.

#include "puzzle/puzzle_scene.h"

#include "app/game_state.h"
#include "app/host_bridge.h"
#include "app/routes.h"
#include "app/sounds.h"
#include "overlays/exit_popup.h"

#include <utility>

namespace puzzle {
namespace {

constexpr Seconds nextLevelAfter = 1.3;
// Scheduling and cancelling must use this one key, or `MoveToNext` could not drop a timer that is
// still to fire.
constexpr auto pendingAdvance = "MoveToNext";

void click() { engine::audio().playEffect(app::sounds::puzzleClick); }

} // namespace

void PuzzleScene::onTouchesBegan(Vec2 point) {
    if (!app::isEndPopShow) {
        press(point);
    }
}

// A popup that is shrinking is neither shown nor hidden. Until its scale reaches 0 its own buttons
// are dead, and so are the hint button, the size buttons and the grid.
void PuzzleScene::press(Vec2 point) {
    pressResultButtons(point);
    pressVideoButtons(point);
    pressPlayButton(point);
    if (resultPopup->isHidden() && videoPopup->isHidden()) {
        pressHintButton(point);
        pressGridSizeButtons(point);
        selection->begin(point);
    }
}

void PuzzleScene::pressResultButtons(Vec2 point) {
    if (!resultPopup->isShown() || videoPopup->isShown()) { // the offer covers them
        return;
    }
    if (retryButton->isHit(point)) {
        click();
        resultPopup->shrinkAway();
        reload();
    } else if (nextButton != nullptr && nextButton->isHit(point)) {
        click();
        resultPopup->shrinkAway();
        onNextButton();
    }
}

void PuzzleScene::pressVideoButtons(Vec2 point) {
    if (!videoPopup->isShown()) {
        return;
    }
    if (videoYesButton->isHit(point)) {
        click();
        // Accepting ends the attempt, so nothing resumes the clock here; declining resumes the one
        // that `pressHintButton` paused.
        clock->endAttempt();
        app::callHostMethod(app::host::ApplovinInterstitial);
        hints->awaitReward();
        videoPopup->hide();
    } else if (videoNoButton->isHit(point)) {
        click();
        videoPopup->hide();
        LevelClock::requestResume();
    }
}

void PuzzleScene::pressPlayButton(Vec2 point) {
    if (app::isOn || !playButton->isHit(point)) {
        return;
    }
    click();
    clock->start();
    // With a reset of 0 the board is cleared within this touch, before `press` lets the same touch
    // begin a drag.
    if (theme.clock.reset > 0) {
        scheduleOnce("clockStart", theme.clock.reset, [this] { clockStart(); });
    } else {
        clockStart();
    }
}

void PuzzleScene::clockStart() {
    cards->uncheckAll();
    selection->restart();
    stars->showEmpty();
    clock->rearm();
}

void PuzzleScene::pressHintButton(Vec2 point) {
    if (!hints->isHit(point)) {
        return;
    }
    click();
    hints->store();
    if (hints->anyLeft()) {
        ShowAns();
    } else {
        videoPopup->show();
        LevelClock::requestPause();
    }
}

// Takes the first unfound name, in slot order, whose letter can be flashed. A hint is spent only
// on success: with slot 0 found and the flash refused for slot 1, slot 2 is tried next.
void PuzzleScene::ShowAns() {
    for (std::size_t slot = 0; slot < level->wordCount(); ++slot) {
        if (!selection->isFound(slot) && grid->flashFirstLetter(slot)) {
            hints->spend();
            return;
        }
    }
}

bool PuzzleScene::pressGridSizeButtons(Vec2 point) {
    for (int category = 1; const engine::Sprite* button : gridSizeButtons) {
        if (button->isHit(point)) {
            engine::audio().stopAllEffects();
            click();
            // `gridIndex` is fixed for the life of a scene, so a new size needs a new scene, and
            // these globals must be set before `reload` asks for it.
            app::whichCategory = category;
            app::whichLevel = 1;
            app::isOn = false;
            reload();
            return true;
        }
        ++category;
    }
    return false;
}

// `check` has to run before the count, since it sets the found flag. A right name that is not the
// last gets a `starEffect` here and a second one in the trailing branch, if the theme has it; a
// wrong name gets just the trailing one, with the stars unchanged.
void PuzzleScene::MatchWords(std::size_t slot) {
    if (selection->check(slot)) {
        cards->check(slot);
        starEffect(slot);
    }
    if (selection->foundCount() == level->wordCount()) {
        clock->finish();
        if (resultPopup->isShown()) { // the last drag outlasted the clock
            resultPopup->shrinkAway();
        }
        onLevelComplete();
    } else if (theme.trailingStarUpdate) {
        starEffect(slot);
    }
}

void PuzzleScene::starEffect(std::size_t slot) {
    particleLayer->showParticle(gridPanel->position, false, burstDelayFor(slot));
    stars->show(level->wordCount(), selection->foundCount());
}

void PuzzleScene::showLevelCompleteBurst(Seconds delay) {
    particleLayer->showParticle(gridPanel->position, true, delay);
}

void PuzzleScene::onLevelComplete() { scheduleMoveToNext(nextLevelAfter); }

void PuzzleScene::scheduleMoveToNext(Seconds delay) {
    scheduleOnce(pendingAdvance, delay, [this] { MoveToNext(); });
}

void PuzzleScene::MoveToNext() {
    unschedule(pendingAdvance); // the next button may have got here first
    engine::audio().stopAllEffects();
    // In a table of 5, level 4 moves on to 5, while level 5 takes the other branch and goes back
    // to 1.
    if (std::cmp_less(app::whichLevel, theme.levels.at(gridIndex).size())) {
        ++app::whichLevel;
        openLevel();
    } else {
        app::whichLevel = 1;
        onGridSizeFinished();
    }
}

void PuzzleScene::giveEndOfCategoryCue() {
    // The flag belongs to the scene, so the cue is given once per scene, however often the last
    // level is finished.
    if (!std::exchange(cueGiven, true)) {
        settingsPanel->Setting_3().run(settingsPanel->cuePulse());
        settingsPanel->Setting_btn_effect_Open();
    }
}

void PuzzleScene::onKeyReleased(engine::Key /*back*/) {
    if (theme.backKey == BackKey::exitPopup) {
        overlays::ExitPopoupView::openOn(*this);
    } else {
        engine::audio().stopAllEffects();
        leaveFor(app::routes::levelScreen);
    }
}

void PuzzleScene::leaveFor(engine::SceneFactory next) {
    // The clock is halted only if the director reports the change as made; otherwise this scene
    // keeps its clock as it was.
    if (engine::director().changeScene(next)) {
        clock->halt();
    }
}

} // namespace puzzle

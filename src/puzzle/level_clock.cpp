/*
 * Turns the clock hand once round the dial and reports when the time is up. A press of play
 * schedules clockEffect, which starts the tick and one chain of actions that ends in timeUp. Pause
 * and resume requests are only noted in the global app::exitopen; isExitOpen, run every frame,
 * carries them out while app::isOn holds. `sweeping` bars a second sweep, and `over` bars a new
 * one until rearm.
 */
#include "puzzle/level_clock.h"

#include "app/game_state.h"
#include "app/sounds.h"

namespace puzzle {
namespace {

using namespace engine::actions;

constexpr Vec2 clockPanelPlace{211, 80};
constexpr Vec2 handFoot{114, 72};
constexpr float clockScale = 0.8F;

constexpr Seconds beforeSweep = 0.3;
constexpr Seconds thirdQuarterSweep = 10;
constexpr Seconds lastQuarterSweep = 5;
constexpr Seconds afterSweep = 1.0;
constexpr float clockwiseToTheTop = 720; // see rotateTo: from anywhere on the dial, the hand ends on 360

constexpr auto pendingStart = "clockEffect";

} // namespace

// The callbacks given to the layer hold `this`, and the theme's times are kept by reference, so
// the clock must stay at its address and the times must outlive it.
LevelClock::LevelClock(app::DesignLayer& scene, engine::Sprite& button, const ClockTimes& theme,
                       std::function<void()> whenUp)
    : layer(scene), playButton(button), times(theme), onTimeUp(std::move(whenUp)) {
    layer.addScaledSprite("air_timePanel.png", clockPanelPlace, clockScale);
    clockHand = layer.addScaledSprite("air_time.png", handFoot, clockScale);
    clockHand->anchor = {0.5F, 0};

    app::exitopen = app::noRequest; // one that the last puzzle left unanswered would pause this one for good
    layer.scheduleEveryFrame("isExitOpen", [this] { isExitOpen(); });
}

void LevelClock::start() {
    app::isOn = true;
    playButton.setImage(runningImage);
    layer.scheduleOnce(pendingStart, times.start, [this] { clockEffect(); });
}

void LevelClock::clockEffect() {
    if (over || sweeping) {
        return;
    }
    sweeping = true;
    engine::audio().loopEffect(app::sounds::tick);

    const float angle = clockHand->rotation;
    // A hand resumed at 200 degrees gets 10 seconds and one at 300 gets 5, but below 180 even a
    // partial turn takes the full sweep time. At 360 only the closing wait is left.
    const Seconds duration = angle < 180 ? times.sweep : angle < 270 ? thirdQuarterSweep : lastQuarterSweep;
    const engine::Action sweep =
        angle < 360 ? sequence({delay(beforeSweep), rotateTo(duration, clockwiseToTheTop)}) : delay(0);
    clockHand->run(sequence({sweep, delay(afterSweep), call([this] { timeUp(); })}));
}

void LevelClock::timeUp() {
    // Set before the callback, so that a rearm made inside it holds.
    over = true;
    stopHand();
    engine::audio().stopAllEffects();
    onTimeUp();
}

// A pending start is not cancelled here; when it fires, `over` makes clockEffect return.
void LevelClock::finish() {
    over = true;
    stopHand();
    playButton.setImage(runningImage);
}

void LevelClock::stopHand() {
    sweeping = false;
    clockHand->stopActions();
}

void LevelClock::halt() {
    layer.unschedule(pendingStart);
    stopHand();
    engine::audio().stopLoop(app::sounds::tick);
}

void LevelClock::endAttempt() {
    if (app::isOn) {
        app::isOn = false;
        app::SoundOnOff = true;
        app::exitopen = app::noRequest;
        halt(); // it is running if play was pressed under the open video offer
        playButton.setImage(standingImage);
    }
}

void LevelClock::requestPause() {
    if (app::isOn) {
        app::exitopen = app::pauseRequest;
    }
}

void LevelClock::requestResume() {
    if (app::isOn) {
        app::SoundOnOff = true;
        app::exitopen = app::resumeRequest;
    }
}

// A pause clears SoundOnOff and a resume needs it true, which is why requestResume sets it first.
// The hand keeps its angle in between.
void LevelClock::isExitOpen() {
    if (app::isOn && app::exitopen == app::pauseRequest) {
        engine::audio().stopAllEffects();
        app::exitopen = app::noRequest;
        app::SoundOnOff = false;
        playButton.setImage(standingImage);
        halt();
    } else if (app::isOn && app::SoundOnOff && app::exitopen == app::resumeRequest) {
        app::exitopen = app::noRequest;
        playButton.setImage(runningImage);
        // Under the same key as a normal start, so halt can cancel this one too.
        layer.scheduleOnce(pendingStart, 0, [this] { clockEffect(); });
    }
}

void LevelClock::removeHand() {
    halt();
    over = true;
    app::exitopen = app::noRequest;
    clockHand->visible = false;
}

void LevelClock::restoreHand() {
    rearm();
    clockHand->rotation = 0;
    clockHand->visible = true;
    playButton.setImage(standingImage);
    app::isOn = false;
}

} // namespace puzzle

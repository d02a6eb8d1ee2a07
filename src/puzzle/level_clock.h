#pragma once

#include "app/design_layer.h"
#include "puzzle/profile.h"

#include <functional>

namespace puzzle {

/// The stopwatch: its hand, its tick, the look of the play button, and the pausing of it through `exitopen`.
/// There is never more than one sweep or one tick.
class LevelClock {
public:
    static constexpr auto standingImage = "on_btn.png";
    static constexpr auto runningImage = "off_btn.png";

    LevelClock(app::DesignLayer& scene, engine::Sprite& button, const ClockTimes& theme, std::function<void()> whenUp);

    /// The play button was pressed. After a short wait the hand goes on from where it stands.
    void start();
    /// A new attempt has begun, so the clock may run again after `finish` or a time-up.
    void rearm() { over = false; }
    /// The level is solved. The hand stops for good; the tick goes on.
    void finish();
    /// Stops the hand and the tick, and cancels a pending start.
    void halt();
    /// Halts, and makes the play button live again.
    void endAttempt();

    static void requestPause();
    static void requestResume();

    /// Between two levels of one scene the dial has no hand.
    void removeHand();
    void restoreHand();

private:
    void clockEffect();
    void timeUp();
    void isExitOpen();
    void stopHand();

    app::DesignLayer& layer;
    engine::Sprite& playButton;
    const ClockTimes& times;
    std::function<void()> onTimeUp;

    engine::Sprite* clockHand = nullptr;
    bool sweeping = false;
    bool over = false; ///< solved or timed out
};

} // namespace puzzle

#pragma once

#include "app/game_state.h"
#include "support/checks.h"
#include "support/player.h"

namespace support {

using namespace engine::colors;

inline constexpr Seconds frame = 1.0 / 60;
inline constexpr auto click = "sound:Button_Click.mp3";
inline constexpr auto menuClick = "sound:menu-item-click.mp3";
inline constexpr auto nameBurst = "burst:fruit.plist";
inline constexpr auto levelBurst = "burst:DUSuccess.plist";

inline auto IsAbout(Seconds expected) { return DoubleNear(expected, 1.5 * frame); }

/// A game that has just been started for the first time.
class GameTest : public Test {
protected:
    /// The scale at which a square shows.
    [[nodiscard]] float scaleOf(const Shown& square) const {
        return square.box.size().width / engine::assets().imageSize("square.png").width;
    }

    /// How often the level button swells in the next seven seconds: ten times while the cue runs.
    int cuePulses(std::string_view button = "Setting_1.png") {
        int pulses = 0;
        bool wasSwollen = child.the(button).box.size().width > 90;
        for (int i = 0; i < 420; ++i) {
            child.wait(frame);
            const bool isSwollen = child.the(button).box.size().width > 90;
            pulses += isSwollen && !wasSwollen ? 1 : 0;
            wasSwollen = isSwollen;
        }
        return pulses;
    }

    void openWithoutHints(std::string_view theme, int gridSize = 1, int level = 1) {
        engine::store().set(theme, 0);
        child.open(theme, gridSize, level);
    }

    void runOutOfTime() {
        child.press("on_btn.png");
        ASSERT_LT(child.waitFor("Pop.png"), 36);
        child.takeEvents();
    }

    Log log;
    Player child;
};

} // namespace support

#pragma once

#include "engine/seconds.h"
#include "puzzle/level.h"

#include <optional>

namespace puzzle {

using engine::Color;
using engine::Seconds;
using namespace engine::colors;

/// The scales of "square.png" in its several roles.
struct SquareScales {
    float cell = 0.6F;                       ///< a cell's square, until a first drag has ended
    PerGrid<float> answer{0.7F, 0.7F, 0.7F}; ///< under a letter of a name not yet found
    PerGrid<float> trail{0.6F, 0.6F, 0.6F};  ///< lit by a drag that traces no name
    PerGrid<float> found{0.6F, 0.6F, 0.6F};  ///< under a letter of a found name
    std::optional<float> foundInLastSlot{};  ///< in place of `found`, for the fourth name
};

struct ClockTimes {
    Seconds reset = 0;   ///< from the play button to the clearing of the board; 0 is within the touch
    Seconds start = 0.8; ///< from the play button to the first tick
    Seconds sweep = 33;  ///< from anywhere in the first half of the dial to its end
};

struct ResultButtons {
    Vec2 retry{518, 312};
    std::optional<Vec2> next = Vec2{648, 317};
};

struct DrawOrders {
    int cards = 1;
    int letters = 3;
    int firstNameLetters = 5;
};

/// The half stars that show, by the number of names in the level and then by the number found.
struct StarTable {
    std::array<int, 2> twoNames{3, 6};
    std::array<int, 3> threeNames{2, 3, 6};
    std::array<int, 4> fourNames{1, 3, 5, 6};
};

enum class BackKey { exitPopup, levelScreen };

/// All that makes one theme differ from another, short of an override in its class.
struct SceneProfile {
    const char* name; ///< of its class, which is also the settings key of its hint count
    const char* background;
    const char* gridPanel;
    const char* pictures; ///< a printf pattern for the picture's number
    LevelTable levels;

    Color letterColor = white;
    PerSlot<Color> foundColors{orange, red, blue, magenta};
    Color hintColor = green;
    Seconds burstDelay = 0.2;
    bool trailingStarUpdate = true; ///< a check that does not end the level, right or wrong, closes with a burst
    BackKey backKey = BackKey::exitPopup;
    ResultButtons resultButtons{};
    ClockTimes clock{};
    SquareScales squares{};
    StarTable stars{};
    DrawOrders drawOrders{};
};

} // namespace puzzle

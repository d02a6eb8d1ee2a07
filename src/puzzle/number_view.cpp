/*
 * Lists the hidden number names for three grid sizes and hands them, with their artwork, to the
 * shared puzzle scene as one constant profile.
 */
#include "puzzle/number_view.h"

namespace puzzle {
namespace {

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"ONE", 8, E}, {"TWO", 17, SW}, {"THREE", 30, E}, {"FOUR", 26, N}),
    level(5, {"FIVE", 18, SE}, {"SIX", 7, SW}, {"SEVEN", 43, N}, {"EIGHT", 31, N}),
    level(9, {"NINE", 37, N}, {"TEN", 10, W}),
};
// One step S adds 8 here, so FIVE from 21 covers 21, 29, 37 and 45. The last level has two names,
// the fewest that isPlayable accepts.
constexpr LevelRecord levels8[] = {
    level(1, {"ONE", 51, E}, {"TWO", 21, E}, {"THREE", 37, W}, {"FOUR", 56, N}),
    level(5, {"FIVE", 21, S}, {"SIX", 42, E}, {"SEVEN", 63, N}, {"EIGHT", 15, W}),
    level(9, {"NINE", 47, N}, {"TEN", 28, SW}),
};
constexpr LevelRecord levels9[] = {
    level(1, {"ONE", 25, SE}, {"TWO", 58, E}, {"THREE", 11, SE}, {"FOUR", 38, S}),
    level(5, {"FIVE", 39, SE}, {"SIX", 24, W}, {"SEVEN", 64, N}, {"EIGHT", 73, E}),
    level(9, {"NINE", 57, NE}, {"TEN", 32, W}),
};
// clang-format on

} // namespace

constinit const SceneProfile NumberView::profile{
    .name = "NumberView",
    .background = "num_bg.png",
    .gridPanel = "road_box.png",
    .pictures = "num_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
    .backKey = BackKey::levelScreen,
};

} // namespace puzzle

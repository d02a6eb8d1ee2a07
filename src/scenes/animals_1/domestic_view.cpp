/*
 * Holds the domestic animals' levels and the profile through which `PuzzleScene` reads them. The
 * three tables go with the three grid sizes in order, and each record is one level.
 */
#include "scenes/animals_1/domestic_view.h"

namespace scenes {
namespace {

using namespace puzzle;

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"SHEEP", 2, E, {12}}, {"DOG", 31, N}, {"RABBIT", 49, W}, {"BUFFALO", 1, S}),
    level(5, {"GOAT", 49, NW}, {"COW", 32, W}, {"DOG", 35, N}, {"CAT", 19, NE}),
    level(9, {"PIG", 30, N}, {"HORSE", 13, SW}),
};
// SHEEP is fourth in the level that starts at 9, which makes 12, the number that its entry in
// `levels7` gives outright.
constexpr LevelRecord levels8[] = {
    level(1, {"SQUIRREL", 58, N}, {"DOG", 22, SE}, {"RABBIT", 64, W}, {"BUFFALO", 4, S}),
    level(5, {"GOAT", 10, E}, {"COW", 18, S}, {"DOG", 50, NE}, {"CAT", 52, E}),
    level(9, {"PIG", 4, W}, {"HORSE", 30, SW}, {"SQUIRREL", 63, N}, {"SHEEP", 17, E}),
    level(13, {"SHEEP", 10, S}, {"CHICKEN", 61, N}),
};
constexpr LevelRecord levels9[] = {
    level(1, {"SQUIRREL", 18, W}, {"DOG", 28, S}, {"RABBIT", 27, SW}, {"BUFFALO", 75, N}),
    level(5, {"GOAT", 18, W}, {"COW", 19, E}, {"DOG", 55, E}, {"CAT", 45, W}),
    level(9, {"PIG", 63, NW}, {"HORSE", 9, S}, {"SQUIRREL", 73, N}, {"SHEEP", 31, S}),
    level(13, {"SHEEP", 72, N}, {"CHICKEN", 17, SW}),
};
// clang-format on

} // namespace

// Without the trailing update a wrong drag brings no burst, and a right one brings a single burst
// with no delay.
constinit const SceneProfile DomesticView::profile{
    .name = "DomesticView",
    .background = "dom_bg.png",
    .gridPanel = "dom_box.png",
    .pictures = "dem_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
    .foundColors = {orange, yellow, blue, magenta},
    .burstDelay = 0,
    .trailingStarUpdate = false,
};

} // namespace scenes

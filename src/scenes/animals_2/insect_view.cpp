/*
 * Holds the insect levels and their profile. The first two grid sizes have a single level each, so
 * finishing it leads straight to `onGridSizeFinished`.
 */
#include "scenes/animals_2/insect_view.h"

namespace scenes {
namespace {

using namespace puzzle;

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"ANT", 41, N}, {"LADYBUG", 21, W, {5}}, {"SNAIL", 26, W}, {"BEE", 40, W, {7}}),
};
constexpr LevelRecord levels8[] = {
    level(1, {"ANT", 46, N}, {"LADYBUG", 49, E, {5}}, {"SNAIL", 42, NE}, {"MOSQUITO", 8, S, {6}}),
};
// The second level has three names, so its stars go through 2, 3 and 6 halves.
constexpr LevelRecord levels9[] = {
    level(1, {"ANT", 17, SW}, {"BUTTERFLY", 81, W}, {"SNAIL", 48, N}, {"DRAGONFLY", 63, W}),
    level(5, {"LADYBUG", 9, SW}, {"MOSQUITO", 74, N}, {"BEE", 61, SW}),
};
// clang-format on

} // namespace

constinit const SceneProfile InsectView::profile{
    .name = "InsectView",
    .background = "ins_bg.png",
    .gridPanel = "ins_box.png",
    .pictures = "ins_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
    .foundColors = {orange, yellow, blue, magenta},
};

} // namespace scenes

/*
 * Supplies the shared scene with its placements, images and letter colour, all fixed at compile
 * time. The three tables go into the profile from the smallest grid to the largest. Within a
 * table, records are levels, and names keep one picture number across the grids.
 */
#include "scenes/food/vegetable_view.h"

namespace scenes {
namespace {

using namespace puzzle;

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"RADISH", 9, S}, {"PEAS", 31, NE}, {"CARROT", 7, S, {9}}, {"GARLIC", 1, E}),
    level(5, {"ONION", 7, SW}, {"TOMATO", 43, E, {10}}, {"CORN", 29, N}, {"PUMPKIN", 42, W, {11}}),
};
// ONION from 48 going NW steps back 9 cells a letter: 48, 39, 30, 21, 12.
constexpr LevelRecord levels8[] = {
    level(1, {"RADISH", 57, E}, {"PEAS", 63, N}, {"CUCUMBER", 16, W}, {"GARLIC", 8, W}),
    level(5, {"ONION", 48, NW}, {"CAPSICUM", 56, W}, {"CORN", 34, N}, {"EGGPLANT", 57, E}),
    level(9, {"CARROT", 2, S}, {"TOMATO", 60, N}, {"PUMPKIN", 6, S}),
};
constexpr LevelRecord levels9[] = {
    level(1, {"RADISH", 53, W}, {"PEAS", 74, N}, {"CUCUMBER", 37, E}, {"GARLIC", 27, W}),
    level(5, {"ONION", 36, SW}, {"CAPSICUM", 3, S}, {"CORN", 35, NW}, {"EGGPLANT", 81, W}),
    level(9, {"CARROT", 17, SW}, {"TOMATO", 11, S}, {"PUMPKIN", 72, N}),
};
// clang-format on

} // namespace

constinit const SceneProfile VegetableView::profile{
    .name = "VegetableView",
    .background = "veg_bg.png",
    .gridPanel = "pro_box.png",
    .pictures = "veg_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
    .letterColor = black,
};

} // namespace scenes

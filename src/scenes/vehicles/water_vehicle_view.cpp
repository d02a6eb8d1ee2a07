/*
 * Holds one level for each of three grid sizes, with the profile that sets their images, colours
 * and button places.
 */
#include "scenes/vehicles/water_vehicle_view.h"

namespace scenes {
namespace {

using namespace puzzle;

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"KAYAK", 14, S}, {"SHIP", 37, N}, {"YACHT", 3, S}),
};
constexpr LevelRecord levels8[] = {
    level(1, {"KAYAK", 49, E}, {"SHIP", 42, NE}, {"YACHT", 63, N}),
};
// SUBMARINE has nine letters and fits this size alone: from 74 going N it fills a column up to
// cell 2.
constexpr LevelRecord levels9[] = {
    level(1, {"KAYAK", 76, N}, {"SHIP", 14, E}, {"YACHT", 13, SE}, {"SUBMARINE", 74, N}),
};
// clang-format on

} // namespace

constinit const SceneProfile WaterVehicleView::profile{
    .name = "WaterVehicleView",
    .background = "water_bg.png",
    .gridPanel = "water_box.png",
    .pictures = "WV_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
    .letterColor = black,
    .foundColors = {green, yellow, blue, magenta},
    .resultButtons = {.retry = {558, 312}, .next = Vec2{3648, 317}}, // next lies beyond the screen
};

} // namespace scenes

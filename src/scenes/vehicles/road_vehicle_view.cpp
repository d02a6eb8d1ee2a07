/*
 * Holds the vehicle names' placements for three grid sizes and the profile that hands them to the
 * shared scene.
 */
#include "scenes/vehicles/road_vehicle_view.h"

namespace scenes {
namespace {

using namespace puzzle;

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"NASCAR", 1, SE}, {"DUMP", 15, S, {6}}, {"JEEP", 37, E, {8}}),
};
constexpr LevelRecord levels8[] = {
    level(1, {"NASCAR", 64, W}, {"JEEP", 8, S, {8}}, {"DUMP", 50, NE, {6}}, {"GRADER", 7, W}),
};
// Positions here give the numbers that smaller grids set in braces: DUMP, second in the record
// from 5, has 6, and JEEP, fourth, has 8.
constexpr LevelRecord levels9[] = {
    level(1, {"NASCAR", 72, W}, {"AMBULANCE", 73, N}, {"POLICECAR", 8, S}, {"GRADER", 25, SW}),
    level(5, {"QUADBIKE", 81, W}, {"DUMP", 18, W}, {"EXCAVATOR", 46, E}, {"JEEP", 1, SE}),
};
// clang-format on

} // namespace

constinit const SceneProfile RoadVehicleView::profile{
    .name = "RoadVehicleView",
    .background = "road_bg.png",
    .gridPanel = "road_box.png",
    .pictures = "road_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
};

} // namespace scenes

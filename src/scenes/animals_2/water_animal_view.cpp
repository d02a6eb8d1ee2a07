/*
 * Holds the water animals' levels and profile; the tables follow the order of the grid sizes, and
 * `gridIndex` picks one.
 */
#include "scenes/animals_2/water_animal_view.h"

namespace scenes {
namespace {

using namespace puzzle;

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"WALRUS", 43, N}, {"WHALE", 7, S}, {"SHARK", 6, SW, {10}}, {"CRAB", 49, W, {5}}),
};
// The last level has two names, so the first find already shows 3 halves, a star and a half.
constexpr LevelRecord levels8[] = {
    level(1, {"WALRUS", 15, W}, {"WHALE", 23, W}, {"STARFISH", 33, E, {11}}, {"XRAYFISH", 56, W}),
    level(5, {"CRAB", 43, NE}, {"DOLPHIN", 64, W}, {"OCTOPUS", 57, N}, {"PENGUIN", 8, S}),
    level(9, {"SEAHORSE", 48, W}, {"SHARK", 26, E}),
};
// SHARK and STARFISH count here as 10 and 11, from the 9 that starts their level, matching their
// braced numbers above.
constexpr LevelRecord levels9[] = {
    level(1, {"WALRUS", 57, NE}, {"WHALE", 70, W}, {"SWORDFISH", 74, N}, {"XRAYFISH", 72, N}),
    level(5, {"CRAB", 64, N}, {"DOLPHIN", 8, W}, {"OCTOPUS", 9, SW}, {"PENGUIN", 80, N}),
    level(9, {"SEAHORSE", 10, S}, {"SHARK", 1, SE}, {"STARFISH", 54, W}),
};
// clang-format on

} // namespace

constinit const SceneProfile WaterAnimalView::profile{
    .name = "WaterAnimalView",
    .background = "WA_bg.png",
    .gridPanel = "WA_box.png",
    .pictures = "WA_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
    .letterColor = black,
};

} // namespace scenes

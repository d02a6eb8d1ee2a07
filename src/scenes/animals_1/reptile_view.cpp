/*
 * Holds the reptile levels, one for the first grid size and two for each of the others, with their
 * profile.
 */
#include "scenes/animals_1/reptile_view.h"

namespace scenes {
namespace {

using namespace puzzle;

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"TURTLE", 49, N, {5}}, {"LIZARD", 41, W, {7}}, {"SNAKE", 13, W}, {"IGUANA", 7, W}),
};
constexpr LevelRecord levels8[] = {
    level(1, {"DINOSAUR", 49, E}, {"TURTLE", 25, E, {5}}, {"SNAKE", 13, W}, {"IGUANA", 7, W}),
    level(5, {"LIZARD", 15, SW, {7}}, {"FROG", 51, E, {8}}),
};
// TURTLE, LIZARD and FROG count here as 5, 7 and 8, the numbers that the smaller tables give in
// braces.
constexpr LevelRecord levels9[] = {
    level(1, {"DINOSAUR", 18, W}, {"CHAMELEON", 64, E}, {"SNAKE", 62, NW}, {"IGUANA", 36, S}),
    level(5, {"TURTLE", 73, N}, {"ALLIGATOR", 9, S}, {"LIZARD", 3, S}, {"FROG", 66, NE}),
};
// clang-format on

} // namespace

// The back key leaves for the level screen here instead of opening the exit popup.
constinit const SceneProfile ReptileView::profile{
    .name = "ReptileView",
    .background = "rep_bg.png",
    .gridPanel = "rep_box.png",
    .pictures = "rep_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
    .backKey = BackKey::levelScreen,
};

} // namespace scenes

/*
 * Holds the wild animals' levels and the profile that hands them to `PuzzleScene`. Each table
 * serves one grid size, and its records are played from first to last before `whichLevel` returns
 * to 1.
 */
#include "scenes/animals_2/wild_animal_view.h"

namespace scenes {
namespace {

using namespace puzzle;

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"TIGER", 43, N}, {"URIAL", 37, E}, {"YAK", 35, N}, {"ZEBRA", 6, SW}),
    level(5, {"ZONKEY", 8, E}, {"DEER", 40, W}, {"DONKEY", 49, N}, {"MONKEY", 22, E, {17}}),
    level(9, {"MOOSE", 14, W, {18}}, {"GIRAFFE", 44, N}, {"GORILLA", 1, S}, {"PANDA", 49, NW, {19}}),
    level(13, {"IMPALA", 21, W}, {"JAGUAR", 29, E}, {"LION", 48, W, {16}}),
};
// PANTHER is third in a level that starts at 13, which would count as 15. Its braces give 20
// instead, its number by position as the fourth name of the level starting at 17 in `levels9`.
constexpr LevelRecord levels8[] = {
    level(1, {"TIGER", 10, E}, {"URIAL", 18, S}, {"YAK", 43, NE}, {"ZEBRA", 59, NE}),
    level(5, {"ZONKEY", 41, N}, {"DEER", 19, SE}, {"DONKEY", 16, W}, {"DINOSAUR", 49, E}),
    level(9, {"ELEPHANT", 33, E}, {"GIRAFFE", 32, W}, {"GORILLA", 57, E}, {"HEDGEHOG", 56, W}),
    level(13, {"IMPALA", 55, N}, {"JAGUAR", 20, S}, {"PANTHER", 59, N, {20}}, {"LION", 7, W}),
};
constexpr LevelRecord levels9[] = {
    level(1, {"TIGER", 20, E}, {"URIAL", 17, S}, {"YAK", 33, SW}, {"ZEBRA", 61, W}),
    level(5, {"ZONKEY", 69, N}, {"DEER", 14, SW}, {"DONKEY", 62, N}, {"DINOSAUR", 73, E}),
    level(9, {"ELEPHANT", 18, W}, {"GIRAFFE", 81, N}, {"GORILLA", 20, SE}, {"HEDGEHOG", 73, N}),
    level(13, {"IMPALA", 11, S}, {"JAGUAR", 22, S}, {"KANGAROO", 9, W}, {"LION", 27, SW}),
    level(17, {"MONKEY", 45, W}, {"MOOSE", 20, E}, {"PANDA", 65, E}, {"PANTHER", 1, S}),
};
// clang-format on

} // namespace

// Naming one square scale leaves the others at their defaults, so found names have 0.6 in the
// first three slots and 0.7 in the fourth.
constinit const SceneProfile WildAnimalView::profile{
    .name = "WildAnimalView",
    .background = "wild_bg.png",
    .gridPanel = "wild_box.png",
    .pictures = "wild_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
    .letterColor = black,
    .foundColors = {orange, yellow, blue, magenta},
    .squares = {.foundInLastSlot = 0.7F},
};

} // namespace scenes

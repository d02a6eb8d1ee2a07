/*
 * Supplies the bird theme as constant data: three tables of levels, one for each grid size, and
 * the profile that joins them to the artwork. `ThemedScene` hands the profile to `PuzzleScene`,
 * which keeps a reference to it, picks a table by `gridIndex` and takes the record that
 * `whichLevel` points to. The place of a name in its record is its slot.
 */
#include "scenes/animals_1/bird_view.h"

namespace scenes {
namespace {

using namespace puzzle;

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"VULTURE", 29, E}, {"PARROT", 21, W}, {"PEACOCK", 49, W}, {"MACAW", 1, E}),
    level(5, {"EAGLE", 37, N}, {"SPARROW", 49, N, {25}}, {"SEAGULL", 43, N}, {"PUFFIN", 11, S}),
    level(9, {"QUAIL", 42, W}, {"HAWK", 9, S}, {"SWAN", 7, SW}, {"OWL", 43, E}),
    level(13, {"DUCK", 36, N}, {"CUCKOO", 2, E}, {"HORNBIL", 49, W}, {"TOUCAN", 35, W}),
    level(17, {"TOUCAN", 42, W}, {"CROW", 34, N, {24}}, {"CRANE", 22, E}, {"KIWI", 3, E}),
};
// PIGEON is second in a level that starts at 5, which would count as 6. Its braces give 26
// instead, the number that it reaches by position as the second name of the level starting at 25
// in `levels9`.
constexpr LevelRecord levels8[] = {
    level(1, {"VULTURE", 18, E}, {"PARROT", 50, E}, {"PEACOCK", 41, E}, {"MACAW", 32, S}),
    level(5, {"EAGLE", 14, S}, {"PIGEON", 2, E, {26}}, {"SEAGULL", 57, E}, {"PUFFIN", 56, N}),
    level(9, {"QUAIL", 10, S}, {"HAWK", 15, W}, {"SWAN", 35, E}, {"OWL", 46, SW}),
    level(13, {"DUCK", 35, N}, {"CUCKOO", 56, N}, {"HORNBIL", 41, E}, {"TOUCAN", 49, E}),
    level(17, {"TOUCAN", 15, S}, {"SHOEBILL", 61, N}, {"CRANE", 2, S}, {"KIWI", 52, W}),
    level(21, {"BAT", 26, NE}, {"PENGUIN", 33, E}, {"FLAMINGO", 56, W}, {"CROW", 30, N}),
};
constexpr LevelRecord levels9[] = {
    level(1, {"VULTURE", 65, N}, {"PARROT", 18, W}, {"PEACOCK", 81, W}, {"MACAW", 61, NW}),
    level(5, {"EAGLE", 25, W}, {"CASSOWARY", 8, S}, {"SEAGULL", 1, S}, {"PUFFIN", 79, NW}),
    level(9, {"QUAIL", 8, W}, {"HAWK", 29, E}, {"SWAN", 52, W}, {"OWL", 74, E}),
    level(13, {"DUCK", 7, SW}, {"CUCKOO", 80, W}, {"HORNBIL", 66, N}, {"TOUCAN", 64, N}),
    level(17, {"TOUCAN", 18, S}, {"SHOEBILL", 72, W}, {"CRANE", 47, N}, {"KIWI", 31, E}),
    level(21, {"BAT", 10, S}, {"PENGUIN", 9, W}, {"FLAMINGO", 46, E}, {"CROW", 81, N}),
    level(25, {"SPARROW", 76, N}, {"PIGEON", 16, S}),
};
// clang-format on

} // namespace

// The tables must stay in this order, for category 1 reads the first of them.
constinit const SceneProfile BirdView::profile{
    .name = "BirdView",
    .background = "bird_bg.png",
    .gridPanel = "bird_box.png",
    .pictures = "bird_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
};

} // namespace scenes

/*
 * Holds the word placements for three grid sizes and gathers them, with the images, in a profile
 * built at compile time. Each name has a start cell and a direction. A number in braces sets its
 * picture; otherwise pictures count up from the record's first number.
 */
#include "scenes/food/fruit_view.h"

namespace scenes {
namespace {

using namespace puzzle;

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"PEAR", 37, N}, {"KIWI", 24, NE, {9}}, {"BANANA", 49, W}, {"APPLE", 13, S}),
    level(5, {"PEACH", 14, S, {11}}, {"APRICOT", 1, E}, {"GUAVA", 13, SW}, {"MANGO", 43, N}),
};
// Cells count along the rows from 1, so KIWI from 50 going NE takes 50, 43, 36 and 29.
constexpr LevelRecord levels8[] = {
    level(1, {"PEAR", 56, W}, {"PEACH", 58, N, {11}}, {"BANANA", 24, W}, {"APPLE", 9, E}),
    level(5, {"CHERRY", 15, S, {12}}, {"APRICOT", 62, N}, {"GUAVA", 1, E}, {"MANGO", 45, W}),
    level(9, {"KIWI", 50, NE}, {"GRANATE", 14, S}),
};
constexpr LevelRecord levels9[] = {
    level(1, {"PEAR", 12, E}, {"PINEAPPLE", 9, SW}, {"BANANA", 81, W}, {"APPLE", 1, S}),
    level(5, {"RASPBERRY", 28, E}, {"APRICOT", 72, W}, {"GUAVA", 9, W}, {"MANGO", 73, N}),
    level(9, {"KIWI", 80, N}, {"GRANATE", 18, W}, {"PEACH", 73, NE}, {"CHERRY", 29, E}),
};
// clang-format on

} // namespace

constinit const SceneProfile FruitView::profile{
    .name = "FruitView",
    .background = "fru_bg.png",
    .gridPanel = "pro_box.png",
    .pictures = "fru_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
    .burstDelay = 0,
    .backKey = BackKey::levelScreen,
};

} // namespace scenes

/*
 * Lays out the names for three grid sizes and hands them to the scene through one constant
 * profile. A record's first number is the picture of its first name, and the names after it count
 * on from there. Braces override that count for a single name.
 */
#include "scenes/food/sweet_view.h"

namespace scenes {
namespace {

using namespace puzzle;

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"TOFFEE", 7, S}, {"PASTRY", 41, W}, {"JELLY", 33, N, {9}}, {"CAKE", 11, SW}),
    level(5, {"DONUT", 36, E}, {"CUPCAKE", 49, N, {10}}, {"COOKIES", 6, S, {11}}, {"CANDY", 1, SE}),
};
// JELLY heads the record that starts at 9 here; at 7 by 7 it stands third, so it needs {9}.
constexpr LevelRecord levels8[] = {
    level(1, {"TOFFEE", 5, S}, {"PASTRY", 48, N}, {"COOKIES", 58, N, {11}}, {"CAKE", 56, W}),
    level(5, {"DONUT", 18, E}, {"ICECREAM", 33, E}, {"LOLLIPOP", 49, E}, {"CANDY", 63, W}),
    level(9, {"JELLY", 64, W}, {"CUPCAKE", 57, NE}),
};
constexpr LevelRecord levels9[] = {
    level(1, {"TOFFEE", 17, W}, {"PASTRY", 81, NW}, {"CHOCOLATE", 2, S}, {"CAKE", 21, E}),
    level(5, {"DONUT", 81, N}, {"ICECREAM", 64, E}, {"LOLLIPOP", 9, W}, {"CANDY", 24, SW}),
    level(9, {"JELLY", 37, NE}, {"CUPCAKE", 80, N}, {"COOKIES", 6, S}),
};
// clang-format on

} // namespace

constinit const SceneProfile SweetView::profile{
    .name = "SweetView",
    .background = "sweet_bg.png",
    .gridPanel = "air_box.png",
    .pictures = "SV_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
    .foundColors = {orange, yellow, blue, magenta},
    .backKey = BackKey::levelScreen,
};

} // namespace scenes

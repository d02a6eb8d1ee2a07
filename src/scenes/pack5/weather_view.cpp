/*
 * Holds two levels for each of three grid sizes and the profile that carries them. The names come
 * in the same order on every grid, so their position alone gives pictures 1 to 8 and no number in
 * braces is needed.
 */
#include "scenes/pack5/weather_view.h"

namespace scenes {
namespace {

using namespace puzzle;

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"TORNADO", 48, N}, {"RAINY", 5, SW}, {"SNOWY", 40, W}, {"WINDY", 43, E}),
    level(5, {"CLOUDY", 1, S}, {"THUNDER", 49, N}, {"SHINY", 43, E}, {"SUNNY", 37, NE}),
};
constexpr LevelRecord levels8[] = {
    level(1, {"TORNADO", 49, E}, {"RAINY", 42, NE}, {"SNOWY", 64, N}, {"WINDY", 2, S}),
    level(5, {"CLOUDY", 47, N}, {"THUNDER", 64, NW}, {"SHINY", 17, S}, {"SUNNY", 58, N}),
};
// TORNADO from 20 going SE steps 10 cells a letter and ends at 80.
constexpr LevelRecord levels9[] = {
    level(1, {"TORNADO", 20, SE}, {"RAINY", 4, SE}, {"SNOWY", 69, W}, {"WINDY", 72, NW}),
    level(5, {"CLOUDY", 71, N}, {"THUNDER", 10, E}, {"SHINY", 29, S}, {"SUNNY", 80, W}),
};
// clang-format on

} // namespace

constinit const SceneProfile WeatherView::profile{
    .name = "WeatherView",
    .background = "sky_bg.png",
    .gridPanel = "rep_box.png",
    .pictures = "sky_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
    .letterColor = black,
};

} // namespace scenes

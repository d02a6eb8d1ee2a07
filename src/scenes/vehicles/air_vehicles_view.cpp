/*
 * Holds a single level for each grid size, so the level is chosen by grid size alone. The profile
 * gives no place for a next button.
 */
#include "scenes/vehicles/air_vehicles_view.h"

namespace scenes {
namespace {

using namespace puzzle;

// clang-format off
constexpr LevelRecord levels7[] = {
    level(2, {"BIPLANE", 7, S}, {"GLIDER", 43, NE}),
};
// AIRPLANE needs eight cells and first fits here. The 7 by 7 record starts at 2 so that BIPLANE
// and GLIDER keep pictures 2 and 3.
constexpr LevelRecord levels8[] = {
    level(1, {"AIRPLANE", 16, W}, {"BIPLANE", 41, E}, {"GLIDER", 64, N}),
};
constexpr LevelRecord levels9[] = {
    level(1, {"AIRPLANE", 73, N}, {"BIPLANE", 74, NE}, {"GLIDER", 72, W}, {"PARACHUTE", 9, W}),
};
// clang-format on

} // namespace

constinit const SceneProfile Air_VehiclesView::profile{
    .name = "Air_VehiclesView",
    .background = "air_bg.png",
    .gridPanel = "air_box.png",
    .pictures = "AV_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
    .foundColors = {orange, yellow, blue, magenta},
    .burstDelay = 0,
    .trailingStarUpdate = false,
    .resultButtons = {.retry = {548, 312}, .next = std::nullopt},
    .squares = {.cell = 0.5F, .answer = {0.6F, 0.6F, 0.6F}},
    .stars = {.twoNames = {1, 6}, .threeNames = {1, 3, 6}},
};

void Air_VehiclesView::build() {
    PuzzleScene::build();
    hints->awaitReward();
}

const LevelRecord* Air_VehiclesView::whichObjects() const { return &profile.levels.at(gridIndex).front(); }

void Air_VehiclesView::onLevelComplete() {
    showLevelCompleteBurst(0.1);
    // Effects stop before the cue, so that this call cannot cut off a sound the cue starts.
    engine::audio().stopAllEffects();
    giveEndOfCategoryCue();
}

} // namespace scenes

/*
 * Holds the placements for three grid sizes and swaps levels within one running scene. When a grid
 * size is finished, the cue is given and openLevel runs. That clears the level, prepares another
 * and leaves levelChange to rebuild it a moment later and reveal the names.
 */
#include "scenes/pack5/body_part_view.h"

namespace scenes {
namespace {

using namespace puzzle;

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"MOUTH", 42, W}, {"EYE", 4, SW}, {"ARM", 30, E}, {"HAND", 27, N}),
    level(5, {"NOSE", 16, S}, {"EAR", 47, W}, {"LEG", 34, W}, {"BRAIN", 49, N, {10}}),
    level(9, {"SPLEEN", 7, W, {11}}, {"LIVER", 8, S, {12}}, {"LUNG", 12, SW, {14}}, {"HEART", 48, N, {15}}),
};
// PANCREAS has eight letters, so 8 by 8 is the smallest grid to hold it: from 64 going N it fills
// the last column up to cell 8.
constexpr LevelRecord levels8[] = {
    level(1, {"MOUTH", 10, E}, {"EYE", 18, S}, {"ARM", 21, S}, {"HAND", 32, SW}),
    level(5, {"NOSE", 50, E}, {"EAR", 18, E}, {"LEG", 41, N}, {"BRAIN", 7, S, {10}}),
    level(9, {"PANCREAS", 64, N}, {"SPLEEN", 15, W, {11}}, {"LIVER", 30, SW, {12}}, {"STOMACH", 1, S, {13}}),
};
constexpr LevelRecord levels9[] = {
    level(1, {"MOUTH", 19, E}, {"EYE", 17, SW}, {"ARM", 38, S}, {"HAND", 40, SE}),
    level(5, {"NOSE", 8, S}, {"EAR", 21, E}, {"LEG", 47, SE}, {"INTESTINE", 73, N}),
    level(9, {"PANCREAS", 9, W}, {"BRAIN", 81, NW}, {"SPLEEN", 80, W}, {"LIVER", 56, NE}),
    level(13, {"STOMACH", 74, N}, {"LUNG", 81, NW}, {"HEART", 18, W}),
};
// clang-format on

} // namespace

constinit const SceneProfile BodyPartView::profile{
    .name = "BodyPartView",
    .background = "body_bg.png",
    .gridPanel = "air_box.png",
    .pictures = "body_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
    .foundColors = {orange, yellow, blue, magenta},
    .burstDelay = 0,
    .trailingStarUpdate = false,
    .clock = {.start = 0.6},
};

void BodyPartView::onNextButton() { scheduleMoveToNext(0); }

// The cue comes first, before openLevel takes the finished level away.
void BodyPartView::onGridSizeFinished() {
    giveEndOfCategoryCue();
    openLevel();
}

void BodyPartView::openLevel() {
    removeLevel();
    prepareLevel();
    // The rebuild waits 0.2 seconds, so nothing here may count on the new level being in place
    // when openLevel returns.
    scheduleOnce("levelChange", 0.2, [this] { levelChange(); });
}

void BodyPartView::levelChange() {
    rebuildLevel();
    cards->revealNames({0.6, 0.9, 1.2, 0});
}

} // namespace scenes

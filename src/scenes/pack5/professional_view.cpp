/*
 * Holds the placements for three grid sizes and the profile that passes them to the shared scene.
 * Many names change places between grids, so they carry their picture number in braces instead of
 * taking it from their position. A name may have more than one picture: NURSE uses 13 and 17.
 */
#include "scenes/pack5/professional_view.h"

namespace scenes {
namespace {

using namespace puzzle;

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"SWIMMER", 43, E, {15}}, {"BOXER", 42, N, {16}}, {"WRITER", 34, W}, {"GYMNAST", 7, W}),
    level(5, {"DOCTOR", 28, W}, {"NURSE", 29, N, {17}}, {"POSTMAN", 49, W, {8}}, {"FIREMAN", 36, E, {9}}),
    level(9, {"FARMER", 47, N, {18}}, {"SINGER", 44, N, {12}}),
};
// REPORTER fills the whole diagonal, from 57 in steps of 7 up to 8, with eight letters for eight
// cells.
constexpr LevelRecord levels8[] = {
    level(1, {"FARMER", 64, N, {18}}, {"REPORTER", 57, NE, {19}}, {"WRITER", 58, NE}, {"GYMNAST", 7, W}),
    level(5, {"DOCTOR", 8, S}, {"MECHANIC", 56, W}, {"POSTMAN", 57, E, {8}}, {"FIREMAN", 17, E, {9}}),
    level(9, {"DIRECTOR", 1, E, {10}}, {"MAGICIAN", 16, W, {11}}, {"SINGER", 58, N, {12}}, {"NURSE", 64, NW, {13}}),
};
// BODYGUARD and ASTRONAUT have nine letters and fit this size alone, each filling a column.
constexpr LevelRecord levels9[] = {
    level(1, {"BODYGUARD", 74, N}, {"ASTRONAUT", 80, N}, {"WRITER", 78, N}, {"GYMNAST", 4, S}),
    level(5, {"DOCTOR", 10, E}, {"MECHANIC", 64, E}, {"POSTMAN", 81, N}, {"FIREMAN", 56, NE, {9}}),
    level(9, {"DIRECTOR", 67, N, {10}}, {"MAGICIAN", 81, W, {11}}, {"SINGER", 69, N, {12}}, {"NURSE", 62, N, {13}}),
    level(13, {"SCIENTIST", 73, E, {14}}, {"SWIMMER", 2, S, {15}}, {"BOXER", 17, SW, {16}}, {"NURSE", 63, N, {17}}),
    level(13, {"FARMER", 11, SE, {18}}, {"REPORTER", 9, S, {19}}),
};
// clang-format on

} // namespace

constinit const SceneProfile ProfessionalView::profile{
    .name = "ProfessionalView",
    .background = "pro_bg.png",
    .gridPanel = "pro_box.png",
    .pictures = "prof_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
};

} // namespace scenes

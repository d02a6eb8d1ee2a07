/*
 * Holds the colour names' placements and picks a picture for each name at random. The family table
 * links a name to its file prefix and its number of pictures, and pictureFor turns these into a
 * file name through the profile's pattern.
 */
#include "scenes/pack5/color_view.h"

#include "engine/log.h"

namespace scenes {
namespace {

using namespace puzzle;

struct Family {
    std::string_view word;
    const char* files;
    // Pictures are numbered from 1 to this count. It must not be zero, since it divides the random
    // number.
    std::uint32_t size;
};
constexpr Family families[] = {
    {"ORANGE", "orange", 10}, {"BLACK", "black", 7}, {"WHITE", "white", 8}, {"YELLOW", "yellow", 9},
    {"PURPLE", "purple", 9},  {"RED", "red", 10},    {"PINK", "pink", 10},  {"BLUE", "blue", 10},
    {"GREEN", "green", 12},   {"BROWN", "brown", 7},
};

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"ORANGE", 9, E}, {"BLACK", 45, N}, {"WHITE", 19, S}, {"YELLOW", 43, N}),
    level(5, {"PURPLE", 7, SW}, {"RED", 4, W}, {"PINK", 9, S}, {"BLUE", 45, NE}),
    level(9, {"GREEN", 22, E}, {"BROWN", 13, S}),
};
constexpr LevelRecord levels8[] = {
    level(1, {"ORANGE", 50, NE}, {"BLACK", 42, N}, {"WHITE", 51, E}, {"YELLOW", 8, S}),
    level(5, {"PURPLE", 55, N}, {"RED", 14, SW}, {"PINK", 19, S}, {"BLUE", 37, S}),
    level(9, {"GREEN", 42, NE}, {"BROWN", 56, W}),
};
constexpr LevelRecord levels9[] = {
    level(1, {"ORANGE", 17, S}, {"BLACK", 71, W}, {"WHITE", 22, S}, {"YELLOW", 73, N}),
    level(5, {"PURPLE", 66, N}, {"RED", 11, E}, {"PINK", 23, SE}, {"BLUE", 71, W}),
    level(9, {"GREEN", 71, N}, {"BROWN", 26, W}),
};
// clang-format on

} // namespace

constinit const SceneProfile ColorView::profile{
    .name = "ColorView",
    .background = "col_bg.png",
    .gridPanel = "WA_box.png",
    .pictures = "%s_img_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
    .clock = {.reset = 0.1, .sweep = 26},
};

// The remainder runs from 0 to size - 1, and adding 1 makes it a file number: for RED a remainder
// of 9 gives red_img_10.png. The number passed in is ignored. The search result is used unchecked,
// so a name added to the levels needs a row in families too.
std::string ColorView::pictureFor(const Word& word, int /*number*/) const {
    const Family& family = *std::ranges::find(families, word.text, &Family::word);
    return engine::format(profile.pictures, family.files, static_cast<int>(engine::random().next() % family.size) + 1);
}

} // namespace scenes

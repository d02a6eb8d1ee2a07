/*
 * Turns a count of found names into three star images by way of the theme's table, which must
 * outlive this object, since only a reference is kept.
 */
#include "puzzle/stars.h"

namespace puzzle {
namespace {

constexpr std::array<Vec2, 3> starPlaces{{{204, 67}, {260, 67}, {318, 67}}};
constexpr float starScale = 0.8F;
constexpr auto emptyStar = "empty_star.png";
constexpr auto halfStar = "half_star.png";
constexpr auto wholeStar = "common_star.png";

} // namespace

Stars::Stars(app::DesignLayer& scene, const StarTable& rows) : table(rows) {
    for (const Vec2 place : starPlaces) {
        stars.push_back(scene.addScaledSprite(emptyStar, place, starScale));
    }
}

void Stars::show(std::size_t wordCount, std::size_t foundCount) {
    const std::array<std::span<const int>, 3> rows{table.twoNames, table.threeNames, table.fourNames};
    // Rows start at two names: with three names and two found, entry 1 of {2, 3, 6} gives 3
    // halves.
    showHalves(foundCount == 0 ? 0 : rows.at(wordCount - 2)[foundCount - 1]);
}

void Stars::showHalves(int halves) {
    for (engine::Sprite* star : stars) {
        // From 3 halves the stars become whole, half and empty, as the count falls to 1 and then
        // to -1.
        star->setImage(halves >= 2 ? wholeStar : halves == 1 ? halfStar : emptyStar);
        star->visible = true;
        halves -= 2;
    }
}

void Stars::hide() {
    for (engine::Sprite* star : stars) {
        star->visible = false;
    }
}

} // namespace puzzle

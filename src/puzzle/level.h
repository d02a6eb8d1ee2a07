#pragma once

#include "puzzle/grid.h"

#include <span>
#include <string_view>

namespace puzzle {

/// A level has up to four word slots, each with a name, its picture and its letters.
inline constexpr std::size_t slotCount = 4;
template <class T> using PerSlot = std::array<T, slotCount>;

struct Direction {
    int right;
    int down;
};
inline constexpr Direction N{0, -1}, NE{1, -1}, E{1, 0}, SE{1, 1}, S{0, 1}, SW{-1, 1}, W{-1, 0}, NW{-1, -1};

/// The number of a picture that a slot shows in place of its default one.
struct Picture {
    int number = 0;
};

/// A name, hidden in a straight line from its first cell.
struct Word {
    std::string_view text;
    int firstCell = 0;
    Direction direction{};
    Picture picture{};
    std::span<const Vec2> designPoints{}; ///< if given, the letters stand here, a little off their cells' centres

    [[nodiscard]] constexpr int cellOf(std::size_t letter, const Grid& grid) const {
        return firstCell + static_cast<int>(letter) * (direction.down * grid.side + direction.right);
    }

    [[nodiscard]] constexpr Vec2 placeOf(std::size_t letter, const Grid& grid) const {
        return designPoints.empty() ? grid.centreOf(cellOf(letter, grid)) : designPoints[letter];
    }
};

struct LevelRecord {
    int firstPicture;
    PerSlot<Word> slots;

    [[nodiscard]] constexpr std::size_t wordCount() const {
        return static_cast<std::size_t>(std::ranges::find(slots, std::string_view(), &Word::text) - slots.begin());
    }
    [[nodiscard]] constexpr std::span<const Word> words() const { return {slots.data(), wordCount()}; }

    [[nodiscard]] constexpr int pictureOf(std::size_t slot) const {
        const int chosen = slots.at(slot).picture.number;
        return chosen != 0 ? chosen : firstPicture + static_cast<int>(slot);
    }
};

/// One line of a level table. Slot k shows picture `firstPicture` + k - 1, unless its word names another:
///
///     level(5, {"EAGLE", 37, N}, {"SPARROW", 49, N, {25}})
[[nodiscard]] constexpr LevelRecord level(int firstPicture, Word one, Word two, Word three = {}, Word four = {}) {
    return {firstPicture, {one, two, three, four}};
}

[[nodiscard]] constexpr bool fits(const Word& word, const Grid& grid) {
    const int steps = static_cast<int>(word.text.size()) - 1;
    const auto inside = [&](int line) { return line >= 0 && line < grid.side; };
    return steps >= 1 && word.firstCell >= 1 && word.firstCell <= grid.cellCount() &&
           inside(grid.rowOf(word.firstCell) + steps * word.direction.down) &&
           inside(grid.columnOf(word.firstCell) + steps * word.direction.right) &&
           std::ranges::all_of(word.text, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

[[nodiscard]] constexpr bool standsOnItsCells(const Word& word, const Grid& grid) {
    constexpr float furthest = 7.1F;
    if (!word.designPoints.empty() && word.designPoints.size() != word.text.size()) {
        return false;
    }
    for (std::size_t letter = 0; letter < word.text.size(); ++letter) {
        const Vec2 off = word.placeOf(letter, grid) - grid.centreOf(word.cellOf(letter, grid));
        if (off.x * off.x + off.y * off.y > furthest * furthest) {
            return false;
        }
    }
    return true;
}

/// Two names may cross on the same letter, but not on the earlier one's first: a touch there starts the later name.
[[nodiscard]] constexpr bool agree(const Word& earlier, const Word& later, const Grid& grid) {
    for (std::size_t i = 0; i < earlier.text.size(); ++i) {
        for (std::size_t j = 0; j < later.text.size(); ++j) {
            if (earlier.cellOf(i, grid) == later.cellOf(j, grid) && (i == 0 || earlier.text[i] != later.text[j])) {
                return false;
            }
        }
    }
    return true;
}

[[nodiscard]] constexpr bool isPlayable(const LevelRecord& level, const Grid& grid) {
    const std::span<const Word> words = level.words();
    for (std::size_t slot = 0; slot < words.size(); ++slot) {
        const auto agrees = [&](const Word& earlier) { return agree(earlier, words[slot], grid); };
        if (!fits(words[slot], grid) || !standsOnItsCells(words[slot], grid) ||
            !std::ranges::all_of(words.first(slot), agrees)) {
            return false;
        }
    }
    return words.size() >= 2;
}

/// A theme's levels for each grid size, in the order of play.
using LevelTable = PerGrid<std::span<const LevelRecord>>;

/// Never defined: the compiler names it in its error about a bad level.
void aLevelLeavesItsGridOrClashesWithItself();

[[nodiscard]] consteval LevelTable checkedLevels(const LevelTable& table) {
    for (std::size_t size = 0; size < table.size(); ++size) {
        for (const LevelRecord& level : table[size]) {
            if (!isPlayable(level, grids[size])) {
                aLevelLeavesItsGridOrClashesWithItself();
            }
        }
    }
    return table;
}

} // namespace puzzle

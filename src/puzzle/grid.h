#pragma once

#include "engine/geometry.h"

#include <array>

namespace puzzle {

using engine::Vec2;

/// Where the cells of one grid size lie. Cells are numbered from 1, row by row from the top left.
struct Grid {
    int side;
    std::array<float, 9> columns; ///< not evenly spaced
    float topRow;
    float rowGap;

    [[nodiscard]] constexpr int cellCount() const { return side * side; }
    [[nodiscard]] constexpr int rowOf(int cell) const { return (cell - 1) / side; }
    [[nodiscard]] constexpr int columnOf(int cell) const { return (cell - 1) % side; }

    [[nodiscard]] constexpr Vec2 centreOf(int cell) const {
        return {columns.at(static_cast<std::size_t>(columnOf(cell))),
                topRow - rowGap * static_cast<float>(rowOf(cell))};
    }
};

/// One value for each grid size, smallest first.
template <class T> using PerGrid = std::array<T, 3>;

inline constexpr PerGrid<Grid> grids{{
    {7, {511, 588, 664, 740, 818, 888, 957}, 522, 77},
    {8, {509, 573, 639, 706, 769, 833, 900, 963}, 515, 65},
    {9, {505, 561, 619, 676, 735, 794, 849, 907, 966}, 526, 60},
}};

} // namespace puzzle

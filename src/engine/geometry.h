/*
 * Plain value types for points, sizes, boxes, affine maps and colours, usable at compile time. A
 * Transform carries points from one space to another: operator* chains maps, inverse() leads back,
 * and bounds() gives an upright Rect that contains() can then be asked about. None of it keeps
 * shared state, so the calls need no particular order.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    [[nodiscard]] constexpr Vec2 centre() const { return (min + max) * 0.5F; }
    [[nodiscard]] constexpr Size size() const { return {max.x - min.x, max.y - min.y}; }
    // Negated as a whole, so that a NaN coordinate counts as empty, just like a box whose min
    // reaches its max on either axis.
    [[nodiscard]] constexpr bool empty() const { return !(min.x < max.x && min.y < max.y); }

    /// An empty box holds no point, so a node hidden at scale 0 cannot be hit even at its very centre.
    [[nodiscard]] constexpr bool contains(Vec2 p) const {
        return !empty() && p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Leaves out the origin, so it suits directions and offsets; apply() is for points.
    [[nodiscard]] constexpr Vec2 turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const { return turn(p) + origin; }
    [[nodiscard]] constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // Without a value when the map flattens the plane, as a scale of 0 on either axis does.
    [[nodiscard]] constexpr std::optional<Transform> inverse() const {
        const float d = determinant();
        if (d == 0) {
            return std::nullopt;
        }
        Transform back{{yAxis.y / d, -xAxis.y / d}, {-yAxis.x / d, xAxis.x / d}, {}};
        // The way back must take the old origin to (0, 0). For scale 2 with origin (10, 0) the
        // axes shrink to 0.5 and this gives (-5, 0).
        back.origin = back.turn(origin) * -1;
        return back;
    }

    /// The upright box around the image of the rectangle from (0, 0) to `size`.
    [[nodiscard]] constexpr Rect bounds(Size size) const {
        const Vec2 u = xAxis * size.width;
        const Vec2 v = yAxis * size.height;
        // Sums the negative parts of both edges, which is the least corner seen from the origin; u
        // + v - low is then the greatest. A 4 by 2 size turned a quarter clockwise has u = (0, -4)
        // and v = (2, 0), so the box runs from (0, -4) to (2, 0).
        const Vec2 low{std::min(u.x, 0.F) + std::min(v.x, 0.F), std::min(u.y, 0.F) + std::min(v.y, 0.F)};
        return {origin + low, origin + u + v - low};
    }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        // The inner axes are directions and only turn, while the inner origin is a point and also
        // takes on the outer origin.
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }
    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color red{255, 0, 0};
inline constexpr Color green{0, 255, 0};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color magenta{255, 0, 255};
inline constexpr Color orange{255, 127, 0};
} // namespace colors

} // namespace engine

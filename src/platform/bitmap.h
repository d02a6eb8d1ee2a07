#pragma once

#include "engine/geometry.h"
#include "platform/sdl.h"

#include <cstdint>
#include <vector>

namespace platform {

/// ARGB, with the colours already multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

/// Rows run from the top down.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    bool opaque = false;

    Bitmap() = default;
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

    [[nodiscard]] static Bitmap from(SDL_Surface& source);

    [[nodiscard]] Pixel* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    [[nodiscard]] const Pixel* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    /// Transparent outside the bitmap.
    [[nodiscard]] Pixel at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height ? row(y)[x] : 0; }

    /// Each pixel the mean of four.
    [[nodiscard]] Bitmap halved() const;
    /// The same pixels as SDL sees them, for as long as the bitmap lives.
    [[nodiscard]] Surface asSurface(SDL_PixelFormatEnum format = SDL_PIXELFORMAT_ARGB8888);
};

/// From `a` at weight 0 to `b` at weight 256, two channels at a time.
[[nodiscard]] constexpr Pixel mix(Pixel a, Pixel b, std::uint32_t weight) {
    constexpr Pixel lanes = 0x00FF00FF;
    const Pixel low = ((a & lanes) * (256 - weight) + (b & lanes) * weight) >> 8;
    const Pixel high = (a >> 8 & lanes) * (256 - weight) + (b >> 8 & lanes) * weight;
    return (low & lanes) | (high & ~lanes);
}

/// An 8-bit channel as a weight for `mix`.
[[nodiscard]] constexpr std::uint32_t weightOf(std::uint32_t channel) { return channel + (channel >> 7); }

} // namespace platform

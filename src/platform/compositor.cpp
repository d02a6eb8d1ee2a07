/*
 * Keeps the last painting with its finished picture, and repaints only where a new painting
 * differs. draw has damageFrom compare the new painting with `shown`, then replaces `shown` and
 * redraws each damaged area: black first, the quads in list order, the darkness last. Quads that
 * need no scaling or turning are laid pixel by pixel, the others are sampled between pixels, and
 * both ways blend through a Brush.
 */
#include "platform/compositor.h"

#include <cmath>
#include <span>

namespace platform {
namespace {

using engine::Vec2;

constexpr Pixel black = 0xFF000000;

// Expects premultiplied colours. As no colour in `top` exceeds its alpha, no sum passes 255 and
// spills into the next channel: alpha 128 over white gives at most 128 + 126.
Pixel over(Pixel top, Pixel bottom) { return top + mix(bottom, 0, weightOf(top >> 24)); }

/// Lays a quad's pixels on the picture, tinted and faded.
class Brush {
public:
    explicit Brush(const Quad& quad)
        : alpha(weightOf(quad.opacity)), red(faded(quad.tint.r)), green(faded(quad.tint.g)), blue(faded(quad.tint.b)),
          plain(quad.opacity == 255 && quad.tint == engine::colors::white) {}

    [[nodiscard]] bool isPlain() const { return plain; }

    void lay(Pixel pixel, Pixel& onto) const {
        if (pixel == 0) {
            return;
        }
        if (!plain) {
            const auto channel = [=](int shift, std::uint32_t weight) {
                return ((pixel >> shift & 0xFF) * weight >> 8) << shift;
            };
            pixel = channel(24, alpha) | channel(16, red) | channel(8, green) | channel(0, blue);
        }
        // Alpha is the highest byte, so a pixel not below opaque black is itself opaque and simply
        // replaces what was there.
        onto = pixel >= black ? pixel : over(pixel, onto);
    }

private:
    // A full channel gives exactly `alpha` and a lesser one no more, so a tinted pixel stays
    // premultiplied. Channel 128 at opacity 128 gives (129 * 129 + 128) >> 8, which is 65.
    [[nodiscard]] std::uint32_t faded(std::uint8_t channel) const { return (weightOf(channel) * alpha + 128) >> 8; }

    // Weights from 0 to 256. This one must be declared before the colours, because faded reads it
    // while they are being initialised.
    std::uint32_t alpha;
    std::uint32_t red;
    std::uint32_t green;
    std::uint32_t blue;
    bool plain;
};

void drawOneToOne(const Quad& quad, const SDL_Rect& area, Bitmap& target) {
    const Brush brush(quad);
    // The place of the area within the bitmap: for a quad at x 100 and an area from x 130, reading
    // starts at column 30.
    const int left = area.x - static_cast<int>(quad.transform.origin.x);
    const int top = area.y - static_cast<int>(quad.transform.origin.y);
    for (int y = 0; y < area.h; ++y) {
        const Pixel* from = quad.bitmap->row(top + y) + left;
        Pixel* to = target.row(area.y + y) + area.x;
        // Nothing to blend when every pixel is opaque and neither tint nor fading applies, so
        // whole rows are copied.
        if (quad.bitmap->opaque && brush.isPlain()) {
            std::copy_n(from, area.w, to);
            continue;
        }
        for (int x = 0, width = area.w; x < width; ++x) {
            brush.lay(from[x], to[x]);
        }
    }
}

/// Coordinates in a bitmap, in 65536ths of a pixel.
using Fixed = std::int64_t;

// 1.5 becomes 98304. The clamp keeps the cast in range and leaves room in 64 bits for adding steps
// across the window.
Fixed toFixed(float value) { return static_cast<Fixed>(std::clamp(value, -1e9F, 1e9F) * 65536); }

// Goes through the window's pixels and finds for each its place in the bitmap by the inverse
// transform, then blends the four pixels around that place. A quad flattened to nothing has no
// inverse and is not drawn.
void drawFiltered(const Quad& quad, const SDL_Rect& area, Bitmap& target) {
    const std::optional<engine::Transform> back = quad.transform.inverse();
    if (!back) {
        return;
    }
    const Brush brush(quad);
    const Bitmap& bitmap = *quad.bitmap;
    const Pixel* const pixels = bitmap.pixels.data();
    const Fixed pitch = bitmap.width;
    const Fixed columns = quad.columns;
    const Fixed rows = bitmap.height;
    // A quad may use only the first `columns` of its bitmap; those beyond count as transparent
    // even where the bitmap has pixels.
    const auto atEdge = [&](Fixed x, Fixed y) {
        return x < columns ? bitmap.at(static_cast<int>(x), static_cast<int>(y)) : 0;
    };
    const Fixed stepU = toFixed(back->xAxis.x);
    const Fixed stepV = toFixed(back->xAxis.y);

    for (int line = area.y; line < area.y + area.h; ++line) {
        // From the window's left edge, so that a pixel comes out the same whichever area it is drawn in.
        const Vec2 start = back->apply({0.5F, static_cast<float>(line) + 0.5F}) - Vec2{0.5F, 0.5F};
        Fixed u = toFixed(start.x) + stepU * area.x;
        Fixed v = toFixed(start.y) + stepV * area.x;
        for (Pixel& onto : std::span(target.row(line) + area.x, static_cast<std::size_t>(area.w))) {
            // The shift rounds down, also below zero. At 2.25, or 147456, x is 2 and `across` is
            // 64, a quarter of the way to the next pixel; at -0.25, x is -1 and `across` 192.
            const Fixed x = u >> 16;
            const Fixed y = v >> 16;
            const auto across = static_cast<std::uint32_t>(u >> 8 & 0xFF);
            const auto down = static_cast<std::uint32_t>(v >> 8 & 0xFF);
            const auto blend = [&](Pixel a, Pixel b, Pixel c, Pixel d) {
                // Four equal pixels would mix to the same pixel, so the mixing is skipped.
                const bool flat = ((a ^ b) | (a ^ c) | (a ^ d)) == 0;
                brush.lay(flat ? a : mix(mix(a, b, across), mix(c, d, across), down), onto);
            };
            // All four pixels lie inside, so they can be read without checks.
            if (x >= 0 && y >= 0 && x + 1 < columns && y + 1 < rows) {
                const Pixel* p = pixels + y * pitch + x;
                blend(p[0], p[1], p[pitch], p[pitch + 1]);
            } else if (x >= -1 && y >= -1 && x < columns && y < rows) {
                // Within a pixel of the border some of the four are transparent, which gives
                // turned or shifted quads soft edges.
                blend(atEdge(x, y), atEdge(x + 1, y), atEdge(x, y + 1), atEdge(x + 1, y + 1));
            }
            u += stepU;
            v += stepV;
        }
    }
}

void darken(const SDL_Rect& area, float darkness, Bitmap& target) {
    // Darkness must lie between 0 and 1: 0.5 gives 128, halfway to black, while more than 1 would
    // make the other weight in mix wrap round.
    const auto weight = static_cast<std::uint32_t>(darkness * 256);
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (Pixel& pixel : std::span(target.row(y) + area.x, static_cast<std::size_t>(area.w))) {
            pixel = mix(pixel, black, weight);
        }
    }
}

/// Adds an area, joining it with those that it overlaps.
void include(std::vector<SDL_Rect>& areas, SDL_Rect area) {
    for (auto other = areas.begin(); other != areas.end();) {
        if (SDL_HasIntersection(&area, &*other) == SDL_TRUE) {
            SDL_UnionRect(&area, &*other, &area);
            areas.erase(other);
            // The area has grown and may now meet areas already passed, so the search starts
            // again. This keeps the areas in the list apart, and no pixel is redrawn twice.
            other = areas.begin();
        } else {
            ++other;
        }
    }
    areas.push_back(area);
}

} // namespace

std::vector<SDL_Rect> Compositor::draw(Painting painting) {
    // Must come before `shown` is replaced, since it compares against the old painting.
    std::vector<SDL_Rect> damage = damageFrom(painting);
    shown = std::move(painting);
    if (target.width != shown.size.x || target.height != shown.size.y) {
        // The new picture is blank, but a change of size has already made the whole window the
        // damage, so all of it gets painted.
        target = Bitmap(shown.size.x, shown.size.y);
    }
    for (const SDL_Rect& area : damage) {
        redraw(area);
    }
    return damage;
}

std::vector<SDL_Rect> Compositor::damageFrom(const Painting& painting) const {
    const SDL_Rect whole{0, 0, painting.size.x, painting.size.y};
    // Darkness lies over everything, so a change in it touches every pixel, just as a new size
    // does.
    if (whole.w != shown.size.x || whole.h != shown.size.y || painting.darkness != shown.darkness) {
        return {whole};
    }
    std::vector<SDL_Rect> damage;
    const auto touch = [&](const Quad& quad) {
        if (SDL_Rect area = quad.reach(); SDL_IntersectRect(&area, &whole, &area) == SDL_TRUE) {
            include(damage, area);
        }
    };
    // Walks both lists in step. A quad with no equal a little further on in the old list is new or has changed.
    constexpr std::ptrdiff_t lookAhead = 16;
    auto old = shown.quads.begin();
    for (const Quad& quad : painting.quads) {
        // Stops at the end of the old list when fewer than 16 quads are left.
        const auto horizon = old + std::min(lookAhead, shown.quads.end() - old);
        if (const auto same = std::find(old, horizon, quad); same != horizon) {
            // The old quads skipped on the way to the match are gone or changed, so the places
            // they covered need repainting. From A B C to A C, only the area of B is damaged.
            std::for_each(old, same, touch);
            old = same + 1;
        } else {
            touch(quad);
        }
    }
    // Old quads left without a match. When the last quad moves, its new place was touched in the
    // loop and its old place is touched here.
    std::for_each(old, shown.quads.end(), touch);
    return damage;
}

void Compositor::redraw(const SDL_Rect& area) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::fill_n(target.row(y) + area.x, area.w, black);
    }
    for (const Quad& quad : shown.quads) {
        // Drawing is cut to the area, because a translucent quad laid again on pixels outside it
        // would be blended in twice.
        if (SDL_Rect part = quad.reach(); SDL_IntersectRect(&part, &area, &part) == SDL_TRUE) {
            (quad.isOneToOne() ? drawOneToOne : drawFiltered)(quad, part, target);
        }
    }
    if (shown.darkness > 0) {
        darken(area, shown.darkness, target);
    }
}

} // namespace platform

/*
 * Turns a frame's drawables into quads of bitmap, transform and colour, in window pixels.
 * quadFor() works out how dense a bitmap is needed, cached() finds or makes it, and the result is
 * placed by a transform. After the visible drawables, paint() spends what is left of the frame's
 * loading share on the upcoming ones, and then evicts what has gone unused the longest. The frame
 * number marks what is in use, so it has to advance before anything is looked up.
 */
#include "platform/painter.h"

#include <cmath>

namespace platform {
namespace {

using engine::Drawable;
using engine::Transform;
using engine::Vec2;

constexpr float mostHalvings = 3;
constexpr std::size_t loadAheadBytes = 100'000; // a frame's share
constexpr float largeArea = 200'000;            // in square units
// The cache may hold this many windows' worth of pixels: 3,686,400 of them for a window of 1280 by
// 720.
constexpr std::size_t cachedWindows = 4;
constexpr std::size_t smallestCache = 8 << 20;

float length(Vec2 v) { return std::hypot(v.x, v.y); }

/// Pixels to a unit, in the direction that has more of them.
float magnification(const Transform& toWindow) { return std::max(length(toWindow.xAxis), length(toWindow.yAxis)); }

std::size_t bytesOf(const Bitmap& bitmap) { return bitmap.pixels.size() * sizeof(Pixel); }

/// A bitmap that shows upright at its own size is put on whole pixels, where it is sharpest and cheapest.
Transform snapped(const Transform& transform) {
    constexpr float unnoticed = 1e-4F;
    if (length(transform.xAxis - Vec2{1, 0}) < unnoticed && length(transform.yAxis - Vec2{0, 1}) < unnoticed) {
        // The axes are made exact because Quad::isOneToOne() compares without tolerance.
        return {{1, 0}, {0, 1}, {std::round(transform.origin.x), std::round(transform.origin.y)}};
    }
    return transform;
}

// True if an opaque, unturned quad covers the centres of the window's first and last pixels, and
// so of all between them. Testing centres rather than edges forgives half a pixel of rounding.
bool hidesAllBeneath(const Quad& quad, engine::Size window) {
    const engine::Rect box =
        quad.transform.bounds({static_cast<float>(quad.columns), static_cast<float>(quad.bitmap->height)});
    const bool upright = quad.transform.xAxis.y == 0 && quad.transform.yAxis.x == 0;
    return upright && quad.bitmap->opaque && quad.opacity == 255 && box.contains({0.5F, 0.5F}) &&
           box.contains({window.width - 0.5F, window.height - 0.5F});
}

bool isOnScreen(const Drawable& drawable, engine::Size screen) {
    const auto [min, max] = drawable.box();
    return max.x > 0 && max.y > 0 && min.x < screen.width && min.y < screen.height;
}

} // namespace

SDL_Rect Quad::reach() const {
    // Filtering spreads a bitmap by half of one of its own pixels.
    const float spread = isOneToOne() ? 0 : 0.5F;
    // The shift applies in the bitmap's own pixels, before the transform. A bitmap of 10 by 10 at
    // twice its size and origin (5, 5) runs from 4 to 26 each way, not from 5 to 25.
    const Transform widened = transform * Transform{.origin = {-spread, -spread}};
    const auto [min, max] =
        widened.bounds({static_cast<float>(columns) + 2 * spread, static_cast<float>(bitmap->height) + 2 * spread});
    // Converting a float beyond the range of int is undefined, so far-off coordinates are clamped
    // first.
    const auto whole = [](float coordinate) { return static_cast<int>(std::clamp(coordinate, -1e6F, 1e6F)); };
    const int left = whole(std::floor(min.x));
    const int top = whole(std::floor(min.y));
    return {left, top, whole(std::ceil(max.x)) - left, whole(std::ceil(max.y)) - top};
}

Painting Painter::paint(const engine::Frame& frame, engine::Size designSize, SDL_Point windowSize) {
    ++frameNumber;
    bytesLoaded = 0;
    const engine::Size window{static_cast<float>(windowSize.x), static_cast<float>(windowSize.y)};
    // Turns y over, as design coordinates grow upwards. For a design of 640 by 960 in a window of
    // 320 by 480, (0, 0) goes to (0, 480) and (640, 960) to (320, 0).
    const Transform designToWindow{
        {window.width / designSize.width, 0}, {0, -window.height / designSize.height}, {0, window.height}};

    Painting painting{windowSize, {}, frame.darkness};
    for (const Drawable& drawable : frame.shown) {
        if (isOnScreen(drawable, designSize)) {
            Quad quad = quadFor(drawable, designToWindow);
            if (hidesAllBeneath(quad, window)) {
                // Quads are collected back to front, so everything gathered so far lies beneath
                // this one.
                painting.quads.clear();
            }
            painting.quads.push_back(std::move(quad));
        }
    }
    loadAhead(frame.upcoming, designToWindow);
    evictDownTo(std::max(smallestCache,
                         cachedWindows * static_cast<std::size_t>(window.width * window.height) * sizeof(Pixel)));
    return painting;
}

/// Loads the next screen a little in each frame of the fade, so that no one frame is late.
void Painter::loadAhead(const std::vector<Drawable>& upcoming, const Transform& designToWindow) {
    for (const Drawable& next : upcoming) {
        if (next.size.width * next.size.height >= largeArea) {
            // Large images are not held to the frame's share. Until decodeAhead() reports success
            // they are passed over, and tried again in the next frame.
            const int halvings = halvingsFor(next.content, magnification(designToWindow * next.transform));
            if (!cache.contains(Key("", next.content, halvings)) && !assets.decodeAhead(next.content, halvings > 0)) {
                continue;
            }
        } else if (bytesLoaded >= loadAheadBytes) {
            // Later drawables are still visited, as a large one may be among them. The share is
            // checked before loading, so the last bitmap may overshoot it.
            continue;
        }
        std::ignore = quadFor(next, designToWindow);
    }
}

/// Linear filtering is smooth only down to half size, so an image is halved for as long as it stays dense enough.
int Painter::halvingsFor(std::string_view image, float density) {
    const float surplus = assets.headerOf(image).density / density;
    // Counts whole halvings: a surplus of 5 has a log2 of about 2.32, so the image is halved twice
    // and stays 1.25 times as dense as needed. The small addition keeps an exact 4 from rounding
    // down to one halving.
    return static_cast<int>(std::clamp(std::log2(surplus) + 0.001F, 0.F, mostHalvings));
}

Quad Painter::quadFor(const Drawable& drawable, const Transform& designToWindow) {
    const Transform toWindow = designToWindow * drawable.transform;
    const float needed = magnification(toWindow);
    const auto [width, height] = drawable.size;

    const auto placed = [&](const Entry& entry, float density, Vec2 topLeft, int columns) {
        // From the bitmap's pixels, counted downwards from its top left, to the drawable's units,
        // counted upwards.
        const Transform toNode{{1 / density, 0}, {0, -1 / density}, topLeft};
        return Quad{entry.bitmap, columns, snapped(toWindow * toNode), drawable.color, drawable.opacity};
    };

    if (drawable.kind == Drawable::Kind::text) {
        // Whole sizes let nearly equal scales share one cache entry. A font size of 20 at 1.52
        // pixels to a unit is written at 30 pixels, a density of 1.5, and the transform makes up
        // the difference.
        const float pixelSize = std::clamp(std::round(drawable.fontSize * needed), 4.F, 400.F);
        const float density = pixelSize / drawable.fontSize;
        const Entry& entry = cached(drawable.font, drawable.content, static_cast<int>(pixelSize));
        // Chosen so that the lettering's middle lands on the centre of the drawable.
        const Vec2 topLeft{width / 2 - entry.middle.x / density, height / 2 + entry.middle.y / density};
        return placed(entry, density, topLeft, entry.bitmap->width);
    }

    const int halvings = halvingsFor(drawable.content, needed);
    const float density = std::ldexp(assets.headerOf(drawable.content).density, -halvings);
    const Entry& entry = cached({}, drawable.content, halvings);
    // A drawable narrower than its image shows only the left part: a width of 30 at a density of
    // 1.5 shows 45 columns.
    return placed(entry, density, {0, height},
                  std::min(entry.bitmap->width, static_cast<int>(std::ceil(width * density))));
}

Bitmap Painter::reduced(std::string_view image, int halvings) {
    if (halvings == 0) {
        return assets.decode(image);
    }
    if (std::optional<Bitmap> copy = halvings == 1 ? assets.decodeSmallCopy(image) : std::nullopt) {
        return std::move(*copy);
    }
    // Halves the next larger version if that is cached, or else builds it the same way, down to
    // the small copy or the full image. Versions made in passing are not cached.
    const auto larger = cache.find(Key("", image, halvings - 1));
    return larger != cache.end() ? larger->second.bitmap->halved() : reduced(image, halvings - 1).halved();
}

const Painter::Entry& Painter::cached(std::string_view font, std::string_view content, int size) {
    auto found = cache.find(Key(font, content, size));
    if (found == cache.end()) {
        auto [bitmap, middle] =
            font.empty() ? Lettering{reduced(content, size), {}} : assets.write(font, size, content);
        // Counted before the bitmap is moved into its entry, which would leave nothing here to
        // measure.
        bytes += bytesOf(bitmap);
        bytesLoaded += bytesOf(bitmap);
        found =
            cache.emplace(Key(font, content, size), Entry{std::make_shared<Bitmap>(std::move(bitmap)), middle}).first;
    }
    found->second.lastUsed = frameNumber;
    return found->second;
}

void Painter::evictDownTo(std::size_t limit) {
    while (bytes > limit) {
        // The cache cannot be empty here, since bytes is the sum over its entries and exceeds the
        // limit.
        const auto oldest = std::ranges::min_element(cache, {}, [](const auto& each) { return each.second.lastUsed; });
        if (oldest->second.lastUsed == frameNumber) {
            return; // all that is left is in use
        }
        bytes -= bytesOf(*oldest->second.bitmap);
        // This gives up only the cache's share; a painting that still holds the bitmap keeps it
        // alive.
        cache.erase(oldest);
    }
}

} // namespace platform

#pragma once

#include "engine/frame.h"
#include "platform/asset_files.h"

#include <memory>

namespace platform {

/// A bitmap and where it goes. Pixel coordinates have their origin at the top left.
struct Quad {
    std::shared_ptr<const Bitmap> bitmap;
    int columns = 0;             ///< how many of the bitmap's show, from the left
    engine::Transform transform; ///< from the bitmap's pixels to the window's
    engine::Color tint;
    std::uint8_t opacity = 255;

    /// Whether each of the bitmap's pixels lands on exactly one of the window's.
    [[nodiscard]] bool isOneToOne() const {
        return transform.xAxis == engine::Vec2{1, 0} && transform.yAxis == engine::Vec2{0, 1};
    }
    /// The window's pixels that it can touch.
    [[nodiscard]] SDL_Rect reach() const;

    friend bool operator==(const Quad&, const Quad&) = default;
};

/// A frame, ready for a canvas.
struct Painting {
    SDL_Point size{};
    std::vector<Quad> quads; ///< back to front, over black
    float darkness = 0;
};

/// Turns frames into paintings: leaves out what cannot be seen, and finds for the rest a bitmap near the size at
/// which it shows. The bitmaps are kept in a cache that is bounded by the window's area.
class Painter {
public:
    explicit Painter(AssetFiles& assetFiles) : assets(assetFiles) {}

    [[nodiscard]] Painting paint(const engine::Frame& frame, engine::Size designSize, SDL_Point windowSize);
    [[nodiscard]] std::size_t cachedBytes() const { return bytes; }

private:
    struct Entry {
        std::shared_ptr<const Bitmap> bitmap;
        engine::Vec2 middle; ///< of lettering
        std::uint64_t lastUsed = 0;
    };
    /// The font (none for an image), the text or the image's name, and the pixel size or the times halved.
    using Key = std::tuple<std::string, std::string, int>;

    [[nodiscard]] Quad quadFor(const engine::Drawable& drawable, const engine::Transform& designToWindow);
    void loadAhead(const std::vector<engine::Drawable>& upcoming, const engine::Transform& designToWindow);
    [[nodiscard]] int halvingsFor(std::string_view image, float density);
    [[nodiscard]] Bitmap reduced(std::string_view image, int halvings);
    const Entry& cached(std::string_view font, std::string_view content, int size);
    void evictDownTo(std::size_t limit);

    AssetFiles& assets;
    std::map<Key, Entry> cache;
    std::size_t bytes = 0;
    std::size_t bytesLoaded = 0; ///< in this frame
    std::uint64_t frameNumber = 0;
};

} // namespace platform

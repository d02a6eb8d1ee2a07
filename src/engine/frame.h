#pragma once

#include "engine/geometry.h"

#include <string_view>
#include <vector>

namespace engine {

/// One thing to draw. Its views point into the scene graph, and last until the game next runs.
struct Drawable {
    enum class Kind { image, text, particle };

    Kind kind = Kind::image;
    std::string_view content; ///< the image's name, or the text
    std::string_view font;
    float fontSize = 0;
    Size size;           ///< it covers (0, 0) to here; an image that is wider is cut off on the right
    Transform transform; ///< to design space
    Color color;
    std::uint8_t opacity = 255;
    float rotation = 0; ///< the node's own, already part of the transform

    [[nodiscard]] constexpr Rect box() const { return transform.bounds(size); }
};

struct Frame {
    std::vector<Drawable> shown;    ///< back to front
    std::vector<Drawable> upcoming; ///< what a fade or a hidden node is about to reveal, for a renderer to load ahead
    float darkness = 0;             ///< how far a fade has taken it to black, 0 to 1
};

} // namespace engine

#pragma once

#include "platform/painter.h"

namespace platform {

/// Draws paintings without a GPU. Most of a screen stands still, so it redraws only what differs from the last one.
class Compositor {
public:
    /// Returns the parts of the picture that changed.
    std::vector<SDL_Rect> draw(Painting painting);

    [[nodiscard]] Bitmap& picture() { return target; }

private:
    [[nodiscard]] std::vector<SDL_Rect> damageFrom(const Painting& painting) const;
    void redraw(const SDL_Rect& area);

    Painting shown;
    Bitmap target;
};

} // namespace platform

#pragma once

#include "engine/engine.h"
#include "platform/painter.h"

namespace platform {

/// A window, and a way to get paintings into it.
class Canvas : public engine::Pinned {
public:
    [[nodiscard]] virtual SDL_Window& window() = 0;
    [[nodiscard]] virtual SDL_Point pixelSize() = 0;
    virtual void show(Painting painting) = 0;
    /// What the window showed is gone, uncovered or resized.
    virtual void invalidate() = 0;
};

/// Opens the view on the GPU where there is a real one, and on SDL's plain window surface otherwise: emulated GL
/// costs many times the processor time and memory. SDL_RENDER_DRIVER overrides the choice. Null if nothing opens.
[[nodiscard]] std::unique_ptr<Canvas> openCanvas(const engine::View& view);

// What openCanvas chooses between.

using Window = Owned<SDL_Window, SDL_DestroyWindow>;

[[nodiscard]] Window openWindow(const engine::View& view, Uint32 flags);
[[nodiscard]] std::unique_ptr<Canvas> openSoftwareCanvas(const engine::View& view);
[[nodiscard]] std::unique_ptr<Canvas> openGpuCanvas(const engine::View& view, bool evenIfEmulated);

} // namespace platform

/*
 * Shows paintings without a GPU: the compositor draws into a picture in memory and tells which
 * areas changed, and only those are copied to the window's surface and put on screen. After
 * invalidate, and for the first frame, the whole picture is copied instead. The surface belongs to
 * SDL, which may replace it when the window is resized, so it is fetched anew for each use.
 */
#include "platform/canvas.h"
#include "platform/compositor.h"

#include <utility>

namespace platform {
namespace {

class SoftwareCanvas final : public Canvas {
public:
    explicit SoftwareCanvas(Window opened) : ownWindow(std::move(opened)) {}

    SDL_Window& window() override { return *ownWindow; }

    SDL_Point pixelSize() override {
        const SDL_Surface* surface = SDL_GetWindowSurface(ownWindow.get());
        return surface != nullptr ? SDL_Point{surface->w, surface->h} : SDL_Point{1, 1};
    }

    void show(Painting painting) override {
        // Taken before the painting is moved from.
        const SDL_Rect whole{0, 0, painting.size.x, painting.size.y};
        std::vector<SDL_Rect> changed = compositor.draw(std::move(painting));
        // The compositor draws even when its list is about to be overruled, so its picture is
        // current.
        if (std::exchange(invalid, false)) {
            changed = {whole};
        }
        if (changed.empty()) {
            return;
        }
        const Surface picture = compositor.picture().asSurface(SDL_PIXELFORMAT_XRGB8888);
        // A copy, because SDL_BlitSurface writes the clipped rectangle back into its last
        // argument, and changed is still needed below.
        for (SDL_Rect area : changed) {
            const SDL_Rect from = area;
            SDL_BlitSurface(picture.get(), &from, SDL_GetWindowSurface(ownWindow.get()), &area);
        }
        SDL_UpdateWindowSurfaceRects(ownWindow.get(), changed.data(), static_cast<int>(changed.size()));
    }

    void invalidate() override { invalid = true; }

private:
    Window ownWindow;
    Compositor compositor;
    bool invalid = true;
};

} // namespace

std::unique_ptr<Canvas> openSoftwareCanvas(const engine::View& view) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); // or SDL would put GL behind the surface after all
    Window window = openWindow(view, 0);
    if (!window || SDL_GetWindowSurface(window.get()) == nullptr) {
        return nullptr;
    }
    return std::make_unique<SoftwareCanvas>(std::move(window));
}

} // namespace platform

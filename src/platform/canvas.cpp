#include "platform/canvas.h"

#include <array>
#include <filesystem>

namespace platform {
namespace {

/// Asked before GL is, because merely starting an emulated GL is slow and takes memory that it never gives back.
bool hasGpuDevice() {
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

} // namespace

Window openWindow(const engine::View& view, Uint32 flags) {
    return Window(SDL_CreateWindow(view.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(view.designSize.width), static_cast<int>(view.designSize.height),
                                   flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

std::unique_ptr<Canvas> openCanvas(const engine::View& view) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool tryGpu = asked != nullptr ? std::string_view(asked) != "software" : hasGpuDevice();
    std::unique_ptr<Canvas> canvas = tryGpu ? openGpuCanvas(view, asked != nullptr) : nullptr;
    if (!canvas) {
        canvas = openSoftwareCanvas(view);
    }
    if (!canvas) { // Wayland has no plain window surface
        canvas = openGpuCanvas(view, true);
    }
    return canvas;
}

} // namespace platform

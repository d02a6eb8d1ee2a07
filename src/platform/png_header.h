#pragma once

#include "engine/geometry.h"

#include <filesystem>
#include <optional>

namespace platform {

struct PngHeader {
    engine::Size size; ///< in design units
    float density = 1; ///< pixels to a design unit, which the asset build records in the pHYs chunk
};

/// Tells an image's size without decoding it. Nothing for a file that is missing, not a PNG, or cut short.
[[nodiscard]] std::optional<PngHeader> readPngHeader(const std::filesystem::path& path);

} // namespace platform

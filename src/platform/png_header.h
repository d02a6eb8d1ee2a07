#pragma once

#include "engine/geometry.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

struct PngHeader {
    engine::Size size; ///< in design units
    float density = 1; ///< pixels to a design unit, which the asset build records in the pHYs chunk
};

/// Walks a PNG's chunks from the signature to IEND before any decoder sees it: each length within the file, each
/// check sum right over type and data, IHDR first, IEND last and nothing after it. A decoder told to skip past the
/// end of a file can spin for ever, so nothing that fails the walk may reach one. Tells the image's size from the
/// chunks that passed, or nothing.
[[nodiscard]] std::optional<PngHeader> checkPng(std::string_view png);

/// The same, for a file; nothing too for one that is missing or cannot be read.
[[nodiscard]] std::optional<PngHeader> readPngHeader(const std::filesystem::path& path);

} // namespace platform

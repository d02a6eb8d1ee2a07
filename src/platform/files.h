#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// Nothing unless it is an ordinary file that can be read.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace platform

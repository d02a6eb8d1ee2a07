#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

inline constexpr std::uintmax_t largestReadable = 64 << 20;

/// Nothing unless it is an ordinary file, no larger than largestReadable, that can be read.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace platform

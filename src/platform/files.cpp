/*
 * Reads a whole file at once, checking its size first so that nothing too large is allocated.
 */
#include "platform/files.h"

#include <fstream>

namespace platform {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code problem;
    const std::uintmax_t size = std::filesystem::file_size(path, problem);
    if (problem || size > largestReadable) {
        return std::nullopt;
    }
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(content.data(), static_cast<std::streamsize>(size));
    // A failed open or a short read leaves the stream in a failed state, while an empty file still
    // yields an empty string.
    return file ? std::optional(std::move(content)) : std::nullopt;
}

} // namespace platform

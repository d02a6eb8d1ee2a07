#include "platform/png_header.h"

#include <fstream>
#include <string>

namespace platform {
namespace {

using namespace std::string_view_literals;

// The asset build puts pHYs right after IHDR, so that all of this stands at fixed offsets.
constexpr std::string_view signature = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
constexpr std::size_t widthAt = 16;
constexpr std::size_t heightAt = 20;
constexpr std::size_t secondChunkAt = 37;
constexpr std::size_t pixelsPerMetreAt = 41;
constexpr float unitsPerMetre = 10'000;
constexpr float longestSide = 8192;

float bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, 4)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return static_cast<float>(value);
}

} // namespace

std::optional<PngHeader> readPngHeader(const std::filesystem::path& path) {
    std::string head(pixelsPerMetreAt + 4, '\0');
    std::string tail(8, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(head.data(), std::ssize(head))
        .seekg(-std::ssize(tail), std::ios::end)
        .read(tail.data(), std::ssize(tail));
    if (!file || !head.starts_with(signature) || !tail.starts_with("IEND")) {
        return std::nullopt;
    }
    const float width = bigEndian(head, widthAt);
    const float height = bigEndian(head, heightAt);
    const float perMetre = head.substr(secondChunkAt, 4) == "pHYs" ? bigEndian(head, pixelsPerMetreAt) : unitsPerMetre;
    if (std::min({width, height, perMetre}) < 1 || std::max(width, height) > longestSide) {
        return std::nullopt;
    }
    return PngHeader{{width * unitsPerMetre / perMetre, height * unitsPerMetre / perMetre}, perMetre / unitsPerMetre};
}

} // namespace platform

#include "platform/png_header.h"

#include <array>
#include <fstream>
#include <string>

namespace platform {
namespace {

using namespace std::string_view_literals;

// The asset build puts pHYs right after IHDR, so that all of this stands at fixed offsets.
constexpr std::string_view signature = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
constexpr std::size_t firstChunkAt = 8;
constexpr std::size_t widthAt = 16;
constexpr std::size_t heightAt = 20;
constexpr std::size_t secondChunkAt = 33;
constexpr std::size_t pixelsPerMetreAt = 41;
constexpr std::size_t chunkFraming = 12; // length and type before the data, check sum after it
constexpr std::size_t headerLength = 13;
constexpr std::size_t resolutionLength = 9;
constexpr float unitsPerMetre = 10'000;
constexpr float longestSide = 8192;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, 4)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

constexpr auto crcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1) != 0 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}();

/// Whether the chunk at `at`, with `length` bytes of data, is whole: its type and data agree with its check sum.
bool isSound(std::string_view png, std::size_t at, std::size_t length) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : png.substr(at + 4, 4 + length)) {
        crc = crcTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    }
    return bigEndian(png, at + 8 + length) == ~crc;
}

} // namespace

std::optional<PngHeader> readPngHeader(const std::filesystem::path& path) {
    std::string head(secondChunkAt + chunkFraming + resolutionLength, '\0');
    std::string tail(8, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(head.data(), std::ssize(head))
        .seekg(-std::ssize(tail), std::ios::end)
        .read(tail.data(), std::ssize(tail));
    if (!file || !head.starts_with(signature) || !tail.starts_with("IEND")) {
        return std::nullopt;
    }
    const bool hasResolution = head.substr(secondChunkAt + 4, 4) == "pHYs";
    if (!isSound(head, firstChunkAt, headerLength) ||
        (hasResolution && !isSound(head, secondChunkAt, resolutionLength))) {
        return std::nullopt;
    }
    const auto width = static_cast<float>(bigEndian(head, widthAt));
    const auto height = static_cast<float>(bigEndian(head, heightAt));
    const float perMetre = hasResolution ? static_cast<float>(bigEndian(head, pixelsPerMetreAt)) : unitsPerMetre;
    if (std::min({width, height, perMetre}) < 1 || std::max(width, height) > longestSide) {
        return std::nullopt;
    }
    return PngHeader{{width * unitsPerMetre / perMetre, height * unitsPerMetre / perMetre}, perMetre / unitsPerMetre};
}

} // namespace platform

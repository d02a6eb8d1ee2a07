/*
 * Steps through a PNG held in memory, chunk by chunk, and turns the pixel size in IHDR and the
 * resolution in pHYs into a size in design units. chunkAt settles one chunk's bounds and check
 * sum; checkPng judges order and content, and moves on by the length that chunkAt has proved. No
 * pixel data is decompressed. An unreadable file and a failed check both give nothing.
 */
#include "platform/png_header.h"

#include "platform/files.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view signature = "\x89PNG\r\n\x1A\n"sv;
constexpr std::size_t lengthAndType = 8; // before a chunk's data; its check sum follows the data
constexpr std::size_t checkSumLength = 4;
// The format's own limit, which also keeps length + 4 from wrapping round in 32 bits.
constexpr std::uint32_t longestChunk = 0x7FFF'FFFF;
constexpr std::size_t headerLength = 13;
constexpr std::size_t resolutionLength = 9;
// The resolution at which a pixel is one unit: at 20,000 pixels to the metre, 2048 pixels make
// 1024 units, at density 2.
constexpr float unitsPerMetre = 10'000;
constexpr float longestSide = 8192;

// The caller makes sure that four bytes follow `at`; 00 00 01 00 gives 256.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, 4)) {
        // Where char is signed, a byte such as 0x89 would otherwise widen to a negative number and
        // set all the higher bits.
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct Chunk {
    std::string_view type;
    std::string_view data;
};

/// The chunk at `at`, if it lies wholly within the file and its check sum is right over its type and data.
std::optional<Chunk> chunkAt(std::string_view png, std::size_t at) {
    // The caller keeps `at` below the size, so the subtraction cannot wrap; passing this test
    // means that the one below cannot either.
    if (png.size() - at < lengthAndType + checkSumLength) {
        return std::nullopt;
    }
    const std::uint32_t length = bigEndian(png, at);
    if (length > longestChunk || png.size() - at - lengthAndType - checkSumLength < length) {
        return std::nullopt;
    }
    const std::string_view typeAndData = png.substr(at + 4, 4 + length);
    // The sum covers the four letters of the type as well as the data, hence length + 4.
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(length + 4));
    if (sum != bigEndian(png, at + lengthAndType + length) ||
        !std::ranges::all_of(typeAndData.substr(0, 4), isLetter)) {
        return std::nullopt;
    }
    return Chunk{typeAndData.substr(0, 4), typeAndData.substr(4)};
}

} // namespace

std::optional<PngHeader> checkPng(std::string_view png) {
    if (!png.starts_with(signature)) {
        return std::nullopt;
    }
    std::string_view header;        // the first chunk, so known by the time IEND comes
    float perMetre = unitsPerMetre; // when there is no pHYs chunk, one pixel to a unit
    for (std::size_t at = signature.size(); at < png.size();) {
        const std::optional<Chunk> chunk = chunkAt(png, at);
        // Refuses both a first chunk that is not IHDR and a later one that is, so header is filled
        // before any other chunk is handled.
        if (!chunk || (chunk->type == "IHDR") != (at == signature.size())) {
            return std::nullopt;
        }
        at += lengthAndType + chunk->data.size() + checkSumLength;
        if (chunk->type == "IHDR") {
            if (chunk->data.size() != headerLength) {
                return std::nullopt;
            }
            header = chunk->data;
        } else if (chunk->type == "pHYs") {
            if (chunk->data.size() != resolutionLength) {
                return std::nullopt;
            }
            // Only the first four bytes, the horizontal resolution, set the scale for both sides.
            perMetre = static_cast<float>(bigEndian(chunk->data, 0));
        } else if (chunk->type == "IEND") {
            if (at != png.size() || !chunk->data.empty()) {
                return std::nullopt;
            }
            const auto width = static_cast<float>(bigEndian(header, 0));
            const auto height = static_cast<float>(bigEndian(header, 4));
            // Zero has to be refused here, before perMetre divides.
            if (std::min({width, height, perMetre}) < 1 || std::max(width, height) > longestSide) {
                return std::nullopt;
            }
            return PngHeader{{width * unitsPerMetre / perMetre, height * unitsPerMetre / perMetre},
                             perMetre / unitsPerMetre};
        }
    }
    return std::nullopt; // no IEND
}

std::optional<PngHeader> readPngHeader(const std::filesystem::path& path) {
    const std::optional<std::string> png = readFile(path);
    return png ? checkPng(*png) : std::nullopt;
}

} // namespace platform

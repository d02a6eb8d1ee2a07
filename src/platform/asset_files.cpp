#include "platform/asset_files.h"

#include "engine/log.h"
#include "platform/files.h"
#include "platform/particle_file.h"

#include <SDL_image.h>
#include <malloc.h>

#include <cmath>

namespace platform {
namespace {

// The size assumed when even the header cannot be read: 100 by 100 at density 1.
constexpr PngHeader standInHeader{{100, 100}, 1};

Bitmap magentaCheck(float width, float height) {
    Bitmap bitmap(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Squares of ten pixels: x 0 to 9 in the top row is bright, x 10 to 19 dark.
            bitmap.row(y)[x] = (x / 10 + y / 10) % 2 == 0 ? 0xFFFF00FF : 0xFF800080;
        }
    }
    return bitmap;
}

/// Decodes just the bytes that passed the check, which the file may no longer hold.
std::optional<Bitmap> decodePng(const std::filesystem::path& path) {
    const std::optional<std::string> png = readFile(path);
    if (!png || !checkPng(*png)) {
        return std::nullopt;
    }
    // SDL reads straight from the string without copying it, so `png` must outlive the decoding.
    const Owned<SDL_RWops, SDL_RWclose> bytes(SDL_RWFromConstMem(png->data(), static_cast<int>(png->size())));
    const Surface decoded(bytes ? IMG_LoadPNG_RW(bytes.get()) : nullptr);
    return decoded ? std::optional(Bitmap::from(*decoded)) : std::nullopt;
}

} // namespace

AssetFiles::AssetFiles(std::filesystem::path assetFolder) : folder(std::move(assetFolder)) {
    IMG_Init(IMG_INIT_PNG);  // now, rather than by whichever thread first decodes
    mallopt(M_ARENA_MAX, 1); // or freed bitmaps would linger in a heap of each decoding thread's own
}

std::filesystem::path AssetFiles::besideProgram() {
    const Owned<char, SDL_free> programFolder(SDL_GetBasePath());
    // Without a folder from SDL, the path starts from the current directory.
    return std::filesystem::path(programFolder ? programFolder.get() : ".") / "assets";
}

void AssetFiles::reportUnusable(std::string_view file) {
    // Only the first insertion of a name succeeds, which keeps the log to one line for each file.
    if (unusable.emplace(file).second) {
        engine::error(pathOf(file).string() + " is missing or damaged");
    }
}

const PngHeader& AssetFiles::headerOf(std::string_view image) {
    if (const auto known = headers.find(image); known != headers.end()) {
        return known->second;
    }
    const std::optional<PngHeader> header = readPngHeader(pathOf(image));
    if (!header) {
        reportUnusable(image);
    }
    // Failures are stored too, so a bad file is not read again. Map entries stay where they are,
    // so the reference remains good as others are added.
    return headers.emplace(image, header.value_or(standInHeader)).first->second;
}

std::optional<Bitmap> AssetFiles::tryDecode(const std::string& file) {
    // A future gives its result only once, so the entry is taken out of the map; a later call for
    // the same file decodes afresh. If the thread is still busy, get() waits for it.
    const auto begun = decoding.extract(file);
    std::optional<Bitmap> bitmap = begun ? begun.mapped().get() : decodePng(pathOf(file));
    if (!bitmap) {
        reportUnusable(file);
    }
    return bitmap;
}

bool AssetFiles::decodeAhead(std::string_view image, bool small) {
    // The entry is kept under the name of the file really decoded, which is the name that decode
    // or decodeSmallCopy will look for.
    const std::string file = (small ? smallCopyOf(image) : std::nullopt).value_or(std::string(image));
    auto& result = decoding[file];
    if (!result.valid()) {
        result = std::async(decodePng, pathOf(file));
    }
    // Asks without waiting. std::async may also defer the work to get(); that has to count as
    // done, since no amount of asking would start it.
    return result.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

Bitmap AssetFiles::decode(std::string_view image) {
    if (std::optional<Bitmap> bitmap = tryDecode(std::string(image))) {
        return std::move(*bitmap);
    }
    // With a readable header the check is as large as the image would have been: 200 by 50 at
    // density 2 gives 400 by 100 pixels.
    const auto& [size, density] = headerOf(image);
    return magentaCheck(size.width * density, size.height * density);
}

std::optional<std::string> AssetFiles::smallCopyOf(std::string_view image) const {
    const std::string file = "small/" + std::string(image);
    std::error_code ignored;
    // An image already reported as unusable is treated as having no small copy.
    const bool usable = !unusable.contains(std::string(image)) && std::filesystem::exists(pathOf(file), ignored);
    return usable ? std::optional(file) : std::nullopt;
}

std::optional<Bitmap> AssetFiles::decodeSmallCopy(std::string_view image) {
    const std::optional<std::string> file = smallCopyOf(image);
    return file ? tryDecode(*file) : std::nullopt;
}

Typeface& AssetFiles::typeface(std::string_view font) {
    return typefaces.try_emplace(std::string(font), pathOf(font)).first->second;
}

float AssetFiles::textWidth(std::string_view font, float fontSize, std::string_view text) {
    if (const std::optional<int> width = typeface(font).widthOf(std::string(text), static_cast<int>(fontSize))) {
        return static_cast<float>(*width);
    }
    reportUnusable(font);
    // As wide as the square that `write` draws for an unusable font.
    return fontSize;
}

Lettering AssetFiles::write(std::string_view font, int pixelSize, std::string_view text) {
    if (std::optional<Lettering> lettering = typeface(font).write(std::string(text), pixelSize)) {
        return std::move(*lettering);
    }
    reportUnusable(font);
    const auto side = static_cast<float>(pixelSize);
    return {magentaCheck(side, side), {side / 2, side / 2}};
}

engine::ParticleDescription AssetFiles::particles(std::string_view file) {
    // A missing file reaches the parser as empty text. Whatever the parser refuses is reported and
    // becomes a default description.
    if (std::optional<engine::ParticleDescription> description = parseParticles(readFile(pathOf(file)).value_or(""))) {
        return std::move(*description);
    }
    reportUnusable(file);
    return {};
}

} // namespace platform

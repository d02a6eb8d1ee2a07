#pragma once

#include "engine/services.h"
#include "platform/png_header.h"
#include "platform/typeface.h"

#include <future>
#include <map>
#include <set>

namespace platform {

/// The folder of assets. A file that cannot be used is reported once, by name, and a magenta check shows for it.
class AssetFiles : public engine::Assets {
public:
    explicit AssetFiles(std::filesystem::path assetFolder);

    /// The folder "assets" beside the running program.
    [[nodiscard]] static std::filesystem::path besideProgram();

    [[nodiscard]] engine::Size imageSize(std::string_view image) override { return headerOf(image).size; }
    [[nodiscard]] float textWidth(std::string_view font, float fontSize, std::string_view text) override;
    [[nodiscard]] engine::ParticleDescription particles(std::string_view file) override;

    [[nodiscard]] const PngHeader& headerOf(std::string_view image);
    [[nodiscard]] Bitmap decode(std::string_view image);
    /// Large images come with a copy of half the width, which is quicker to decode than the whole is to halve.
    [[nodiscard]] std::optional<Bitmap> decodeSmallCopy(std::string_view image);
    /// Decoding a background takes longer than a frame, so this starts it on another thread. Says whether it is
    /// done, after which `decode`, or `decodeSmallCopy` if that is wanted and there is one, returns at once.
    [[nodiscard]] bool decodeAhead(std::string_view image, bool small);
    [[nodiscard]] Lettering write(std::string_view font, int pixelSize, std::string_view text);

    [[nodiscard]] std::filesystem::path pathOf(std::string_view file) const { return folder / file; }
    void reportUnusable(std::string_view file);
    [[nodiscard]] bool allWereUsable() const { return unusable.empty(); }

private:
    [[nodiscard]] Typeface& typeface(std::string_view font);
    [[nodiscard]] std::optional<std::string> smallCopyOf(std::string_view image) const;
    [[nodiscard]] std::optional<Bitmap> tryDecode(const std::string& file);

    std::filesystem::path folder;
    std::map<std::string, PngHeader, std::less<>> headers;
    std::map<std::string, Typeface> typefaces;
    std::map<std::string, std::future<std::optional<Bitmap>>> decoding;
    std::set<std::string> unusable;
};

} // namespace platform

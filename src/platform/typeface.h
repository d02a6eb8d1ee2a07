#pragma once

#include "platform/bitmap.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// A line of white text, and the pixel of it that belongs in the middle of its label.
struct Lettering {
    Bitmap bitmap;
    engine::Vec2 middle;
};

/// One font file, at any size. Its queries answer with nothing when the file is missing or corrupt.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    [[nodiscard]] std::optional<int> widthOf(const std::string& text, int pixelSize);
    [[nodiscard]] std::optional<Lettering> write(const std::string& text, int pixelSize);

private:
    [[nodiscard]] bool useSize(int pixelSize);

    Owned<TTF_Font, TTF_CloseFont> font;
    int currentSize = 0;
};

} // namespace platform

/*
 * Measures and draws text in one font, and finds the point by which a drawn line is centred. Both
 * queries go through useSize first, since the font holds one size at a time and is changed only
 * when another is asked for. A font that failed to open makes useSize false, and so every query
 * answers with nothing.
 */
#include "platform/typeface.h"

namespace platform {
namespace {

/// Halfway between the leftmost and the rightmost ink, whatever the font's side bearings.
int middleOfInk(const Bitmap& bitmap) {
    // Ink in columns 3 to 8 gives (3 + 9) / 2 = 6; a bitmap with no ink keeps these starting
    // values and gives half its width.
    int left = bitmap.width;
    int right = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.row(y)[x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
        }
    }
    return (left + right) / 2;
}

} // namespace

Typeface::Typeface(const std::filesystem::path& file) {
    TTF_Init();
    font.reset(TTF_OpenFont(file.c_str(), 12));
}

Typeface::~Typeface() {
    // The font must close before the library shuts down, and the member's own destructor would run
    // too late.
    font.reset();
    TTF_Quit();
}

bool Typeface::useSize(int pixelSize) {
    if (font && pixelSize != currentSize) {
        // After a failure the size counts as unknown, so the next call tries again.
        currentSize = TTF_SetFontSize(font.get(), pixelSize) == 0 ? pixelSize : 0;
    }
    return currentSize != 0;
}

std::optional<int> Typeface::widthOf(const std::string& text, int pixelSize) {
    int width = 0;
    if (!useSize(pixelSize) || TTF_SizeUTF8(font.get(), text.c_str(), &width, nullptr) != 0) {
        return std::nullopt;
    }
    return width;
}

std::optional<Lettering> Typeface::write(const std::string& text, int pixelSize) {
    int capitalHeight = 0;
    if (!useSize(pixelSize) ||
        TTF_GlyphMetrics(font.get(), 'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr) != 0) {
        return std::nullopt;
    }
    const Surface written(TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255}));
    if (!written) {
        return std::nullopt;
    }
    Bitmap bitmap = Bitmap::from(*written);
    // Half a capital's height above the baseline, whatever the text, so descenders do not shift a
    // line: ascent 40 and capitals of 30 give row 25.
    const int middleRow = TTF_FontAscent(font.get()) - capitalHeight / 2;
    const engine::Vec2 middle{static_cast<float>(middleOfInk(bitmap)), static_cast<float>(middleRow)};
    return Lettering{std::move(bitmap), middle};
}

} // namespace platform

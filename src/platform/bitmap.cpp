/*
 * Copies SDL surfaces into premultiplied bitmaps, halves bitmaps, and lends their pixels to SDL
 * without copying them.
 */
#include "platform/bitmap.h"

namespace platform {

Bitmap Bitmap::from(SDL_Surface& source) {
    Bitmap bitmap(source.w, source.h);
    // With blending on, the blit would mix the source into the empty bitmap instead of copying its
    // alpha.
    SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&source, nullptr, bitmap.asSurface().get(), nullptr);

    bitmap.opaque = true;
    for (Pixel& pixel : bitmap.pixels) {
        if (const Pixel alpha = pixel >> 24; alpha != 255) {
            // White at alpha 128 has weight 129, and 255 * 129 >> 8 is 128, so 0x80FFFFFF becomes
            // 0x80808080.
            pixel = alpha << 24 | mix(0, pixel & 0x00FFFFFF, weightOf(alpha));
            bitmap.opaque = false;
        }
    }
    return bitmap;
}

Bitmap Bitmap::halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    // With an odd side the last row or column is averaged with transparent pixels beyond the edge:
    // 5 columns become 3, the third half transparent.
    half.opaque = opaque && width % 2 == 0 && height % 2 == 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const auto pair = [&](int line) { return mix(at(2 * x, line), at(2 * x + 1, line), 128); };
            half.row(y)[x] = mix(pair(2 * y), pair(2 * y + 1), 128);
        }
    }
    return half;
}

Surface Bitmap::asSurface(SDL_PixelFormatEnum format) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, format));
}

} // namespace platform

/*
 * Shows paintings through SDL's accelerated renderer. Each quad becomes two textured triangles,
 * drawn back to front over black. Bitmaps are uploaded when first drawn, and their textures are
 * kept until the bitmap itself is gone, so the painter's cache decides how long both live. Colours
 * are premultiplied by alpha throughout, in the vertices as in the blend mode. Opening yields
 * nothing when there is no renderer, or when OpenGL turns out to run in software and the caller
 * does not accept that.
 */
#include "platform/canvas.h"

#include <array>
#include <bit>

namespace platform {
namespace {

using engine::Vec2;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// Needs a current OpenGL context, so it is to be asked only once the renderer exists. A name that
// cannot be had counts as emulated.
bool isGlEmulated() {
    constexpr unsigned glRenderer = 0x1F01;
    const auto glGetString = std::bit_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = glGetString != nullptr ? glGetString(glRenderer) : nullptr;
    return name == nullptr || std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software", "SWR"},
                                                  [=](const char* each) { return SDL_strstr(name, each) != nullptr; });
}

class GpuCanvas final : public Canvas {
public:
    GpuCanvas(Window opened, Renderer made) : ownWindow(std::move(opened)), renderer(std::move(made)) {}

    SDL_Window& window() override { return *ownWindow; }

    SDL_Point pixelSize() override {
        SDL_Point size{1, 1};
        SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
        return size;
    }

    void show(Painting painting) override {
        // A texture lives as long as the painter's cache keeps its bitmap.
        std::erase_if(textures, [](const auto& each) { return each.first.expired(); });

        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        for (const Quad& quad : painting.quads) {
            draw(quad, 1 - painting.darkness);
        }
        SDL_RenderPresent(renderer.get());
    }

    void invalidate() override {} // every frame is drawn whole

private:
    /// Textures have a transparent border of one pixel, which gives a turned sprite smooth edges.
    SDL_Texture* textureOf(const std::shared_ptr<const Bitmap>& bitmap) {
        // Finds the texture or adds an empty entry. If the upload fails the entry stays empty, and
        // the next draw tries again.
        Texture& texture = textures[bitmap];
        if (!texture) {
            Bitmap padded(bitmap->width + 2, bitmap->height + 2);
            for (int y = 0; y < bitmap->height; ++y) {
                std::copy_n(bitmap->row(y), bitmap->width, padded.row(y + 1) + 1);
            }
            texture.reset(SDL_CreateTextureFromSurface(renderer.get(), padded.asSurface().get()));
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(texture.get(), premultiplied);
        }
        return texture.get();
    }

    void draw(const Quad& quad, float brightness) {
        // Opacity goes into the colour as well as the alpha, as premultiplied blending expects;
        // darkness goes into the colour alone, so a darkened quad still covers what lies beneath
        // it. With tint 200, opacity 128 and darkness 0.5, the strength is about 0.251, which
        // gives a channel of 50 and an alpha of 128.
        const float strength = brightness * static_cast<float>(quad.opacity) / 255;
        const auto dimmed = [=](std::uint8_t channel) {
            return static_cast<Uint8>(static_cast<float>(channel) * strength);
        };
        const SDL_Color color{dimmed(quad.tint.r), dimmed(quad.tint.g), dimmed(quad.tint.b), quad.opacity};

        const Vec2 padded{static_cast<float>(quad.bitmap->width + 2), static_cast<float>(quad.bitmap->height + 2)};
        // Takes positions in the padded texture; taking one off each leads back to the bitmap's
        // own pixels. For a bitmap of 10 by 10, corner (0, 0) is placed at (-1, -1), and corner
        // (12, 12) at (11, 11) with texture coordinates (1, 1).
        const auto corner = [&](float x, float y) {
            const Vec2 place = quad.transform.apply({x - 1, y - 1});
            return SDL_Vertex{{place.x, place.y}, color, {x / padded.x, y / padded.y}};
        };
        const auto right = static_cast<float>(quad.columns + 2);
        const std::array corners{corner(0, 0), corner(right, 0), corner(right, padded.y), corner(0, padded.y)};
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer.get(), textureOf(quad.bitmap), corners.data(), corners.size(), triangles.data(),
                           triangles.size());
    }

    // The source is added as it is, and what lies beneath is scaled by one minus the source's
    // alpha.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The order of these members matters: they are destroyed from the last to the first, textures
    // before the renderer and the renderer before its window.
    Window ownWindow;
    Renderer renderer;
    // Ordering by owner keeps a key's place stable after its bitmap has expired, so the map stays
    // valid until show() clears it out.
    std::map<std::weak_ptr<const Bitmap>, Texture, std::owner_less<>> textures;
};

} // namespace

std::unique_ptr<Canvas> openGpuCanvas(const engine::View& view, bool evenIfEmulated) {
    // SDL reads these attributes when it creates a window for OpenGL, so they have to be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, view.context.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, view.context.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, view.context.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, view.context.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, view.context.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, view.context.stencil);

    // Hidden at first, so that nothing flashes up if this canvas is turned down below.
    Window window = openWindow(view, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    Renderer renderer(
        window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr);
    if (!renderer || (!evenIfEmulated && isGlEmulated())) {
        return nullptr;
    }
    SDL_ShowWindow(window.get());
    return std::make_unique<GpuCanvas>(std::move(window), std::move(renderer));
}

} // namespace platform

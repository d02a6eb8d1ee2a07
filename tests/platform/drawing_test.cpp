/*
 * Draws pictures and text into memory and checks the resulting pixels, the list of quads and the
 * size of the cache. A Drawable goes through paint, where the Painter turns it into a Painting for
 * a given window, and the Compositor then draws that into a picture that the tests read. The
 * fixture's Painter and Compositor live for a whole test, so caching and partial redrawing carry
 * over from one draw to the next.
 */
#include "engine/node.h"
#include "engine/random.h"
#include "platform/compositor.h"
#include "support/checks.h"

namespace {

using namespace engine;
using namespace platform;
using namespace support;

struct Drawing : Test {
    // The anchor is half the picture's size, so scaling and turning leave the centre where it was
    // put.
    Drawable image(std::string_view name, Vec2 centre, float scale = 1, float degrees = 0) {
        Drawable drawable;
        drawable.content = name;
        drawable.size = assets.imageSize(name);
        drawable.transform =
            placement(centre, {drawable.size.width / 2, drawable.size.height / 2}, {scale, scale}, degrees);
        return drawable;
    }
    // The design is always 1024 by 768, and only the window varies, so another shape of window
    // stretches the result.
    Painting paint(const std::vector<Drawable>& shown, SDL_Point window = {1024, 768}) {
        return painter.paint({shown, {}, 0}, {1024, 768}, window);
    }

    // The order matters: the painter refers to the assets, and the log comes first so that it is
    // still listening when the others are destroyed.
    Log log;
    AssetFiles assets{AssetFiles::besideProgram()};
    Painter painter{assets};
    Compositor compositor;
};

TEST_F(Drawing, ASpriteIsTintedFadedAndStretchedWithTheWindow) {
    Drawable square = image("square.png", {256, 192});
    square.color = colors::orange;
    square.opacity = 140;
    // The window doubles the width and halves the height. Design y runs upwards, so (256, 192)
    // lands at x 512 and y (768 - 192) / 2 = 288.
    compositor.draw(paint({square}, {2048, 384}));

    const auto rgbAt = [&](int x, int y) { return compositor.picture().at(x, y) & 0xFFFFFF; };
    // Opacity 140 over black turns a full red of 255 into 140, which is 0x8C.
    EXPECT_EQ(rgbAt(512, 288), 0x8C4500);
    // In design units this is 36 to the side, still inside the square, while the 21 pixels below
    // are 42 units and already outside.
    EXPECT_EQ(rgbAt(512 + 72, 288), 0x8C4500);
    EXPECT_EQ(rgbAt(512, 288 + 21), 0);
}

TEST_F(Drawing, EveryLetterIsCentredInItsBox) {
    for (const char* letter : {"I", "W", "J", "H"}) {
        Drawable label;
        label.kind = Drawable::Kind::text;
        label.content = letter;
        label.font = "cartoonist_kooky.ttf";
        label.fontSize = 50;
        label.size = {52, 56};
        // The box of 52 by 56 is centred on (100, 668), which is 100 pixels from the top once y is
        // turned over.
        label.transform.origin = {100 - 26, 668 - 28};
        compositor.draw(paint({label}));

        // SDL_UnionRect ignores an empty rectangle, so the first bright pixel sets the bounds and
        // later ones widen them.
        SDL_Rect ink{};
        for (SDL_Rect pixel{0, 0, 1, 1}; pixel.y < 200; ++pixel.y) {
            for (pixel.x = 0; pixel.x < 200; ++pixel.x) {
                if ((compositor.picture().at(pixel.x, pixel.y) & 0xFF) > 128) {
                    SDL_UnionRect(&ink, &pixel, &ink);
                }
            }
        }
        EXPECT_NEAR(ink.x + ink.w / 2.0, 100, 1.5) << letter;
        EXPECT_NEAR(ink.y + ink.h / 2.0, 100, 1.5) << letter;
    }
}

TEST_F(Drawing, RedrawingWhatChangedGivesTheSamePictureAsRedrawingAll) {
    Random random(1);
    std::vector<Drawable> shown{image("lvl_bg.png", {512, 384})};
    // Index 0 is never chosen, so the background stays beneath everything else.
    const auto anywhere = [&] { return shown.begin() + random.integer(1, static_cast<int>(shown.size()) - 1); };
    const auto something = [&] {
        const bool plain = random.integer(0, 1) == 0;
        return image(plain ? "tiles.png" : "Hint.png", {random.real(-50, 1100), random.real(-50, 800)},
                     plain ? 1 : random.real(0.01F, 3), plain ? 0 : random.real(0, 360));
    };
    std::generate_n(std::back_inserter(shown), 30, something);

    for (int round = 0; round < 30; ++round) {
        // One in and one out keeps the list at 31, and the swap changes only the stacking order.
        shown.insert(anywhere(), something());
        shown.erase(anywhere());
        std::iter_swap(anywhere(), anywhere());
        compositor.draw(paint(shown, {512, 384}));
        // A new compositor has no earlier picture to build on, so it draws everything and serves
        // as the reference.
        Compositor fresh;
        fresh.draw(paint(shown, {512, 384}));
        ASSERT_TRUE(compositor.picture().pixels == fresh.picture().pixels) << "round " << round;
    }
    // Drawing an unchanged list again must report nothing redrawn.
    EXPECT_THAT(compositor.draw(paint(shown, {512, 384})), IsEmpty());
}

TEST_F(Drawing, WhatCannotBeSeenIsLeftOutAndTheCacheStaysBounded) {
    for (const char* background :
         {"air_bg.png", "road_bg.png", "fru_bg.png", "veg_bg.png", "sky_bg.png", "col_bg.png"}) {
        // The hint lies under the background and pop_next.png lies far to the right of the design,
        // so one quad remains.
        const Painting painting =
            paint({image("Hint.png", {9, 9}), image(background, {512, 384}), image("pop_next.png", {3648, 317})});
        EXPECT_THAT(painting.quads, SizeIs(1));
        // The same painter takes all six backgrounds in turn, so a cache that only grew would pass
        // these 13,631,488 bytes.
        EXPECT_LE(painter.cachedBytes(), 13U << 20);
    }
}

} // namespace

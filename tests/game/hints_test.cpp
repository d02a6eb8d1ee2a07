/*
 * Checks what a press on the hint button lights, what it costs and how the video refills the
 * count. Counts live in the store under the theme's name, so tests read and set them there. The
 * refill goes through a store flag: the game asks the host, then polls until the flag is true,
 * sets the count to 2 and clears the flag.
 */
#include "support/game_test.h"

namespace {

using namespace support;

struct Hints : GameTest {
    static int stored(const char* theme = "BirdView") { return engine::store().getInt(theme); }
    // A hint lights a name's first letter, so a square is matched by its centre on that letter.
    auto litAt(std::string_view name) {
        const Vec2 first = child.locate(name).front();
        return ResultOf([](const Shown& square) { return square.box.centre(); }, IsAt(first.x, first.y));
    }
};

TEST_F(Hints, FlashTheFirstNameThatIsNeitherFoundNorLit) {
    child.open("BirdView");
    child.press("Hint.png");
    child.press("Hint.png");
    EXPECT_THAT(child.all("square.png"), ElementsAre(litAt("VULTURE"), litAt("PARROT")));
    child.wait(0.5);
    EXPECT_FALSE(child.sees("square.png"));

    child.trace("VULTURE");
    // PARROT was lit before, but its flash is over and it is not found, so it is next again.
    child.press("Hint.png");
    EXPECT_THAT(child.the("square.png"), litAt("PARROT"));
    EXPECT_TRUE(child.sees("hint_0.png"));
    EXPECT_EQ(stored(), 0);
}

TEST_F(Hints, TheEndOfAFlashSparesALetterCollectedMeanwhile) {
    child.open("InsectView");
    child.press("Hint.png");
    child.press("Hint.png");
    child.trace("ANT");
    const std::vector<Vec2> ladybug = child.locate("LADYBUG");
    child.down(ladybug[0]);
    child.move(ladybug[1]);
    child.wait(1);
    // After a second both flashes have ended. The sum includes ANT's three squares and the two
    // letters still held.
    EXPECT_THAT(child.all("square.png"), SizeIs(3 + 2 + 1));
    EXPECT_THAT(child.all("square.png"), Contains(Field(&Shown::color, orange)).Times(3));
    child.up(ladybug[1]);

    child.solve();
    child.press("Hint.png");
    // The two earlier hints were paid for; a press on the solved level costs nothing.
    EXPECT_EQ(stored("InsectView"), 1);
}

TEST_F(Hints, TheVideoRefillsThemToTwo) {
    openWithoutHints("BirdView");
    child.press("Hint.png");
    child.press("vdo_yes.png");
    EXPECT_THAT(child.takeEvents(), ElementsAre(click, click, "host:ApplovinInterstitial"));

    engine::store().set("AllowApplovin", false); // a host that takes its time
    child.wait(5);
    EXPECT_TRUE(child.sees("hint_0.png"));
    engine::store().set("AllowApplovin", true);
    child.wait(frame);
    EXPECT_TRUE(child.sees("hint_2.png"));
    EXPECT_EQ(stored(), 2);
    EXPECT_FALSE(engine::store().getBool("AllowApplovin"));

    child.press("Hint.png");
    // Nobody asked, so the count stays at 1 until a theme is opened; that one takes the flag and
    // ends at 2.
    engine::store().set("AllowApplovin", true); // unasked, so it waits for the next poll
    child.wait(1);
    EXPECT_EQ(stored(), 1);
    child.open("Air_VehiclesView");
    EXPECT_EQ(stored("Air_VehiclesView"), 2);
}

TEST_F(Hints, AStoredCountOutsideZeroToThreeIsUsedAsItIs) {
    // From 7 a hint is spent as usual. At -1 the press does nothing, not even a click. Both show
    // the picture for 3.
    for (const auto& [before, after] : {std::pair(7, 6), {-1, -1}}) {
        engine::store().set("BirdView", before);
        child.open("BirdView");
        child.press("Hint.png");
        EXPECT_EQ(stored(), after);
        EXPECT_TRUE(child.sees("hint_3.png"));
        EXPECT_THAT(child.takeEvents(), SizeIs(before > 0 ? 1 : 0));
    }
}

} // namespace

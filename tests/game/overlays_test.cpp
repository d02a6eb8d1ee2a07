/*
 * Drives a whole game through a simulated child and checks how the exit popup, the video offer and
 * the particle bursts stack up, block touches and go away. A test opens a level, presses or traces
 * at chosen moments of simulated time, then reads the scene, the event list or the shared globals.
 * Taking the events empties the list, so a later check sees just what came after the last take.
 * The waits are part of what is expected: changing one moves the moment under test.
 */
#include "support/game_test.h"

namespace {

using namespace support;

struct Overlays : GameTest {
    // The popup's state is kept twice, in app::isEndPopShow and under this key in the store, so
    // tests check that closing clears both.
    static bool hostSeesPopup() { return engine::store().getBool("rectads"); }
};

TEST_F(Overlays, TheLevelButtonWakesAfterAMomentAndOpensThePopupOnALaterFrame) {
    child.startOpening("BirdView");
    child.wait(1.4);
    child.takeEvents();
    // At 1.4 seconds into the opening this press gives no click, while the same press 0.1 seconds
    // later does, so the button wakes between the two.
    child.press("Setting_1.png");
    child.wait(0.1);
    EXPECT_THAT(child.takeEvents(), IsEmpty());

    child.press("Setting_1.png");
    EXPECT_FALSE(app::isEndPopShow);
    child.wait(0.1);
    child.press("Setting_1.png"); // beneath the popup, and in mid-turn
    child.wait(1);
    // Both later presses click, yet there is one popup and a single full turn of 360 degrees: a
    // press in mid-turn adds neither.
    EXPECT_THAT(child.takeEvents(), ElementsAre(menuClick, menuClick));
    EXPECT_THAT(child.all("exit_yes.png"), SizeIs(1));
    EXPECT_EQ(child.the("Setting_1.png").rotation, 360);
}

TEST_F(Overlays, ThePopupBlocksNewTouchesButNotTheClockAndActsWhenATouchEnds) {
    child.open("BirdView");
    child.press("on_btn.png");
    EXPECT_THAT(child.the("NextBtn.png").box.centre(), IsAt(412, 80));
    child.press("NextBtn.png");
    EXPECT_TRUE(hostSeesPopup());
    child.trace("PEACOCK");
    EXPECT_EQ(child.checkMarks(), 0);

    child.wait(2);
    EXPECT_THAT(child.loops(), SizeIs(1));
    child.back();
    EXPECT_THAT(child.loops(), IsEmpty());
    EXPECT_THAT(child.all("exit_no.png"), SizeIs(1));
    // The clock started before the popup and ran on through the two seconds beneath it, so about
    // 33.1 of the theme's 35.1 seconds remain.
    EXPECT_THAT(child.waitFor("Pop.png"), IsAbout(33.1));

    const Vec2 no = child.the("exit_no.png").box.centre();
    // A touch that starts on the button and ends elsewhere does nothing, while one that only ends
    // there closes the popup.
    child.stroke({no, {300, 700}});
    EXPECT_TRUE(app::isEndPopShow);
    child.stroke({{300, 700}, no});
    EXPECT_FALSE(child.sees("exit_no.png"));
    EXPECT_FALSE(app::isEndPopShow);
    EXPECT_FALSE(hostSeesPopup());
}

TEST_F(Overlays, ThePopupFromTheCornerLiesOverTheVideoOfferAndTheBursts) {
    // Lists the frame in drawing order, so the last names lie on top.
    const auto drawn = [] {
        std::vector<std::string> names;
        for (const engine::Drawable& each : engine::director().frame().shown) {
            names.emplace_back(each.kind == engine::Drawable::Kind::particle ? "particle" : each.content);
        }
        return names;
    };
    openWithoutHints("BirdView");
    child.trace("VULTURE");
    child.press("Hint.png");
    child.press("NextBtn.png");
    child.wait(0.3);
    const std::vector<std::string> names = drawn();
    EXPECT_THAT(names, AllOf(Contains("particle"), Contains("vdo_no.png")));
    // Stepping back five from the end of a shorter list would be undefined, so the test stops here
    // instead.
    ASSERT_GE(names.size(), 5);
    EXPECT_THAT(std::vector(names.end() - 5, names.end()),
                ElementsAre("loading_LandScape_background.png", "exit_title_3_2.png", "exit_no.png", "exit_more.png",
                            "exit_yes.png"));

    child.press("exit_no.png");
    EXPECT_TRUE(child.sees("vdo_no.png"));
    child.press("vdo_no.png");
    child.wait(0.5);
    EXPECT_FALSE(child.sees("vdo_no.png"));
}

TEST_F(Overlays, MoreAsksTheHostASecondLaterUnlessThePopupHasGone) {
    child.open("BirdView");
    child.back();
    const float width = child.the("exit_more.png").box.size().width;
    for (int taps = 0; taps < 4; ++taps) {
        child.press("exit_more.png");
        child.wait(0.1);
    }
    // Four taps 0.1 seconds apart and this half second make 0.9 seconds since the first tap. The
    // last 0.1 completes the second, and the four taps bring a single call.
    child.wait(0.5);
    EXPECT_FLOAT_EQ(child.the("exit_more.png").box.size().width, width);
    EXPECT_THAT(child.takeEvents(), IsEmpty());
    child.wait(0.1);
    EXPECT_THAT(child.takeEvents(), ElementsAre("host:showMore"));

    child.press("exit_more.png");
    child.press("exit_no.png");
    child.wait(2);
    EXPECT_THAT(child.takeEvents(), IsEmpty());
}

TEST_F(Overlays, APopupThatLeavesWithItsSceneDoesNotDeafenTheNext) {
    child.open("BirdView");
    // The popup opens on a solved level, whose scene then leaves by itself. The name traced
    // afterwards proves that the next level takes touches again.
    child.solve();
    child.back();
    child.wait(1.3);
    EXPECT_TRUE(app::isEndPopShow);
    child.wait(2.5);
    EXPECT_FALSE(app::isEndPopShow);
    EXPECT_FALSE(hostSeesPopup());
    child.trace("EAGLE");
    EXPECT_EQ(child.checkMarks(), 1);
}

TEST_F(Overlays, ALevelThatEndsDuringTheFadeOutDoesNotPullTheChildBack) {
    child.open("NumberView");
    child.solve();
    child.wait(1.1);
    // Going back 1.1 seconds after the solve lets the level's own ending fall due during the fade,
    // where it must not replace the level screen or raise whichLevel.
    child.back();
    child.wait(3);
    EXPECT_EQ(child.screen(), "LevelScreen");
    EXPECT_EQ(app::whichLevel, 1);
}

TEST_F(Overlays, BurstsShowAndClearWithinAboutASecond) {
    const auto particles = [] {
        return std::ranges::count(engine::director().frame().shown, engine::Drawable::Kind::particle,
                                  &engine::Drawable::kind);
    };
    child.open("Air_VehiclesView");
    child.solve();
    child.wait(0.5);
    EXPECT_GT(particles(), 50);
    child.wait(0.75);
    EXPECT_EQ(particles(), 0);
}

} // namespace

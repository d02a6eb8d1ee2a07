/*
 * Plays levels against the clock and checks the tick, the hand and the time-up popup. After a
 * press on play the tick starts at 0.8 seconds, the hand sets off 0.3 later, sweeps for 33 and the
 * popup follows 1 second after that: 35.1 in all. Most tests interrupt this chain with the video
 * offer, which a press on the hint button opens when no hints are left. Answering no resumes a
 * clock the offer paused; answering yes ends the attempt.
 */
#include "support/game_test.h"

namespace {

using namespace support;

constexpr auto tick = "Clock Timer.mp3";

struct Clock : GameTest {
    // Needs a level opened without hints, or the press would spend a hint instead of opening the
    // offer. The extra frame is why callers wait one frame less beforehand.
    void pause() {
        child.press("Hint.png");
        child.wait(frame);
    }
    void expectTheClockToStand() {
        const float angle = child.handAngle();
        // Longer than a full run of 35.1 seconds, so a clock that still ran would bring up the
        // popup.
        child.wait(40);
        EXPECT_EQ(child.handAngle(), angle);
        EXPECT_THAT(child.loops(), IsEmpty());
        EXPECT_FALSE(child.sees("Pop.png"));
    }
};

TEST_F(Clock, TicksThenSweepsOnceRoundThenOffersARetry) {
    child.open("BirdView", 2, 3);
    const std::vector<Vec2> owl = child.locate("OWL");
    const std::vector<Shown> letters = child.gridLetters();
    child.press("on_btn.png");
    child.press("off_btn.png");
    // One click for two presses: before the tick starts, the off button does nothing and does not
    // stop the start.
    EXPECT_THAT(child.takeEvents(), ElementsAre(click));
    child.wait(0.8 - frame);
    EXPECT_THAT(child.loops(), IsEmpty());
    child.wait(frame);
    EXPECT_THAT(child.loops(), ElementsAre(tick));
    // Half of the 33 second sweep, hence 180 degrees; the other half and the final second make the
    // 17.5 below.
    child.wait(0.3 + 16.5);
    EXPECT_NEAR(child.handAngle(), 180, 0.01);
    EXPECT_DOUBLE_EQ(child.waitFor("Pop.png"), 17.5);
    EXPECT_EQ(child.handAngle(), 360);
    EXPECT_THAT(child.loops(), IsEmpty());

    child.takeEvents();
    // Under the popup neither tracing a name nor the buttons may have any effect.
    child.trace("HAWK");
    for (const char* button : {"Hint.png", "top_btn_1_1.png", "off_btn.png"}) {
        child.press(button);
    }
    EXPECT_THAT(child.takeEvents(), IsEmpty());
    EXPECT_EQ(child.checkMarks(), 0);

    child.press("pop_retry.png");
    child.wait(2.5);
    EXPECT_EQ(child.locate("OWL"), owl);
    // A retry keeps the names where they were but changes other letters of the grid.
    EXPECT_FALSE(std::ranges::equal(child.gridLetters(), letters, {}, &Shown::content, &Shown::content));
    EXPECT_TRUE(child.sees("on_btn.png"));
}

TEST_F(Clock, AResumedClockAlwaysRunsOut) {
    const struct {
        Seconds pausedAfter;
        float angle;
        Seconds thenTakes;
    } cases[] = {{0.5, 0, 34.3},    {9.35, 90, 34.3},  {17.6, 180, 11.3},
                 {23.1, 240, 11.3}, {25.85, 270, 6.3}, {34.5, 360, 1.0}};
    for (const auto& [pausedAfter, angle, thenTakes] : cases) {
        SCOPED_TRACE(angle);
        openWithoutHints("BirdView");
        child.press("on_btn.png");
        child.wait(pausedAfter - frame);
        pause();
        EXPECT_EQ(child.handAngle(), angle);
        EXPECT_FALSE(app::SoundOnOff);
        child.press("on_btn.png"); // it looks live, but is not
        expectTheClockToStand();

        child.press("vdo_no.png");
        EXPECT_THAT(child.waitFor("Pop.png"), IsAbout(thenTakes));
        EXPECT_EQ(child.handAngle(), 360);
    }
}

TEST_F(Clock, AcceptingTheVideoEndsTheAttemptAndPlayGoesOnFromTheHand) {
    openWithoutHints("BirdView");
    child.press("on_btn.png");
    child.trace("MACAW");
    // The hand is then near 206 degrees, so the next attempt sweeps for 10 seconds, as in the
    // cases above.
    child.wait(20);
    pause();
    child.press("vdo_yes.png");
    expectTheClockToStand();
    EXPECT_EQ(child.checkMarks(), 1);

    child.press("on_btn.png");
    // The check mark outlives the video and is cleared when play is pressed again.
    EXPECT_EQ(child.checkMarks(), 0);
    EXPECT_THAT(child.waitFor("Pop.png"), IsAbout(0.8 + 0.3 + 10 + 1));
}

TEST_F(Clock, PlayUnderTheOpenOfferNeverDoublesTheTickOrTheSweep) {
    for (const bool accept : {false, true}) {
        openWithoutHints("BirdView");
        child.press("Hint.png");
        child.press("on_btn.png");
        child.wait(5);
        child.press(accept ? "vdo_yes.png" : "vdo_no.png");
        child.tap({118, 143});
        child.wait(2);
        EXPECT_THAT(child.loops(), ElementsAre(tick));
        // No leaves the running clock alone: 35.1 - 5 - 2 = 28.1. Yes ends the attempt and the tap
        // starts a new one: 35.1 - 2 = 33.1.
        EXPECT_THAT(child.waitFor("Pop.png"), IsAbout(accept ? 33.1 : 28.1));
    }
}

TEST_F(Clock, DoesNotStartOrResumeOverASolvedLevel) {
    openWithoutHints("InsectView");
    child.press("on_btn.png");
    child.solve(); // before the clock has started
    expectTheClockToStand();
    pause();
    child.press("vdo_no.png");
    expectTheClockToStand();

    pause();
    child.press("vdo_yes.png");
    child.press("on_btn.png");
    // Unlike no, yes allows a new attempt even after a solved level, with the full time.
    EXPECT_THAT(child.waitFor("Pop.png"), IsAbout(35.1));
}

TEST_F(Clock, AfterATimeUpOnTheLastLevelPlayGoesOnWithoutIt) {
    openWithoutHints("NumberView", 1, 3);
    runOutOfTime();
    child.press("pop_next.png");
    child.press("pop_next.png"); // an impatient second tap, while the popup closes
    child.wait(0.4);
    // One click shows that the second tap was ignored.
    EXPECT_THAT(child.takeEvents(), ElementsAre(click));
    EXPECT_EQ(cuePulses(), 10);

    pause();
    child.press("vdo_no.png");
    expectTheClockToStand();
    child.solve();
    child.wait(4);
    EXPECT_THAT(child.names(), ElementsAre("FIVE", "SIX", "SEVEN", "EIGHT"));
}

TEST_F(Clock, TheTickNeverOutlivesItsLevel) {
    const std::pair<const char*, std::function<void()>> waysOut[] = {
        {"ReptileView", [&] { child.back(); }},
        {"BirdView", [&] { child.back(), child.press("exit_yes.png"); }},
        {"BirdView", [&] { child.press("top_btn_2_1.png"); }},
        {"BirdView", [&] { child.solve(), child.wait(1.3); }},
        {"BodyPartView", [&] { child.solve(), child.wait(1.3); }},
    };
    for (const auto& [theme, leave] : waysOut) {
        // At 0.5 the tick is still waiting to start, at 3.0 it is looping. Leaving has to stop
        // both.
        for (const Seconds running : {0.5, 3.0}) {
            child.open(theme);
            child.press("on_btn.png");
            child.wait(running);
            leave();
            // Looks at every frame, since a start left pending could come late.
            for (int i = 0; i < 120; ++i, child.wait(frame)) {
                ASSERT_THAT(child.loops(), IsEmpty()) << theme << " after " << running;
            }
        }
    }
}

TEST_F(Clock, ARetryUnderANewAttemptStopsItsTick) {
    openWithoutHints("BirdView");
    // Opened before play, the offer does not hold the clock, so the time runs out beneath it.
    child.press("Hint.png");
    runOutOfTime();
    child.press("vdo_yes.png");
    child.press("on_btn.png");
    child.wait(1);
    ASSERT_THAT(child.loops(), ElementsAre(tick));
    child.press("pop_retry.png");
    EXPECT_THAT(child.loops(), IsEmpty());
}

TEST_F(Clock, ATimeUpBeneathTheOfferWaitsForItsAnswer) {
    for (const char* theme : {"PlayArea", "NumberView"}) {
        openWithoutHints(theme);
        child.press("Hint.png");
        runOutOfTime();
        child.tap({610, 290}); // on no, and over the covered next button
        child.wait(2);
        // The tap may answer the offer but must not reach the next button under it.
        EXPECT_EQ(app::whichLevel, 1) << theme;
        EXPECT_TRUE(child.sees("Pop.png") && !child.sees("vdo_popup.png")) << theme;
        EXPECT_THAT(child.loops(), IsEmpty());
    }
}

TEST_F(Clock, ADragThatOutlastsItAndSolvesTheLevelClosesTheTimeUp) {
    child.open("NumberView", 1, 3);
    child.press("on_btn.png");
    child.trace("NINE");
    child.down(child.locate("TEN").front());
    child.waitFor("Pop.png");
    // The drag began before the time was up, so its release still counts and solves the level.
    child.up(child.locate("TEN").back());
    child.wait(0.4);
    EXPECT_EQ(child.checkMarks(), 2);
    EXPECT_FALSE(child.sees("Pop.png"));
}

TEST_F(Clock, APauseLeftUnansweredDoesNotStopTheNextLevelsClock) {
    openWithoutHints("PlayArea");
    child.press("on_btn.png");
    child.press("Hint.png");
    child.press("top_btn_2_1.png");
    child.wait(1);
    // A pause carried over from the level just left would keep this clock from running out.
    runOutOfTime();
}

} // namespace

/*
 * Checks how a finger on the letter grid turns into found names, and how the cards beside it
 * arrive. locate() gives the screen point of each letter of a name, and the tests join these
 * points into strokes or into separate down, move and up steps. Results are read from check marks,
 * half stars and highlight squares. The finger's own marker is a square too, so counts taken
 * during a touch include it.
 */
#include "support/game_test.h"

namespace {

using namespace support;

using Tracing = GameTest;

TEST_F(Tracing, LettersLightOneByOneAndANameMustBeFinishedInOneTouch) {
    child.open("PlayArea");
    const std::vector<Vec2> camel = child.locate("CAMEL");
    log.takeLines();
    child.down(camel[0]);
    EXPECT_THAT(child.all("square.png"), SizeIs(1)); // the marker
    child.move(camel[2]);
    // The move jumps from the first letter to the third, yet the one between lights as well: three
    // letters and the marker make four squares.
    EXPECT_THAT(child.all("square.png"), AllOf(SizeIs(4), Each(Field(&Shown::opacity, 140))));
    EXPECT_THAT(child.gridLetters(), Contains(Field(&Shown::opacity, 250)).Times(3));
    EXPECT_THAT(log.takeLines(), ElementsAre("ans4Count= 2", "ans4Count= 3", "ans4Count= 4"));

    child.background(); // cancels the touch
    child.foreground();
    EXPECT_FALSE(child.sees("square.png"));
    // Traces just the two letters that were left. They complete nothing, because the cancelled
    // touch lost the first three.
    child.stroke({camel[3], camel[4]});
    EXPECT_EQ(child.checkMarks(), 0);
    EXPECT_THAT(child.gridLetters(), Each(Field(&Shown::opacity, 255)));
}

TEST_F(Tracing, OnlyTheOrderOfTheNamesOwnLettersCounts) {
    child.open("WeatherView", 1, 2);
    const std::vector<Vec2> s = child.locate("SUNNY");
    // A point well off the word, so that a stroke can go round letters instead of crossing them.
    const Vec2 aside = s[0] + Vec2{0, 380};

    child.stroke({s[4], s[0]});
    child.stroke({s[0], s[1], aside, s[3], s[2], aside, s[4]}); // its two Ns swapped
    EXPECT_EQ(child.checkMarks(), 0);
    EXPECT_FALSE(child.sees("square.png"));

    // Going back over a letter already lit and leaving the word for a while do no harm, and the
    // straight run from the third letter to the fifth picks up the fourth.
    child.stroke({s[0], s[1], s[0], aside, s[2], s[4]});
    EXPECT_EQ(child.checkMarks(), 1);
}

TEST_F(Tracing, ADragFromAFillerOrAFoundNameOnlyLeavesATrail) {
    child.open("PlayArea");
    child.trace("CAMEL");
    // The first start is a filler letter, the second the first letter of a name already found.
    for (const Vec2 start : {Vec2{511, 137}, child.locate("CAMEL")[0]}) {
        child.down(start);
        child.move({511, 368}); // up to the first letter of BEE, and on through it
        child.move({664, 368});
        const std::vector<Shown> squares = child.all("square.png");
        // CAMEL's own five squares stay, and the trail adds at least six. Once the finger lifts
        // the five remain, and BEE has not been found.
        EXPECT_GE(squares.size(), 5 + 6);
        EXPECT_FLOAT_EQ(scaleOf(squares.front()), 0.7F);
        child.up({664, 368});
        EXPECT_THAT(child.all("square.png"), SizeIs(5));
    }
    EXPECT_EQ(child.checkMarks(), 1);
}

TEST_F(Tracing, ASecondFingerDoesNotLeaveLettersStuck) {
    child.open("PlayArea");
    const std::vector<Vec2> camel = child.locate("CAMEL");
    child.down(camel[0]);
    child.move(camel[2]);
    // CAMEL is half traced and its finger is still down when this touch begins. Both names must be
    // found all the same.
    child.trace("ANT");
    child.trace("CAMEL");
    EXPECT_EQ(child.checkMarks(), 2);
}

TEST_F(Tracing, NamesFoundBeforePlayAreClearedByIt) {
    child.open("BirdView");
    child.trace("MACAW");
    child.press("on_btn.png");
    EXPECT_EQ(child.checkMarks(), 0);
    EXPECT_EQ(child.halfStars(), 0);
    EXPECT_FALSE(child.sees("square.png"));
    child.trace("MACAW");
    // One half star again and not two: the count started afresh with play.
    EXPECT_EQ(child.halfStars(), 1);
}

TEST_F(Tracing, TheGridStaysLiveUnderTheVideoOfferOnlyInAnimalsAToZ) {
    for (const auto& [theme, live] : {std::pair("PlayArea", true), {"NumberView", false}}) {
        openWithoutHints(theme);
        child.press("Hint.png");
        child.trace(child.names()[0]);
        EXPECT_EQ(child.checkMarks(), live ? 1 : 0) << theme;

        // The offer closes as the finger goes down, without waiting for it to lift, and the same
        // touch puts its white marker on the grid beneath in both themes.
        child.down({591, 290}); // no, which lies over the grid
        EXPECT_FALSE(child.sees("vdo_popup.png"));
        EXPECT_THAT(child.all("square.png"), Contains(Field(&Shown::color, white))) << theme;
        child.up({591, 290});
    }
}

TEST_F(Tracing, CardsArriveSlotBySlotWhileThePuzzleIsAlreadyLive) {
    child.startOpening("NumberView", 1, 3);
    child.wait(0.3);
    // The first card is still beyond the left edge; 0.6 seconds later it has reached 312 and the
    // second has appeared.
    EXPECT_THAT(child.the("tiles.png").box.centre(), IsAt(-88, 445));
    child.wait(0.6);
    EXPECT_THAT(child.all("tiles.png"), SizeIs(2));
    EXPECT_THAT(child.the("tiles.png").box.centre(), IsAt(312, 445));
    EXPECT_THAT(child.images("_img_"), ElementsAre("num_img_9.png"));
    EXPECT_NEAR(child.the("num_img_9.png").box.size().width, 108, 0.01);
    EXPECT_NEAR(child.the("NINE").opacity, 109, 1);
    // This name is found although its own card has no picture yet, and its check mark goes
    // straight to the final place.
    child.trace("TEN");
    EXPECT_THAT(child.the("rightSign.png").box.centre(), IsAt(362, 505));
    child.wait(0.7);
    EXPECT_EQ(child.the("TEN").opacity, 255);
}

TEST_F(Tracing, AnimalsAToZHasNoIntroButInitialsAndItsOwnBursts) {
    child.startOpening("PlayArea");
    child.wait(0.5);
    child.takeEvents();
    EXPECT_THAT(child.names(), ElementsAre("ANT", "BEAVER", "BEE", "CAMEL"));
    EXPECT_THAT(child.the("C").box.centre(), IsAt(255, 318));
    EXPECT_THAT(child.locate("ANT"), ElementsAre(IsAt(820, 519), IsAt(886, 445), IsAt(955, 367)));

    child.trace("ANT");
    child.wait(frame);
    EXPECT_THAT(child.takeEvents(), ElementsAre(nameBurst));
    // The last name brings the level burst within a frame and its own name burst after it, whereas
    // the first name's burst came at once.
    child.solve();
    child.wait(frame);
    EXPECT_THAT(child.takeEvents(), ElementsAre(levelBurst));
    child.wait(0.2);
    EXPECT_THAT(child.takeEvents(), ElementsAre(nameBurst));
}

} // namespace

/*
 * Checks where the game's themes differ from each other. A table holds one card per theme with its
 * expected look, delays and buttons, and the Departures suite runs both of its tests on every
 * card. The Themes tests that follow cover behaviour that needs its own steps: star counts by grid
 * size, the pulse of the buttons, clearing of the colour board, and body-part levels that are
 * rebuilt without a change of scene. Positions are in the game's own screen units and times are
 * simulated seconds.
 */
#include "support/game_test.h"

#include <set>

namespace {

using namespace support;
using engine::Color;

/// How a theme shows and sounds.
struct Card {
    const char* theme;
    const char* background;
    const char* panel;
    // From here on the defaults describe the usual theme, so a card names only its departures.
    // Designated initializers must follow the order of these fields, so moving one means
    // reordering the cards that set it.
    Color letters = white;
    Color first = orange;
    Color second = red;
    std::array<float, 2> foundScales{0.6F, 0.6F}; ///< of the first and the last name
    Color hint = green;
    Seconds burst = 0.2; ///< for the second name
    // Whether tracing a name backwards still sets off one name burst.
    bool burstsWhenWrong = true;
    // True where the back key goes straight to the level screen without showing the exit popup.
    bool backLeavesAtOnce = false;
    // Time from the press that starts the clock to the time-up popup, compared as an exact double.
    Seconds timeUp = 35.1;
    // Horizontal centre of the retry button; its height is 312 in every theme.
    float retryAt = 518;
    // Whether the time-up popup has a button that answers where the next button usually lies.
    bool offersNext = true;
};

// clang-format off
constexpr Card cards[] = {
    {.theme = "PlayArea", .background = "WV_bg", .panel = "WV_panel", .hint = red, .burstsWhenWrong = false},
    {.theme = "NumberView", .background = "num_bg", .panel = "road_box", .backLeavesAtOnce = true},
    {.theme = "BirdView", .background = "bird_bg", .panel = "bird_box"},
    {.theme = "DomesticView", .background = "dom_bg", .panel = "dom_box", .second = yellow, .burst = 0,
     .burstsWhenWrong = false},
    {.theme = "ReptileView", .background = "rep_bg", .panel = "rep_box", .backLeavesAtOnce = true},
    {.theme = "WaterAnimalView", .background = "WA_bg", .panel = "WA_box", .letters = black},
    {.theme = "InsectView", .background = "ins_bg", .panel = "ins_box", .second = yellow},
    {.theme = "WildAnimalView", .background = "wild_bg", .panel = "wild_box", .letters = black, .second = yellow,
     .foundScales = {0.6F, 0.7F}},
    {.theme = "Air_VehiclesView", .background = "air_bg", .panel = "air_box", .second = yellow, .burst = 0,
     .burstsWhenWrong = false, .retryAt = 548, .offersNext = false},
    {.theme = "RoadVehicleView", .background = "road_bg", .panel = "road_box"},
    {.theme = "WaterVehicleView", .background = "water_bg", .panel = "water_box", .letters = black, .first = green,
     .second = yellow, .retryAt = 558, .offersNext = false},
    {.theme = "FruitView", .background = "fru_bg", .panel = "pro_box", .burst = 0, .backLeavesAtOnce = true},
    {.theme = "SweetView", .background = "sweet_bg", .panel = "air_box", .second = yellow, .backLeavesAtOnce = true},
    {.theme = "VegetableView", .background = "veg_bg", .panel = "pro_box", .letters = black},
    {.theme = "WeatherView", .background = "sky_bg", .panel = "rep_box", .letters = black},
    {.theme = "BodyPartView", .background = "body_bg", .panel = "air_box", .second = yellow, .burst = 0,
     .burstsWhenWrong = false, .timeUp = 34.9},
    {.theme = "ColorView", .background = "col_bg", .panel = "WA_box", .timeUp = 28.1},
    {.theme = "ProfessionalView", .background = "pro_bg", .panel = "pro_box"},
};
// clang-format on

struct Departures : GameTest, WithParamInterface<Card> {
    // Opens grid size 3. The card member is already set at this point, because default member
    // initializers run before the constructor's body, even for members declared below it.
    Departures() { child.open(card.theme, 3); }
    const Card& card = GetParam();
};

TEST_P(Departures, InLookAndBursts) {
    EXPECT_EQ(child.nodes().front().content, card.background + std::string(".png"));
    EXPECT_TRUE(child.sees(card.panel + std::string(".png")));
    const std::vector<std::string> names = child.names();

    child.press("Hint.png");
    EXPECT_EQ(child.the("square.png").color, card.hint);
    // One hint used leaves 2 under this theme's key. No other integer in the store may be 2, so
    // the hint can't have been charged to another theme as well.
    EXPECT_THAT(engine::store().all(), Contains(Pair(_, VariantWith<int>(2))).Times(1));
    EXPECT_EQ(engine::store().getInt(card.theme), 2);

    // Runs from the last letter to the first, which must not count as finding the name.
    child.stroke({child.locate(names[0]).back(), child.locate(names[0]).front()});
    child.wait(1);
    EXPECT_THAT(child.takeEvents(), Contains(nameBurst).Times(card.burstsWhenWrong ? 1 : 0));
    EXPECT_THAT(child.gridLetters(), Each(Field(&Shown::color, card.letters)));

    child.trace(names[1]);
    // Stops one frame short of the usual 0.2 second delay. A theme with no delay has had its burst
    // by now and gets nothing in the next second; the others are the other way round.
    child.wait(0.2 - frame);
    EXPECT_THAT(child.takeEvents(), SizeIs(card.burst == 0 ? 1 : 0));
    child.wait(1);
    EXPECT_THAT(child.takeEvents(), SizeIs(card.burst == 0 ? 0 : 1));

    child.solve();
    const std::vector<Shown> squares = child.all("square.png");
    // Squares are grouped by the slot of their name, one per letter, although the second name was
    // found first. Adding each name's length leads to the next group: names of 3 and 6 letters put
    // the following groups at 3 and 9.
    for (std::size_t at = 0, slot = 0; const Color color : {card.first, card.second, blue, magenta}) {
        EXPECT_EQ(squares.at(at).color, color) << names[slot];
        at += names[slot++].size();
    }
    EXPECT_NEAR(scaleOf(squares.front()), card.foundScales[0], 1e-3);
    EXPECT_NEAR(scaleOf(squares.back()), card.foundScales[1], 1e-3);
}

TEST_P(Departures, InTimeUpAndBackKey) {
    child.press("on_btn.png");
    EXPECT_DOUBLE_EQ(child.waitFor("Pop.png"), card.timeUp);
    EXPECT_THAT(child.the("pop_retry.png").box.centre(), IsAt(card.retryAt, 312));
    child.takeEvents();
    // Taps a point instead of an image, so that the same step works in themes that have no next
    // button there.
    child.tap({648, 317});
    EXPECT_THAT(child.takeEvents(), Contains(click).Times(card.offersNext ? 1 : 0));

    child.wait(1);
    child.back();
    child.wait(0.5);
    // Half a second is enough for the direct way out; the other themes must still be in the level
    // with the popup open.
    EXPECT_EQ(child.screen(), card.backLeavesAtOnce ? "LevelScreen" : card.theme);
    EXPECT_EQ(child.sees("exit_yes.png"), !card.backLeavesAtOnce);
}

// The theme becomes part of the test's name, so it has to be unique in the table and made of
// characters that fit an identifier.
INSTANTIATE_TEST_SUITE_P(Themes, Departures, ValuesIn(cards), [](const auto& each) { return each.param.theme; });

using Themes = GameTest;

TEST_F(Themes, StarsAndSquaresFollowTheThemeAndTheGrid) {
    const struct {
        const char* theme;
        int gridSize, level;
        // The running count after each name, so there is one entry per name. Three names may give
        // 2, 3 and 6; the last is 6 in every case.
        std::vector<int> halfStars;
        float tracedScale, foundScale;
    } cases[] = {
        {"PlayArea", 1, 3, {1, 3, 5, 6}, 0.8F, 0.8F},     {"PlayArea", 2, 1, {1, 3, 5, 6}, 0.7F, 0.6F},
        {"RoadVehicleView", 1, 1, {2, 3, 6}, 0.7F, 0.6F}, {"NumberView", 1, 3, {3, 6}, 0.7F, 0.6F},
        {"Air_VehiclesView", 1, 1, {1, 6}, 0.6F, 0.6F},   {"Air_VehiclesView", 2, 5, {1, 3, 6}, 0.6F, 0.6F},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(engine::format("%s at grid size %d", each.theme, each.gridSize));
        child.open(each.theme, each.gridSize, each.level);
        const Vec2 start = child.locate(child.names()[0])[0];
        child.down(start);
        // A move to the same point makes the finger count as tracing. The scale is read before the
        // finger lifts, because a square under way can be larger than one of a found name, such as
        // 0.7 against 0.6.
        child.move(start);
        EXPECT_NEAR(scaleOf(child.the("square.png")), each.tracedScale, 1e-3);
        child.up(start);

        std::vector<int> halfStars;
        for (const std::string& name : child.names()) {
            child.trace(name);
            halfStars.push_back(child.halfStars());
        }
        EXPECT_EQ(halfStars, each.halfStars);
        EXPECT_NEAR(scaleOf(child.the("square.png")), each.foundScale, 1e-3);
    }
}

TEST_F(Themes, AirVehiclesEndAtOnceAndASecondCueAddsNoPulse) {
    openWithoutHints("Air_VehiclesView");
    child.press("on_btn.png");
    child.wait(2);
    child.takeEvents();
    child.solve();
    EXPECT_THAT(child.loops(), IsEmpty());
    child.wait(0.1);
    // Exactly two bursts arrive within the first 0.1 seconds, however many names were solved.
    EXPECT_THAT(child.takeEvents(), ElementsAre(nameBurst, levelBurst));

    child.press("Hint.png");
    child.press("vdo_yes.png");
    child.press("on_btn.png");
    child.wait(0.25); // half a beat after the first cue
    child.solve();
    child.wait(0.75); // the first pulse is at its fullest now, where a second would be at rest
    // A button 84 wide swells by a tenth to 92.4 at the height of its pulse. The second cue came
    // 0.25 seconds after the first, so a pulse restarted by it would show a different width here.
    EXPECT_NEAR(child.the("Setting_1.png").box.size().width, 84 * 1.1, 0.1);
    EXPECT_NEAR(child.the("Setting_3.png").box.size().width, 84 * 1.1, 0.1);
}

TEST_F(Themes, ColoursClearTheBoardAMomentLaterAndDrawFromWholeFamilies) {
    child.open("ColorView", 1, 3);
    child.trace("GREEN");
    child.press("on_btn.png");
    // The found name outlives the press itself and is gone 0.1 seconds later.
    EXPECT_EQ(child.checkMarks(), 1);
    child.wait(0.1);
    EXPECT_EQ(child.checkMarks(), 0);

    std::set<std::string> seen;
    // Each of the three levels is opened 100 times, since one opening shows just a few random
    // pictures. Far fewer rounds could miss one of the 92 and fail by chance.
    for (int round = 0; round < 300; ++round) {
        child.open("ColorView", 1, round % 3 + 1);
        std::ranges::copy(child.images("_img_"), std::inserter(seen, seen.end()));
    }
    EXPECT_THAT(seen, SizeIs(92));
}

TEST_F(Themes, BodyPartsChangeLevelInPlaceAndNothingActsOnTheEmptyBoard) {
    child.open("BodyPartView");
    child.solve(); // without the clock, so play is still live
    child.wait(1.0);
    child.press("off_btn.png");
    // This finger stays down while the board empties, so the move further on belongs to a touch
    // that began earlier.
    child.down({511, 522});
    child.wait(0.3);
    child.takeEvents();
    EXPECT_THAT(child.nodes(), Each(Field(&Shown::isText, false)));
    for (const char* gone : {"tiles.png", "air_time.png", "empty_star.png", "square.png"}) {
        EXPECT_FALSE(child.sees(gone)) << gone;
    }
    child.move({740, 291});
    child.press("Hint.png");
    child.press("top_btn_2_1.png");

    // 1.5 seconds and a frame after the solve, the next level's pictures are all in place but just
    // its first name; the other two follow about 0.6 seconds apart.
    child.wait(0.2 + frame);
    EXPECT_THAT(child.images("_img_"),
                ElementsAre("body_img_5.png", "body_img_6.png", "body_img_7.png", "body_img_10.png"));
    EXPECT_THAT(child.names(), ElementsAre("BRAIN"));
    EXPECT_THAT(child.waitFor("NOSE"), IsAbout(0.6));
    EXPECT_THAT(child.waitFor("LEG"), IsAbout(0.6));
    child.wait(5);
    // Neither the drag nor the two presses on the empty board may have left a sound or started the
    // clock, even five seconds later.
    EXPECT_THAT(child.takeEvents(), IsEmpty());
    EXPECT_EQ(child.handAngle(), 0);
    EXPECT_FALSE(app::isOn);
}

TEST_F(Themes, ABodyPartsLevelBuiltInPlaceIsDrawnInTheOrderOfAFreshOne) {
    // Plays a level to its time-up popup with one name found and returns the nodes in drawing
    // order. Texts are all reduced to one word, so that only the order and the pictures are
    // compared.
    const auto timedOutLook = [&] {
        child.press("on_btn.png");
        child.trace("NOSE");
        child.waitFor("Pop.png");
        std::vector<std::string> order;
        for (const Shown& node : child.nodes()) {
            order.push_back(node.isText ? "text" : node.content);
        }
        return order;
    };
    // Level 2 is the one that next leads to from level 1, so both ways should end in the same
    // picture.
    child.open("BodyPartView", 1, 2);
    const std::vector<std::string> fresh = timedOutLook();

    child.open("BodyPartView");
    runOutOfTime();
    child.press("pop_next.png");
    EXPECT_EQ(app::whichLevel, 1) << "not inside the touch";
    child.wait(2);
    EXPECT_EQ(timedOutLook(), fresh);
}

} // namespace

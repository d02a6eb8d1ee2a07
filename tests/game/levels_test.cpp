/*
 * Plays every level of the listed themes by touch and checks that each leads on. The outer loop
 * goes through the grid sizes and the inner one through their levels, with the game moving to the
 * next level by itself. After a size's last level, the theme's Ending decides what must be on
 * screen. A separate test feeds faulty word pairs to the playability check.
 */
#include "support/game_test.h"
#include "support/manifest.h"

namespace {

using namespace support;

// What follows a size's last level: cue keeps the solved level and pulses, wrap starts again from
// the first level without pulsing, cueAndWrap does both.
enum class Ending { cue, wrap, cueAndWrap };

struct Course {
    const char* theme;
    // Number of levels for each of the three grid sizes.
    std::array<int, 3> levels;
    Ending ending = Ending::cue;
};

constexpr Course courses[] = {
    {"PlayArea", {21, 21, 20}, Ending::wrap},
    {"NumberView", {3, 3, 3}},
    {"BirdView", {5, 6, 7}},
    {"DomesticView", {3, 4, 4}},
    {"ReptileView", {1, 2, 2}},
    {"WaterAnimalView", {1, 3, 3}},
    {"InsectView", {1, 1, 2}},
    {"WildAnimalView", {4, 4, 5}},
    {"Air_VehiclesView", {1, 1, 1}},
    {"RoadVehicleView", {1, 1, 2}},
    {"WaterVehicleView", {1, 1, 1}},
    {"FruitView", {2, 3, 3}},
    {"SweetView", {2, 3, 3}},
    {"VegetableView", {2, 3, 3}},
    {"WeatherView", {2, 2, 2}},
    {"BodyPartView", {3, 3, 4}, Ending::cueAndWrap},
    {"ColorView", {3, 3, 3}},
    {"ProfessionalView", {3, 3, 5}},
};

struct PlayThrough : GameTest, WithParamInterface<Course> {
    void expectEachPictureToShowItsName() {
        std::vector<std::string> pictured;
        for (const std::string& picture : child.images("img_")) {
            pictured.push_back(manifest().at(picture).word);
        }
        // Order matters too: the pictures must come in the same order as the names.
        EXPECT_EQ(pictured, child.names());
    }

    void playLevel() {
        expectEachPictureToShowItsName();
        child.press("on_btn.png");
        // Past the 0.8 seconds before the tick, so exactly one loop must be heard until the last
        // name.
        child.wait(1.5);
        for (std::size_t found = 0; const std::string& name : child.names()) {
            EXPECT_THAT(child.loops(), SizeIs(1));
            child.trace(name);
            ASSERT_EQ(child.checkMarks(), ++found) << name;
        }
        // Counted before the wait below, during which the game moves on.
        EXPECT_EQ(child.halfStars(), 6);
        child.wait(4);
    }
};

TEST_P(PlayThrough, EveryLevelIsSolvedByTouchAndLeadsOn) {
    const auto [theme, levels, ending] = GetParam();
    child.open(theme);
    for (int gridSize = 1; const int count : levels) {
        // Looked up by prefix because the picture's last digit depends on whether that size is
        // selected.
        child.press(child.images(engine::format("top_btn_%d", gridSize++)).at(0));
        child.wait(2.5);
        const std::vector<std::string> firstNames = child.names();
        std::vector<std::string> lastNames;
        for (int level = 1; level <= count; ++level) {
            SCOPED_TRACE(engine::format("grid size %d, level %d", app::whichCategory, level));
            ASSERT_EQ(app::whichLevel, level);
            // Compares with the previous level's names and stores the new ones in one step. The
            // list starts empty, so the first level passes.
            EXPECT_NE(std::exchange(lastNames, child.names()), child.names());
            playLevel();
        }
        // The level number is back at 1 for every ending, even where the solved level stays on
        // screen.
        EXPECT_EQ(app::whichLevel, 1);
        EXPECT_EQ(child.names(), ending == Ending::cue ? lastNames : firstNames);
        EXPECT_EQ(child.checkMarks(), ending == Ending::cue ? lastNames.size() : 0);
        EXPECT_EQ(cuePulses(), ending == Ending::wrap ? 0 : 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayThrough, ValuesIn(courses), [](const auto& each) { return each.param.theme; });

// Every table is checked by the compiler; this is the proof that the check bites.
TEST(Levels, ARecordThatCouldNotBePlayedIsRefused) {
    using namespace puzzle;
    // The grid has 7 cells to a row, numbered from 1 at the top left; a word is given by its first
    // cell and direction.
    const auto playable = [](Word one, Word two) { return isPlayable(level(1, one, two), grids[0]); };
    constexpr Vec2 farOff[] = {{511, 522}, {596, 522}};

    // CAT covers cells 1 to 3 and TOP goes down from 3, so they cross on a shared T.
    EXPECT_TRUE(playable({"CAT", 1, E}, {"TOP", 3, S}));
    // CAT would cover 6, 7 and 8, and 8 is the start of the second row.
    EXPECT_FALSE(playable({"CAT", 6, E}, {"DOG", 15, E})) << "wraps into the next row";
    EXPECT_FALSE(playable({"CAT", 8, N}, {"DOG", 15, E})) << "leaves by the top";
    EXPECT_FALSE(playable({"CAT", 1, E}, {"DOG", 3, S})) << "two letters on one cell";
    // The shared C fits, but both names would begin on cell 1.
    EXPECT_FALSE(playable({"CAT", 1, E}, {"COW", 1, S})) << "CAT could never be started";
    EXPECT_FALSE(playable({"OX", 1, E, {}, farOff}, {"DOG", 15, E})) << "a letter off its cell";
}

} // namespace

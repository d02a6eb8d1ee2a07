/*
 * Walks the menus from the splash to the themes and back as a player would, checking screens,
 * sounds, host calls and log lines. Taps land on stage coordinates, and events are collected until
 * taken, so a test clears them before the part it checks. The waits follow the game's own delays:
 * 5.1 seconds of splash, 0.8 from a theme tap to its opening, 0.5 for an ordinary scene change.
 * The last test starts the game from a settings file of its own.
 */
#include "platform/settings_file.h"
#include "support/game_test.h"

namespace {

using namespace support;

constexpr auto preload = "host:cacheInterstitial";
constexpr auto choiceClick = "sound:levelButtonClick.mp3";

struct Menus : GameTest {
    void goToPacks() {
        // 5.1 seconds of splash and 0.5 for the change to the title screen.
        child.wait(5.6);
        child.press("paly_btn_1.png");
        child.wait(0.5);
        child.takeEvents();
    }
    void goToThemesOf(int pack) {
        goToPacks();
        child.press(engine::format("pack_%d.png", pack));
        child.wait(0.5);
        child.takeEvents();
    }
};

TEST_F(Menus, TheSplashFillsItsBarAndHandsOverWhateverIsPressed) {
    child.tap({512, 384});
    child.back();
    child.wait(2.5);
    // At 2.5 seconds the dots due at 1 and 2 are there, and the third is not.
    EXPECT_THAT(child.all("Startscreen_dot.png"), SizeIs(2));
    // Frames last 0.3 seconds, so 2.5 falls in the ninth, which is the fourth of the second round
    // of five.
    EXPECT_TRUE(child.sees("StartScreen_Timer4.png"));
    // Half of the 5 second fill: 255 of 510.
    EXPECT_NEAR(child.the("StartScreen_ProgressFront.png").box.size().width, 255, 0.1);

    child.background();
    // Time in the background does not count, so the wait below ends at 5.0 seconds of splash.
    child.wait(10);
    child.foreground();
    child.wait(2.5);
    // The dots shrank at about 4.1 seconds, and the first is not due again until 5.1.
    EXPECT_FALSE(child.sees("Startscreen_dot.png"));
    EXPECT_THAT(child.takeEvents(), IsEmpty());
    // At 5.1 the title screen is built, which already asks the host to preload, though the splash
    // is still the running screen.
    child.wait(0.1);
    EXPECT_THAT(child.takeEvents(), ElementsAre(preload));
    child.wait(0.3);
    EXPECT_THAT(child.takeEvents(), ElementsAre("sound:larkspire.mp3"));
    EXPECT_EQ(child.screen(), "StartScreen");
    child.wait(0.2);
    EXPECT_EQ(child.screen(), "MainScreen");
}

TEST_F(Menus, EveryPackLeadsToItsThemesAndTheBackKeyLeadsOut) {
    struct Theme {
        int id;
        const char* screen;
        // Set for themes whose tap also asks the host for an advertisement.
        bool advertisement = false;
    };
    const std::vector<std::vector<Theme>> packs{
        {{1, "Air_VehiclesView"}, {10, "RoadVehicleView", true}, {13, "WaterVehicleView"}},
        {{2, "BirdView"},
         {4, "DomesticView", true},
         {9, "ReptileView"},
         {15, "WaterAnimalView", true},
         {17, "InsectView"},
         {18, "WildAnimalView", true}},
        {{5, "FruitView"}, {12, "SweetView", true}, {14, "VegetableView"}},
        {{6, "NumberView"}, {7, "PlayArea", true}},
        {{3, "BodyPartView"}, {8, "ColorView", true}, {16, "ProfessionalView"}, {19, "WeatherView", true}},
    };
    // Places fill from left to right, four in the upper row and then the lower one. The largest
    // pack needs six.
    const Vec2 slots[] = {{195, 420}, {406, 420}, {627, 420}, {848, 420}, {195, 146}, {406, 146}};

    goToPacks();
    for (int pack = 1; const auto& themes : packs) {
        child.press(engine::format("pack_%d.png", pack++));
        child.wait(0.5);
        EXPECT_THAT(child.takeEvents(), ElementsAre(choiceClick));
        // The slot pointer moves along with the themes, so their order in the table is their order
        // on screen.
        for (const Vec2* slot = slots; const Theme& theme : themes) {
            SCOPED_TRACE(theme.screen);
            ASSERT_THAT(child.images("lvl_icon"), SizeIs(themes.size()));
            EXPECT_THAT(child.the(engine::format("lvl_icon_%d.png", theme.id)).box.centre(), IsAt(slot->x, slot->y));
            child.tap(*slot++);
            EXPECT_THAT(child.takeEvents(),
                        Conditional(theme.advertisement, ElementsAre(choiceClick, "host:showInterstitial"),
                                    ElementsAre(choiceClick)));
            EXPECT_THAT(log.takeLines(), Contains("value of which level click is-->" + std::to_string(theme.id)));
            // The theme opens this long after the tap, not at once.
            child.wait(0.8);
            ASSERT_EQ(child.screen(), theme.screen);
            EXPECT_TRUE(child.sees("top_btn_1_2.png"));

            child.press("top_btn_3_1.png"); // the next theme must open at 7 by 7 all the same
            child.wait(0.5);
            child.back();
            // Some themes ask before they are left and others go straight back; the events below
            // are the same for both.
            if (child.sees("exit_yes.png")) {
                child.press("exit_yes.png");
            }
            child.wait(0.5);
            EXPECT_THAT(child.takeEvents(), ElementsAre(preload, click, preload));
        }
        child.back();
        child.wait(0.5);
    }
    child.back();
    child.wait(0.5);
    // The first back leads from the packs to the title screen; one more there quits.
    EXPECT_FALSE(child.hasQuit());
    child.back();
    EXPECT_TRUE(child.hasQuit());
}

TEST_F(Menus, OfTwoQuickTapsTheSecondThemeOpensAtTheFirstsTime) {
    goToThemesOf(3);
    child.press("lvl_icon_5.png");
    child.wait(0.2);
    child.press("lvl_icon_14.png");
    // 0.8 seconds after the first tap but 0.6 after the second: the later tap changes which theme
    // opens, not when.
    child.wait(0.6);
    EXPECT_EQ(child.screen(), "VegetableView");
}

TEST_F(Menus, GoingBackRightAfterAThemeTapWins) {
    goToThemesOf(3);
    child.press("lvl_icon_5.png");
    child.press("Setting_3.png");
    // Well past the 0.8 seconds, so a theme still waiting to open would have replaced the packs.
    child.wait(2);
    EXPECT_EQ(child.screen(), "PackView");
    EXPECT_THAT(child.takeEvents(), ElementsAre(choiceClick, menuClick));
}

TEST_F(Menus, MoreAppsAsksTheHostOnceForTwoTapsOnEveryMenu) {
    child.wait(5.6);
    for (const char* onward : {"paly_btn_1.png", "pack_1.png", "lvl_icon_1.png"}) {
        child.takeEvents();
        child.press("more-apps.png");
        // The taps are 0.4 seconds apart and the request goes out within 0.5 of the first, so both
        // share it.
        child.wait(0.4);
        child.press("more-apps.png");
        child.wait(0.1);
        EXPECT_THAT(child.takeEvents(), ElementsAre(menuClick, menuClick, "host:showMore")) << child.screen();
        child.wait(1);
        EXPECT_THAT(child.takeEvents(), IsEmpty());
        child.press(onward);
        child.wait(0.5);
    }
}

TEST_F(Menus, ButtonsAreHitWhereTheyAreDrawnBesideABannerOnEitherSide) {
    goToPacks();
    engine::store().set("scaleRate", 0.9F);
    for (const bool onTop : {false, true}) {
        engine::store().set("banner_pos_top", onTop);
        child.wait(1);
        // A rate of 0.9 leaves 691.2 of 768 and frees 76.8 for the banner: below the screen by
        // default, above it when the flag is set.
        EXPECT_THAT(child.the("lvl_bg.png").box.min, IsAt(0, onTop ? 0 : 76.8F));
        EXPECT_THAT(child.the("lvl_bg.png").box.max, IsAt(1024, onTop ? 691.2F : 768));
        EXPECT_EQ(log.takeLines().back(), "Name ->  Tag-> 100 Scale->0.900000");

        const engine::Rect box = child.the(onTop ? "Setting_2.png" : "pack_4.png").box;
        // The edge facing the banner, from which squashing has drawn the button away.
        const float edge = onTop ? box.max.y : box.min.y;
        const float outwards = onTop ? 3 : -3;
        child.tap({box.centre().x, edge + outwards}); // inside the button, were the screen not squashed
        EXPECT_THAT(child.takeEvents(), IsEmpty());
        // Three units inside the same edge, where the button is drawn, the tap has to work.
        child.tap({box.centre().x, edge - outwards});
        child.wait(0.5);
        EXPECT_EQ(child.screen(), onTop ? "MainScreen" : "LevelScreen");
        child.back();
        child.wait(0.5);
        child.takeEvents();
    }
}

TEST_F(Menus, AScreenThatCannotBeBuiltIsLoggedAndTheRunningOneStays) {
    child.open("BirdView");
    child.press("on_btn.png");
    // InsectView has no level 99, so building the screen fails.
    child.startOpening("InsectView", 1, 99);
    child.wait(1);
    EXPECT_THAT(log.takeProblems(), SizeIs(1));
    EXPECT_EQ(child.screen(), "BirdView");
    // The clock started earlier is still on, and the level can still be played.
    EXPECT_TRUE(app::isOn);
    child.trace("MACAW");
    EXPECT_EQ(child.checkMarks(), 1);
}

TEST(FirstRun, DefaultsAreWrittenOnceAndNeverOverAStoredCount) {
    const Log log;
    const TempFolder folder;
    // The folder "new" does not exist yet, so saving has to create it.
    const auto file = folder.path / "new/settings";
    {
        // The inner block ends this player before the file is looked at, so the file holds all it
        // saved.
        Player child(platform::openSettings(file));
        const auto& stored = engine::store().all();
        // Nineteen whole numbers start at 3; the loop below shows that every theme's count is
        // among them.
        EXPECT_THAT(stored, Contains(Pair(_, VariantWith<int>(3))).Times(19));
        for (const scenes::Theme& theme : scenes::themes()) {
            EXPECT_EQ(engine::store().getInt(theme.profile->name), 3) << theme.profile->name;
        }
        child.open("BirdView");
        child.press("Hint.png");
    }
    const auto written = std::filesystem::last_write_time(file);
    Player child(platform::openSettings(file));
    child.open("BirdView");
    EXPECT_TRUE(child.sees("hint_2.png"));
    // Defaults are written for absent keys alone, so a second start that changes nothing leaves
    // the file untouched, with the 2 hints from before.
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
}

} // namespace

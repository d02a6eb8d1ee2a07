/*
 * Feeds short scripts to headless::playScript and checks the exit status, the text written out and
 * the problems logged. The Replay fixture shares one player and one output stream among the calls
 * of a test. The last two suites build their own Player over a folder of their own, since a
 * missing or damaged asset has to be there before the game loads it. Taking the problems empties
 * the log, so each check covers the latest step alone.
 */
#include "headless/script.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace {

using namespace support;

struct Replay : GameTest {
    headless::ExitStatus play(const std::string& lines) {
        std::istringstream script(lines);
        return headless::playScript(child, script, out);
    }
    // Gathers the output of every play() in a test, so one look at the end covers them all.
    std::ostringstream out;
};

TEST_F(Replay, ADumpIsOneLineInAFixedFormat) {
    child.open("PlayArea", 1, 3);
    // The blank line is skipped, and the last touch is never lifted, so the dump catches its
    // half-transparent red marker together with the running clock.
    ASSERT_EQ(play("down 118 143\nup 118 143\n\nwait 0.8\ndown 524 623\ndump\n"), headless::success);
    EXPECT_THAT(
        out.str(),
        AllOf(
            StartsWith(R"({"screen": "PlayArea", "globals": {"whichPack": 4, "whichCategory": 1, "whichLevel": 3, )"
                       R"("isOn": true, "exitopen": 0, "SoundOnOff": true, "isEndPopShow": false}, "store": {"Air_)"),
            HasSubstr(R"("isStart": 1, "rectads": false, "scaleRate": 1}, "loops": ["Clock Timer.mp3"], "events": [)"
                      R"("sound:Button_Click.mp3", "sound:Clock Timer.mp3", "sound:Button_Click.mp3"], "nodes": [{)"),
            HasSubstr(R"({"image": "square.png", "box": [511, 522, 60.8, 60.8], "opacity": 140, "color": [255, 0, 0], )"
                      R"("rotation": 0})"),
            HasSubstr(
                R"({"text": "D", "box": [511, 522, 52, 56], "opacity": 255, "color": [255, 255, 255], "rotation": 0})"),
            EndsWith("}]}\n")));
    EXPECT_EQ(std::ranges::count(out.str(), '\n'), 1);
}

TEST_F(Replay, ALineThatCannotBeReadStopsItWithAMessage) {
    // Covers unknown words, missing or surplus arguments, trailing text and values out of range.
    // 3e38 still fits in a float, so it has to be refused for its size and not for its form.
    for (const char* line :
         {"jump", "wait", "wait -1", "wait nan", "wait 1s", "down 1", "move 3e38 0", "up 1 2 3", "dump all", "shot"}) {
        // The dump after the bad line would write something if playback went on, so the empty
        // output checked at the end proves that it stopped.
        EXPECT_EQ(play(line + std::string("\ndump\n")), headless::badInput);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(line)));
    }
    EXPECT_EQ(out.str(), "");
}

TEST_F(Replay, AShotIsAPngOfTheWholeScreen) {
    const TempFolder folder;
    // The space in the name shows that the rest of the line is taken as the path.
    EXPECT_EQ(play("shot " + (folder.path / "a shot.png").string()), headless::success);
    EXPECT_EQ(platform::readPngHeader(folder.path / "a shot.png").value().size.width, 1024);
    // The first path fails on opening, as its folder doesn't exist. /dev/full opens normally and
    // fails on writing.
    for (const std::string& unwritable : {(folder.path / "nowhere/shot.png").string(), std::string("/dev/full")}) {
        EXPECT_EQ(play("shot " + unwritable), headless::fileProblem);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(unwritable)));
    }
}

TEST_F(Replay, ADumpThatCannotBeWrittenFails) {
    std::ofstream full("/dev/full");
    // A stream without a buffer is bad from the start, whereas /dev/full may take bytes into its
    // buffer and fail only when they are flushed, so both moments of failure are covered.
    std::ostream closed(nullptr);
    for (std::ostream* unwritable : {static_cast<std::ostream*>(&full), &closed}) {
        std::istringstream script("wait 1\ndump\n");
        EXPECT_EQ(headless::playScript(child, script, *unwritable), headless::fileProblem);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("cannot write the dump")));
    }
}

TEST(ReplayWithoutAssets, NamesEachFilePlaysOnAndFails) {
    Log log;
    const TempFolder empty;
    Player child({}, empty.path);
    child.open("BirdView");
    child.solve();
    child.wait(1);
    // The shift picks out the green byte, which magenta leaves at zero.
    EXPECT_EQ(child.draw().at(512, 384) >> 8 & 0xFF, 0) << "a magenta stand-in shows";

    // Even an empty script reports the failure, because problems met before it started count too.
    std::istringstream script;
    EXPECT_EQ(headless::playScript(child, script, std::cout), headless::fileProblem);
    EXPECT_THAT(log.takeProblems(),
                IsSupersetOf({HasSubstr("bird_bg.png"), HasSubstr("fruit.plist"), HasSubstr(".ttf")}));
}

TEST(ReplayWithADamagedSound, FailsAsTheGameWould) {
    const std::filesystem::path real = platform::AssetFiles::besideProgram();
    const std::string click = platform::readFile(real / "Button_Click.mp3").value();
    for (const std::string& damaged : {"ID3" + std::string(5000, 'x'), click.substr(0, 100)}) {
        Log log;
        const TempFolder folder;
        for (const auto& entry : std::filesystem::directory_iterator(real)) {
            // Links stand in for copies of the assets. The link to the click sound must be removed
            // before the damaged one is written, or the write would follow it and spoil the real
            // file.
            std::filesystem::create_symlink(entry.path(), folder.path / entry.path().filename());
        }
        std::filesystem::remove(folder.path / "Button_Click.mp3");
        folder.write("Button_Click.mp3", damaged);
        Player child({}, folder.path);
        child.open("BirdView");
        child.press("Hint.png");

        std::istringstream script;
        EXPECT_EQ(headless::playScript(child, script, std::cout), headless::fileProblem);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("Button_Click.mp3")));
    }
}

} // namespace

/*
 * Checks the shipped pictures, sounds and particle files, and how they look once on screen. The
 * first two tests walk the manifest, and the Layout tests drive the real game and compare the
 * boxes and colours it draws. Missing files are left to the other tests, as noted below.
 */
#include "platform/mixer_audio.h"
#include "support/game_test.h"
#include "support/manifest.h"

namespace {

using namespace support;
using platform::AssetFiles;

// That the game asks for nothing beyond these files is shown by every other test: a missing one fails it.
TEST(Art, EveryAssetDecodesAndTogetherTheyStaySmall) {
    const Log log;
    AssetFiles assets(AssetFiles::besideProgram());
    // SDL's dummy driver lets audio open on a machine without a sound device. The hint has to be
    // set before audio is opened.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    platform::MixerAudio audio(assets);
    ASSERT_TRUE(audio.open());

    for (const auto& [name, entry] : manifest()) {
        if (name.ends_with(".png")) {
            EXPECT_THAT(assets.decode(name).pixels, Contains(Ne(0U))) << name << " is blank";
            // The result is dropped because decoding it is the whole check.
            std::ignore = assets.decodeSmallCopy(name);
        } else if (name.ends_with(".mp3")) {
            audio.playEffect(name);
        } else if (name.ends_with(".plist")) {
            // A particle file names its own image, which has to be in the manifest too.
            EXPECT_TRUE(manifest().contains(assets.particles(name).image));
        }
    }
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(AssetFiles::besideProgram())) {
        total += file.is_regular_file() ? file.file_size() : 0;
    }
    EXPECT_LE(total, 20'000'000);
}

TEST(Art, NoTwoDifferentThingsShareAPicture) {
    std::map<std::string, std::string> wordOfSource;
    for (const auto& [name, entry] : manifest()) {
        // These two words may share one picture, so both are compared as HEN.
        const std::string word = entry.word == "CHICKEN" ? "HEN" : entry.word;
        // The first word seen for a source stays in the map, and each later one must equal it.
        EXPECT_EQ(wordOfSource.try_emplace(entry.source, word).first->second, word) << name;
    }
}

double luminance(platform::Pixel pixel) {
    // The sRGB power curve, used for dark values as well, where the standard has a straight piece:
    // black gives about 0.0008 instead of 0, and white exactly 1.
    const auto linear = [=](int shift) { return std::pow(((pixel >> shift & 0xFF) / 255.0 + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

using Layout = GameTest;

TEST_F(Layout, EveryPanelContrastsWithTheLettersOnIt) {
    AssetFiles assets(AssetFiles::besideProgram());
    for (const scenes::Theme& theme : scenes::themes()) {
        child.open(theme.profile->name, 3);
        const platform::Bitmap panel = assets.decodeSmallCopy(theme.profile->gridPanel).value();
        const engine::Rect box = child.the(theme.profile->gridPanel).box;
        for (const Shown& letter : child.gridLetters()) {
            const Vec2 at = letter.box.centre();
            // Stage y grows upwards and bitmap rows grow downwards, hence the subtraction from the
            // top edge. One bitmap pixel is taken per stage unit.
            const double behind =
                luminance(panel.at(static_cast<int>(at.x - box.min.x), static_cast<int>(box.max.y - at.y)));
            // The usual contrast ratio, with any letter that is not white counted as black. For a
            // ratio of 4, the panel's luminance may be at most 0.2125 behind white letters and
            // must be at least 0.15 behind the others.
            ASSERT_GE(letter.color == white ? 1.05 / (behind + 0.05) : (behind + 0.05) / 0.05, 4)
                << theme.profile->name;
        }
    }
}

TEST_F(Layout, NoButtonOrLetterTouchesAnother) {
    const auto expectAllApart = [&] {
        for (int moment = 0; moment < 40; ++moment, child.wait(0.1)) { // buttons wobble
            std::vector<Shown> targets = child.gridLetters();
            for (const Shown& node : child.nodes()) {
                if (Value(node.content,
                          ContainsRegex("^(Hint|NextBtn|on_btn|top_btn|more-|paly_btn_1|pack_[1-5]|lvl_page)")) ||
                    node.content == child.images("Setting_").back()) {
                    targets.push_back(node);
                }
            }
            for (auto a = targets.begin(); a != targets.end(); ++a) {
                // Stopping at a compares each pair once. Boxes must have a gap on one axis; a
                // shared edge counts as touching.
                for (auto b = targets.begin(); b != a; ++b) {
                    ASSERT_TRUE(a->box.min.x > b->box.max.x || b->box.min.x > a->box.max.x ||
                                a->box.min.y > b->box.max.y || b->box.min.y > a->box.max.y)
                        << a->content << " touches " << b->content;
                }
            }
        }
    };
    // The splash hands over after 5.1 seconds and the change takes another 0.5.
    child.wait(5.6);
    // Each press opens the next screen to check; the last two switch the grid size within the
    // theme.
    for (const char* onward :
         {"paly_btn_1.png", "pack_2.png", "lvl_icon_2.png", "top_btn_2_1.png", "top_btn_3_1.png"}) {
        child.press(onward);
        child.wait(0.8);
        expectAllApart();
    }
}

} // namespace

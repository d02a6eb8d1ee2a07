/*
 * Feeds the asset loader missing, cut and altered copies of real files and checks that each fault
 * ends in a usable substitute or a refusal, with the file named in the log. The usual path is that
 * original reads the good bytes, a test changes them, a TempFolder holds the result, and a new
 * AssetFiles on that folder is put to work, mostly through use. The Log stands ahead of the
 * AssetFiles so that it hears whatever loading reports. The last test turns to the mixer and runs
 * it with no sound driver at all.
 */
#include "engine/random.h"
#include "platform/files.h"
#include "platform/mixer_audio.h"
#include "support/checks.h"

namespace {

using namespace support;
using platform::AssetFiles;

// An asset that cannot be read ends the test here through value(), so a test never goes on with
// empty content by mistake.
std::string original(const std::string& name) { return platform::readFile(AssetFiles::besideProgram() / name).value(); }

/// Uses a file in every way that the game does.
void use(AssetFiles& assets, const std::string& name) {
    // The ending of the name picks the calls. Whatever is not a picture, a particle file or a font
    // is played as a sound.
    if (name.ends_with(".png")) {
        // The size and the pixels are asked for separately, and both must be positive even for a
        // ruined picture, because callers divide by and lay out with them.
        EXPECT_GT(assets.imageSize(name).width, 0);
        EXPECT_GT(assets.decode(name).width, 0);
    } else if (name.ends_with(".plist")) {
        std::ignore = assets.particles(name);
    } else if (name.ends_with(".ttf")) {
        std::ignore = assets.textWidth(name, 30, "WORD");
        EXPECT_GT(assets.write(name, 50, "W").bitmap.width, 0);
    } else {
        // SDL's dummy driver lets open succeed on a machine without sound hardware, so that a
        // failure below can only come from the file.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        platform::MixerAudio audio(assets);
        ASSERT_TRUE(audio.open());
        audio.playEffect(name);
        audio.loopEffect(name);
    }
}

TEST(AssetFiles, AMissingOrRuinedFileIsNamedOnce) {
    for (const std::string name : {"Hint.png", "fruit.plist", "cartoonist_kooky.ttf", "Button_Click.mp3"}) {
        // The four states are no file, an empty one, 5,000 bytes that fit no format, and the first
        // 100 bytes of the real file, which begin correctly and then stop.
        for (const std::optional<std::string>& content :
             {std::optional<std::string>(), {""}, {std::string(5000, 'x')}, {original(name).substr(0, 100)}}) {
            Log log;
            const TempFolder folder;
            if (content) {
                folder.write(name, *content);
            }
            AssetFiles assets(folder.path);
            use(assets, name);
            // Pictures, fonts and sounds are each asked for twice in use, so exactly one entry
            // shows that the second request does not report the fault again.
            EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(name)));
        }
    }
}

TEST(AssetFiles, AnImageWithAnyChunkAmissIsDamagedAndNeverDecoded) {
    // The play button's chunks: IHDR at byte 8, pHYs at 33, PLTE at 54, tRNS at 834, IDAT at 1102 and 9306, and
    // IEND at 11847. A length that runs past the end once kept the decoder skipping for ever.
    const std::string real = original("paly_btn_1.png");
    // An exclusive or always changes the byte. In byte 33, the highest of pHYs's big-endian
    // length, 0x01 turns 9 into 16,777,225, far past the end. The result is returned by value, so
    // it outlives the temporary string that it was made in.
    const auto flipped = [&](std::size_t byte, char bit) {
        return std::string(real).replace(byte, 1, 1, real[byte] ^ bit);
    };
    // The offsets hold for this exact picture only, so another paly_btn_1.png needs them counted
    // again. The last rows follow from the layout: IEND takes the final 12 bytes, and IHDR takes
    // 25 from byte 8, which is why pHYs starts at 33.
    for (const auto& [content, what] : std::initializer_list<std::pair<std::string, std::string_view>>{
             {flipped(19, 0x40), "IHDR's width"},
             {flipped(23, 0x40), "IHDR's height"},
             {flipped(31, 0x40), "IHDR's check sum"},
             {flipped(33, 0x01), "pHYs's length, far past the end"},
             {flipped(36, 0x01), "pHYs's length, a byte too long"},
             {flipped(37, 0x01), "pHYs's type"},
             {flipped(43, 0x40), "pHYs's resolution"},
             {flipped(51, 0x40), "pHYs's check sum"},
             {flipped(834, 0x01), "tRNS's length"},
             {flipped(900, 0x10), "tRNS's data"},
             {flipped(9306 + 3, 0x02), "the second IDAT's length"},
             {flipped(5000, 0x04), "the first IDAT's data"},
             {flipped(11847 + 4, 0x20), "IEND's type"},
             {flipped(real.size() - 1, 0x01), "IEND's check sum"},
             {real + "x", "a byte after IEND"},
             {real.substr(0, real.size() - 12), "no IEND"},
             {std::string(real).erase(8, 25), "no IHDR"},
         }) {
        Log log;
        const TempFolder folder;
        folder.write("paly_btn_1.png", content);
        AssetFiles assets(folder.path);
        use(assets, "paly_btn_1.png");
        // This asks for the size once more after use, so the log check below also covers a third
        // request.
        EXPECT_EQ(assets.imageSize("paly_btn_1.png").width, 100) << "the stand-in's, with " << what << " amiss";
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("paly_btn_1.png"))) << what;
    }
}

// The fixed seed gives the same damage on every run, so a failure can be repeated.
TEST(AssetFiles, RandomDamageNeverCrashes) {
    engine::Random random(1);
    const TempFolder folder;
    // One Log spans all the rounds for a name, since a single round need not report anything.
    Log log;
    for (const std::string name : {"square.png", "fruit.plist"}) {
        for (int round = 0; round < 300; ++round) {
            std::string content = original(name);
            // The new byte may equal the old one or fall where it does no harm. Therefore the
            // check after the loop asks only for some problems, all naming the file.
            content[random.next() % content.size()] = static_cast<char>(random.next());
            folder.write(name, content);
            AssetFiles assets(folder.path);
            use(assets, name);
        }
        EXPECT_THAT(log.takeProblems(), AllOf(Not(IsEmpty()), Each(HasSubstr(name))));
    }
}

TEST(AssetFiles, AParticleFileFarDeeperOrLargerThanOursIsRefusedUnread) {
    const std::string real = original("DUSuccess.plist");
    // The extra text goes in just before the image key, at the depth of the dictionary's own
    // entries. Were that key absent, insert would throw for a position past the end.
    const auto withinDictionary = [&](const std::string& extra) {
        return std::string(real).insert(real.find("<key>image"), extra);
    };
    const auto repeated = [](std::string_view text, int times) {
        std::string result;
        for (int i = 0; i < times; ++i) {
            result += text;
        }
        return result;
    };
    // Every array is closed again, so the file stays well formed and its depth of 40 is the only
    // ground for refusing it.
    const std::string deep = "<key>x</key>" + repeated("<array>", 40) + repeated("</array>", 40);
    // Far deeper than ours yet small enough, between two constructs that a scan could end elsewhere than the reader.
    const auto hiding = [&](const std::string& before, const std::string& after) {
        return withinDictionary(before + "<key>x</key>" + repeated("<array>", 4'000) + repeated("</array>", 4'000) +
                                after);
    };
    // The flag tells whether the file must be accepted. Twenty empty arrays side by side pass
    // because they do not nest, and arrays inside a comment do not count. In the first hiding row
    // the comment opened by <!---> runs on to the final -->, so all 4,000 arrays are mere comment
    // text and the file is usable.
    for (const auto& [content, usable] : std::initializer_list<std::pair<std::string, bool>>{
             {real, true},
             {withinDictionary("<!-- <array><array> -->" + repeated("<key>x</key><array/>", 20)), true},
             {repeated("<array>", 200'000), false},
             {withinDictionary(deep), false},
             {withinDictionary("<key>x</key>" + repeated(R"(<array a="/>">)", 40) + repeated("</array>", 40)), false},
             {withinDictionary("<!--" + std::string(100'000, ' ') + "-->"), false},
             {withinDictionary(R"(<?note by='us' "with quotes"?><key kind="x">x</key><array kind='/'/>)")
                  .insert(real.find("<plist"), R"(<!DOCTYPE plist SYSTEM "particles.dtd">)"),
              true},
             {hiding("<!--->", "-->"), true},
             {"<?x '?><plist>" + repeated("<array>", 9'000) + "<?y '?>", false},
             {hiding("<?x '?>", "<?y '?>"), false},
             {hiding(R"(<?x '"' "?>)", R"(<?y "'"'?>)"), false},
             {hiding("<?x > <!-- ?>", "<?y --> ?>"), false},
             {hiding("<!DOCTYPE plist '>", "<!DOCTYPE plist '>"), false},
             {hiding("<!DOCTYPE plist [ <!ELEMENT a b> <!-- ]>", "<!-- -->"), false},
             {hiding("<key a='>w</key><true/>", "<key b='>y</key><true/>"), false},
             {hiding(R"(<key a='"' b=">w</key><true/>)", R"(<key c="'"'>y</key><true/>)"), false},
             {hiding("<key>w</key><array></array '>", "<key>y</key><array></array '>"), false},
         }) {
        Log log;
        const TempFolder folder;
        folder.write("DUSuccess.plist", content);
        AssetFiles assets(folder.path);
        // A positive rate serves as the sign that the particles were really read, because a
        // refused file must not yield one.
        EXPECT_EQ(assets.particles("DUSuccess.plist").perSecond > 0, usable) << content.substr(0, 300);
        EXPECT_EQ(assets.allWereUsable(), usable);
        EXPECT_THAT(log.takeProblems(), Each(HasSubstr("DUSuccess.plist")));
    }
}

TEST(MixerAudio, WithoutASoundDeviceItIsSilent) {
    const Log log;
    // The override priority beats the dummy driver that use may have set earlier in the same
    // process, and no driver has this name, so open must fail.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    AssetFiles assets(AssetFiles::besideProgram());
    platform::MixerAudio audio(assets);
    EXPECT_FALSE(audio.open());
    // Every call after the failed open must be harmless, and the Log fails the test if one of them
    // warns.
    audio.loopEffect("Clock Timer.mp3");
    audio.pauseAllEffects();
    audio.pauseMusic();
    audio.resumeMusic();
    audio.resumeAllEffects();
    audio.stopLoop("Clock Timer.mp3");
    audio.stopAllEffects();
    // Without the reset, the normal priority of SDL_SetHint in use could not replace this value,
    // and later sound tests would fail to open.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

} // namespace

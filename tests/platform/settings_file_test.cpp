/*
 * Checks that saved settings survive damaged files, links, several processes and sudden kills.
 * Each test prepares a file in its own folder, opens a Store on it with openSettings, changes and
 * flushes values, and then opens the path again to see what really reached the disk. The Log
 * decides how many warnings are allowed, and a damaged file must turn up under another name in the
 * same folder. Two tests fork real processes, since only these can show that flushes exclude each
 * other and are complete.
 */
#include "platform/files.h"
#include "platform/settings_file.h"
#include "support/checks.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace {

using namespace support;
using platform::openSettings;

struct SettingsFile : Test {
    // Both keys get the same number in one flush, so a file holding half a save would show as copy
    // differing from hints.
    static void save(engine::Store& store, int hints) {
        store.set("hints", hints);
        store.set("copy", hints);
        store.flush();
    }

    Log log;
    TempFolder folder;
    std::filesystem::path file = folder.path / "settings";
};

TEST_F(SettingsFile, ADamagedFileIsKeptAsideWithOneWarning) {
    folder.write("settings", "rubbish");
    engine::Store store = openSettings(file);
    EXPECT_THAT(store.all(), IsEmpty());
    save(store, 2);

    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("settings.damaged")));
    EXPECT_EQ(platform::readFile(folder.path / "settings.damaged"), "rubbish");
    EXPECT_EQ(openSettings(file).getInt("hints"), 2);
}

TEST_F(SettingsFile, EachLaterDamagedFileIsKeptUnderANameOfItsOwn) {
    folder.write("settings.damaged", "first");
    // The name settings.damaged is already taken, so numbering starts at 2. Twenty bytes are
    // exactly the header line without its line break, and the second size is one byte over the
    // limit.
    const std::vector<std::pair<std::uintmax_t, std::string>> damages{
        {20, "settings.damaged.2"},                            // cut short
        {platform::largestReadable + 1, "settings.damaged.3"}, // too large to read
    };
    for (const auto& [size, aside] : damages) {
        folder.write("settings", "larkspire settings 1\nhints int 3\n");
        // This shortens the file in one round and fills it up with zero bytes in the other.
        std::filesystem::resize_file(file, size);
        engine::Store store = openSettings(file);
        EXPECT_THAT(store.all(), IsEmpty());
        save(store, 2);

        EXPECT_THAT(log.takeProblems(), ElementsAre(EndsWith("/" + aside)));
        // The unchanged size shows that the file was set aside whole, even when it is too large to
        // be read.
        EXPECT_EQ(std::filesystem::file_size(folder.path / aside), size);
        EXPECT_EQ(openSettings(file).getInt("hints"), 2);
    }
    EXPECT_EQ(platform::readFile(folder.path / "settings.damaged"), "first");
}

TEST_F(SettingsFile, ALinkIsSavedThroughToTheFileItLeadsTo) {
    const std::filesystem::path real = folder.path / "real/settings";
    std::filesystem::create_directory(real.parent_path());
    std::filesystem::create_symlink("hop", file); // relative to the link's folder, not to the working one
    // The chain is settings to hop to real/settings, so one step of following links is not enough.
    std::filesystem::create_symlink(real, folder.path / "hop");

    engine::Store store = openSettings(file); // the link leads nowhere yet
    save(store, 2);
    EXPECT_EQ(openSettings(real).getInt("hints"), 2);

    folder.write("real/settings", "rubbish");
    store = openSettings(file);
    EXPECT_THAT(store.all(), IsEmpty());
    save(store, 1);
    // The damaged file is kept beside the real one, not beside the link.
    EXPECT_THAT(log.takeProblems(), ElementsAre(EndsWith("real/settings.damaged")));
    EXPECT_EQ(openSettings(real).getInt("hints"), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(folder.path), {}),
                SizeIs(3)); // the links and the real folder
}

TEST_F(SettingsFile, TwoGamesOnOneFileKeepEachOthersChanges) {
    folder.write("settings", "larkspire settings 1\nair int 2\nbird int 1\nend\n");
    engine::Store first = openSettings(file);
    engine::Store second = openSettings(file);
    first.set("air", 1);
    first.flush();
    second.set("bird", 0);
    second.flush();
    first.set("air", 0);
    first.flush();
    // A flush writes the keys that its own store changed and leaves the rest of the file alone.
    // The first store still remembers bird as 1, yet its last flush changes only air, so the
    // second store's 0 stays in the file.
    EXPECT_EQ(first.getInt("bird"), 1);
    EXPECT_EQ(openSettings(file).all(), (engine::Store::Values{{"air", 0}, {"bird", 0}}));

    std::filesystem::remove(file); // missing: all that this game has is written
    second.set("bird", 2);
    second.flush();
    EXPECT_EQ(openSettings(file).all(), second.all());
}

TEST_F(SettingsFile, AFileDamagedDuringPlayIsKeptAsideAtTheNextSave) {
    engine::Store store = openSettings(file);
    save(store, 3);
    const std::string whole = platform::readFile(file).value();
    folder.write("settings.damaged", "first");
    const std::vector<std::tuple<std::string, std::uintmax_t, std::string>> damages{
        {"rubbish", 7, "settings.damaged.2"},
        {whole, 20, "settings.damaged.3"},                            // cut short
        {whole, platform::largestReadable + 1, "settings.damaged.4"}, // too large to read
    };
    // In the first row the size equals the length of the word, so resizing leaves it as it is.
    for (const auto& [content, size, aside] : damages) {
        folder.write("settings", content);
        std::filesystem::resize_file(file, size);
        // Counting down from 3 to 0 gives each round a changed value to save.
        save(store, store.getInt("hints") - 1);

        EXPECT_THAT(log.takeProblems(), ElementsAre(EndsWith("/" + aside)));
        EXPECT_EQ(std::filesystem::file_size(folder.path / aside), size);
        // The damaged file has nothing to merge with, so everything that the store holds must be
        // written.
        EXPECT_EQ(openSettings(file).all(), store.all());
    }
    EXPECT_EQ(platform::readFile(folder.path / "settings.damaged"), "first");
}

TEST_F(SettingsFile, GamesSavingAtOnceKeepEveryCount) {
    constexpr int saves = 100;
    std::vector<pid_t> games;
    for (const char* key : {"air", "bird", "fruit"}) {
        games.push_back(fork());
        if (games.back() == 0) {
            // The child opens its own store after the fork, and the three compete for one file
            // while each changes a different key.
            engine::Store store = openSettings(file);
            for (int count = 1; count <= saves; ++count) {
                store.set(key, count);
                store.flush();
            }
            // Leaving the test normally would run the fixture's destructors in the child and
            // delete the folder that the others still use. It also keeps a child from going on to
            // fork more.
            std::_Exit(EXIT_SUCCESS);
        }
    }
    for (const pid_t game : games) {
        waitpid(game, nullptr, 0);
    }
    // A flush that put back an old copy of another game's key could leave that count below 100 or
    // missing.
    EXPECT_EQ(openSettings(file).all(), (engine::Store::Values{{"air", saves}, {"bird", saves}, {"fruit", saves}}));
}

TEST_F(SettingsFile, APlaceThatCannotBeWrittenGivesOneWarningAndPlayGoesOn) {
    folder.write("plain-file", "");
    std::filesystem::create_symlink("loop", folder.path / "loop");
    // The three places are a path beneath a plain file, a folder itself, and a link that leads to
    // itself.
    for (const std::filesystem::path& path : {folder.path / "plain-file/settings", folder.path, folder.path / "loop"}) {
        engine::Store store = openSettings(path);
        save(store, 2);
        // The second save fails like the first but must not warn again, and the value must still
        // be kept in memory.
        save(store, 1);
        EXPECT_EQ(store.getInt("hints"), 1);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(path)));
    }
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path / "loop"));
}

TEST_F(SettingsFile, AKillDuringFlushesLosesNothingThatWasFlushed) {
    // The file is carried over from round to round, so the count goes on rising from where the
    // last kill left it.
    for (unsigned round = 0; round < 60; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            engine::Store store = openSettings(file);
            for (int count = store.getInt("hints") + 1;; ++count) {
                save(store, count);
                // The count is reported only after the flush has returned, so every number in the
                // pipe must be on disk.
                std::ignore = write(reports[1], &count, sizeof count);
            }
        }
        // The parent has to close its writing end, or the loop that empties the pipe would never
        // see its end and would wait for ever.
        close(reports[1]);
        int flushed = 0;
        // This waits until at least one flush is complete, so even the kill without delay finds a
        // saved file.
        ASSERT_EQ(read(reports[0], &flushed, sizeof flushed), std::ptrdiff_t{sizeof flushed});
        // The delay grows from 0 to 59 times 53, or 3,127 microseconds, which moves the kill to
        // different moments within a flush.
        usleep(round * 53);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Reading on until the pipe is empty leaves the last reported count in flushed.
        while (read(reports[0], &flushed, sizeof flushed) > 0) {
        }
        close(reports[0]);

        const engine::Store store = openSettings(file);
        // The kill may come after a flush but before its report. With 7 reported, the file may
        // hold 7 or 8, but never 6.
        EXPECT_THAT(store.getInt("hints"), AnyOf(flushed, flushed + 1));
        EXPECT_EQ(store.getInt("copy"), store.getInt("hints"));
    }
}

} // namespace

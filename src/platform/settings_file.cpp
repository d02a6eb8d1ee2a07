#include "platform/settings_file.h"

#include "engine/log.h"
#include "engine/services.h"
#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

class Descriptor : engine::Pinned {
public:
    Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() override {
        if (number >= 0) {
            close(number);
        }
    }

    const int number;
};

fs::path withSuffix(fs::path path, const std::string& suffix) { return path += suffix; }

fs::path folderOf(const fs::path& path) {
    std::error_code ignored;
    return fs::absolute(path, ignored).parent_path();
}

/// The file at the end of a chain of links, unless the chain is too long to follow.
std::optional<fs::path> throughLinks(fs::path path) {
    std::error_code problem;
    for (int hop = 0; hop <= 40; ++hop) { // as many as the system itself follows
        if (!fs::is_symlink(path, problem)) {
            return path;
        }
        path = path.parent_path() / fs::read_symlink(path, problem); // a relative target starts in the link's folder
        if (problem) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// Makes the folder and any that it lies in, syncing each new one into its parent so that a power cut keeps it.
bool makeFolder(const fs::path& folder) {
    std::error_code problem;
    if (fs::is_directory(folder, problem)) {
        return true;
    }
    if (!folder.has_relative_path() || !makeFolder(folder.parent_path()) ||
        (!fs::create_directory(folder, problem) && !fs::is_directory(folder, problem))) {
        return false;
    }
    const Descriptor parent(folder.parent_path(), O_RDONLY | O_DIRECTORY);
    return parent.number >= 0 && fsync(parent.number) == 0;
}

bool writeDurably(const fs::path& path, const std::string& text) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    return file.number >= 0 && write(file.number, text.data(), text.size()) == std::ssize(text) &&
           fsync(file.number) == 0;
}

bool isTooLarge(const fs::path& path) {
    std::error_code problem;
    const std::uintmax_t size = fs::file_size(path, problem);
    return !problem && size > largestReadable;
}

/// Renames the file to the first free name of settings.damaged, settings.damaged.2, settings.damaged.3, ...
std::optional<fs::path> moveAside(const fs::path& path) {
    fs::path aside = withSuffix(path, ".damaged");
    std::error_code problem;
    for (int copy = 2; fs::exists(fs::symlink_status(aside, problem)); ++copy) {
        aside = withSuffix(path, ".damaged." + std::to_string(copy));
    }
    return rename(path.c_str(), aside.c_str()) == 0 ? std::optional(aside) : std::nullopt;
}

/// What the file holds, read under the folder's lock. A damaged file is moved aside, with a warning, and from then
/// on counts as missing.
struct Contents {
    bool replaceable = true;                     ///< false for a file that could be neither read nor moved aside
    std::optional<engine::Store::Values> values; ///< nothing when there is no file, or no longer
};

Contents readSettings(const fs::path& file) {
    if (std::error_code problem; !fs::exists(file, problem)) {
        return {};
    }
    const std::optional<std::string> text = readFile(file);
    if (auto parsed = engine::Store::fromText(text.value_or(""))) {
        return {.values = std::move(parsed)};
    }
    if (const std::optional<fs::path> aside = text || isTooLarge(file) ? moveAside(file) : std::nullopt) {
        engine::warn("the settings are damaged; keeping them as " + aside->string());
        return {};
    }
    return {.replaceable = false, .values = std::nullopt};
}

/// Writes this game's changes over what is in the file, so that those another game saved meanwhile are kept; or,
/// when the file is missing or damaged, all of this game's values.
bool replace(const fs::path& path, const engine::Store::Values& all, const engine::Store::Values& changed) {
    const fs::path folderPath = folderOf(path);
    if (!makeFolder(folderPath)) {
        return false;
    }
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    if (folder.number < 0) {
        return false;
    }
    flock(folder.number, LOCK_EX); // two running games share the one draft, and each reads what the other saved
    Contents saved = readSettings(path);
    if (!saved.replaceable) {
        return false;
    }
    engine::Store::Values values = std::move(saved.values).value_or(all);
    for (const auto& [key, value] : changed) {
        values.insert_or_assign(key, value);
    }
    const fs::path draft = withSuffix(path, ".new");
    std::error_code ignored;
    if (!writeDurably(draft, engine::Store::toText(values)) || rename(draft.c_str(), path.c_str()) != 0) {
        fs::remove(draft, ignored);
        return false;
    }
    return fsync(folder.number) == 0;
}

fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : "/";
}

void warnNotKept(const fs::path& path) {
    engine::warn("cannot keep the settings in " + path.string() + "; hint counts will not be remembered");
}

} // namespace

fs::path defaultSettingsPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    return (data != nullptr && fs::path(data).is_absolute() ? data : homeFolder() / ".local/share") /
           "larkspire/settings";
}

engine::Store openSettings(const fs::path& path) {
    const std::optional<fs::path> file = throughLinks(path);
    if (!file) {
        warnNotKept(path);
        return {};
    }
    Contents saved;
    {
        const Descriptor folder(folderOf(*file), O_RDONLY | O_DIRECTORY);
        flock(folder.number, LOCK_EX); // a game that is saving or moving the file aside finishes first
        saved = readSettings(*file);
    }
    if (!saved.replaceable) { // never replace what could be neither read nor put aside
        warnNotKept(*file);
        return {};
    }
    return {
        std::move(saved.values).value_or(engine::Store::Values()),
        [file = *file, warned = false](const engine::Store::Values& all, const engine::Store::Values& changed) mutable {
            const bool kept = replace(file, all, changed);
            if (!kept && !std::exchange(warned, true)) {
                warnNotKept(file);
            }
            return kept;
        }};
}

} // namespace platform

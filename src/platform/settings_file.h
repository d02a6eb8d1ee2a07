#pragma once

#include "engine/store.h"

#include <filesystem>

namespace platform {

/// larkspire/settings in the user's data directory.
[[nodiscard]] std::filesystem::path defaultSettingsPath();

/// A store that lives in a file. Each flush replaces the file whole, so a kill or a power cut leaves the old
/// contents or the new, and writes only what this game changed over what is there, so that two games running at
/// once keep each other's changes. A link is saved through, to the file it leads to. A damaged file is moved aside,
/// and one that cannot be written is done without: either way there is one warning and the game goes on.
[[nodiscard]] engine::Store openSettings(const std::filesystem::path& path);

} // namespace platform

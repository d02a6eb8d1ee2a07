#pragma once

#include "headless/headless_game.h"

#include <iosfwd>

namespace headless {

inline constexpr auto commandSummary =
    "wait SECONDS | down X Y | move X Y | up X Y | back | background | foreground | shot FILE.png | dump";

enum ExitStatus : int { success = 0, fileProblem = 1, badInput = 2 };

/// Plays one command a line until the script ends, a line fails or the game quits. Dumps go to `out`.
[[nodiscard]] ExitStatus playScript(HeadlessGame& game, std::istream& script, std::ostream& out);

} // namespace headless

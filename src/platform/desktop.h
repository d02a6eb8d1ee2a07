#pragma once

namespace platform {

/// Runs the installed application in a window until it quits, and returns the exit status.
[[nodiscard]] int runOnDesktop();

} // namespace platform

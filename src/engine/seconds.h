#pragma once

namespace engine {

using Seconds = double;

/// Whether `time` has come to `moment`. Forgives rounding, so that 48 frames at 60 Hz do make 0.8 s.
[[nodiscard]] constexpr bool reached(Seconds time, Seconds moment) { return time >= moment - 1e-6; }

} // namespace engine

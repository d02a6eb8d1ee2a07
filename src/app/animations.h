#pragma once

#include "engine/action.h"

namespace app {

/// The endless swing of a corner button.
[[nodiscard]] engine::Action buttonWobble();

/// The endless shake of a pack or theme icon.
[[nodiscard]] engine::Action iconWobble();

/// A pressed button dips to `down` and comes back to `up`, taking `each` for either way.
[[nodiscard]] engine::Action pressPulse(engine::Seconds each, float down, float up);

/// One or two seconds, drawn now, so that neighbours do not all move in step.
[[nodiscard]] engine::Action randomPause();

} // namespace app

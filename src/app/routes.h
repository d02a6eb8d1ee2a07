#pragma once

#include "engine/layer.h"

#include <memory>

// Screens lead to one another in a circle. These are the only two ways from the folders below screens/ back up
// into it, and screens/routes.cpp defines them.
namespace app::routes {

[[nodiscard]] std::unique_ptr<engine::Scene> startScreen();
[[nodiscard]] std::unique_ptr<engine::Scene> levelScreen();

} // namespace app::routes

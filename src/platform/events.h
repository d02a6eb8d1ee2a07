#pragma once

#include "engine/engine.h"

#include <SDL.h>

namespace platform {

/// Tells the engine what one of SDL's events means to it. `windowSize` is in the mouse's coordinates.
void deliverEvent(const SDL_Event& event, SDL_Point windowSize, engine::Engine& engine);

} // namespace platform

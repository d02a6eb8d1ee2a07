/*
 * Leaves all behaviour to the shared scene and supplies data.
 */
#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Weather.
class WeatherView final : public puzzle::ThemedScene<WeatherView> {
public:
    static const puzzle::SceneProfile profile;
};

} // namespace scenes

/*
 * Declares a theme that differs from the others through its profile.
 */
#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Water vehicles.
class WaterVehicleView final : public puzzle::ThemedScene<WaterVehicleView> {
public:
    static const puzzle::SceneProfile profile;
};

} // namespace scenes

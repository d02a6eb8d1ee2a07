/*
 * Declares a theme scene with a profile and no other members.
 */
#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Road vehicles.
class RoadVehicleView final : public puzzle::ThemedScene<RoadVehicleView> {
public:
    static const puzzle::SceneProfile profile;
};

} // namespace scenes

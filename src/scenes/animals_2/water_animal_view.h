/*
 * Ties the water animals' profile to the shared puzzle, overriding no step.
 */
#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Water animals.
class WaterAnimalView final : public puzzle::ThemedScene<WaterAnimalView> {
public:
    static const puzzle::SceneProfile profile;
};

} // namespace scenes

/*
 * Ties the bird profile to the shared puzzle, overriding no step.
 */
#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Birds.
class BirdView final : public puzzle::ThemedScene<BirdView> {
public:
    static const puzzle::SceneProfile profile;
};

} // namespace scenes

/*
 * Ties the reptile profile to the shared puzzle, overriding no step.
 */
#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Reptiles.
class ReptileView final : public puzzle::ThemedScene<ReptileView> {
public:
    static const puzzle::SceneProfile profile;
};

} // namespace scenes

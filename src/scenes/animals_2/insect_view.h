/*
 * Ties the insect profile to the shared puzzle, overriding no step.
 */
#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Insects.
class InsectView final : public puzzle::ThemedScene<InsectView> {
public:
    static const puzzle::SceneProfile profile;
};

} // namespace scenes

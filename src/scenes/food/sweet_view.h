/*
 * Adds to the shared scene one profile and no overrides.
 */
#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Sweets.
class SweetView final : public puzzle::ThemedScene<SweetView> {
public:
    static const puzzle::SceneProfile profile;
};

} // namespace scenes

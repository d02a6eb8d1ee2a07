/*
 * Declares a theme scene that overrides nothing and supplies a profile.
 */
#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Professions.
class ProfessionalView final : public puzzle::ThemedScene<ProfessionalView> {
public:
    static const puzzle::SceneProfile profile;
};

} // namespace scenes

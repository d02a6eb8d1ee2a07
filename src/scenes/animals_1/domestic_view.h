/*
 * Ties the domestic animals' profile to the shared puzzle, overriding no step.
 */
#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Domestic animals.
class DomesticView final : public puzzle::ThemedScene<DomesticView> {
public:
    static const puzzle::SceneProfile profile;
};

} // namespace scenes

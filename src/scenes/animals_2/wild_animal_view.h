/*
 * Gives the shared theme scene nothing of its own but a profile.
 */
#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Wild animals.
class WildAnimalView final : public puzzle::ThemedScene<WildAnimalView> {
public:
    static const puzzle::SceneProfile profile;
};

} // namespace scenes

/*
 * Declares a theme whose behaviour comes wholly from the shared scene.
 */
#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Vegetables.
class VegetableView final : public puzzle::ThemedScene<VegetableView> {
public:
    static const puzzle::SceneProfile profile;
};

} // namespace scenes

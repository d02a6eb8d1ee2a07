/*
 * Declares a theme scene that is set up through data alone.
 */
#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Fruit.
class FruitView final : public puzzle::ThemedScene<FruitView> {
public:
    static const puzzle::SceneProfile profile;
};

} // namespace scenes

#pragma once

#include "puzzle/puzzle_scene.h"

namespace puzzle {

/// The numbers one to ten.
class NumberView final : public ThemedScene<NumberView> {
public:
    static const SceneProfile profile;
};

} // namespace puzzle

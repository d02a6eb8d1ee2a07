#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Colours. Each name shows a picture drawn at random from the things of its colour.
class ColorView final : public puzzle::ThemedScene<ColorView> {
public:
    static const puzzle::SceneProfile profile;

private:
    [[nodiscard]] std::string pictureFor(const puzzle::Word& word, int number) const override;
};

} // namespace scenes

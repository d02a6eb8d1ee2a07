#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Body parts. It alone changes level inside the running scene, without a fade, and starts over after the last.
class BodyPartView final : public puzzle::ThemedScene<BodyPartView> {
public:
    static const puzzle::SceneProfile profile;

private:
    void onNextButton() override;
    void openLevel() override;
    void onGridSizeFinished() override;
    void levelChange();
};

} // namespace scenes

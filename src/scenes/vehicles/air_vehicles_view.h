#pragma once

#include "puzzle/puzzle_scene.h"

namespace scenes {

/// Air vehicles. It has one level to a grid size, which ends the moment that its last name is found.
class Air_VehiclesView final : public puzzle::ThemedScene<Air_VehiclesView> {
public:
    static const puzzle::SceneProfile profile;

private:
    void build() override;
    [[nodiscard]] const puzzle::LevelRecord* whichObjects() const override;
    void onLevelComplete() override;
};

} // namespace scenes

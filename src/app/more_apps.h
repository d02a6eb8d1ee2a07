#pragma once

#include "app/design_layer.h"

namespace app {

/// The wobbling corner button that leads to the maker's other apps.
class MoreAppsButton final : public engine::Sprite {
public:
    /// A press dips it to the scale `down` and leaves it at `up`.
    MoreAppsButton(float down, float up);

    static MoreAppsButton* addTo(DesignLayer& layer, Vec2 designPoint, int order, float down = 0.9F, float up = 1);

    /// Acts on a touch that hits the button, and says whether it did.
    bool press(Vec2 point);

private:
    static void openMorePage();

    engine::Action pulse;
};

} // namespace app

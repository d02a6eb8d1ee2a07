#pragma once

#include "app/design_layer.h"

namespace puzzle {

/// The hint button and the hints left, which a theme keeps in the settings store.
class Hints {
public:
    Hints(app::DesignLayer& scene, const char* settingsKey);

    /// A negative stored count leaves the button dead.
    [[nodiscard]] bool isHit(engine::Vec2 point) const { return hintCount >= 0 && hintButton->isHit(point); }
    [[nodiscard]] bool anyLeft() const { return hintCount != 0; }

    void spend() { setCount(hintCount - 1); }
    /// Writes the count back as it is.
    void store() { setCount(hintCount); }

    /// Looks every frame for the host's word that a video was watched, and then refills the hints.
    void awaitReward();

private:
    void setCount(int count);
    void updateBadge();

    app::DesignLayer& layer;
    const char* key;
    int hintCount;
    engine::Sprite* hintButton;
    engine::Sprite* hintBadge;
};

} // namespace puzzle

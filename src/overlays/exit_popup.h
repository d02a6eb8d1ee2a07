#pragma once

#include "app/design_layer.h"

namespace overlays {

/// Asks whether to leave the puzzle. It pauses nothing; the puzzle only ignores new touches meanwhile.
class ExitPopoupView final : public app::DesignLayer, public app::Factory<ExitPopoupView> {
public:
    ~ExitPopoupView() override;

    /// Puts a popup over everything else in `parent`, unless one is open already.
    static void openOn(engine::Node& parent);

    [[nodiscard]] bool init() override;
    void onTouchesEnded(engine::Vec2 point) override;
    void onKeyReleased(engine::Key key) override;

private:
    static void more_app();
    static void markClosed();

    engine::Sprite* noButton = nullptr;
    engine::Sprite* moreButton = nullptr;
    engine::Sprite* yesButton = nullptr;
};

} // namespace overlays

/*
 * Declares the title screen, whose build step makes the sprites that its touch handler later
 * tests.
 */
#pragma once

#include "app/more_apps.h"
#include "app/screen.h"

namespace screens {

/// The title screen. Its back key quits the game.
class MainScreen final : public app::Screen, public app::ScreenFactory<MainScreen> {
public:
    [[nodiscard]] std::string_view className() const override { return "MainScreen"; }
    void onTouchesBegan(engine::Vec2 point) override;
    void onKeyReleased(engine::Key key) override;

private:
    [[nodiscard]] bool prepare() override;
    void build() override;
    void addSky();
    void addTitles();
    void addPlayButton();
    void addStreaks();

    // Null until build has run. The touch handler uses it unchecked, so touches must stay off
    // until then.
    engine::Sprite* playButton = nullptr;
    app::MoreAppsButton* moreAppsButton = nullptr;
};

} // namespace screens

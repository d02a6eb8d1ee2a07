#pragma once

#include "app/more_apps.h"

#include <array>

namespace overlays {

/// The corner buttons that lie over every puzzle: two ways to the exit popup, and the maker's other apps.
class setting_penal final : public app::DesignLayer, public app::Factory<setting_penal> {
public:
    [[nodiscard]] bool init() override;
    void onTouchesBegan(engine::Vec2 point) override;

    /// The endless pulse by which a button says that the last level of a grid size is done.
    [[nodiscard]] engine::Action cuePulse() const;
    /// Starts that pulse on the level button.
    void Setting_btn_effect_Open();
    /// The third button of the stack, which a puzzle pulses along with the level button.
    [[nodiscard]] engine::Sprite& Setting_3() { return *settingButtons[2]; }

private:
    [[nodiscard]] engine::Sprite& levelButton() { return *settingButtons[0]; }
    void Level_page();
    void Touch_true() { inputLocked = false; }

    app::MoreAppsButton* moreAppsButton = nullptr;
    engine::Sprite* nextBtn = nullptr;
    std::array<engine::Sprite*, 4> settingButtons{}; ///< one stack, top first; only the top one answers
    bool inputLocked = true;
};

} // namespace overlays

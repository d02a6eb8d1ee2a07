#pragma once

#include "scenes/themes.h"
#include "screens/chooser.h"

namespace screens {

/// The choice of a theme from the pack in `whichPack`. Every theme opens from here at 7 by 7, level 1.
class LevelScreen final : public Chooser, public app::ScreenFactory<LevelScreen> {
public:
    LevelScreen();

    [[nodiscard]] std::string_view className() const override { return "LevelScreen"; }

private:
    [[nodiscard]] bool prepare() override;
    void addChoices() override;
    void pressChoices(engine::Vec2 point) override;
    void whichLevelClick();
    static void showFullAd();
    void MoveToNext();

    std::vector<const scenes::Theme*> slotThemes;
    std::vector<engine::Sprite*> slotFrames;
    std::vector<engine::Sprite*> slotIcons;
    const scenes::Theme* selectedTheme = nullptr;
};

} // namespace screens

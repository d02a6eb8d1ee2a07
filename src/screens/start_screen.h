#pragma once

#include "app/screen.h"

#include <array>

namespace screens {

/// The splash. It takes no input, and hands over to the title screen by itself.
class StartScreen final : public app::Screen, public app::ScreenFactory<StartScreen> {
public:
    [[nodiscard]] std::string_view className() const override { return "StartScreen"; }

private:
    void build() override;
    void addTimer();
    void addDots();
    void addProgressBar();
    void dotAction();
    static void levelRedirect();

    std::array<engine::Sprite*, 3> loadingDots{};
};

} // namespace screens

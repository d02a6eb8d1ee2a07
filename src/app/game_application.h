#pragma once

#include "engine/application.h"
#include "engine/layer.h"

namespace app {

/// The game's first code, run once by whatever loads it: creates the application.
void nativeStartHook();

class GameApplication final : public engine::Application {
public:
    [[nodiscard]] engine::ContextAttributes contextAttributes() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    /// Squashes a screen away from the host's banner.
    static void GetBannerHeight(engine::Layer* layer);
};

} // namespace app

#pragma once

#include "app/design_layer.h"

namespace app {

/// A layer that fills the view. It takes touches and the back key, and keeps clear of the host's banner.
class Screen : public DesignLayer {
public:
    [[nodiscard]] bool init() override;
    [[nodiscard]] virtual std::string_view className() const = 0;

protected:
    /// The steps that come before the banner scaling. Says whether they worked.
    [[nodiscard]] virtual bool prepare() { return true; }
    virtual void build() = 0;
};

/// Gives a Screen its `create` and `createScene`.
template <class Self> struct ScreenFactory : Factory<Self> {
    /// A scene whose only child is the screen, or null when building fails.
    [[nodiscard]] static std::unique_ptr<engine::Scene> createScene() {
        std::unique_ptr<Self> screen = Factory<Self>::create();
        if (!screen) {
            return nullptr;
        }
        auto scene = std::make_unique<engine::Scene>(screen->className());
        scene->addChild(std::move(screen));
        return scene;
    }
};

} // namespace app

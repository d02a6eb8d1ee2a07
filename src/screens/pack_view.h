#pragma once

#include "screens/chooser.h"

namespace screens {

/// The choice of one of the five packs.
class PackView final : public Chooser, public app::ScreenFactory<PackView> {
public:
    PackView();

    [[nodiscard]] std::string_view className() const override { return "PackView"; }

private:
    [[nodiscard]] bool prepare() override;
    void addChoices() override;
    void pressChoices(engine::Vec2 point) override;

    std::vector<engine::Sprite*> packs;
};

} // namespace screens

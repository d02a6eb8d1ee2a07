#pragma once

#include "engine/engine.h"
#include "engine/sprite.h"

#include <memory>
#include <new>

namespace app {

using engine::Vec2;

inline constexpr engine::Size designSize{1024, 768};
inline constexpr Vec2 screenCentre{512, 384};

/// The base of every screen, panel and popup: a layer that is laid out in design coordinates.
class DesignLayer : public engine::Layer {
public:
    const float scaleX = size.width / designSize.width;
    const float scaleY = size.height / designSize.height;
    const float scaleAvg = (scaleX + scaleY) / 2;

    /// Builds the content, and says whether that worked.
    [[nodiscard]] virtual bool init() { return true; }

    [[nodiscard]] Vec2 at(Vec2 designPoint) const { return {designPoint.x * scaleX, designPoint.y * scaleY}; }
    /// `factor` times the natural size, in each direction.
    [[nodiscard]] Vec2 scaled(float factor = 1) const { return {factor * scaleX, factor * scaleY}; }
    /// `factor` times the natural size, keeping the shape.
    [[nodiscard]] Vec2 uniform(float factor = 1) const { return {factor * scaleAvg, factor * scaleAvg}; }

    engine::Sprite* addSprite(std::string_view image, Vec2 designPoint, int order = 0);
    engine::Sprite* addScaledSprite(std::string_view image, Vec2 designPoint, float factor, int order = 0);
    engine::Label* addLabel(std::string_view text, float fontSize, engine::Color ink, Vec2 designPoint, int order);

    static void TouchOn() { engine::input().enable(); }
};

/// Gives a DesignLayer its `create`.
template <class Self> struct Factory {
    /// A built layer, or null when building fails.
    [[nodiscard]] static std::unique_ptr<Self> create() {
        std::unique_ptr<Self> layer(new (std::nothrow) Self);
        return layer && layer->init() ? std::move(layer) : nullptr;
    }
};

} // namespace app

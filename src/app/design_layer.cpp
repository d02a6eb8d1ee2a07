/*
 * Adds images and text to a layer, turning design positions and sizes into the layer's own.
 */
#include "app/design_layer.h"

namespace app {

engine::Sprite* DesignLayer::addSprite(std::string_view image, Vec2 designPoint, int order) {
    return addScaledSprite(image, designPoint, 1, order);
}

engine::Sprite* DesignLayer::addScaledSprite(std::string_view image, Vec2 designPoint, float factor, int order) {
    // The layer owns the child; the pointer returned is only for further changes.
    auto* sprite = addChild(std::make_unique<engine::Sprite>(image), order);
    sprite->position = at(designPoint);
    sprite->scale = scaled(factor);
    return sprite;
}

engine::Label* DesignLayer::addLabel(std::string_view text, float fontSize, engine::Color ink, Vec2 designPoint,
                                     int order) {
    auto* label = addChild(std::make_unique<engine::Label>(text, "cartoonist_kooky.ttf", fontSize), order);
    label->position = at(designPoint);
    // Width and height scale separately: on a layer twice as wide as the design but no higher, the
    // text is stretched to double width.
    label->scale = scaled();
    label->color = ink;
    return label;
}

} // namespace app

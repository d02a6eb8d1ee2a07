#pragma once

#include "engine/node.h"

#include <string>

namespace engine {

enum class Key { back };

/// A node as large as the design space, and the only kind that takes input. Its position is that of its
/// bottom left corner: the anchor only chooses the point that it scales about.
class Layer : public Node {
public:
    Layer();

    bool takesTouches = false;
    bool takesKeys = false;

    [[nodiscard]] Layer* asLayer() final { return this; }

    // Points are in the layer's own space. A cancelled touch ends like any other.
    virtual void onTouchesBegan(Vec2 /*point*/) {}
    virtual void onTouchesMoved(Vec2 /*point*/) {}
    virtual void onTouchesEnded(Vec2 /*point*/) {}
    virtual void onKeyReleased(Key /*key*/) {}

protected:
    [[nodiscard]] Transform toParent() const override;
};

/// The root of what is on the screen.
class Scene final : public Node {
public:
    explicit Scene(std::string_view sceneName) : name(sceneName) {}

    const std::string name;

    void beginLeaving() { leaving = true; }
};

} // namespace engine

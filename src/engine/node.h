#pragma once

#include "engine/action.h"
#include "engine/frame.h"
#include "engine/services.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Layer;

/// A node of the scene graph. It owns its children; its actions and schedules end with it.
class Node : public Pinned {
public:
    ~Node() override;

    Vec2 position; ///< of the anchor, in the parent's space
    Vec2 scale{1, 1};
    Vec2 anchor{0.5F, 0.5F}; ///< the point that it turns and scales about, as a fraction of its size
    float rotation = 0;      ///< degrees, clockwise
    Color color;
    std::uint8_t opacity = 255;
    bool visible = true;
    /// Hidden for now but about to show, so that a renderer may load it ahead.
    bool loadAhead = false;
    int tag = -1;

    /// Children are drawn over their parent by rising draw order, and within one order as they were added.
    template <class T> T* addChild(std::unique_ptr<T> child, int order = 0) {
        T* added = child.get();
        adopt(std::move(child), order);
        return added;
    }

    /// Safe from inside the node's own callbacks: it stops at once, but lives until the engine has control again.
    void removeFromParent();

    /// The upright box around the node, in its parent's space.
    [[nodiscard]] Rect boundingBox() const { return toParent().bounds(size); }
    [[nodiscard]] bool isHit(Vec2 pointInParent) const { return boundingBox().contains(pointInParent); }
    /// Through a node squashed flat, every point lands far outside it.
    [[nodiscard]] Vec2 toLocal(Vec2 designPoint) const;

    void run(Action action);
    void stopActions();

    /// Never runs inside the call. While one of that name is pending, it keeps its time and no second is added.
    void scheduleOnce(std::string_view name, Seconds delay, std::function<void()> call);
    void scheduleEveryFrame(std::string_view name, std::function<void()> call);
    void unschedule(std::string_view name);

    /// Whether it has been removed, or its scene is fading out. It then gets no input and its schedules rest.
    [[nodiscard]] bool isLeaving() const { return leaving || (parent != nullptr && parent->isLeaving()); }

    [[nodiscard]] Node* parentNode() const { return parent; }
    [[nodiscard]] virtual Layer* asLayer() { return nullptr; }

    /// Visits this node and all below it, in draw order.
    void forEach(const std::function<void(Node&)>& visit);
    /// Appends what shows of this node and all below it, in draw order.
    void collect(std::vector<Drawable>& out, const Transform& parentToDesign = {}, int parentOpacity = 255) const;
    /// Appends what will show of each node below this one that is marked `loadAhead`, as if it showed now.
    void collectAhead(std::vector<Drawable>& out, const Transform& parentToDesign = {}) const;

protected:
    /// `self` comes with the node's size, transform, colour and opacity filled in.
    virtual void draw(Drawable /*self*/, std::vector<Drawable>& /*out*/) const {}
    [[nodiscard]] virtual Transform toParent() const;
    [[nodiscard]] Vec2 anchorInUnits() const { return {anchor.x * size.width, anchor.y * size.height}; }

    Size size;
    bool leaving = false;

private:
    void adopt(std::unique_ptr<Node> child, int order);
    void collectShown(std::vector<Drawable>& out, const Transform& parentToDesign, int shownOpacity) const;
    [[nodiscard]] Transform toDesign() const;

    Node* parent = nullptr;
    int drawOrder = 0;
    std::vector<std::unique_ptr<Node>> children;
};

/// A transform that scales, then turns clockwise, about `pivot`, and puts the pivot on `position`.
[[nodiscard]] Transform placement(Vec2 position, Vec2 pivot, Vec2 scale, float degrees);

} // namespace engine
